// A list opened on a cached first page reads the cached rows only as its rows
// are shown; what it shows must be what reading every row at once showed: the
// cache read whole, mapped entry by entry, without the entries left out.
#include "Common/TRVStringUtils.h"
#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillQueryHistoryPersistentData.h"
#include "DataController/Waybill/DataModel/UI/TRVReceiveWaybillListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillSummaryFields.h"
#include "Persistence/TRVDataBaseHelper.h"
#include "Persistence/TRVDatabase.h"
#include "Persistence/TRVPersistentData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/AddressForm/TRVAddressBookPages.h"
#include "UI/Common/PagedList/TRVPagedListModel.h"

#include <gtest/gtest.h>

namespace {

using CachedWaybill = TRVReceiveWaybillSummaryItemOutputUIData;
using CachedEntry = TRVAddressBookItemOutputUIData;

// Every text a received row shows, in one line.
QString describeCached(const CachedWaybill& item)
{
    QStringList texts;
#define TRV_TEST_WAYBILL_TEXT(field, setter, key) texts << item.field().value_or(QStringLiteral("(none)"));
    TRV_WAYBILL_SUMMARY_FIELDS(TRV_TEST_WAYBILL_TEXT)
    TRV_WAYBILL_FORWARD_FIELDS(TRV_TEST_WAYBILL_TEXT)
#undef TRV_TEST_WAYBILL_TEXT
    return texts.join(QLatin1Char('|'));
}

QString describeCached(const CachedEntry& entry)
{
    QStringList texts;
#define TRV_TEST_ENTRY_TEXT(field, setter, ...) texts << entry.field().value_or(QStringLiteral("(none)"));
    TRV_ADDRESS_BOOK_TEXT_FIELDS(TRV_TEST_ENTRY_TEXT)
#undef TRV_TEST_ENTRY_TEXT
    texts << QString::number(entry.addressBookType()) << QString::number(entry.isDefault())
          << QString::number(entry.isDeleted()) << QString::number(entry.mark());
    return texts.join(QLatin1Char('|'));
}

template <class Item> QStringList describeCachedAll(const QList<Item>& items)
{
    QStringList lines;
    for (const Item& item : items)
        lines << describeCached(item);
    return lines;
}

// The rows a list shows from `first` on, `count` of them, each read on its own as a table asks.
template <class Item> QStringList cachedRowsShown(const TRVPagedList<Item>& list, int first, int count)
{
    QStringList lines;
    for (int row = first; row < first + count; ++row)
        if (const std::optional<Item> item = list.itemAt(row))
            lines << describeCached(*item);
    return lines;
}

TRVPagedListModel::Answer cachedPageAnswer(int kind)
{
    TRVPagedListModel::Answer answer;
    answer.kind = kind;
    answer.success = true;
    answer.isCache = true;
    answer.page = 0;
    return answer;
}

struct CachedPageCase
{
    const char* name;
    int cached;          // rows in the cache
    QStringList leftOut; // ids whose deletion is pending in the facade
    int laterRow;        // the first row of a later page, in a window not read with the first
};

const CachedPageCase kCachedPageCases[] = {
    {"one short page", 3, {}, 0},
    {"a long list", 80, {}, 45},
    {"entries left out, one of them in the later page", 80, {QStringLiteral("7"), QStringLiteral("50")}, 45},
};

void seedCachedWaybills(int count)
{
    for (int i = 0; i < count; ++i) {
        TRVWaybillPersistentData row;
        row.setWaybillID(QString::number(i));
        row.setWaybillStatus(QStringLiteral("4"));
        row.setIsSendOut(QStringLiteral("0"));
        row.setSourceCityName(QStringLiteral("上海市"));
        row.setDestCityName(i % 3 ? QStringLiteral("深圳市") : QString());
        row.setRouteMsg(QStringLiteral("已签收 %1").arg(i));
        row.setScanDateTime(QStringLiteral("2024-05-%1 10:00").arg(1 + i % 28));
        row.setStoreName(i % 2 ? QStringLiteral("南山营业部") : QString());
        // The received list's partition, as a cached page's rows are written.
        row.setIsSigned(QStringLiteral("1"));
        row.setCountryCode(TRVWaybillPersistentData::currentCountryCode());
        ASSERT_TRUE(row.update());
    }
    // Rows of the other kind, of the other side and of another region are not the list's.
    const struct
    {
        const char* id;
        const char* isSigned;
        const char* isSendOut;
        QString countryCode;
    } others[] = {
        {"not signed", "0", "0", TRVWaybillPersistentData::currentCountryCode()},
        {"sent", "1", "1", TRVWaybillPersistentData::currentCountryCode()},
        {"another region", "1", "0", TRVWaybillPersistentData::currentCountryCode() + u'9'},
    };
    for (const auto& other : others) {
        TRVWaybillPersistentData row;
        row.setWaybillID(QString::fromLatin1(other.id));
        row.setWaybillStatus(QStringLiteral("4"));
        row.setIsSigned(QString::fromLatin1(other.isSigned));
        row.setIsSendOut(QString::fromLatin1(other.isSendOut));
        row.setCountryCode(other.countryCode);
        ASSERT_TRUE(row.update());
    }
}

// The first page as it was made before rows were read on demand: every row
// of the partition read by a scan of the table (the unary "+" keeps SQLite off
// the list's index) and mapped, the pending ones left out.
QStringList cachedWaybillsReadWhole(const QStringList& leftOut)
{
    QStringList lines;
    const TRVSqlClause scan(
        QStringLiteral("where +isSigned == '1' and +isSendOut == '0' and +countryCode == :country"),
        {{QStringLiteral("country"), TRVWaybillPersistentData::currentCountryCode()}});
    for (const TRVWaybillPersistentData& row : TRVWaybillPersistentData::findBySQL(scan))
        if (!leftOut.contains(row.waybillID()))
            lines << describeCached(CachedWaybill::fromCacheRow(row));
    return lines;
}

void seedCachedEntries(int count)
{
    for (int i = 0; i < count; ++i) {
        CachedEntry entry;
        entry.setAddressBookID(QString::number(i));
        entry.setAddressBookType(i % 5 == 4 ? 1 : 0);
        entry.setName(QStringLiteral("联系人%1").arg(i));
        entry.setMobile(QStringLiteral("138%1").arg(i, 8, 10, QLatin1Char('0')));
        entry.setAddress(i % 4 ? QStringLiteral("科苑路%1号").arg(i) : QString());
        entry.setIsDefault(i == 2);
        ASSERT_TRUE(entry.save());
    }
}

// Entries saved out of their ids' text order ("10s" comes before "2s"), and a
// second row for a few ids: the book shows each id once, in the ids' text order.
void seedShuffledEntries(int count)
{
    for (int i = 0; i < count; ++i) {
        CachedEntry entry;
        entry.setAddressBookID(QString::number((i * 37) % count) + u's');
        entry.setAddressBookType(0);
        entry.setName(QStringLiteral("联系人%1").arg(i));
        entry.setMobile(QStringLiteral("138%1").arg(i, 8, 10, QLatin1Char('0')));
        ASSERT_TRUE(entry.save());
    }
    for (const int id : {0, 7, count - 1}) {
        TRVAddressBookCachePersistentData again;
        again.setAddressBookID(QString::number(id) + u's');
        again.setAddressBookType(TRVAddressBookCachePersistentData::bookText(0));
        again.setCountryCode(QString::number(TRVPersistentManager::getInstance().m_countryCode()));
        again.setName(QStringLiteral("再存%1").arg(id));
        ASSERT_TRUE(again.save());
    }
}

// The book's entries as a scan of the table groups them (the unary "+" keeps
// SQLite off the book's index), mapped, the pending ones left out.
QStringList cachedEntriesReadWhole(int type, const QStringList& leftOut)
{
    QStringList lines;
    const TRVSqlClause scan(
        QStringLiteral("where +addressBookType == :book and +countryCode == :country"
                       " group by addressBookID"),
        {{QStringLiteral("book"), TRVAddressBookCachePersistentData::bookText(type)},
         {QStringLiteral("country"), QString::number(TRVPersistentManager::getInstance().m_countryCode())}});
    for (const TRVAddressBookCachePersistentData& row : TRVAddressBookCachePersistentData::findBySQL(scan)) {
        if (leftOut.contains(row.addressBookID()))
            continue;
        CachedEntry entry = CachedEntry::fromCache(row, type);
        entry.setIsDeleted(TRVStringUtils::integerValue(row.isDeleted()) == 1);
        entry.setIsDefault(TRVStringUtils::integerValue(row.isDefault()) == 1);
        lines << describeCached(entry);
    }
    return lines;
}

} // namespace

