/*
 * Exercises the table of cached waybill rows through the row type's finders and deleters and
 * through a row's own update(). The usual path is to set a country on the shared
 * TRVPersistentManager, write rows built by row(), and compare the numbers read back, in order,
 * with an expected list. The country must be set before a row is built, because row() copies the
 * current country code into it. Two of the checks open the database file over a second QSQLITE
 * connection, to see what has reached the file or to lay out a table before its first use. The
 * last test reaches the same table through the UI list type, which loads its cached rows in
 * windows.
 */
#include "DataControllerTestSupport.h"
#include "TestSupport.h"

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillListOutputUIData.h"
#include "Persistence/TRVPersistentHelper.h"
#include "Persistence/TRVPersistentManager.h"
#include "Persistence/TRVPersistentSchema.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using Row = TRVWaybillPersistentData;

// Country codes as the settings store keeps them.
constexpr int kCacheChina = 0;
// The manager takes these integers while the rows hold text codes: the earlier-layout test stores
// 'CN' and 'HK' and finds those rows again under 0 and 2.
constexpr int kCacheHongKong = 2;

// Builds a row in memory only; nothing is stored until update() is called on it. isSigned is the
// kind (1 delivered, 0 open) and isSendOut the side (1 sent, 0 received) that
// findCacheWaybillWithType selects by.
Row row(const QString& number, const QString& status, const QString& isSigned, const QString& isSendOut)
{
    Row r;
    r.setWaybillID(number);
    r.setWaybillStatus(status);
    r.setIsSigned(isSigned);
    r.setIsSendOut(isSendOut);
    r.setCountryCode(Row::currentCountryCode());
    r.setSourceCityName(QStringLiteral("上海市"));
    return r;
}

// Keeps order and repeats, so comparing the result also checks the row order and catches a number
// stored twice.
QStringList numbers(const QList<Row>& rows)
{
    QStringList list;
    for (const Row& r : rows)
        list << r.waybillID();
    return list;
}

// With no condition given, findBySQL returns rows of every country, kind and side, so this shows
// rows that a read by partition leaves out.
QStringList everyNumber() { return numbers(Row::findBySQL()); }

// The numbers in the table file as another connection reads them: what a
// restarted application would find.
QStringList numbersOnDisk()
{
    QStringList list;
    {
        // The inner block ends the lives of db and query before removeDatabase runs. Qt expects no
        // handle or query to be in use on a connection that is being removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("waybill-cache-reader"));
        db.setDatabaseName(TRVPersistentHelper::databaseFilePath({}, Row::defaultDatabaseName()));
        // ASSERT_TRUE returns without a value, so it cannot be used in a function that returns a
        // list. EXPECT_TRUE records the failure and carries on, and the list then stays empty.
        EXPECT_TRUE(db.open());
        // Giving the text to the constructor runs the statement at once, so next() can follow
        // without exec(). Ordering by id gives the order in which the rows were added.
        QSqlQuery query(QStringLiteral("select waybillID from TRVWaybillPersistentData order by id"), db);
        while (query.next())
            list << query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("waybill-cache-reader"));
    return list;
}

} // namespace

