#pragma once

#include <QString>

#include <optional>

// The one row of a record class that names whom other tables of its file
// belong to (a member, a server root).
namespace TRVOneRow {

// The text written last; none when no row was ever written or the table cannot be read.
template <class Record> std::optional<QString> read(const QString& (Record::*field)() const)
{
    const std::optional<Record> row = Record::findFirstBySQL();
    if (!row)
        return std::nullopt;
    return ((*row).*field)();
}

// Makes `text` the one row, in one transaction; false when a statement failed.
template <class Record> bool replace(void (Record::*setField)(const QString&), const QString& text)
{
    return Record::inTransaction([&] {
        if (!Record::deleteAllObject())
            return false;
        Record row;
        (row.*setField)(text);
        return row.save();
    });
}

} // namespace TRVOneRow
