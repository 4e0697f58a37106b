/*
 * Checks two tables kept on the device: the waybill numbers asked about, with the time of the last
 * query, and one memo per number. Rows are written through small helpers or recordAnswer() and
 * read back through the persistent manager, the table classes and a listing read in windows. In
 * both tables the number is the key: storing it again replaces its row, and an empty number is
 * refused. The tests compare whole lists and row counts, so they need the tables to be empty when
 * they start.
 */
#include "DataControllerTestSupport.h"
#include "TestSupport.h"

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillQueryHistoryPersistentData.h"
#include "Persistence/TRVDatabase.h"
#include "Persistence/TRVPersistentData.h"
#include "Persistence/TRVPersistentManager.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using History = TRVWaybillQueryHistoryPersistentData;
using Memo = TRVWaybillMemoPersistentData;

// Stores the time as the text it is given, which is how the tests get unreadable times into the
// table; recordAnswer() takes a QDateTime instead. Returns false when the row is refused, as with
// an empty number.
bool remember(const QString& number, const QString& time)
{
    History row;
    row.setWaybillID(number);
    row.setDatetime(time);
    return row.update();
}

// The history as the screens list it: "number time", newest first. Read a
// window at a time, as the query screen reads it, it is the same list.
QStringList history()
{
    QStringList rows;
    for (const History& row : TRVPersistentManager::getInstance().m_queryWaybillHistoryArray())
        rows << QString(row.waybillID() + u' ' + row.datetime());
    const std::shared_ptr<History::Rows> windows = History::newestFirstRows();
    QStringList read;
    for (int at = 0; at < windows->count(); ++at) {
        // A missing row is skipped, so a window that fails to load shows up as a shorter list in
        // the comparison below and not as a crash.
        if (const History* row = windows->at(at))
            read << QString(row->waybillID() + u' ' + row->datetime());
    }
    // Sits in the helper so that a test calling history() checks both ways of reading at the same
    // time.
    EXPECT_EQ(read, rows) << "read a window at a time";
    return rows;
}

// Returns what update() says: false for an empty number, true for an empty text, which counts as a
// memo.
bool storeMemo(const QString& number, const QString& text)
{
    Memo row;
    row.setWaybillID(number);
    row.setMemo(text);
    return row.update();
}

} // namespace

TEST(WaybillQueryHistory, OneRowPerNumberListedNewestFirst)
{
    // The number ending in 901 is stored first with the oldest time and again with the newest, so
    // it must move from last place to first while the table stays at three rows.
    ASSERT_TRUE(remember("612345678901", "2026-12-10 09:00:00"));
    ASSERT_TRUE(remember("612345678902", "2026-12-11 08:00:00"));
    ASSERT_TRUE(remember("612345678903", "2026-12-11 20:00:00"));
    ASSERT_TRUE(remember("612345678901", "2026-12-12 07:30:00")) << "asked again later";

    EXPECT_EQ(history(), (QStringList{"612345678901 2026-12-12 07:30:00", "612345678903 2026-12-11 20:00:00",
                                      "612345678902 2026-12-11 08:00:00"}));
    EXPECT_EQ(History::findBySQL().size(), 3) << "the second answer updated the number's row";
    FacadeFixture fixture;
    EXPECT_EQ(fixture.facade.queryWaybillHistoryArray().size(), 3);
}

