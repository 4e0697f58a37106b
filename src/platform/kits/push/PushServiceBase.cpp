#include "push/PushServiceBase.h"

#include "NotificationCenter.h"
#include "Scheduler.h"

namespace platform {

void PushServiceBase::deliverRemoteNotification(const QVariantMap& payload)
{
    Scheduler::post(
        [this, payload] {
            if (PushReceiver* receiver = m_receiver.get())
                receiver->didReceiveRemoteNotification(payload);
        },
        this);
}

void PushServiceBase::deliverMessage(const QVariantMap& content)
{
    Scheduler::post(
        [content] { NotificationCenter::defaultCenter().post(networkDidReceiveMessageNotification(), {}, content); },
        this);
}

void PushServiceBase::answerRegistration(const QByteArray& deviceToken)
{
    Scheduler::post(
        [this, deviceToken] {
            if (PushReceiver* receiver = m_receiver.get())
                receiver->didRegisterForRemoteNotifications(deviceToken);
        },
        this);
}

void PushServiceBase::announceLogin()
{
    Scheduler::post(
        [] {
            NotificationCenter& center = NotificationCenter::defaultCenter();
            center.post(networkDidRegisterNotification());
            center.post(networkDidLoginNotification());
        },
        this);
}

} // namespace platform