// One row for each pairing of kind and side makes every partition answer with a single, distinct
// number.
TEST(WaybillListCache, PartitionsAreReadByKindSideAndTheCurrentCountry)
{
    TRVPersistentManager& store = TRVPersistentManager::getInstance();
    store.setM_countryCode(kCacheChina);
    ASSERT_TRUE(row("R-delivered", "4", "1", "0").update());
    ASSERT_TRUE(row("R-open", "2", "0", "0").update());
    ASSERT_TRUE(row("S-delivered", "4", "1", "1").update());
    ASSERT_TRUE(row("S-open", "1", "0", "1").update());

    struct Case
    {
        int kind, side;
        QStringList expected;
    };
    // Reading is lenient about values outside 0 and 1: kind 2 and side 7 both end up in the 0
    // partition, so {2, 0} and {0, 7} give R-open. Clearing, in the next test, refuses such values
    // instead.
    const Case cases[] = {{1, 0, {"R-delivered"}}, {0, 0, {"R-open"}}, {1, 1, {"S-delivered"}}, {0, 1, {"S-open"}},
                          {2, 0, {"R-open"}},      {0, 7, {"R-open"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " side " << c.side);
        EXPECT_EQ(numbers(Row::findCacheWaybillWithType(c.kind, c.side)), c.expected);
    }

    store.setM_countryCode(kCacheHongKong);
    EXPECT_TRUE(Row::findCacheWaybillWithType(1, 0).isEmpty()) << "rows of another country are not read";
    // The answer is true even though no row matches under Hong Kong, so it does not tell whether
    // anything was removed. The count of four does that.
    EXPECT_TRUE(Row::deleteCacheWaybillWithType(1, 0));
    EXPECT_EQ(everyNumber().size(), 4) << "nor cleared";
    EXPECT_EQ(numbersOnDisk(), (QStringList{"R-delivered", "R-open", "S-delivered", "S-open"}));
}

TEST(WaybillListCache, ClearingAPartitionRefusesKindsAndSidesOutsideZeroAndOne)
{
    ASSERT_TRUE(row("A", "1", "0", "0").update());
    ASSERT_TRUE(row("B", "4", "1", "0").update());
    struct Case
    {
        int kind, side;
        bool answer;
        QStringList left;
    };
    // The cases share one table and run in order, so each expected list builds on the one before.
    // The three refused calls change nothing, {0, 1} is valid but matches no row, {0, 0} takes A,
    // and {1, 0} then takes B. Reordering them changes what the later ones find.
    const Case cases[] = {{2, 0, false, {"A", "B"}}, {-1, 0, false, {"A", "B"}}, {0, 2, false, {"A", "B"}},
                          {0, 1, true, {"A", "B"}},  {0, 0, true, {"B"}},        {1, 0, true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " side " << c.side);
        EXPECT_EQ(Row::deleteCacheWaybillWithType(c.kind, c.side), c.answer);
        EXPECT_EQ(everyNumber(), c.left);
    }
}

// A waybill the member both sent and received (the stand-in data's
// 612345678901 is in both delivered lists) has a row in each; a write takes
// over only the row of its own side and country.
TEST(WaybillListCache, OneRowPerNumberInEachListItBelongsTo)
{
    TRVPersistentManager& store = TRVPersistentManager::getInstance();
    store.setM_countryCode(kCacheHongKong);
    Row hongKong = row("612345678901", "2", "0", "0");
    // row() does not set these columns. The booking time and the store name are read again after a
    // later write that lacks them, to show that they do not survive it.
    hongKong.setBookDeliveryDateTime(QStringLiteral("2026-12-13 10:00"));
    hongKong.setReverveStatus(QStringLiteral("1"));
    hongKong.setStoreName(QStringLiteral("旺角"));
    ASSERT_TRUE(hongKong.update());
    ASSERT_TRUE(row("612345678999", "1", "0", "0").update());
    // Same number and country as the first row but the sent side, so it is added as a third row
    // instead of replacing the received one.
    Row sentHere = row("612345678901", "4", "1", "1");
    ASSERT_TRUE(sentHere.update());

    struct Case
    {
        int kind, side;
        QStringList expected;
    };
    const Case hongKongLists[] = {
        {0, 0, {"612345678901", "612345678999"}}, {1, 0, {}}, {1, 1, {"612345678901"}}, {0, 1, {}}};
    for (const Case& c : hongKongLists) {
        SCOPED_TRACE(testing::Message() << "Hong Kong, kind " << c.kind << " side " << c.side);
        EXPECT_EQ(numbers(Row::findCacheWaybillWithType(c.kind, c.side)), c.expected);
    }
    const QList<Row> received = Row::findCacheWaybillWithType(0, 0);
    ASSERT_FALSE(received.isEmpty());
    EXPECT_EQ(received.first().storeName(), QStringLiteral("旺角")) << "the sent row's write left it alone";

    // The received row, delivered now: the row of that list takes it over, in its place.
    Row delivered = row("612345678901", "4", "0", "0");
    delivered.setRemainingTime(QStringLiteral("86400"));
    ASSERT_TRUE(delivered.update());
    const QList<Row> rows = Row::findBySQL();
    // Two received rows and one sent row: the delivered write replaced a row and added none.
    ASSERT_EQ(rows.size(), 3);
    const Row& first = rows.first();
    EXPECT_EQ(first.waybillID(), QStringLiteral("612345678901")) << "it keeps its place";
    EXPECT_EQ(first.isSendOut(), QStringLiteral("0"));
    // The row written carried isSigned 0 next to status 4, so the 1 read back comes from the
    // status and not from the caller's flag.
    EXPECT_EQ(first.isSigned(), QStringLiteral("1")) << "the status written decides the kind";
    EXPECT_EQ(first.remainingTime(), QStringLiteral("86400"));
    // QString treats null and empty as equal, so this holds whether the column was stored as null
    // or as an empty text.
    EXPECT_EQ(first.bookDeliveryDateTime(), QStringLiteral("")) << "columns the writer leaves out are emptied";
    EXPECT_EQ(first.storeName(), QStringLiteral(""));
    EXPECT_EQ(numbers(Row::findCacheWaybillWithType(1, 0)), QStringList{"612345678901"});
    EXPECT_EQ(numbers(Row::findCacheWaybillWithType(1, 1)), QStringList{"612345678901"}) << "the sent row stays";

    // Another country keeps lists of its own.
    store.setM_countryCode(kCacheChina);
    // Number and side are those of a Hong Kong row, but the country differs, so this adds a row
    // and the total goes from three to four.
    ASSERT_TRUE(row("612345678901", "2", "0", "0").update());
    EXPECT_EQ(numbers(Row::findCacheWaybillWithType(0, 0)), QStringList{"612345678901"});
    EXPECT_EQ(everyNumber().size(), 4);

    // This number has no row in its list yet, so it is inserted as given: status 4 with isSigned 0
    // stays 0. Only when an existing row is taken over does the status change the kind, as in the
    // delivered write above. last() finds it because the newest row comes back last.
    Row fresh = row("612345678950", "4", "0", "0");
    ASSERT_TRUE(fresh.update());
    EXPECT_EQ(Row::findBySQL().last().isSigned(), QStringLiteral("0")) << "a new row keeps the kind it carries";

    // A row without a number is refused and leaves no trace: five is the four rows from before
    // plus the fresh one.
    Row unnamed = row("", "1", "0", "0");
    EXPECT_FALSE(unnamed.update());
    EXPECT_EQ(everyNumber().size(), 5);
}

// A file written before the lists keyed their rows holds no version and may
// hold a number more than once in one list (an older program appended its
// rows): its first use keys it, in one step, keeping the newest row of each
// list's number and every other row.
TEST(WaybillListCache, AFileOfTheEarlierLayoutIsKeyedByListOnItsFirstUse)
{
    // The file has to be laid out by hand before the first read or write through Row, since that
    // first use is what keys it. Here that is the findCacheWaybillWithType call after the
    // connection is removed.
    const QString path = TRVPersistentHelper::databaseFilePath({}, Row::defaultDatabaseName());
    // SQLite creates a database file that does not exist yet, but not the folder it belongs in.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString connection = QStringLiteral("waybill-cache-earlier-layout");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        // Taking the columns from the class mapping gives the table every column the class
        // expects, while leaving out any unique key. The id column is written out separately, so
        // the mapping must not list one, or CREATE TABLE would fail on a duplicate column name.
        TRVColumns columns = TRVPersistentHelper::classMapping(Row::staticMetaObject).columns;
        QStringList definitions{QStringLiteral("id integer primary key autoincrement")};
        for (const TRVColumn& column : columns)
            definitions << QStringLiteral("\"%1\" %2").arg(column.name, column.type);
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(
            QStringLiteral("CREATE TABLE TRVWaybillPersistentData(%1)").arg(definitions.join(QLatin1Char(',')))));
        // The rows get ids 1 to 4 in this order. Rows 1 and 3 share number, side and country and
        // differ only in status, 3 and 4, so keying has to drop row 1 and keep row 3. Row 4 has
        // another number and another country and must be left alone.
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO TRVWaybillPersistentData(waybillID, isSigned, isSendOut, "
                                              "countryCode, waybillStatus) VALUES ('612345678901', '1', '1', 'CN', '3'),"
                                              " ('612345678999', '0', '0', 'CN', '2'),"
                                              " ('612345678901', '1', '1', 'CN', '4'),"
                                              " ('612345678902', '1', '1', 'HK', '4')")));
        // SQLite reports 0 for a file whose user_version was never set, which confirms that the
        // file starts out without a version.
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version")));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), 0);
    }
    QSqlDatabase::removeDatabase(connection);

    TRVPersistentManager::getInstance().setM_countryCode(kCacheChina);
    const QList<Row> delivered = Row::findCacheWaybillWithType(1, 1);
    ASSERT_EQ(numbers(delivered), QStringList{"612345678901"}) << "one row of the number in its list";
    EXPECT_EQ(delivered.first().waybillStatus(), QStringLiteral("4")) << "the newest row of the number stays";
    EXPECT_EQ(numbers(Row::findCacheWaybillWithType(0, 0)), QStringList{"612345678999"}) << "the other rows stay";
    TRVPersistentManager::getInstance().setM_countryCode(kCacheHongKong);
    EXPECT_EQ(numbers(Row::findCacheWaybillWithType(1, 1)), QStringList{"612345678902"}) << "another country's row stays";
    TRVPersistentManager::getInstance().setM_countryCode(kCacheChina);
    // The side is part of the key, so the same number is accepted on the received side and both
    // lists show it afterwards.
    ASSERT_TRUE(row("612345678901", "4", "1", "0").update());
    EXPECT_EQ(numbers(Row::findCacheWaybillWithType(1, 0)), QStringList{"612345678901"});
    EXPECT_EQ(numbers(Row::findCacheWaybillWithType(1, 1)), QStringList{"612345678901"});

    {
        // The name can be registered again because the first connection was removed. Reading
        // through a separate connection shows that the version is stored in the file itself.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version")));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), TRVPersistentSchema::currentVersion());
        // The key holds in the file itself: a second row of a list's number is refused.
        EXPECT_FALSE(query.exec(QStringLiteral("INSERT INTO TRVWaybillPersistentData(waybillID, isSendOut, countryCode) "
                                               "VALUES ('612345678901', '1', 'CN')")));
        // The same insert with HK goes through, since the only HK row has a different number. The
        // refusal above is therefore due to the key and not to a badly formed statement. Neither
        // insert sets isSigned, and the CN one still collides with a delivered row, so the kind is
        // not part of the key.
        EXPECT_TRUE(query.exec(QStringLiteral("INSERT INTO TRVWaybillPersistentData(waybillID, isSendOut, countryCode) "
                                              "VALUES ('612345678901', '1', 'HK')")));
    }
    QSqlDatabase::removeDatabase(connection);
}

