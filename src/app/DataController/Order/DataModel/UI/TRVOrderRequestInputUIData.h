#pragma once

#include "DataController/Common/TRVInputUIData.h"
#include "DataController/Order/TRVOrderField.h"

#include <QStringList>

// The parameter records of the order family's smaller requests.

// The SMS code that confirms a member's order, sent to senderMobile.
// captchaType is not read: the service layer always asks for code type "07".
class TRVOrderCaptchaInputUIData : public TRVInputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, captchaType, setCaptchaType)
    TRV_ORDER_FIELD(TRVOrderText, senderMobile, setSenderMobile)
};

// The days and slots a courier can collect at this pickup address.
class TRVBookSendTimeListInputUIData : public TRVInputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, cityID, setCityID)
    TRV_ORDER_FIELD(TRVOrderText, districtCode, setDistrictCode)
};

// A page of the member's orders: orderType 1 historical, 2 unfinished.
class TRVOrderListInputUIData : public TRVInputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, pageNumber, setPageNumber)
    TRV_ORDER_FIELD(TRVOrderText, pageSize, setPageSize)
    TRV_ORDER_FIELD(qint32, orderType, setOrderType)
};

// operationType 1 reminds the courier of the order, 2 cancels it; memo is
// the comment sent with it.
class TRVOrderChangeInputUIData : public TRVInputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, orderID, setOrderID)
    TRV_ORDER_FIELD(qint32, operationType, setOperationType)
    TRV_ORDER_FIELD(TRVOrderText, memo, setMemo)
};

// The orders the member removes from the lists.
class TRVOrderDeleteInputUIData : public TRVInputUIData
{
    TRV_ORDER_FIELD(QStringList, orderIDs, setOrderIDs)
};

class TRVOrderDetailInputUIData : public TRVInputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, orderID, setOrderID)
};
