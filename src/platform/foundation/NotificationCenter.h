#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace platform {

struct Notification
{
    QString name;
    QVariant object;
    QVariantMap userInfo;
};

// Process-wide notifications by name. Observers are tied to a QObject: when it
// is destroyed its observations end on their own, so the centre never calls an
// object that is gone. Delivery is synchronous on the main thread; a post from
// another thread is forwarded to the main thread.
class NotificationCenter
{
public:
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    // Observes `name` (every name when empty) on behalf of `receiver`.
    void addObserver(const QObject* receiver, const QString& name, Handler handler);
    // Ends the receiver's observations of `name`, or of every name when empty.
    void removeObserver(const QObject* receiver, const QString& name = {});

    void post(const QString& name, const QVariant& object = {}, const QVariantMap& userInfo = {});
    void post(const Notification& notification);

    int observerCount(const QString& name) const;

private:
    struct Observation
    {
        QPointer<const QObject> receiver;
        const QObject* key = nullptr;
        QString name;
        Handler handler;
        quint64 id = 0;
    };
    void deliver(const Notification& notification);

    std::vector<Observation> m_observations;
    quint64 m_nextId = 1;
};

} // namespace platform