TEST(CachedListPages, AReceivedListShowsTheRowsReadingTheWholeCacheShowed)
{
    for (const CachedPageCase& c : kCachedPageCases) {
        SCOPED_TRACE(c.name);
        TRVWaybillPersistentData::deleteAllObject();
        seedCachedWaybills(c.cached);
        const QStringList expected = cachedWaybillsReadWhole(c.leftOut);
        ASSERT_EQ(expected.size(), c.cached - c.leftOut.size()) << "the seeded rows are the list's";

        // The facade's pending deletions are left out as the page is made.
        TRVDataControllerManager::getInstance().setIncomingWaybillFilterArray(c.leftOut);
        const auto page = TRVReceiveWaybillListOutputUIData::getCacheDataWithType(1);
        TRVDataControllerManager::getInstance().setIncomingWaybillFilterArray({});
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->cachedRows());

        TRVPagedList<CachedWaybill> list(5, [](const CachedWaybill& item) { return item.waybillID().value_or(QString()); },
                                         TRVPagedListModel::Paging::ByPage, 1);
        list.model().reload();
        EXPECT_EQ(list.take(cachedPageAnswer(1), page->cachedRows()), TRVPagedListModel::Outcome::Replace);
        EXPECT_EQ(list.count(), expected.size());
        EXPECT_EQ(cachedRowsShown(list, 0, 5), expected.mid(0, 5)) << "the first page";
        EXPECT_EQ(cachedRowsShown(list, c.laterRow, 5), expected.mid(c.laterRow, 5)) << "a later page";
        EXPECT_EQ(describeCachedAll(list.visible()), expected) << "every row";
        EXPECT_EQ(page->pageSize(), QString::number(c.cached)) << "the page counts the rows found, those left out too";
    }
}

