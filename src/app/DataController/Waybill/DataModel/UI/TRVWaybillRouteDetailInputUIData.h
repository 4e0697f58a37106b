#pragma once

#include "DataController/Common/TRVInputUIData.h"

#include <QString>

// The waybill number a screen asks the route of.
class TRVWaybillRouteDetailInputUIData : public TRVInputUIData
{
public:
    const QString& waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }

private:
    QString m_waybillID;
};
