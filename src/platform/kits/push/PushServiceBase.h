#pragma once

#include "DelegatePointer.h"
#include "push/PushService.h"

#include <QObject>

#include <functional>

namespace platform {

// What every push service here shares: the platform's registration state and
// the delivery of payloads. Deliveries go through the main queue, as the
// platform's do, and are dropped with the service.
class PushServiceBase : public QObject, public PushService
{
public:
    void setReceiver(PushReceiver* receiver) override { m_receiver = receiver; }
    int registeredNotificationTypes() const override { return m_types; }
    void setApplicationIconBadgeNumber(int number) override { m_badge = number; }
    int applicationIconBadgeNumber() const override { return m_badge; }

    // A remote notification as the platform hands it to the application.
    void deliverRemoteNotification(const QVariantMap& payload);
    // An in-app message of the push service.
    void deliverMessage(const QVariantMap& content);

protected:
    void answerRegistration(const QByteArray& deviceToken);
    // The service's register-then-login announcements.
    void announceLogin();
    void setRegisteredTypes(int types) { m_types = types; }

private:
    // At the next turn of the main queue, to the receiver of that moment.
    void tellReceiver(std::function<void(PushReceiver*)> call);

    DelegatePointer<PushReceiver> m_receiver;
    int m_types = 0;
    int m_badge = 0;
};

} // namespace platform
