// A cache refreshed from an answer is replaced whole or not at all: a write
// that fails half-way, and a process killed half-way, leave the old rows for
// the next start without a network. One table of cases, one per kind of cache,
// drives both tests through the refresh the answers use.

#include "TestSupport.h"

#include "DataController/Address/DataModel/UI/TRVAddressBookListOutputUIData.h"
#include "DataController/Common/DataModel/UI/TRVAdvertisementImagesOutputUIData.h"
#include "DataController/Message/DataModel/UI/TRVMessageListOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVReceiveWaybillListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillListOutputUIData.h"
#include "DataController/WaybillHK/TRVReceiveWaybillListOutputUIData_HK.h"
#include "Persistence/TRVDatabase.h"

#include "Folders.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

namespace {

struct CacheKind
{
    const char* name;  // a test name's part, and how the child is told the kind
    const char* table; // the table its rows live in
    // The refresh an answer's first page makes, with one entry per id.
    std::function<void(const QStringList& ids)> refresh;
    // The ids of the cached page a start without a network shows.
    std::function<QStringList()> cached;
};

void PrintTo(const CacheKind& kind, std::ostream* out)
{
    *out << kind.name;
}

// Ids as one text, so that a failure shows them.
std::string text(const QStringList& ids)
{
    return ids.join(QLatin1Char(' ')).toStdString();
}

const QString kCountry = QStringLiteral("CN");
const QString kLanguage = QStringLiteral("zh-s");
constexpr int kFirstPage = 10;

template <class Item>
QStringList idsOf(const QList<Item>& items, const std::function<QString(const Item&)>& id)
{
    QStringList ids;
    for (const Item& item : items)
        ids << id(item);
    return ids;
}

void refreshBanners(const QStringList& ids)
{
    QList<TRVAdvertisementImageItemOutputUIData> banners;
    for (const QString& id : ids) {
        TRVAdvertisementImageItemOutputUIData banner;
        banner.setPicUrl(id);
        banner.setCountryCode(kCountry);
        banner.setLanguageType(kLanguage);
        banners << banner;
    }
    TRVAdvertisementImagesOutputUIData images;
    images.setAdPicUrls(banners);
    images.cacheBannersWithCountryCode(kCountry, kLanguage);
}

QStringList cachedBanners()
{
    const auto cached =
        TRVAdvertisementImagesOutputUIData::getCacheDataWithWithCountryCode(kCountry, kLanguage);
    return cached ? idsOf<TRVAdvertisementImageItemOutputUIData>(
                        cached->adPicUrls(), &TRVAdvertisementImageItemOutputUIData::picUrl)
                  : QStringList();
}

std::function<void(const QStringList&)> refreshAddressBook(int type)
{
    return [type](const QStringList& ids) {
        QList<TRVAddressBookItemOutputUIData> entries;
        for (const QString& id : ids) {
            TRVAddressBookItemOutputUIData entry;
            entry.setAddressBookID(id);
            entry.setAddressBookType(type);
            entry.setName(QStringLiteral("张三"));
            entries << entry;
        }
        TRVAddressBookListOutputUIData page;
        page.setResults(entries);
        page.cacheResultsWithRange(0, kFirstPage, type);
    };
}

std::function<QStringList()> cachedAddressBook(int type)
{
    return [type] {
        const auto cached = TRVAddressBookListOutputUIData::getCacheDataWithType(type);
        if (!cached || !cached->results())
            return QStringList();
        return idsOf<TRVAddressBookItemOutputUIData>(*cached->results(),
                                                     [](const TRVAddressBookItemOutputUIData& entry) {
                                                         return entry.addressBookID().value_or(QString());
                                                     });
    };
}

void refreshMessages(const QStringList& ids)
{
    QList<TRVMessageItemOutputUIData> items;
    for (const QString& id : ids) {
        TRVMessageItemOutputUIData item;
        item.setMessageID(id);
        item.setNotificationType(QStringLiteral("0")); // the server's type of facade type 1
        items << item;
    }
    TRVMessageListOutputUIData page;
    page.setResults(items);
    page.cacheResultsWithRange(0, kFirstPage, 1);
}

QStringList cachedMessages()
{
    const auto cached = TRVMessageListOutputUIData::getCacheDataWithType(1, {});
    return cached ? idsOf<TRVMessageItemOutputUIData>(cached->results(),
                                                      [](const TRVMessageItemOutputUIData& item) {
                                                          return item.messageID().value_or(QString());
                                                      })
                  : QStringList();
}

void refreshOrders(const QStringList& ids)
{
    QList<TRVOrderSummaryItemOutputUIData> orders;
    for (const QString& id : ids) {
        TRVOrderSummaryItemOutputUIData order;
        order.setOrderID(id);
        order.setOrderType(1);
        orders << order;
    }
    TRVOrderListOutputUIData page;
    page.setOrders(orders);
    page.cacheResultsWithRange(0, kFirstPage, 1);
}

QStringList cachedOrders()
{
    const auto cached = TRVOrderListOutputUIData::getCacheDataWithType(1);
    if (!cached || !cached->orders())
        return {};
    return idsOf<TRVOrderSummaryItemOutputUIData>(
        *cached->orders(),
        [](const TRVOrderSummaryItemOutputUIData& order) { return order.orderID().value_or(QString()); });
}

template <class List>
using EntryOf = typename std::decay_t<decltype(std::declval<const List&>().results())>::value_type;

// The undelivered list of a side (the received lists of both regions, the sent list).
template <class List> void refreshWaybills(const QStringList& ids)
{
    QList<EntryOf<List>> items;
    for (const QString& id : ids) {
        EntryOf<List> item;
        item.setWaybillID(id);
        item.setWaybillStatus(QStringLiteral("2"));
        items << item;
    }
    List page;
    page.setResults(items);
    page.cacheResultsWithRange(0, kFirstPage, 0);
}

template <class List> QStringList cachedWaybills()
{
    const std::optional<List> cached = List::getCacheDataWithType(0);
    return cached ? idsOf<EntryOf<List>>(
                        cached->results(),
                        [](const EntryOf<List>& item) { return item.waybillID().value_or(QString()); })
                  : QStringList();
}

const CacheKind kKinds[] = {
    {"Banners", "TRVBannerPersistentData", refreshBanners, cachedBanners},
    {"SenderAddressBook", "TRVAddressBookCachePersistentData", refreshAddressBook(0), cachedAddressBook(0)},
    {"ReceiverAddressBook", "TRVAddressBookCachePersistentData", refreshAddressBook(1), cachedAddressBook(1)},
    {"Messages", "TRVMessageCachePersistentData", refreshMessages, cachedMessages},
    {"Orders", "TRVMyOrderPersistentData", refreshOrders, cachedOrders},
    {"ReceivedWaybills", "TRVWaybillPersistentData", refreshWaybills<TRVReceiveWaybillListOutputUIData>,
     cachedWaybills<TRVReceiveWaybillListOutputUIData>},
    {"SentWaybills", "TRVWaybillPersistentData", refreshWaybills<TRVSendWaybillListOutputUIData>,
     cachedWaybills<TRVSendWaybillListOutputUIData>},
    {"HongKongReceivedWaybills", "TRVWaybillPersistentData",
     refreshWaybills<TRVReceiveWaybillListOutputUIData_HK>,
     cachedWaybills<TRVReceiveWaybillListOutputUIData_HK>},
};

const QStringList kOldIds{"old1", "old2", "old3"};
const QStringList kNewIds{"new1", "new2", "new3"};

// For as long as it lives, `reached` is called for one statement on `table`:
// the delete that clears the replaced rows (row 0) or the write of row `row`
// (its insert or update); that statement fails as if SQLite had refused it
// when `reached` answers true.
class RowWriteHook
{
public:
    RowWriteHook(const QString& table, int row, std::function<bool()> reached)
    {
        const QString quoted = QLatin1Char('"') + table + QLatin1Char('"');
        auto rowsWritten = std::make_shared<int>(0);
        TRVDatabase::setStatementFault([=](const QString& sql) {
            if (row == 0)
                return sql.startsWith(QStringLiteral("delete from ") + quoted) && reached();
            const bool writesRow = sql.startsWith(QStringLiteral("insert into ") + quoted) ||
                                   sql.startsWith(QStringLiteral("update ") + quoted);
            return writesRow && ++*rowsWritten == row && reached();
        });
    }
    ~RowWriteHook() { TRVDatabase::setStatementFault({}); }
    RowWriteHook(const RowWriteHook&) = delete;
    RowWriteHook& operator=(const RowWriteHook&) = delete;
};

class CacheReplacement : public testing::TestWithParam<CacheKind>
{
};

const char* const kChildKind = "TRV_CACHE_CHILD_KIND";
const char* const kChildHome = "TRV_CACHE_CHILD_HOME";
const char* const kInside = "inside the refresh";

} // namespace

