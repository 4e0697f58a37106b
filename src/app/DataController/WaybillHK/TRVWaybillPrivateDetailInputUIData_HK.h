#pragma once

#include "DataController/Waybill/DataModel/UI/TRVWaybillNumberInputUIData.h"

#include <QString>

// The Hong Kong member's view of one of his waybills.
class TRVWaybillPrivateDetailInputUIData_HK : public TRVWaybillNumberInputUIData
{
};

// The pickup reservation asked about one waybill.
class TRVReservePickUpInfoInputUIData_HK : public TRVWaybillNumberInputUIData
{
};

// A day ("date" of a pickup slot day) and one of its time ranges, reserved
// for collecting the waybill's parcel at its service point.
class TRVReservePickUpInputUIData_HK : public TRVWaybillNumberInputUIData
{
public:
    const QString& reserveDate() const { return m_reserveDate; }
    void setReserveDate(const QString& value) { m_reserveDate = value; }
    const QString& reserveTimeRange() const { return m_reserveTimeRange; }
    void setReserveTimeRange(const QString& value) { m_reserveTimeRange = value; }

private:
    QString m_reserveDate;
    QString m_reserveTimeRange;
};
