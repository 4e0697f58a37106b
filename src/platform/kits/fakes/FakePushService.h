#pragma once

#include "push/PushServiceBase.h"

#include <QList>

namespace platform::fakes {

// A push service driven by the test: it records what the application asked
// and delivers what the test gives it (deliverRemoteNotification,
// deliverMessage, login), each at the next turn of the main queue.
class FakePushService final : public PushServiceBase
{
public:
    void registerForRemoteNotificationTypes(int types) override;
    QVariantMap launchOptions() override { return m_launchOptions; }
    void setupWithLaunchOptions(const QVariantMap& launchOptions) override;
    void registerDeviceToken(const QByteArray& deviceToken) override { m_deviceToken = deviceToken; }
    void handleRemoteNotification(const QVariantMap& payload) override { m_handled.append(payload); }
    QString registrationID() const override { return m_registrationID; }

    // The launch options the application is to find at start.
    void setLaunchOptions(const QVariantMap& options) { m_launchOptions = options; }
    void setLaunchNotification(const QVariantMap& payload);
    // The service gives the installation its id and announces register and login.
    void login(const QString& registrationID = QStringLiteral("fake-registration-id"));

    bool isSetUp() const { return m_setUp; }
    QVariantMap setupOptions() const { return m_setupOptions; }
    QByteArray deviceToken() const { return m_deviceToken; }
    const QList<QVariantMap>& handledPayloads() const { return m_handled; }

    // The token the platform answers a registration with.
    static QByteArray platformToken() { return QByteArrayLiteral("fake-device-token"); }

private:
    QVariantMap m_launchOptions;
    QVariantMap m_setupOptions;
    bool m_setUp = false;
    QByteArray m_deviceToken;
    QString m_registrationID;
    QList<QVariantMap> m_handled;
};

} // namespace platform::fakes
