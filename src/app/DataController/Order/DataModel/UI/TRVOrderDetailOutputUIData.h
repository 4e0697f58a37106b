#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Order/TRVOrderField.h"

#include <optional>

// The sender or the receiver of an order's detail.
class TRVOrderContactOutputUIData : public TRVOutputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, provinceName, setProvinceName)
    TRV_ORDER_FIELD(TRVOrderText, contactName, setContactName)
    TRV_ORDER_FIELD(TRVOrderText, contactTel, setContactTel)
    TRV_ORDER_FIELD(TRVOrderText, cityName, setCityName)
    TRV_ORDER_FIELD(TRVOrderText, districtName, setDistrictName)
    TRV_ORDER_FIELD(TRVOrderText, address, setAddress)
};

// One order in detail, every text as the server sent it. totalValue is the
// goods' value in the order's currency.
class TRVOrderDetailOutputUIData : public TRVOutputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, orderID, setOrderID)
    TRV_ORDER_FIELD(TRVOrderText, waybillID, setWaybillID)
    TRV_ORDER_FIELD(TRVOrderText, bookTag, setBookTag)
    TRV_ORDER_FIELD(TRVOrderText, bookDate, setBookDate)
    TRV_ORDER_FIELD(TRVOrderText, cancelMark, setCancelMark)
    TRV_ORDER_FIELD(TRVOrderText, goodsName, setGoodsName)
    TRV_ORDER_FIELD(TRVOrderText, goodsNum, setGoodsNum)
    TRV_ORDER_FIELD(TRVOrderText, goodsWeight, setGoodsWeight)
    TRV_ORDER_FIELD(TRVOrderText, securePrice, setSecurePrice)
    TRV_ORDER_FIELD(TRVOrderText, orderDate, setOrderDate)
    TRV_ORDER_FIELD(TRVOrderText, orderMemo, setOrderMemo)
    TRV_ORDER_FIELD(TRVOrderText, payMethod, setPayMethod)
    TRV_ORDER_FIELD(TRVOrderText, monthAccount, setMonthAccount)
    TRV_ORDER_FIELD(TRVOrderText, orderType, setOrderType)
    TRV_ORDER_FIELD(TRVOrderText, orderStatus, setOrderStatus)
    TRV_ORDER_FIELD(TRVOrderText, destCity, setDestCity)
    TRV_ORDER_FIELD(TRVOrderText, totalValue, setTotalValue)
    TRV_ORDER_FIELD(std::optional<TRVOrderContactOutputUIData>, sendInfo, setSendInfo)
    TRV_ORDER_FIELD(std::optional<TRVOrderContactOutputUIData>, destInfo, setDestInfo)

public:
    // The status as the current region's text: "订单处理中" (1), "下单成功" (2, 3),
    // "已取件" (4), "已预约" (5), "非正常取件" (6), "已消单" (7), "已签收" (8);
    // none for any other code, none and "" included.
    std::optional<QString> orderStatusDescription() const;
    // The payment as the current region's text: "寄付现结" ("1"), "到付" ("2"),
    // "寄付月结" ("4"); "" for "3", for none and for ""; none for any other code.
    std::optional<QString> payMethodDescription() const;
};
