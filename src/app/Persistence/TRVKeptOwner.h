#pragma once

#include <QMutex>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class TRVDatabase;

// The one row that names whom some tables of a home's file belong to (a
// member, a server root), kept once read for as long as nothing is written to
// the file, since the tables' every read asks for it; and the new owners a
// claim was tried for in this process, so that a claim that failed is not
// tried again at every read.
class TRVKeptOwner
{
public:
    // `file` finds the file of the row, `read` reads the row (none when no
    // owner is recorded or the row cannot be read).
    TRVKeptOwner(std::function<TRVDatabase&()> file, std::function<std::optional<QString>()> read);
    TRVKeptOwner(const TRVKeptOwner&) = delete;
    TRVKeptOwner& operator=(const TRVKeptOwner&) = delete;

    std::optional<QString> owner();
    // Records a claim for `who` on the current file; false when one was
    // recorded before in this process.
    bool firstClaim(const QString& who);

private:
    std::function<TRVDatabase&()> m_file;
    std::function<std::optional<QString>()> m_read;
    QMutex m_lock;
    QString m_home;
    const TRVDatabase* m_database = nullptr;
    quint64 m_changes = 0;
    std::optional<QString> m_owner;
    QSet<QString> m_claims; // file path and owner
};
