#pragma once

#include "Persistence/TRVSqlClause.h"

#include <QString>
#include <QStringList>

#include <optional>

// The clauses by which the waybill tables find and delete rows of a waybill
// number. Numbers are bound, never pasted into the statement: a scanned text
// with a quote in it is looked up as it stands.
namespace TRVWaybillNumberClause {

// "where waybillID == :waybillID".
TRVSqlClause equalTo(const QString& waybillID);
// One test per non-empty number, joined with "or"; none when no number is left.
std::optional<TRVSqlClause> anyOf(const QStringList& waybillIDs);

// Saves `record` as the one row of its number: the number's first row takes
// over what `carry(row, record)` copies and is saved, or the record becomes a
// new row. False without a number (nothing stored) or when the statement failed.
template <class Record, class Carry> bool upsert(Record& record, Carry carry)
{
    if (record.waybillID().isEmpty())
        return false;
    std::optional<Record> row = Record::findFirstBySQL(equalTo(record.waybillID()));
    if (!row)
        return record.save();
    carry(*row, record);
    return row->save();
}

} // namespace TRVWaybillNumberClause
