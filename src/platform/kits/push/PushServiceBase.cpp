/*
 * Queues every delivery on the scheduler, so the caller finishes its own work before the
 * application reacts. Payloads are captured by value because the caller's references may be gone
 * when the task runs.
 */
#include "push/PushServiceBase.h"

#include "NotificationCenter.h"
#include "Scheduler.h"

namespace platform {

void PushServiceBase::tellReceiver(std::function<void(PushReceiver*)> call)
{
    Scheduler::post(
        [this, call = std::move(call)] {
            // Looked up when the task runs, not when it is posted: a receiver set in between gets
            // the call, and without one the delivery is dropped.
            if (PushReceiver* receiver = m_receiver.get())
                call(receiver);
        },
        this);
}

void PushServiceBase::deliverRemoteNotification(const QVariantMap& payload)
{
    tellReceiver([payload](PushReceiver* r) { r->didReceiveRemoteNotification(payload); });
}

void PushServiceBase::deliverMessage(const QVariantMap& content)
{
    Scheduler::post(
        [content] {
            NotificationCenter::defaultCenter().post(networkDidReceiveMessageNotification(), {}, content);
        },
        this);
}

void PushServiceBase::answerRegistration(const QByteArray& deviceToken)
{
    tellReceiver([deviceToken](PushReceiver* r) { r->didRegisterForRemoteNotifications(deviceToken); });
}

void PushServiceBase::announceLogin()
{
    Scheduler::post(
        [] {
            NotificationCenter& center = NotificationCenter::defaultCenter();
            // Both go out in one task, so observers hear of the registration before the login.
            center.post(networkDidRegisterNotification());
            center.post(networkDidLoginNotification());
        },
        this);
}

} // namespace platform
