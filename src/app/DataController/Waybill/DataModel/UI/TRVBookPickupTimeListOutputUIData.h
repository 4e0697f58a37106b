#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVBookPickupTimeItemOutputUIData.h"

#include <QList>

// The pickup days of a waybill, in the server's order; empty when the reply
// had none.
class TRVBookPickupTimeListOutputUIData : public TRVOutputUIData
{
public:
    const QList<TRVBookPickupTimeItemOutputUIData>& bookTimeList() const { return m_bookTimeList; }
    void setBookTimeList(const QList<TRVBookPickupTimeItemOutputUIData>& days) { m_bookTimeList = days; }

private:
    QList<TRVBookPickupTimeItemOutputUIData> m_bookTimeList;
};