TEST(WaybillQueryHistory, TimesAreComparedAsTimesAndUnreadableOnesGoLast)
{
    // Sorted as text, newest first, "not a time" would lead and "2026-02-30 10:00:00" would follow
    // it. Read as times, A, E and F have no value, so they go behind the oldest real time, D, in
    // the order they were stored.
    ASSERT_TRUE(remember("A", "not a time"));
    ASSERT_TRUE(remember("B", "2026-01-02 00:00:00"));
    ASSERT_TRUE(remember("C", "2026-01-10 00:00:00"));
    ASSERT_TRUE(remember("D", "2025-12-31 23:59:59"));
    // Written as a time is, but no day or hour of the calendar.
    ASSERT_TRUE(remember("E", "2026-02-30 10:00:00"));
    ASSERT_TRUE(remember("F", "2026-01-05 24:00:00"));
    ASSERT_TRUE(remember("G", "2026-01-05 09:00:00"));
    EXPECT_EQ(history(), (QStringList{"C 2026-01-10 00:00:00", "G 2026-01-05 09:00:00", "B 2026-01-02 00:00:00",
                                      "D 2025-12-31 23:59:59", "A not a time", "E 2026-02-30 10:00:00",
                                      "F 2026-01-05 24:00:00"}));
}

// More numbers than a window holds, stored in another order than their times':
// the first window is what opening reads, and the windows after it go on in order.
TEST(WaybillQueryHistory, ALongHistoryIsReadAWindowAtATimeInTheOrderOfItsTimes)
{
    constexpr int kNumbers = 100;
    const QDateTime start(QDate(2026, 3, 1), QTime(0, 0));
    // One transaction holds the 102 writes. The lambda returns false at the first failed write,
    // and the ASSERT then stops the test.
    ASSERT_TRUE(History::inTransaction([&] {
        // 37 and 100 share no factor, so i * 37 % 100 gives each hour from 0 to 99 once: 0, 37,
        // 74, 11 and so on. No two numbers share a time, which leaves one possible order.
        for (int i = 0; i < kNumbers; ++i)
            if (!History::recordAnswer(QStringLiteral("N%1").arg(i), start.addSecs(3600LL * (i * 37 % kNumbers))))
                return false;
        // These two go through remember(), since an unreadable time cannot be given as a QDateTime
        // that formats to such a text.
        return remember("X", "yesterday") && remember("Y", "2026-13-01 00:00:00");
    }));
    const std::shared_ptr<History::Rows> rows = History::newestFirstRows();
    // The count covers the 100 numbers and the two unreadable times, although no more than the
    // first window has been read by the check below.
    ASSERT_EQ(rows->count(), kNumbers + 2);
    ASSERT_NE(rows->at(0), nullptr);
    EXPECT_EQ(rows->readCount(), int(History::Rows::Window)) << "the first window only";
    QStringList times;
    for (int at = 0; at < rows->count(); ++at)
        times << rows->at(at)->datetime();
    // Built from the newest hour down, starting at hour 99, which is 2026-03-05 03:00:00. The
    // unreadable times close the list in the order they were stored.
    QStringList expected;
    for (int hour = kNumbers - 1; hour >= 0; --hour)
        expected << start.addSecs(3600LL * hour).toString(History::dateTimeFormat());
    expected << "yesterday" << "2026-13-01 00:00:00";
    EXPECT_EQ(times, expected);
}

// The numbers' writer makes the index the listing walks, so that the history's
// first opening builds nothing over its rows (a write, with its syncs, and the
// end of what was kept from the file), whether the numbers came one at a time
// or together in one transaction.
TEST(WaybillQueryHistory, ListingRecordedNumbersWritesNothing)
{
    for (const bool together : {false, true}) {
        SCOPED_TRACE(together ? "in one transaction" : "one at a time");
        // Both rounds use the same numbers N0 to N19. Without this the second would update the
        // first one's rows and not insert its own.
        ASSERT_TRUE(History::deleteAllObject());
        const QDateTime start(QDate(2026, 3, 1), QTime(0, 0));
        // Returns true or false as inTransaction() expects, so the same lambda runs inside a
        // transaction or on its own. The times are a minute apart, which makes N19 the newest.
        const auto record = [&start] {
            for (int i = 0; i < 20; ++i)
                if (!History::recordAnswer(QStringLiteral("N%1").arg(i), start.addSecs(60LL * i)))
                    return false;
            return true;
        };
        ASSERT_TRUE(together ? History::inTransaction(record) : record());
        // Opens the database by the default folder and name, to watch the change count of the file
        // the history is stored in.
        TRVDatabase& file = TRVDatabase::at(TRVPersistentData::defaultDatabaseFolder() + QLatin1Char('/') +
                                            TRVPersistentData::defaultDatabaseName());
        // Taken after the writes and before the listing, so a write made by the listing, such as
        // building an index, would move the count.
        const quint64 changes = file.changeCount();
        const std::shared_ptr<History::Rows> rows = History::newestFirstRows();
        ASSERT_EQ(rows->count(), 20);
        // Asks for a row as well as the count, so that the reading of a window is covered by the
        // check too.
        ASSERT_NE(rows->at(0), nullptr);
        EXPECT_EQ(rows->at(0)->waybillID(), QStringLiteral("N19"));
        EXPECT_EQ(file.changeCount(), changes) << "the listing wrote to the file";
    }
}

