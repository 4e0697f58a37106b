#include "Persistence/TRVKeptOwner.h"

#include "Persistence/TRVDatabase.h"

#include "Folders.h"

TRVKeptOwner::TRVKeptOwner(std::function<TRVDatabase&()> file, std::function<std::optional<QString>()> read)
    : m_file(std::move(file)), m_read(std::move(read))
{
}

// The file lies in the home folder: while the home stays the same so does the
// file, and finding it again (which makes its folders when they are missing)
// can wait for a read. The change count is read before the row, so that a
// write in between shows as a change; a read that failed is not kept.
std::optional<QString> TRVKeptOwner::owner()
{
    const QString home = platform::Folders::home();
    const TRVDatabase* database = nullptr;
    {
        QMutexLocker lock(&m_lock);
        if (m_database && m_home == home) {
            database = m_database;
            if (m_changes == database->changeCount())
                return m_owner;
        }
    }
    if (!database)
        database = &m_file();
    const quint64 changes = database->changeCount();
    const quint64 failures = database->failureCount();
    const std::optional<QString> owner = m_read();
    if (database->failureCount() != failures)
        return owner;
    QMutexLocker lock(&m_lock);
    m_home = home;
    m_database = database;
    m_changes = changes;
    m_owner = owner;
    return owner;
}

bool TRVKeptOwner::firstClaim(const QString& who)
{
    const QString key = m_file().path() + QLatin1Char('\n') + who;
    QMutexLocker lock(&m_lock);
    if (m_claims.contains(key))
        return false;
    m_claims.insert(key);
    return true;
}
