#pragma once

#include <QList>

#include <functional>
#include <optional>

// The row ids of a long list of rows, learned a window at a time: a list opens
// knowing how many rows it has and reads the ids of the rows it shows, and
// further ids as further rows are wanted, rather than every id up front.
struct TRVPagedIDs
{
    // How many rows the list had when it was read.
    qsizetype count = 0;
    // The ids from position `from`, at most `length` of them (every one left for a
    // negative length), in the list's order; none when the table cannot be read.
    std::function<std::optional<QList<qint64>>(qsizetype from, qsizetype length)> read;
    // Whether the file was written since the count was read: positions may then
    // name other rows than they did.
    std::function<bool()> changed;
};
