/*
 * Finds the identifier in memory, then in its file, and otherwise creates and stores a new one.
 * current() holds one mutex over all these steps, so two threads of the process cannot each create
 * their own. A missing, unreadable or malformed file reads as empty, which leads to a new
 * identifier.
 */
#include "DeviceIdentifier.h"

#include "Folders.h"

#include <QFile>
#include <QMutex>
#include <QSaveFile>
#include <QUuid>

namespace platform {

namespace {

// The value belongs to the path beside it, and both are touched only under the mutex.
struct Cache
{
    QMutex mutex;
    QString path;
    QString value;
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

QString readStored(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.read(64)).trimmed();
    // A damaged file must not hand the server a malformed identifier.
    return QUuid::fromString(text).isNull() ? QString() : text;
}

void store(const QString& path, const QString& value)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(value.toLatin1() + '\n');
    // When it cannot be written the identifier still holds for this process.
    file.commit();
}

} // namespace

QString DeviceIdentifier::filePath()
{
    return Folders::home() + QStringLiteral("/Library/device-identifier");
}

QString DeviceIdentifier::current()
{
    Cache& c = cache();
    const QString path = filePath();
    QMutexLocker lock(&c.mutex);
    // The path is compared too, so after a change of home the other home's identifier is not
    // returned.
    if (c.path == path && !c.value.isEmpty())
        return c.value;
    QString value = readStored(path);
    if (value.isEmpty()) {
        value = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        store(path, value);
    }
    c.path = path;
    c.value = value;
    return value;
}

void DeviceIdentifier::resetCache()
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    c.path.clear();
    c.value.clear();
}

} // namespace platform
