#pragma once

#include "DataController/Common/TRVInputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderContactInputUIData.h"
#include "DataController/Order/TRVOrderField.h"

#include <optional>

// A new shipping order as the order form hands it to the facade. The two
// numbers are checked and turned into the server's codes when it is sent:
// orderType 0 to 3, payMethod 1 sender pays, 2 receiver pays, 3 sender pays
// on a monthly-settlement account. The contacts are held as copies.
class TRVOrderItemInputUIData : public TRVInputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, userMobile, setUserMobile)
    TRV_ORDER_FIELD(TRVOrderText, orderValiCode, setOrderValiCode)
    TRV_ORDER_FIELD(TRVOrderText, bookTag, setBookTag)
    TRV_ORDER_FIELD(TRVOrderText, bookDate, setBookDate)
    TRV_ORDER_FIELD(TRVOrderText, conSign, setConSign)
    TRV_ORDER_FIELD(TRVOrderText, goodsPrice, setGoodsPrice)
    TRV_ORDER_FIELD(TRVOrderText, goodsName, setGoodsName)
    TRV_ORDER_FIELD(TRVOrderText, goodsNum, setGoodsNum)
    TRV_ORDER_FIELD(TRVOrderText, goodsWidth, setGoodsWidth)
    TRV_ORDER_FIELD(TRVOrderText, goodsWeight, setGoodsWeight)
    TRV_ORDER_FIELD(TRVOrderText, enableMsg, setEnableMsg)
    TRV_ORDER_FIELD(TRVOrderText, memo, setMemo)
    TRV_ORDER_FIELD(TRVOrderText, orderPlatform, setOrderPlatform)
    TRV_ORDER_FIELD(qint32, orderType, setOrderType)
    TRV_ORDER_FIELD(qint32, payMethod, setPayMethod)
    TRV_ORDER_FIELD(TRVOrderText, productType, setProductType)
    TRV_ORDER_FIELD(TRVOrderText, enableSecure, setEnableSecure)
    TRV_ORDER_FIELD(TRVOrderText, securePrice, setSecurePrice)
    TRV_ORDER_FIELD(TRVOrderText, currencyValue, setCurrencyValue)
    TRV_ORDER_FIELD(TRVOrderText, currencyCode, setCurrencyCode)
    TRV_ORDER_FIELD(TRVOrderText, monthAccount, setMonthAccount)
    TRV_ORDER_FIELD(std::optional<TRVOrderContactInputUIData>, sender, setSender)
    TRV_ORDER_FIELD(std::optional<TRVOrderContactInputUIData>, receiver, setReceiver)
};
