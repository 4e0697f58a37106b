/*
 * Derives the service flags from two codes and implements the shared storage of list items, whose
 * copies point to the same fields until one is changed.
 */
#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"

#include "Common/TRVStringUtils.h"

TRVShopText TRVShopServiceDisplayTemplate(const TRVShopText& serviceContent, const TRVShopText& supportPay)
{
    if (!serviceContent || serviceContent->isEmpty() || !supportPay || supportPay->isEmpty())
        return std::nullopt;
    const qint64 services = TRVStringUtils::integerValue(*serviceContent);
    if (services < 0 || services > 9)
        return std::nullopt;
    // Codes 1 and 2 each set one of the first two flags and 3 sets both; 0 and 4 to 9 set neither.
    // Services "2" with payment "0" gives "010", and "5" with "1" gives "001".
    QString flags = QStringLiteral("000");
    if (services == 1 || services == 3)
        flags[0] = QLatin1Char('1');
    if (services == 2 || services == 3)
        flags[1] = QLatin1Char('1');
    if (TRVStringUtils::integerValue(*supportPay) != 0)
        flags[2] = QLatin1Char('1');
    return flags;
}

// The accessors dereference d without a check, so even an empty item needs its own Fields.
TRVShopItemOutputUIData::TRVShopItemOutputUIData() : d(new Fields) {}

// The envelope of the reply the item came with is not the item's own.
TRVShopItemOutputUIData::TRVShopItemOutputUIData(const TRVShopItemOutputUIData& other) : TRVOutputUIData(), d(other.d) {}

TRVShopItemOutputUIData& TRVShopItemOutputUIData::operator=(const TRVShopItemOutputUIData& other)
{
    d = other.d;
    return *this;
}

TRVShopItemOutputUIData::~TRVShopItemOutputUIData() = default;
