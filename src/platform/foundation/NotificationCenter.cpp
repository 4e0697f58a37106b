/*
 * Keeps one list of observations and hands a posted notification to the handlers whose name
 * matches it or is empty. A post on the application's thread runs them before it returns; a post
 * from another thread is copied into a queued call and delivered later. The list has no lock, so
 * observers are to be added and removed on the application's thread.
 */
#include "NotificationCenter.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace platform {

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const QObject* receiver, const QString& name, Handler handler)
{
    if (!receiver || !handler)
        return;
    // The plain pointer is only compared, so removal still matches after the QPointer has turned
    // null. Ids rise and are not reused, which delivery relies on.
    m_observations.push_back({QPointer<const QObject>(receiver), receiver, name, std::move(handler), m_nextId++});
}

void NotificationCenter::removeObserver(const QObject* receiver, const QString& name)
{
    std::erase_if(m_observations, [&](const Observation& o) {
        return o.key == receiver && (name.isEmpty() || o.name == name);
    });
}

void NotificationCenter::post(const QString& name, const QVariant& object, const QVariantMap& userInfo)
{
    post(Notification{name, object, userInfo});
}

void NotificationCenter::post(const Notification& notification)
{
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no queue to forward to, so the handlers run on the
    // calling thread.
    if (app && QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(app, [this, notification] { deliver(notification); }, Qt::QueuedConnection);
        return;
    }
    deliver(notification);
}

void NotificationCenter::deliver(const Notification& notification)
{
    std::erase_if(m_observations, [](const Observation& o) { return o.receiver.isNull(); });

    // Deliver over a snapshot: a handler may add or remove observers. One removed
    // during delivery is not called afterwards.
    std::vector<quint64> ids;
    for (const Observation& o : m_observations) {
        if (o.name.isEmpty() || o.name == notification.name)
            ids.push_back(o.id);
    }
    for (quint64 id : ids) {
        auto it = std::find_if(m_observations.begin(), m_observations.end(),
                               [id](const Observation& o) { return o.id == id; });
        // Looked up again by id because an earlier handler may have shifted the list: if handler 1
        // of 1, 2, 3 removes 2, then 2 is skipped and 3 still runs.
        if (it == m_observations.end() || it->receiver.isNull())
            continue;
        Handler handler = it->handler; // the vector may grow while it runs
        handler(notification);
    }
}

int NotificationCenter::observerCount(const QString& name) const
{
    return static_cast<int>(std::count_if(m_observations.begin(), m_observations.end(), [&](const Observation& o) {
        // Observers of every name are counted only when `name` is empty, though a post of any name
        // reaches them.
        return !o.receiver.isNull() && (name.isEmpty() || o.name == name);
    }));
}

} // namespace platform
