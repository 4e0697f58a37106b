#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"

#include "Common/TRVStringUtils.h"

TRVShopText TRVShopServiceDisplayTemplate(const TRVShopText& serviceContent, const TRVShopText& supportPay)
{
    if (!serviceContent || serviceContent->isEmpty() || !supportPay || supportPay->isEmpty())
        return std::nullopt;
    const qint64 services = TRVStringUtils::integerValue(*serviceContent);
    if (services < 0 || services > 9)
        return std::nullopt;
    QString flags = QStringLiteral("000");
    if (services == 1 || services == 3)
        flags[0] = QLatin1Char('1');
    if (services == 2 || services == 3)
        flags[1] = QLatin1Char('1');
    if (TRVStringUtils::integerValue(*supportPay) != 0)
        flags[2] = QLatin1Char('1');
    return flags;
}

// The envelope of the reply the item came with is not the item's own.
TRVShopItemOutputUIData::TRVShopItemOutputUIData(const TRVShopItemOutputUIData& other)
    : TRVOutputUIData()
{
    *this = other;
}

TRVShopItemOutputUIData& TRVShopItemOutputUIData::operator=(const TRVShopItemOutputUIData& other)
{
    m_storeID = other.m_storeID;
    m_deptCode = other.m_deptCode;
    m_virtualAddr = other.m_virtualAddr;
    m_storeName = other.m_storeName;
    m_address = other.m_address;
    m_storeImageUrl = other.m_storeImageUrl;
    m_phone = other.m_phone;
    m_serviceContent = other.m_serviceContent;
    m_supportPay = other.m_supportPay;
    m_longitude = other.m_longitude;
    m_latitude = other.m_latitude;
    m_distance = other.m_distance;
    return *this;
}
