#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopField.h"

#include <QSharedData>
#include <QSharedDataPointer>

// The three-character service flags the screens turn into icons: takes
// shipments to send, keeps shipments for pick-up, collects payment. None when
// either code is missing or empty, or the services code is outside 0 to 9.
TRVShopText TRVShopServiceDisplayTemplate(const TRVShopText& serviceContent, const TRVShopText& supportPay);

// The twelve texts every service point of a list holds, as X(getter, setter).
#define TRV_SHOP_ITEM_FIELDS(X)                                                                              \
    X(storeID, setStoreID)                                                                                   \
    X(deptCode, setDeptCode)                                                                                 \
    X(virtualAddr, setVirtualAddr)                                                                           \
    X(storeName, setStoreName)                                                                               \
    X(address, setAddress)                                                                                   \
    X(storeImageUrl, setStoreImageUrl)                                                                       \
    X(phone, setPhone)                                                                                       \
    X(serviceContent, setServiceContent)                                                                     \
    X(supportPay, setSupportPay)                                                                             \
    X(longitude, setLongitude)                                                                               \
    X(latitude, setLatitude)                                                                                 \
    X(distance, setDistance)

// One service point of a list. The three item kinds share these fields; a
// copy carries the fields, never the reply's status or message. Copies share
// the fields until one of them is changed: a page of thousands of points goes
// from an answer to a screen's list, or to another item kind, without copying
// each text of each point.
class TRVShopItemOutputUIData : public TRVOutputUIData
{
public:
    TRVShopItemOutputUIData();
    TRVShopItemOutputUIData(const TRVShopItemOutputUIData& other);
    TRVShopItemOutputUIData& operator=(const TRVShopItemOutputUIData& other);
    ~TRVShopItemOutputUIData() override;

#define TRV_SHOP_ITEM_ACCESS(name, setter)                                                                   \
    const TRVShopText& name() const { return d->name; }                                                     \
    void setter(const TRVShopText& value) { d->name = value; }
    TRV_SHOP_ITEM_FIELDS(TRV_SHOP_ITEM_ACCESS)
#undef TRV_SHOP_ITEM_ACCESS

    TRVShopText serviceDisplayTemplate() const { return TRVShopServiceDisplayTemplate(d->serviceContent, d->supportPay); }

private:
    struct Fields : QSharedData
    {
#define TRV_SHOP_ITEM_TEXT(name, setter) TRVShopText name;
        TRV_SHOP_ITEM_FIELDS(TRV_SHOP_ITEM_TEXT)
#undef TRV_SHOP_ITEM_TEXT
    };
    QSharedDataPointer<Fields> d;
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
