#pragma once

#include "DataController/Common/TRVInputUIData.h"

#include <QString>

// This device's registration id at the push-notification service, for the server.
class TRVJPushInputUIData : public TRVInputUIData
{
public:
    const QString& registrationID() const { return m_registrationID; }
    void setRegistrationID(const QString& id) { m_registrationID = id; }

private:
    QString m_registrationID;
};