TEST(CachedListPages, AnAddressBookShowsTheEntriesReadingTheWholeCacheShowed)
{
    for (const CachedPageCase& c : kCachedPageCases) {
        SCOPED_TRACE(c.name);
        TRVAddressBookCachePersistentData::deleteAllObject();
        seedCachedEntries(c.cached);
        seedShuffledEntries(c.cached);
        const QStringList expected = cachedEntriesReadWhole(0, c.leftOut);

        const auto page = TRVAddressBookListOutputUIData::getCacheDataWithType(0, c.leftOut);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->resultCount(), expected.size());
        TRVPagedList<CachedEntry> list(10, [](const CachedEntry& entry) { return entry.addressBookID().value_or(QString()); });
        list.model().reload();
        EXPECT_EQ(TRVAddressBookPages::take(list, 0, *page), TRVPagedListModel::Outcome::Replace);
        EXPECT_EQ(list.count(), expected.size());
        EXPECT_EQ(cachedRowsShown(list, 0, 5), expected.mid(0, 5)) << "the first page";
        EXPECT_EQ(cachedRowsShown(list, c.laterRow, 5), expected.mid(c.laterRow, 5)) << "a later page";
        EXPECT_EQ(describeCachedAll(list.visible()), expected) << "every entry";
        EXPECT_EQ(describeCachedAll(page->results().value_or(QList<CachedEntry>())), expected) << "the page's own entries";
    }
}

