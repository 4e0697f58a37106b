#pragma once

#include "Persistence/TRVPersistentRecord.h"

#include <QString>

#include <optional>

// The versions of data a server sends in increments (asked for with the last
// update time the application holds): the region data's changes and the
// three-in-one city list. A row per kind, in the file of the server root's row:
// they belong to the server that gave them (TRVServerCaches), so that under
// another server they read as none and the application asks it for all of its
// data.
class TRVServerUpdateTimePersistentData : public TRVPersistentRecord<TRVServerUpdateTimePersistentData>
{
    Q_GADGET
    Q_CLASSINFO("key", "kind")
    Q_PROPERTY(QString kind READ kind WRITE setKind)
    Q_PROPERTY(QString time READ time WRITE setTime)

public:
    // The rows of the server given now, closed while they are another's.
    static bool rowsAvailable();

    const QString& kind() const { return m_kind; }
    void setKind(const QString& kind) { m_kind = kind; }
    const QString& time() const { return m_time; }
    void setTime(const QString& time) { m_time = time; }

    static inline const QString regionChanges = QStringLiteral("AddressUpdateTime");
    static inline const QString threeInOneCities = QStringLiteral("ThreeInOneUpdateTime");

    // The kind's time; none when the server given now sent none (or the table
    // cannot be read).
    static std::optional<QString> timeOf(const QString& kind);
    // Stores the kind's time; an empty one stores nothing and keeps the one
    // stored before. False when a time could not be stored.
    static bool store(const QString& kind, const QString& time);
    // Drops the kind's time (its data is gone); false when it could not.
    static bool forget(const QString& kind);

private:
    QString m_kind;
    QString m_time;
};
