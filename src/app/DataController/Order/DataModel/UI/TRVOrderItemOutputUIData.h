#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Order/TRVOrderField.h"

// The member account the server attached to an order placed without login.
// After conversion every field is a text, "" for what the reply left out;
// the record's own status, error code and message stay none.
class TRVOrderItemWithoutLoginMemInfoOutputUIData : public TRVOutputUIData
{
    TRV_ORDER_FIELD(QString, userID, setUserID)
    TRV_ORDER_FIELD(QString, username, setUsername)
    TRV_ORDER_FIELD(QString, nickName, setNickName)
    TRV_ORDER_FIELD(QString, mobilePhone, setMobilePhone)
    TRV_ORDER_FIELD(QString, telePhone, setTelePhone)
    TRV_ORDER_FIELD(QString, mail, setMail)
    // "1" when the mobile number is verified.
    TRV_ORDER_FIELD(QString, mobileIsValidation, setMobileIsValidation)
    TRV_ORDER_FIELD(QString, isStrongPass, setIsStrongPass)
    TRV_ORDER_FIELD(QString, isMonthlyCard, setIsMonthlyCard)
    TRV_ORDER_FIELD(QString, deviceId, setDeviceId)
};

// The answer to an order submission. Status "3" to a member's plain order
// means the order waits for an SMS code. memInfo is there only in the answer
// to an order placed without login.
class TRVOrderItemOutputUIData : public TRVOutputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, orderID, setOrderID)
    TRV_ORDER_FIELD(TRVOrderText, orderMessage, setOrderMessage)
    TRV_ORDER_FIELD(std::optional<TRVOrderItemWithoutLoginMemInfoOutputUIData>, memInfo, setMemInfo)
};