TEST_P(CacheReplacement, AWriteThatFailsHalfWayLeavesTheOldRows)
{
    const CacheKind& kind = GetParam();
    kind.refresh(kOldIds);
    ASSERT_EQ(text(kind.cached()), text(kOldIds));
    for (int row = 0; row <= kNewIds.size(); ++row) {
        SCOPED_TRACE(row == 0 ? std::string("the delete fails") : "row " + std::to_string(row) + " fails");
        RowWriteHook failing(QString::fromLatin1(kind.table), row, [] { return true; });
        kind.refresh(kNewIds);
        EXPECT_EQ(text(kind.cached()), text(kOldIds));
    }
    kind.refresh(kNewIds);
    EXPECT_EQ(text(kind.cached()), text(kNewIds)) << "the next refresh replaces them";
}

// A row refused by design is no failed write: the others still replace the old rows.
TEST_P(CacheReplacement, AnEntryWithoutItsKeyIsLeftOutAndTheOthersReplaceTheOldRows)
{
    const CacheKind& kind = GetParam();
    kind.refresh(kOldIds);
    kind.refresh({QStringLiteral("new1"), QString(), QStringLiteral("new3")});
    EXPECT_EQ(text(kind.cached()), "new1 new3");
}

// The child: refreshes the kind's cache and stops inside the second refresh's
// transaction, after its delete and first row, until it is killed. Runs only
// when started by the test below.
TEST(CacheReplacementChild, DISABLED_StopsInsideARefresh)
{
    const QString name = qEnvironmentVariable(kChildKind);
    const CacheKind* kind = nullptr;
    for (const CacheKind& candidate : kKinds) {
        if (name == QLatin1String(candidate.name))
            kind = &candidate;
    }
    if (!kind)
        GTEST_SKIP()
            << "runs only as the child of CacheReplacement.AProcessKilledInsideARefreshLeavesTheOldRows";
    platform::Folders::setHome(qEnvironmentVariable(kChildHome));
    kind->refresh(kOldIds);
    ASSERT_EQ(text(kind->cached()), text(kOldIds));
    RowWriteHook stopping(QString::fromLatin1(kind->table), 2, [] {
        std::printf("%s\n", kInside);
        std::fflush(stdout);
        // Waits for the kill: the parent never writes and never closes this.
        while (std::getchar() != EOF) {
        }
        std::_Exit(3);
        return false;
    });
    kind->refresh(kNewIds);
    FAIL() << "the refresh ended";
}