TEST(CachedListPages, AnEmptyPageShowsNoRow)
{
    EXPECT_FALSE(TRVReceiveWaybillListOutputUIData::getCacheDataWithType(1)) << "nothing cached";
    EXPECT_FALSE(TRVAddressBookListOutputUIData::getCacheDataWithType(0));

    // Every entry cached is pending deletion: the page is there, with no entry.
    seedCachedEntries(2);
    const auto page = TRVAddressBookListOutputUIData::getCacheDataWithType(0, {QStringLiteral("0"), QStringLiteral("1")});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->resultCount(), 0);
    EXPECT_EQ(page->pageSize(), QStringLiteral("0"));
    TRVPagedList<CachedEntry> list(10, [](const CachedEntry& entry) { return entry.addressBookID().value_or(QString()); });
    list.model().reload();
    TRVAddressBookPages::take(list, 0, *page);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(list.itemAt(0));
}

// A deletion sent from the list reads the rows it had not read yet: its answer
// changes the cache, and a refused deletion brings back the row as it was.
TEST(CachedListPages, ADeletionReadsTheUnreadRowsBeforeTheCacheChanges)
{
    seedCachedEntries(80);
    const auto page = TRVAddressBookListOutputUIData::getCacheDataWithType(0);
    ASSERT_TRUE(page);
    const QStringList expected = cachedEntriesReadWhole(0, {});
    TRVPagedList<CachedEntry> list(10, [](const CachedEntry& entry) { return entry.addressBookID().value_or(QString()); });
    list.model().reload();
    TRVAddressBookPages::take(list, 0, *page);
    const QString last = list.idAt(int(expected.size()) - 1);

    list.hideForDeletion({QStringLiteral("1")});
    ASSERT_TRUE(TRVAddressBookCachePersistentData::deleteCacheAddressBookWithIDs({QStringLiteral("1"), last}));
    EXPECT_TRUE(list.settleDeletion(false));
    EXPECT_EQ(describeCachedAll(list.visible()), expected) << "the rows as they were when the list opened";
}

namespace {

TRVDatabase& generalFile()
{
    return TRVDatabase::at(TRVPersistentData::defaultDatabaseFolder() + QLatin1Char('/') +
                           TRVPersistentData::defaultDatabaseName());
}

// A file in which nothing of a kind was ever stored holds no table for it (a
// home that never wrote a memo, or one written before the kind existed).
void forgetTable(const char* recordClass)
{
    ASSERT_TRUE(
        generalFile().update(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(recordClass))));
}

void seedReceivedListInOneGo(int count)
{
    ASSERT_TRUE(TRVWaybillPersistentData::inTransaction([count] {
        seedCachedWaybills(count);
        return true;
    }));
}

// What a list's first opening reads, each with the tables its file lacks.
struct QuietOpeningCase
{
    const char* name;
    std::function<void()> store;     // what the file holds before the opening
    std::vector<const char*> absent; // the tables it never had
    std::function<void()> open;      // the opening's reads, with what they must find
};

} // namespace

