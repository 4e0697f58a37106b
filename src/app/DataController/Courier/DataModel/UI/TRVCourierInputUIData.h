#pragma once

#include "DataController/Common/TRVInputUIData.h"
#include "DataController/Order/TRVOrderField.h"

// The courier of a waybill the member sends (isSendOut) or receives.
class TRVCourierDetailInputUIData : public TRVInputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, waybillID, setWaybillID)
    TRV_ORDER_FIELD(bool, isSendOut, setIsSendOut)
};

// A rating of the courier of a waybill: each rating a decimal text; name,
// cooperation and comment may be empty.
class TRVEvaluateCourierInputUIData : public TRVInputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, waybillID, setWaybillID)
    TRV_ORDER_FIELD(TRVOrderText, employID, setEmployID)
    TRV_ORDER_FIELD(TRVOrderText, employName, setEmployName)
    TRV_ORDER_FIELD(TRVOrderText, employImage, setEmployImage)
    TRV_ORDER_FIELD(TRVOrderText, employManner, setEmployManner)
    TRV_ORDER_FIELD(TRVOrderText, employSpeed, setEmploySpeed)
    TRV_ORDER_FIELD(TRVOrderText, employProficiency, setEmployProficiency)
    TRV_ORDER_FIELD(TRVOrderText, employCooperate, setEmployCooperate)
    TRV_ORDER_FIELD(TRVOrderText, content, setContent)
};

// Flowers ("1"), eggs ("0") or an impression tag ("3") for a waybill's
// courier; operationType "1" gives, "0" takes back (a tag needs none).
// waybillType is the side: 0 received, 1 sent. userID is not sent: the
// stored member is.
class TRVFlowerEggsInputUIData : public TRVInputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, userID, setUserID)
    TRV_ORDER_FIELD(TRVOrderText, waybillID, setWaybillID)
    TRV_ORDER_FIELD(TRVOrderText, employID, setEmployID)
    TRV_ORDER_FIELD(TRVOrderText, employName, setEmployName)
    TRV_ORDER_FIELD(TRVOrderText, tagID, setTagID)
    TRV_ORDER_FIELD(TRVOrderText, tagName, setTagName)
    TRV_ORDER_FIELD(TRVOrderText, evaluateType, setEvaluateType)
    TRV_ORDER_FIELD(TRVOrderText, operationType, setOperationType)
    TRV_ORDER_FIELD(qint32, waybillType, setWaybillType)
};
