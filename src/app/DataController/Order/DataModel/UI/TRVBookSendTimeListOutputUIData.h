#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Order/TRVOrderField.h"

#include <QList>
#include <QVariantList>

// One bookable day: its date text and its time slots as the server gives
// them (none when the day has none). Also the day record of the pickup-time list.
class TRVBookSendTimeItemOutputUIData : public TRVOutputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, date, setDate)
    TRV_ORDER_FIELD(std::optional<QVariantList>, timeList, setTimeList)
};

// The bookable days in the server's order; empty, never none, when the reply
// has no usable list.
class TRVBookSendTimeListOutputUIData : public TRVOutputUIData
{
    TRV_ORDER_FIELD(QList<TRVBookSendTimeItemOutputUIData>, bookTimeList, setBookTimeList)
};