// A list's first opening in a process reads the rows stored before it; it
// writes nothing (a write syncs the file several times and lets go of every
// window kept from it): no table made for a kind nothing was stored in (the
// memos of the rows shown), no index made again that the writer made.
TEST(CachedListPages, AFirstOpeningOverStoredRowsWritesNothing)
{
    const auto receivedRows = [] {
        const auto page = TRVReceiveWaybillListOutputUIData::getCacheDataWithType(1);
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->cachedRows());
        EXPECT_EQ(page->pageSize(), QStringLiteral("12"));
        // Each row shown asks for its memo.
        for (int row = 0; row < 12; ++row) {
            const CachedWaybill* item = page->cachedRows()->at(row);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(
                TRVWaybillMemoPersistentData::waybillMemoByWaybillID(item->waybillID().value_or(QString())),
                std::nullopt);
        }
    };
    const QuietOpeningCase cases[] = {
        {"received rows stored one at a time, no memo ever written",
         [] { seedCachedWaybills(12); },
         {"TRVWaybillMemoPersistentData"},
         receivedRows},
        {"received rows stored in one transaction, no memo ever written",
         [] { seedReceivedListInOneGo(12); },
         {"TRVWaybillMemoPersistentData"},
         receivedRows},
        {"nothing received, no memo and no history ever written",
         [] {},
         {"TRVWaybillPersistentData", "TRVWaybillMemoPersistentData", "TRVWaybillQueryHistoryPersistentData"},
         [] {
             EXPECT_FALSE(TRVReceiveWaybillListOutputUIData::getCacheDataWithType(1));
             EXPECT_EQ(TRVWaybillMemoPersistentData::waybillMemoByWaybillID(QStringLiteral("1")),
                       std::nullopt);
             EXPECT_EQ(TRVWaybillQueryHistoryPersistentData::newestFirstRows()->count(), 0);
             EXPECT_TRUE(TRVWaybillQueryHistoryPersistentData::newestFirst().isEmpty());
         }},
        {"an address book stored in one transaction",
         [] {
             ASSERT_TRUE(TRVAddressBookCachePersistentData::inTransaction([] {
                 seedCachedEntries(12);
                 return true;
             }));
         },
         {},
         [] {
             const auto page = TRVAddressBookListOutputUIData::getCacheDataWithType(0);
             ASSERT_TRUE(page);
             EXPECT_GT(page->resultCount(), 0);
         }},
    };
    for (const QuietOpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(TRVWaybillPersistentData::deleteAllObject());
        ASSERT_TRUE(TRVAddressBookCachePersistentData::deleteAllObject());
        for (const char* table : c.absent)
            forgetTable(table);
        c.store();
        const quint64 changes = generalFile().changeCount();
        c.open();
        EXPECT_EQ(generalFile().changeCount(), changes) << "the opening wrote to the file";
    }

    // The kinds never stored are made by their first writer, and read back.
    TRVWaybillMemoPersistentData memo;
    memo.setWaybillID(QStringLiteral("1"));
    memo.setMemo(QStringLiteral("门卫代收"));
    ASSERT_TRUE(memo.update());
    EXPECT_EQ(TRVWaybillMemoPersistentData::waybillMemoByWaybillID(QStringLiteral("1")),
              QStringLiteral("门卫代收"));
    ASSERT_TRUE(TRVWaybillQueryHistoryPersistentData::recordAnswer(
        QStringLiteral("N1"), QDateTime(QDate(2026, 3, 1), QTime(8, 0))));
    EXPECT_EQ(TRVWaybillQueryHistoryPersistentData::newestFirstRows()->count(), 1);
    seedCachedWaybills(3);
    const auto page = TRVReceiveWaybillListOutputUIData::getCacheDataWithType(1);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->pageSize(), QStringLiteral("3"));
}

// A file written before the received list had its index opens as it did, and
// the opening makes the index it lacks; the next process's opening finds it.
TEST(CachedListPages, AnOpeningMakesTheIndexAnOlderFileLacks)
{
    ASSERT_TRUE(TRVWaybillPersistentData::deleteAllObject());
    seedCachedWaybills(5);
    const QString index = QStringLiteral("TRVWaybillPersistentData_by_isSigned_isSendOut_countryCode");
    ASSERT_TRUE(TRVDataBaseHelper::indexExists(generalFile(), index));
    ASSERT_TRUE(generalFile().update(QStringLiteral("DROP INDEX %1").arg(index)));
    const auto page = TRVReceiveWaybillListOutputUIData::getCacheDataWithType(1);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->pageSize(), QStringLiteral("5"));
    EXPECT_TRUE(TRVDataBaseHelper::indexExists(generalFile(), index));
}
