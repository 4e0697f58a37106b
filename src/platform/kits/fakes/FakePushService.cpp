/*
 * Keeps what the application set up and answers each registration with the fixed platform token.
 */
#include "fakes/FakePushService.h"

namespace platform::fakes {

void FakePushService::registerForRemoteNotificationTypes(int types)
{
    setRegisteredTypes(types);
    answerRegistration(platformToken());
}

void FakePushService::setupWithLaunchOptions(const QVariantMap& launchOptions)
{
    m_setUp = true;
    m_setupOptions = launchOptions;
}

void FakePushService::setLaunchNotification(const QVariantMap& payload)
{
    m_launchOptions = {{remoteNotificationLaunchKey(), payload}};
}

void FakePushService::login(const QString& registrationID)
{
    // Stored before the announcement, so a listener that asks registrationID() finds the new id.
    m_registrationID = registrationID;
    announceLogin();
}

} // namespace platform::fakes
