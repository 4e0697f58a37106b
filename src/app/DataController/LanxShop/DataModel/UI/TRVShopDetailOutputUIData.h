/*
 * Holds one service point's full record, as texts that may be absent plus two flags. The copy
 * operations are written by hand to carry the fields without the envelope, and the service icons'
 * flags are worked out from two of the stored codes on request.
 */
#pragma once

#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"

// One service point in full. A copy carries the fields and both flags, never
// the reply's status or message.
class TRVShopDetailOutputUIData : public TRVOutputUIData
{
    TRV_SHOP_FIELD(TRVShopText, storeID, setStoreID)
    TRV_SHOP_FIELD(TRVShopText, storeName, setStoreName)
    TRV_SHOP_FIELD(TRVShopText, address, setAddress)
    TRV_SHOP_FIELD(TRVShopText, storeIconUrl, setStoreIconUrl)
    TRV_SHOP_FIELD(TRVShopText, storeImageUrl, setStoreImageUrl)
    TRV_SHOP_FIELD(TRVShopText, phone, setPhone)
    TRV_SHOP_FIELD(TRVShopText, serviceContent, setServiceContent)
    TRV_SHOP_FIELD(TRVShopText, supportPay, setSupportPay)
    TRV_SHOP_FIELD(TRVShopText, virtualAddr, setVirtualAddr)
    TRV_SHOP_FIELD(TRVShopText, serviceTime, setServiceTime)
    TRV_SHOP_FIELD(TRVShopText, storeType, setStoreType)
    TRV_SHOP_FIELD(TRVShopText, serviceTimeFes, setServiceTimeFes)
    TRV_SHOP_FIELD(TRVShopText, serviceTimeSat, setServiceTimeSat)
    TRV_SHOP_FIELD(TRVShopText, serviceTimeSun, setServiceTimeSun)
    TRV_SHOP_FIELD(TRVShopText, commentCount, setCommentCount)
    TRV_SHOP_FIELD(TRVShopText, attentionCount, setAttentionCount)
    TRV_SHOP_FIELD(TRVShopText, longitude, setLongitude)
    TRV_SHOP_FIELD(TRVShopText, latitude, setLatitude)
    TRV_SHOP_FIELD(bool, isAttention, setIsAttention)
    TRV_SHOP_FIELD(bool, isComment, setIsComment)

public:
    // Declaring a copy constructor suppresses the implicit default one, so it is asked for here.
    TRVShopDetailOutputUIData() = default;
    // With these two declared the class gets no implicit move operations, so moving a record also
    // copies field by field and drops the envelope.
    TRVShopDetailOutputUIData(const TRVShopDetailOutputUIData& other);
    TRVShopDetailOutputUIData& operator=(const TRVShopDetailOutputUIData& other);

    // Computed from the current codes at each call, so a later setter is reflected at once. With
    // serviceContent "3" and supportPay "1" the result is "111".
    TRVShopText serviceDisplayTemplate() const
    {
        return TRVShopServiceDisplayTemplate(m_serviceContent, m_supportPay);
    }
};