TEST(WaybillQueryHistory, AnAnswerIsRecordedAtItsLocalTime)
{
    const QDateTime when(QDate(2026, 12, 8), QTime(9, 5, 7));
    ASSERT_TRUE(History::recordAnswer("612345678901", when));
    EXPECT_EQ(history(), QStringList{"612345678901 2026-12-08 09:05:07"});
    // An empty number is reported as not recorded, and the one row already there stays alone.
    EXPECT_FALSE(History::recordAnswer("", when));
    EXPECT_EQ(history().size(), 1);
}

TEST(WaybillQueryHistory, DeletingByNumbersTakesExactlyThoseRowsInOneGo)
{
    struct Case
    {
        const char* name;
        QStringList numbers;
        QStringList left;
    };
    // The rows left are listed newest first, hence C, B, A. Deleting nothing counts as success, be
    // it for an empty list, an empty text or an unknown number. The quoted text would match every
    // row if it were pasted into the statement; taken as a value it matches none.
    const Case cases[] = {
        {"one number", {"B"}, {"C", "A"}},
        {"two numbers", {"A", "C"}, {"B"}},
        {"an empty text is skipped", {"", "A"}, {"C", "B"}},
        {"only the empty text: nothing", {""}, {"C", "B", "A"}},
        {"no numbers: nothing", {}, {"C", "B", "A"}},
        {"a number never asked", {"Z"}, {"C", "B", "A"}},
        {"a quote cannot widen the statement", {"A' or '1'=='1"}, {"C", "B", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from the same three rows, whatever the case before deleted.
        TRVPersistentManager::getInstance().clearQueryWaybillHistoryCaches();
        remember("A", "2026-01-01 00:00:00");
        remember("B", "2026-01-02 00:00:00");
        remember("C", "2026-01-03 00:00:00");
        EXPECT_TRUE(History::deleteWaybillQueryHistoryWithIDs(c.numbers));
        QStringList left;
        for (const History& row : TRVPersistentManager::getInstance().m_queryWaybillHistoryArray())
            left << row.waybillID();
        EXPECT_EQ(left, c.left);
    }
}

TEST(WaybillQueryHistory, ANumberWithAQuoteIsStoredAndFoundAsItStands)
{
    // The quote belongs to the number: the second write has to find the row of the first, and the
    // delete has to find it again.
    ASSERT_TRUE(remember("61'2", "2026-01-01 00:00:00"));
    ASSERT_TRUE(remember("61'2", "2026-01-05 00:00:00"));
    EXPECT_EQ(history(), QStringList{"61'2 2026-01-05 00:00:00"});
    EXPECT_TRUE(History::deleteWaybillQueryHistoryWithIDs({"61'2"}));
    EXPECT_TRUE(history().isEmpty());
}

TEST(WaybillQueryHistory, WithoutANumberNothingIsStoredAndClearingForgetsAll)
{
    EXPECT_FALSE(remember("", "2026-01-01 00:00:00"));
    EXPECT_TRUE(history().isEmpty());
    remember("A", "2026-01-01 00:00:00");
    // Shares its time with A; rows are told apart by number, so both are stored before the
    // clearing.
    remember("B", "2026-01-01 00:00:00");
    TRVPersistentManager::getInstance().clearQueryWaybillHistoryCaches();
    EXPECT_TRUE(history().isEmpty());
}

TEST(WaybillMemo, OneMemoPerNumberReplacedInItsRow)
{
    ASSERT_TRUE(storeMemo("612345678901", "放门卫"));
    ASSERT_TRUE(storeMemo("612345678902", ""));
    ASSERT_TRUE(storeMemo("612345678901", "周末再送"));
    // Three writes leave two rows, as the third one replaced the text of the first number.
    EXPECT_EQ(Memo::findBySQL().size(), 2);

    struct Case
    {
        const char* name;
        std::optional<QString> number;
        // Absent means that no memo was found, while an empty text is a memo stored empty. Callers
        // can rely on the difference.
        std::optional<QString> memo;
    };
    const Case cases[] = {
        {"replaced", "612345678901", "周末再送"},
        {"an empty memo is a memo", "612345678902", ""},
        {"no memo", "612345678903", std::nullopt},
        {"empty number", "", std::nullopt},
        {"no number", std::nullopt, std::nullopt},
        {"a quote finds nothing else", "612345678901' or '1'=='1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TRVPersistentManager::getInstance().waybillMemoByWaybillID(c.number), c.memo);
    }
    EXPECT_FALSE(storeMemo("", "无单号"));
    EXPECT_EQ(Memo::findBySQL().size(), 2);
}

// A list looks a memo up for every row it shows; what was written or deleted
// since the last lookup, here or on another thread, is what the next one finds.
TEST(WaybillMemo, ALookupFindsWhatWasWrittenSinceTheLast)
{
    const QString number = QStringLiteral("612345678901");
    // Asks the table class anew at each call. The first lookup finds nothing, and that result must
    // not outlive the write that follows.
    const auto memo = [&number] { return Memo::waybillMemoByWaybillID(number); };
    EXPECT_EQ(memo(), std::nullopt);
    ASSERT_TRUE(storeMemo(number, "放门卫"));
    EXPECT_EQ(memo(), QStringLiteral("放门卫"));
    ASSERT_TRUE(storeMemo(number, "周末再送"));
    EXPECT_EQ(memo(), QStringLiteral("周末再送"));
    EXPECT_EQ(Memo::waybillMemoByWaybillID(QStringLiteral("612345678902")), std::nullopt);

    // join() comes before the flag is read, so a plain bool is enough. The number was looked up
    // just above and not found, so this lookup shows that a write on another thread also ends a
    // remembered miss.
    bool written = false;
    std::thread other([&] { written = storeMemo(QStringLiteral("612345678902"), "另一线程"); });
    other.join();
    ASSERT_TRUE(written);
    EXPECT_EQ(Memo::waybillMemoByWaybillID(QStringLiteral("612345678902")), QStringLiteral("另一线程"));

    // Deletes by a clause with a bound value, not by the memo's own row. The next lookup has to
    // notice this way of removing it as well.
    ASSERT_TRUE(Memo::deleteObjectBySQL(
        TRVSqlClause(QStringLiteral("where waybillID == :n"), {{QStringLiteral("n"), number}})));
    EXPECT_EQ(memo(), std::nullopt);
}

TEST(WaybillMemo, MemosAndHistoryOutliveALogout)
{
    // Logging out empties the first-page caches only: a memo is the device's own note.
    storeMemo("612345678901", "放门卫");
    remember("612345678901", "2026-01-01 00:00:00");
    // The member is stored so that there is a login to end. Memo and history were written before
    // it and must both still be there after the logout.
    TRVPersistentManager::getInstance().setM_userID("M20001");
    TRVPersistentManager::getInstance().logout();
    EXPECT_EQ(TRVPersistentManager::getInstance().waybillMemoByWaybillID(QStringLiteral("612345678901")),
              QStringLiteral("放门卫"));
    EXPECT_EQ(history().size(), 1);
}
