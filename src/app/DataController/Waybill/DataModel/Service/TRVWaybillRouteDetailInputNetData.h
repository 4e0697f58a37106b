#pragma once

#include "DataController/Common/TRVInputNetData.h"

#include <QString>

// The parameters of a route query: "memNo" and "waybillNo", "" for a value not set.
class TRVWaybillRouteDetailInputNetData : public TRVInputNetData
{
public:
    const QString& userID() const { return m_userID; }
    void setUserID(const QString& userID) { m_userID = userID; }
    const QString& waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }

    QVariantMap& paramsDictionary() override;
    std::unique_ptr<TRVInputNetData> copy() const override;

private:
    QString m_userID;
    QString m_waybillID;
};
