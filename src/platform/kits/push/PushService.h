#pragma once

#include "Error.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

namespace platform {

// The application's side of remote notifications, as the platform calls it.
class PushReceiver
{
public:
    virtual ~PushReceiver() = default;
    virtual void didRegisterForRemoteNotifications(const QByteArray& deviceToken) { Q_UNUSED(deviceToken); }
    virtual void didFailToRegisterForRemoteNotifications(const Error& error) { Q_UNUSED(error); }
    virtual void didReceiveRemoteNotification(const QVariantMap& payload) { Q_UNUSED(payload); }
};

// Remote notifications and the push-notification service: registration with
// the platform (types, device token, icon badge), the service's registration
// id, and the payloads it delivers. The service announces its own events on
// the default notification centre under the three names below; an in-app
// message carries its content as the notification's user info.
class PushService
{
public:
    enum NotificationType
    {
        Badge = 1 << 0,
        Sound = 1 << 1,
        Alert = 1 << 2
    };

    static QString networkDidRegisterNotification()
    {
        return QStringLiteral("PushNetworkDidRegisterNotification");
    }
    static QString networkDidLoginNotification() { return QStringLiteral("PushNetworkDidLoginNotification"); }
    static QString networkDidReceiveMessageNotification()
    {
        return QStringLiteral("PushNetworkDidReceiveMessageNotification");
    }
    // The key of the launch options that holds the payload the application was started with.
    static QString remoteNotificationLaunchKey() { return QStringLiteral("remoteNotification"); }

    virtual ~PushService() = default;

    // The platform's part.
    virtual void setReceiver(PushReceiver* receiver) = 0;
    virtual void registerForRemoteNotificationTypes(int types) = 0;
    virtual int registeredNotificationTypes() const = 0;
    // What the application was started with; empty for an ordinary start.
    virtual QVariantMap launchOptions() = 0;
    virtual void setApplicationIconBadgeNumber(int number) = 0;
    virtual int applicationIconBadgeNumber() const = 0;

    // The push service's part.
    virtual void setupWithLaunchOptions(const QVariantMap& launchOptions) = 0;
    virtual void registerDeviceToken(const QByteArray& deviceToken) = 0;
    virtual void handleRemoteNotification(const QVariantMap& payload) = 0;
    // Empty until the service has given this installation one.
    virtual QString registrationID() const = 0;
};

} // namespace platform