TEST(WaybillListCache, DeletingByNumbersTakesThoseRowsWhateverTheirPartitionOrCountry)
{
    // Joined into the SQL as plain text, the quote would end the string literal and the rest would
    // match every row. The third case expects only the row with exactly this number to go.
    const QString quoted = QStringLiteral("61' OR 1=1 --");
    struct Case
    {
        const char* name;
        QStringList numbers;
        QStringList left;
    };
    // The cases run on one shared table, so the lists shrink from four rows to three to one. Empty
    // numbers are skipped, and a list with nothing else in it answers true and deletes nothing; it
    // must not turn into a delete without a condition.
    const Case cases[] = {
        {"an empty list", {}, {"A", "B", "C", quoted}},
        {"only empty numbers", {"", ""}, {"A", "B", "C", quoted}},
        {"a number with a quote is a number", {quoted}, {"A", "B", "C"}},
        {"the first and third, the second empty", {"A", "", "C"}, {"B"}},
    };
    TRVPersistentManager::getInstance().setM_countryCode(kCacheChina);
    ASSERT_TRUE(row("A", "4", "1", "0").update());
    ASSERT_TRUE(row("B", "1", "0", "1").update());
    // The country stays at Hong Kong from here on, yet the last case still removes A, which was
    // written under China.
    TRVPersistentManager::getInstance().setM_countryCode(kCacheHongKong);
    ASSERT_TRUE(row("C", "1", "0", "0").update());
    ASSERT_TRUE(row(quoted, "1", "0", "0").update());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Row::deleteCacheWaybillWithIDs(c.numbers));
        EXPECT_EQ(everyNumber(), c.left);
    }
}

