// A cached page learns its rows' ids a window at a time. Its rows must be the
// list's rows in the list's order, also when the table changes or ends early
// between two windows.
#include "DataController/Common/TRVCachedRows.h"
#include "Persistence/TRVPersistentManager.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

namespace {

// A table of ids standing in for a list's statement: its windows are positions
// in it, and a write may change it between two windows.
struct IdTable
{
    QList<qint64> ids;
    bool written = false;
    QList<qsizetype> asked; // the length of every window read

    TRVPagedIDs paged()
    {
        TRVPagedIDs paged;
        paged.count = ids.size();
        paged.read = [this](qsizetype from, qsizetype length) -> std::optional<QList<qint64>> {
            asked.append(length);
            return ids.mid(from, length < 0 ? -1 : length);
        };
        paged.changed = [this] { return written; };
        return paged;
    }
};

QList<qint64> range(qint64 first, qint64 last)
{
    QList<qint64> ids;
    for (qint64 id = first; id <= last; ++id)
        ids.append(id);
    return ids;
}

// The entries are the ids themselves; an id not in the table any more is left out.
std::shared_ptr<TRVCachedRows<qint64>> rowsOf(IdTable& table)
{
    return std::make_shared<TRVCachedRows<qint64>>(table.paged(), [&table](const QList<qint64>& window) {
        QList<qint64> rows;
        for (const qint64 id : window)
            if (table.ids.contains(id))
                rows.append(id);
        return rows;
    });
}

} // namespace

TEST(CachedRows, LearnsTheIdsOfTheRowsItShowsOnly)
{
    IdTable table{range(1, 5000)};
    const auto rows = rowsOf(table);
    EXPECT_EQ(rows->count(), 5000);
    EXPECT_TRUE(table.asked.isEmpty()) << "no id read before a row is wanted";
    ASSERT_TRUE(rows->at(0));
    EXPECT_EQ(*rows->at(0), 1);
    EXPECT_EQ(table.asked, QList<qsizetype>{TRVCachedRows<qint64>::Window}) << "a screenful of ids";
    ASSERT_TRUE(rows->at(4999));
    EXPECT_EQ(*rows->at(4999), 5000);
    EXPECT_FALSE(rows->at(5000));
    EXPECT_EQ(rows->all(), range(1, 5000));

    // A list that knows its screen shows fewer rows reads that many at a time.
    IdTable shorter{range(1, 40)};
    const auto fewer = std::make_shared<TRVCachedRows<qint64>>(
        shorter.paged(), [](const QList<qint64>& window) { return window; }, 12);
    ASSERT_TRUE(fewer->at(11));
    EXPECT_EQ(shorter.asked, QList<qsizetype>{12});
    ASSERT_TRUE(fewer->at(12));
    EXPECT_EQ(*fewer->at(12), 13);
    EXPECT_EQ(shorter.asked, (QList<qsizetype>{12, 12}));
    EXPECT_EQ(fewer->all(), range(1, 40));
}

