#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopField.h"

// The three-character service flags the screens turn into icons: takes
// shipments to send, keeps shipments for pick-up, collects payment. None when
// either code is missing or empty, or the services code is outside 0 to 9.
TRVShopText TRVShopServiceDisplayTemplate(const TRVShopText& serviceContent, const TRVShopText& supportPay);

// One service point of a list. The three item kinds share these fields; a
// copy carries the fields, never the reply's status or message.
class TRVShopItemOutputUIData : public TRVOutputUIData
{
    TRV_SHOP_FIELD(TRVShopText, storeID, setStoreID)
    TRV_SHOP_FIELD(TRVShopText, deptCode, setDeptCode)
    TRV_SHOP_FIELD(TRVShopText, virtualAddr, setVirtualAddr)
    TRV_SHOP_FIELD(TRVShopText, storeName, setStoreName)
    TRV_SHOP_FIELD(TRVShopText, address, setAddress)
    TRV_SHOP_FIELD(TRVShopText, storeImageUrl, setStoreImageUrl)
    TRV_SHOP_FIELD(TRVShopText, phone, setPhone)
    TRV_SHOP_FIELD(TRVShopText, serviceContent, setServiceContent)
    TRV_SHOP_FIELD(TRVShopText, supportPay, setSupportPay)
    TRV_SHOP_FIELD(TRVShopText, longitude, setLongitude)
    TRV_SHOP_FIELD(TRVShopText, latitude, setLatitude)
    TRV_SHOP_FIELD(TRVShopText, distance, setDistance)

public:
    TRVShopItemOutputUIData() = default;
    TRVShopItemOutputUIData(const TRVShopItemOutputUIData& other);
    TRVShopItemOutputUIData& operator=(const TRVShopItemOutputUIData& other);

    TRVShopText serviceDisplayTemplate() const
    {
        return TRVShopServiceDisplayTemplate(m_serviceContent, m_supportPay);
    }
};

// A point of the nearby and followed lists.
class TRVShopSummaryItemOutputUIData : public TRVShopItemOutputUIData
{
};

// A point of the Hong Kong, Macau and Taiwan search.
class TRVShopSummaryItemOutputUIData_HMT : public TRVShopItemOutputUIData
{
};

// A point to which a waybill can be redirected.
class TRVShopTransferItemOutputUIData : public TRVShopItemOutputUIData
{
};
