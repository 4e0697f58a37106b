#pragma once

#include "Scheduler.h"
#include "push/PushServiceBase.h"

#include <optional>

namespace platform {

// The push service on this machine, where no push server reaches. A person
// (or a script) tries pushes by dropping JSON files into the inbox folder
// (home/Push):
//   NAME.json            a remote notification; the object is its payload
//   NAME.message.json    an in-app message; the object is its content
//   launch.json          read once, at start, as the payload the application
//                        was launched with
// The inbox is looked at every second once the service is set up; a file taken
// is renamed NAME.json.delivered, one that holds no JSON object NAME.json.rejected.
// Registration completes on this machine alone: the device token is derived
// from the device identifier, and the registration id is made once and kept
// under the home folder (home/Library/push-registration-id).
class LocalPushService final : public PushServiceBase
{
public:
    static constexpr qint64 InboxPeriodMs = 1000;

    LocalPushService() = default;

    static QString inboxFolder();
    static QString registrationIDFile();

    void registerForRemoteNotificationTypes(int types) override;
    QVariantMap launchOptions() override;
    void setupWithLaunchOptions(const QVariantMap& launchOptions) override;
    void registerDeviceToken(const QByteArray& deviceToken) override;
    void handleRemoteNotification(const QVariantMap& payload) override { Q_UNUSED(payload); }
    QString registrationID() const override;

    // Looks at the inbox now (the timer does it every second).
    void checkInbox();

private:
    static QByteArray deviceToken();
    void registerWhenReady();

    bool m_setUp = false;
    bool m_registered = false;
    QByteArray m_token;
    std::optional<QVariantMap> m_launchOptions;
    Timer m_inboxTimer;
};

} // namespace platform