TEST(CachedRows, ATableWrittenBetweenWindowsShowsNoRowTwiceAndSkipsNone)
{
    struct Case
    {
        const char* name;
        std::function<void(QList<qint64>&)> write;
        QList<qint64> shown;
    };
    // The first window (ids 1 to 16) is read before the write: its rows stay as read.
    const Case cases[] = {
        // Positions after it move up by one: read on by position, row 17 would be skipped.
        {"a row already shown deleted", [](QList<qint64>& ids) { ids.removeAll(3); }, range(1, 40)},
        {"a row not shown yet deleted", [](QList<qint64>& ids) { ids.removeAll(20); },
         range(1, 19) + range(21, 40)},
        // Positions move down by one: read on by position, row 16 would show twice.
        {"a row put in front", [](QList<qint64>& ids) { ids.prepend(100); }, range(1, 16) + QList<qint64>{100} + range(17, 40)},
        {"the list emptied", [](QList<qint64>& ids) { ids.clear(); }, range(1, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IdTable table{range(1, 40)};
        const auto rows = rowsOf(table);
        ASSERT_TRUE(rows->at(0));
        c.write(table.ids);
        table.written = true;
        EXPECT_EQ(rows->all(), c.shown);
        EXPECT_EQ(rows->count(), c.shown.size());
    }
}

// A cached page is the rows of the member stored when it was made. Once
// another member (or nobody) is stored, the table holds the next member's
// rows: the page reads none of them and ends where it was read, while the
// same member's table written anew is read on as before.
TEST(CachedRows, APageOfAMemberWhoLeftReadsNoFurther)
{
    struct Case
    {
        const char* name;
        std::optional<QString> storedAfter; // none: the member stays; "" logs out
        QList<qint64> shown;
    };
    const Case cases[] = {
        {"the member's own list written anew", std::nullopt, range(1, 16) + range(100, 130)},
        {"logged out", QString(), range(1, 16)},
        {"another member's first page cached", QStringLiteral("100000002"), range(1, 16)},
        {"the member logged out and in again", QStringLiteral("100000001"), range(1, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRVPersistentManager& store = TRVPersistentManager::getInstance();
        store.setM_userID(QStringLiteral("100000001"));
        IdTable table{range(1, 40)};
        const auto rows = rowsOf(table);
        ASSERT_TRUE(rows->at(0));
        const qsizetype windowsRead = table.asked.size();
        if (c.storedAfter) {
            store.logout();
            if (!c.storedAfter->isEmpty())
                store.setM_userID(*c.storedAfter);
        }
        table.ids = range(100, 130);
        table.written = true;
        EXPECT_EQ(rows->all(), c.shown);
        EXPECT_EQ(rows->count(), c.shown.size());
        EXPECT_FALSE(rows->at(int(c.shown.size())));
        if (c.shown.size() == 16) {
            EXPECT_EQ(table.asked.size(), windowsRead) << "nothing more read of the table";
        }
    }
}

TEST(CachedRows, AWindowShorterThanAskedEndsTheList)
{
    IdTable table{range(1, 40)};
    TRVPagedIDs paged = table.paged();
    paged.count = 60; // counted before rows went by a way the file's changes do not show
    const auto rows = std::make_shared<TRVCachedRows<qint64>>(paged, [](const QList<qint64>& window) { return window; });
    EXPECT_EQ(rows->count(), 60);
    EXPECT_FALSE(rows->at(50));
    EXPECT_EQ(rows->count(), 40);
    EXPECT_EQ(rows->all(), range(1, 40));
}

// A list written anew gives its rows new ids: told apart by their keys, the
// rows read before the write are not shown again with their new ids.
TEST(CachedRows, AListWrittenAnewBetweenWindowsShowsEachKeyOnce)
{
    // Row id -> the entry's key (a waybill number); the rewrite numbers the rows from 1001.
    QHash<qint64, QString> keys;
    IdTable table{range(1, 40)};
    for (const qint64 id : table.ids)
        keys.insert(id, QStringLiteral("N%1").arg(id));
    TRVCachedRows<QString> rows(
        table.paged(),
        [&keys](const QList<qint64>& window) {
            QList<QString> entries;
            for (const qint64 id : window)
                if (keys.contains(id))
                    entries.append(keys.value(id));
            return entries;
        },
        12);
    rows.setKeyOf([](const QString& key) { return key; });
    ASSERT_TRUE(rows.at(11));

    QHash<qint64, QString> rewritten;
    table.ids.clear();
    for (qint64 at = 1; at <= 40; ++at) {
        table.ids.append(1000 + at);
        rewritten.insert(1000 + at, QStringLiteral("N%1").arg(at));
    }
    keys = rewritten;
    table.written = true;

    const QList<QString> shown = rows.all();
    EXPECT_EQ(shown.size(), 40);
    EXPECT_EQ(QSet<QString>(shown.cbegin(), shown.cend()).size(), 40);
    EXPECT_EQ(rows.count(), 40);
    EXPECT_EQ(shown.first(), QStringLiteral("N1"));
    EXPECT_EQ(shown.last(), QStringLiteral("N40"));
}
