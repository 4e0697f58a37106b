#pragma once

#include "Persistence/TRVPersistentRecord.h"

#include <QString>

#include <optional>

// Which server the server's own tables of the local database (the URL table,
// the home banners) were written for: one row, the root of the server the
// application was given. It lives in the same file as those tables, so that
// they and their root change in one transaction.
class TRVServerRootPersistentData : public TRVPersistentRecord<TRVServerRootPersistentData>
{
    Q_GADGET
    Q_PROPERTY(QString root READ root WRITE setRoot)

public:
    const QString& root() const { return m_root; }
    void setRoot(const QString& root) { m_root = root; }

    // The root written last; none when no root was ever recorded (a file from
    // before roots were kept, or a new one) or the table cannot be read.
    static std::optional<QString> recorded();
    // Makes `root` the one row; false when a statement failed.
    static bool record(const QString& root);

private:
    QString m_root;
};