// By numbers on one side: the rows of those numbers on the other side stay,
// in every country.
TEST(WaybillListCache, DeletingByNumbersOnOneSideLeavesTheOtherSidesRows)
{
    const QString quoted = QStringLiteral("61' OR 1=1 --");
    TRVPersistentManager::getInstance().setM_countryCode(kCacheChina);
    // A is stored three times: received and sent under China, and sent under Hong Kong. That is
    // why it appears twice in sentLeft and once in receivedLeft until the last two cases.
    ASSERT_TRUE(row("A", "4", "1", "0").update());
    ASSERT_TRUE(row("A", "4", "1", "1").update());
    ASSERT_TRUE(row("B", "1", "0", "1").update());
    ASSERT_TRUE(row(quoted, "1", "0", "1").update());
    TRVPersistentManager::getInstance().setM_countryCode(kCacheHongKong);
    ASSERT_TRUE(row("A", "1", "0", "1").update());
    struct Case
    {
        const char* name;
        QStringList numbers;
        int side;
        bool answer;
        QStringList sentLeft, receivedLeft;
    };
    // Side 2 is refused with false and changes nothing, while a list of only empty numbers counts
    // as success. The cases build on each other: deleting A and B on the sent side takes A in both
    // countries and leaves the received A, which the last case removes.
    const Case cases[] = {
        {"no side", {"A"}, 2, false, {"A", "B", quoted, "A"}, {"A"}},
        {"only empty numbers", {"", ""}, 1, true, {"A", "B", quoted, "A"}, {"A"}},
        {"a number with a quote is a number", {quoted}, 1, true, {"A", "B", "A"}, {"A"}},
        {"the sent side, both countries", {"A", "", "B"}, 1, true, {}, {"A"}},
        {"the received side", {"A"}, 0, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Row::deleteCacheWaybillWithIDs(c.numbers, c.side), c.answer);
        QStringList sent, received;
        // Both branches of the conditional are lists of the same type, so it yields the chosen
        // list itself and the number is appended to sent or received, not to a copy.
        for (const Row& left : Row::findBySQL())
            (left.isSendOut() == u"1" ? sent : received) << left.waybillID();
        EXPECT_EQ(sent, c.sentLeft);
        EXPECT_EQ(received, c.receivedLeft);
    }
}