TEST_P(CacheReplacement, AProcessKilledInsideARefreshLeavesTheOldRows)
{
    const CacheKind& kind = GetParam();
    const QString home = testing_support::homeFolder() + QStringLiteral("/child");
    QProcess child;
    testing_support::startTestInOwnProcess(child, QStringLiteral("CacheReplacementChild.DISABLED_StopsInsideARefresh"),
                                           {{kChildKind, QString::fromLatin1(kind.name)}, {kChildHome, home}});
    ASSERT_TRUE(child.waitForStarted());
    // The child says where it is through its output pipe; the time-out only
    // ends a run whose child never got there.
    QByteArray output;
    while (!output.contains(kInside) && child.state() == QProcess::Running && child.waitForReadyRead(60000))
        output += child.readAllStandardOutput();
    output += child.readAllStandardOutput();
    child.kill();
    child.waitForFinished();
    ASSERT_TRUE(output.contains(kInside))
        << output.toStdString() << child.readAllStandardError().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    // What the next start finds: this process has not opened the child's file before.
    platform::Folders::setHome(home);
    EXPECT_EQ(text(kind.cached()), text(kOldIds));
    const auto check = TRVDatabase::at(platform::Folders::documents() +
                                       QStringLiteral("/Persistent/data_persistent.sqlite3"))
                           .query(QStringLiteral("PRAGMA integrity_check"));
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->first().first().toString(), QStringLiteral("ok"));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CacheReplacement, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<CacheKind>& info) {
                             return std::string(info.param.name);
                         });
