#pragma once

#include "Persistence/TRVPersistentRecord.h"

#include <QString>

#include <optional>

// Whose answers the member caches of the local database hold: one row, the
// member number of the member they were written for, or "" once a logout
// emptied them. It lives in the same file as the caches, so that the tables
// and their owner change in one transaction.
class TRVCacheOwnerPersistentData : public TRVPersistentRecord<TRVCacheOwnerPersistentData>
{
    Q_GADGET
    Q_PROPERTY(QString userID READ userID WRITE setUserID)

public:
    const QString& userID() const { return m_userID; }
    void setUserID(const QString& userID) { m_userID = userID; }

    // The owner written last; none when no member was ever recorded (a file
    // from before owners were kept, or a new one) or the table cannot be read.
    static std::optional<QString> owner();
    // Makes `userID` the one owner row; false when a statement failed.
    static bool setOwner(const QString& userID);

private:
    QString m_userID;
};
