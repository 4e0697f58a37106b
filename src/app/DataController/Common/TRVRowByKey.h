#pragma once

#include "Persistence/TRVSqlClause.h"

#include <QString>

// Saves `record` as the one row of its key value in `column`: the first row
// holding that value takes every field of the record (keeping its row id and
// its place), or the record is added as a new row. The value is bound, so a
// key holding a quote only ever matches itself. False for an empty key
// (nothing stored) or when the statement failed.
template <class Record> bool saveAsRowOfKey(Record& record, const char* column, const QString& key)
{
    if (key.isEmpty())
        return false;
    const auto row = Record::findFirstBySQL(
        TRVSqlClause(QStringLiteral("where %1 = :key").arg(QLatin1String(column)), {{QStringLiteral("key"), key}}));
    record.setPk(row ? row->pk() : 0);
    return record.save();
}