// The rows must be gone both for the store's own read and for a separate connection, so emptying
// something held in memory would not be enough.
TEST(WaybillListCache, LogoutEmptiesTheTable)
{
    ASSERT_TRUE(row("A", "4", "1", "0").update());
    ASSERT_TRUE(row("B", "4", "1", "1").update());
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    TRVPersistentManager::getInstance().logout();
    EXPECT_TRUE(everyNumber().isEmpty());
    EXPECT_TRUE(numbersOnDisk().isEmpty());
}

// A cached page is read a window at a time; a refresh that writes the whole
// list anew in between gives every row a new row id. Each waybill still shows
// once, and every one of them shows.
TEST(WaybillListCache, ACachedPageReadWhileTheListIsWrittenAnewShowsEachWaybillOnce)
{
    TRVPersistentManager::getInstance().setM_countryCode(kCacheChina);
    // Builds count delivered items with consecutive numbers. The index is padded to five digits,
    // so 5 becomes 612345600005.
    auto pageOf = [](int first, int count) {
        TRVSendWaybillListOutputUIData page;
        QList<TRVSendWaybillSummaryItemOutputUIData> items;
        for (int at = first; at < first + count; ++at) {
            TRVSendWaybillSummaryItemOutputUIData item;
            item.setWaybillID(QStringLiteral("6123456%1").arg(at, 5, 10, QLatin1Char('0')));
            item.setWaybillStatus(QStringLiteral("4"));
            item.setIsSigned(true);
            items.append(item);
        }
        page.setResults(items);
        return page;
    };
    struct Case
    {
        const char* name;
        int first; // the first number the rewrite writes
        int shown;
    };
    // In the first case the rewrite holds the same numbers, 0 to 39, so 40 are shown. In the
    // second it holds 5 to 44, while 0 to 4 survive only among the rows already read: 5 and 40
    // make 45.
    const Case cases[] = {
        {"the same forty rows written anew", 0, 40},
        // The twelve read stay as read; the rewrite's other rows follow them.
        {"the list moved on by five", 5, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TRVSendWaybillListOutputUIData cached = pageOf(0, 40);
        cached.cacheResultsWithRange(0, 40, 1);
        const std::optional<TRVSendWaybillListOutputUIData> page = TRVSendWaybillListOutputUIData::getCacheDataWithType(1);
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->cachedRows());
        ASSERT_EQ(page->cachedRows()->count(), 40);
        // Reading index 11 has to happen before the rewrite. It leaves the page partly read, with
        // the remaining rows still to be fetched from a table whose row ids have changed by then.
        ASSERT_TRUE(page->cachedRows()->at(11)) << "twelve rows read";

        pageOf(c.first, 40).cacheResultsWithRange(0, 40, 1);

        QStringList shown;
        // all() fetches what was not read before, now from the rewritten table. A waybill shown
        // twice would make shown longer than distinct, and a skipped one would make the total fall
        // short.
        for (const TRVSendWaybillSummaryItemOutputUIData& item : page->cachedRows()->all())
            shown << item.waybillID().value_or(QString());
        const QSet<QString> distinct(shown.cbegin(), shown.cend());
        EXPECT_EQ(shown.size(), c.shown);
        EXPECT_EQ(distinct.size(), c.shown);
        EXPECT_EQ(page->cachedRows()->count(), c.shown);
        // Empties the delivered sent partition so that the next case starts without these rows.
        EXPECT_TRUE(Row::deleteCacheWaybillWithType(1, 1));
    }
}
