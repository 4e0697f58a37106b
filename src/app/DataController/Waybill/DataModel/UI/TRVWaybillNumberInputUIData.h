#pragma once

#include "DataController/Common/TRVInputUIData.h"

#include <QString>

// What the requests about one waybill need from a screen: its number.
class TRVWaybillNumberInputUIData : public TRVInputUIData
{
public:
    const QString& waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }

private:
    QString m_waybillID;
};
