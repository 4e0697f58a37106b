#pragma once

#include "DataController/WaybillHK/TRVWaybillPrivateDetailOutputUIData_HK.h" // the pick-up reservation

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Common/TRVOutputUIDataCopy.h"
#include "DataController/Waybill/DataModel/UI/TRVBookPickupTimeItemOutputUIData.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

// One day on which a Hong Kong shipment can be delivered, with its slots as
// the server sent them: dictionaries holding the slot's code
// ("bookDeliveryTimeKey") and its text ("bookDeliveryTimeValue"), both sent
// back when booking. A day without slots has none. It is shaped as a pick-up
// day, whose slots are texts. A day the server sent without its "date" has
// none, and no slot of it can be chosen.
class TRVBookDeliverTimeItemOutputUIData_HK : public TRVBookPickupTimeItemOutputUIData
{
public:
    // The date and the slots, without the answer's status and message.
    TRVBookDeliverTimeItemOutputUIData_HK copy() const { return ownFieldsCopy(*this); }
};

// The delivery days of a waybill in the server's order; empty when the reply held none.
class TRVBookDeliverTimeListOutputUIData_HK : public TRVOutputUIData
{
public:
    // The days (the same days), without the answer's status and message.
    TRVBookDeliverTimeListOutputUIData_HK copy() const { return ownFieldsCopy(*this); }

    const QList<TRVBookDeliverTimeItemOutputUIData_HK>& bookTimeList() const { return m_bookTimeList; }
    void setBookTimeList(const QList<TRVBookDeliverTimeItemOutputUIData_HK>& days) { m_bookTimeList = days; }

private:
    QList<TRVBookDeliverTimeItemOutputUIData_HK> m_bookTimeList;
};

