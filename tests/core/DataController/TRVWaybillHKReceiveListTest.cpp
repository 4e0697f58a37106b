#include "StandInServerFixture.h"
#include "WaybillTestSupport.h"

#include "DataController/Common/TRVDataController.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"
#include "DataController/WaybillHK/TRVReceiveWaybillListInputNetData_HK.h"
#include "DataController/WaybillHK/TRVReceiveWaybillListInputUIData_HK.h"
#include "DataController/WaybillHK/TRVReceiveWaybillListOutputUIData_HK.h"
#include "Persistence/TRVPersistentManager.h"

#include <gtest/gtest.h>

namespace {

const QString kHKListMember = QStringLiteral("100000001");
// Country codes as the persistent manager takes them. Cached rows are kept apart by country, so
// switching between the two changes which rows are found.
constexpr int kChina = 0;
constexpr int kHongKong = 2;

using Item = TRVReceiveWaybillSummaryItemOutputUIData_HK;
using List = TRVReceiveWaybillListOutputUIData_HK;

// An entry with all eighteen keys, the number and the texts told apart by `tag`.
QVariantMap entry(const QString& number, const QString& tag = QStringLiteral("x"))
{
    // The remaining time goes in as a number while the other values are texts, which lets a test
    // see that it is turned into text.
    QVariantMap e{{"waybillNo", number}, {"remainingTime", 120}};
    // Each text is its own key plus the tag, such as "storeId-x", so a value that lands in the
    // wrong field shows where it came from.
    for (const char* key : {"sourceCityName", "destCityName", "waybillStatus", "routeMsg", "scanDateTime", "storeId",
                            "storeName", "bookDeliveryTime", "changeType", "employeeType", "sendTm", "msgType",
                            "msgContent", "reverveStatus", "reserveDateRange", "reserveEndTime"})
        e.insert(QString::fromLatin1(key), QString(QString::fromLatin1(key) + u'-' + tag));
    return e;
}

// Wraps the entries in a full reply, by default a successful one. The totals are fixed and do not
// follow the entries: totalRecord is "12" even for a page with a single entry.
QVariantMap page(const QString& pageNo, const QVariantList& entries, const QString& status = QStringLiteral("1"),
                 const QString& errCode = QString(QLatin1String("")))
{
    QVariantMap result{{"memNo", kHKListMember}, {"pageNo", pageNo},    {"pageSize", "5"},
                       {"totalPage", "3"}, {"totalRecord", "12"}, {"serverTime", "2026-12-12 08:00:00"},
                       {"results", entries}};
    return waybillReply(status, result, QStringLiteral("msg"), errCode);
}

QVariantList entries(const QStringList& numbers)
{
    QVariantList list;
    for (const QString& n : numbers)
        list << entry(n);
    return list;
}

// Lists the numbers in record order; an entry without a number shows as "-" instead of being
// dropped.
QStringList numbersOf(const List& list)
{
    QStringList numbers;
    for (const Item& item : list.results())
        numbers << item.waybillID().value_or(QStringLiteral("-"));
    return numbers;
}

// Reads the rows of one kind for whichever country is current at the time of the call, in the
// order the cache returns them.
QStringList hkCachedNumbers(int kind)
{
    QStringList numbers;
    for (const TRVWaybillPersistentData& row : TRVWaybillPersistentData::findCacheWaybillWithType(kind, 0))
        numbers << row.waybillID();
    return numbers;
}

// Besides returning the record, this may rewrite the cache. The tests use that side effect to put
// rows in place, with a first page as the reply.
List convert(const QVariantMap& reply, int kind, const platform::Error& error = {})
{
    return TRVWaybillDataController().HK_receiveWaybillListDataWithDictionary(reply, kind, error);
}

// Logs in a member, sets Hong Kong as the current country and listens for list records. Tests that
// change the country or fill the cache do so on top of this state.
class HongKongReceivedLists : public StandInServerTest
{
protected:
    void SetUp() override
    {
        StandInServerTest::SetUp();
        TRVPersistentManager::getInstance().setM_userID(kHKListMember);
        TRVPersistentManager::getInstance().setM_countryCode(kHongKong);
        facade().addObserver(&heard);
    }
    // Returns the input by value. The facade wants a pointer, so the caller has to keep the result
    // in a variable that lives until the answer has come.
    static TRVReceiveWaybillListInputUIData_HK request(const QString& pageNumber, bool delivered)
    {
        TRVReceiveWaybillListInputUIData_HK input;
        input.setPageNumber(pageNumber);
        input.setPageSize(QStringLiteral("5"));
        input.setIsDelivered(delivered);
        return input;
    }

    CapturingListener<List> heard;
};

} // namespace

// Converts seven entries as a delivered first page, then compares the record, which keeps all
// seven, with the cache, which keeps five.
TEST_F(HongKongReceivedLists, EveryEntryKeepsItsEighteenTextsAndTheFirstFiveGoToTheCache)
{
    // Marks H2 as waiting for deletion. It is still expected in the converted list, in the stored
    // rows and in the list read back, so this conversion does not filter by it.
    facade().setIncomingWaybillFilterArray({"H2"});
    QVariantList list = entries({"H1", "H2", "H3", "H4", "H5", "H6", "H7"});
    // Puts quote characters into a number and into the texts of the third entry. Further down the
    // same characters must come back from the cache exactly as they went in.
    list[2] = entry(QStringLiteral("' OR 1=1 --"), QStringLiteral("q'uote"));
    const List answer = convert(page("1", list), 1);

    EXPECT_EQ(numbersOf(answer), (QStringList{"H1", "H2", "' OR 1=1 --", "H4", "H5", "H6", "H7"}))
        << "a pending deletion is still listed";
    EXPECT_EQ(answer.status(), QStringLiteral("1"));
    EXPECT_EQ(answer.serverTime(), QStringLiteral("2026-12-12 08:00:00"));
    EXPECT_EQ(answer.totalRecord(), QStringLiteral("12"));
    EXPECT_FALSE(answer.isCache());
    const Item& first = answer.results().first();
    // Follows from the kind 1 passed to the conversion; the entry itself has no key of that name.
    EXPECT_TRUE(first.isSigned());
    EXPECT_EQ(first.remainingTime(), QStringLiteral("120")) << "a number arrives as its text";
    EXPECT_EQ(first.storeID(), QStringLiteral("storeId-x"));
    // From here on several fields have other names than their keys. The expected text names the
    // key it was read from: operationType comes from "changeType", courierType from
    // "employeeType", notifacationTime from "sendTm".
    EXPECT_EQ(first.bookDeliveryDateTime(), QStringLiteral("bookDeliveryTime-x"));
    EXPECT_EQ(first.operationType(), QStringLiteral("changeType-x"));
    EXPECT_EQ(first.courierType(), QStringLiteral("employeeType-x"));
    EXPECT_EQ(first.notifacationTime(), QStringLiteral("sendTm-x"));
    EXPECT_EQ(first.notifacationType(), QStringLiteral("msgType-x"));
    EXPECT_EQ(first.notifacationContent(), QStringLiteral("msgContent-x"));
    EXPECT_EQ(first.reserveEndTime(), QStringLiteral("reserveEndTime-x"));

    // Of seven entries the first five are stored, so H6 and H7 are missing. H2 takes up one of the
    // five places although its deletion is pending.
    EXPECT_EQ(hkCachedNumbers(1), (QStringList{"H1", "H2", "' OR 1=1 --", "H4", "H5"}));
    const std::optional<List> cached = List::getCacheDataWithType(1);
    ASSERT_TRUE(cached);
    EXPECT_EQ(numbersOf(*cached), hkCachedNumbers(1)) << "a pending deletion is still read back";
    EXPECT_TRUE(cached->isCache());
    EXPECT_EQ(cached->status(), QStringLiteral("1"));
    // The paging of the reply is not kept. It said page "1" of "3" with a server time, while the
    // cached list says "0" and "0", has an empty time and no total at all.
    EXPECT_EQ(cached->pageNumber(), QStringLiteral("0"));
    EXPECT_EQ(cached->pageSize(), QStringLiteral("5"));
    EXPECT_EQ(cached->totalPage(), QStringLiteral("0"));
    EXPECT_EQ(cached->serverTime(), QString(QLatin1String("")));
    EXPECT_EQ(cached->totalRecord(), std::nullopt);
    const Item& quoted = cached->results().at(2);
    EXPECT_EQ(quoted.storeName(), QStringLiteral("storeName-q'uote"));
    EXPECT_EQ(quoted.notifacationContent(), QStringLiteral("msgContent-q'uote"));
    EXPECT_EQ(quoted.remainingTime(), std::nullopt) << "the seconds left are not kept";
    EXPECT_EQ(quoted.reverveStatus(), std::nullopt) << "the reservation is not read back";
    EXPECT_EQ(quoted.reserveDateRange(), std::nullopt);
    // The row belongs to the delivered kind, yet an item read from the cache does not say it is
    // signed. Code that shows cached items cannot rely on this flag.
    EXPECT_FALSE(quoted.isSigned());
}

// Each case starts from the same rows, D1 and D2 delivered and U1 undelivered, converts one reply
// and compares both kinds, so a change to the wrong kind would show too.
TEST_F(HongKongReceivedLists, OnlyAFirstPageRewritesItsKindsRowsInTheCurrentCountry)
{
    // Stores CN1 under the other country before anything else. The deletions and rewrites in the
    // loop then run with Hong Kong as the current country and must leave it alone.
    TRVPersistentManager::getInstance().setM_countryCode(kChina);
    convert(page("1", entries({"CN1"})), 1);
    TRVPersistentManager::getInstance().setM_countryCode(kHongKong);
    convert(page("1", entries({"D1", "D2"})), 1);
    convert(page("1", entries({"U1"})), 0);

    struct Case
    {
        const char* name;
        QVariantMap reply;
        platform::Error error;
        int kind;
        QStringList delivered, undelivered;
    };
    // Three entries, of which one has an empty number and one has no number key; only E1 is
    // expected in the cache.
    QVariantList withoutNumber = entries({"E1"});
    withoutNumber << QVariantMap{{"waybillNo", ""}} << QVariantMap{{"storeName", "x"}};
    QVariantMap nullResults = page("1", {});
    // value() and toMap() give copies, so the changed inner map has to be put back into the reply
    // for the null to count.
    QVariantMap nullResult = nullResults.value(QStringLiteral("result")).toMap();
    nullResult.insert(QStringLiteral("results"), jsonNull());
    nullResults.insert(QStringLiteral("result"), nullResult);
    // A rewrite needs a successful reply whose page number is exactly the text "1". So "2" and
    // "01" leave D1 and D2 in place, as do an error and a status "0". A successful first page with
    // null results does rewrite its kind, and leaves it empty.
    const Case cases[] = {
        {"page 2", page("2", entries({"P2"})), {}, 1, {"D1", "D2"}, {"U1"}},
        {"page 01 of the reply", page("01", entries({"P2"})), {}, 1, {"D1", "D2"}, {"U1"}},
        {"refused request", refusedReply(), refusedArguments(), 1, {"D1", "D2"}, {"U1"}},
        {"a failed first page leaves the kind", page("1", {}, "0"), {}, 0, {"D1", "D2"}, {"U1"}},
        {"entries without a number are not stored", page("1", withoutNumber), {}, 1, {"E1"}, {"U1"}},
        {"results null clears the kind", nullResults, {}, 1, {}, {"U1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Deletes the rows of both kinds first, so the start of a case does not depend on the
        // rewriting that the case before it was testing.
        TRVWaybillPersistentData::deleteCacheWaybillWithType(1, 0);
        TRVWaybillPersistentData::deleteCacheWaybillWithType(0, 0);
        convert(page("1", entries({"D1", "D2"})), 1);
        convert(page("1", entries({"U1"})), 0);
        const List answer = convert(c.reply, c.kind, c.error);
        EXPECT_EQ(hkCachedNumbers(1), c.delivered);
        EXPECT_EQ(hkCachedNumbers(0), c.undelivered);
        // Only the refused request carries an error. Its record then has the localised network
        // message, no entries and no page number, whatever the reply contained.
        if (c.error.isError()) {
            EXPECT_EQ(answer.message(), TRVDataController::localizedText(QStringLiteral("网络异常")));
            EXPECT_TRUE(answer.results().isEmpty());
            EXPECT_EQ(answer.pageNumber(), std::nullopt);
        }
    }
    TRVPersistentManager::getInstance().setM_countryCode(kChina);
    EXPECT_EQ(hkCachedNumbers(1), QStringList{"CN1"}) << "another country's rows are neither read nor deleted";
}

// Sends through the facade and separates two moments: what has been broadcast when the call
// returns, and what has been broadcast once the server has answered.
TEST_F(HongKongReceivedLists, TheDeliveredFirstPageIsShownFromTheCacheBeforeTheServerAnswers)
{
    struct Case
    {
        const char* name;
        QString pageNumber;
        bool delivered;
        bool fromCache;
        QString pageSent, isSign, broadcast;
    };
    // The cache is shown only for delivered waybills and only for the page text "1". The text "01"
    // misses the cache but still reaches the server as "1", so the two steps treat the page number
    // differently.
    const Case cases[] = {
        {"delivered, page 1", "1", true, true, "1", "1", "HK_GetReceiveWaybillListDeliveredDidFinished"},
        {"delivered, page 01", "01", true, false, "1", "1", "HK_GetReceiveWaybillListDeliveredDidFinished"},
        {"delivered, page 2", "2", true, false, "2", "1", "HK_GetReceiveWaybillListDeliveredDidFinished"},
        {"undelivered, page 1", "1", false, false, "1", "0", "HK_GetReceiveWaybillListUnDeliveredDidFinished"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRVWaybillPersistentData::deleteAllObject();
        convert(page("1", entries({"C1", "C2"})), 1);
        // Fills the undelivered kind as well, so the case that expects no early broadcast cannot
        // pass merely because there was nothing to show.
        convert(page("1", entries({"C3"})), 0);
        heard.records.clear();
        server().requestLog().clear();

        const auto input = request(c.pageNumber, c.delivered);
        facade().HK_getReceiveWaybillListWithData(&input);
        // Checked before any waiting: the cached list has to be broadcast during the call itself,
        // and the server's answer must not have been heard yet.
        ASSERT_EQ(heard.records.size(), c.fromCache ? 1u : 0u);
        if (c.fromCache) {
            EXPECT_EQ(heard.records.front().name, c.broadcast);
            EXPECT_TRUE(heard.records.front().record.isCache());
            EXPECT_EQ(numbersOf(heard.records.front().record), (QStringList{"C1", "C2"}));
        }
        // The cached list does not replace the request. A delivered first page ends with two
        // records, the other cases with one.
        ASSERT_TRUE(testing_support::waitUntil([&] { return heard.records.size() == (c.fromCache ? 2u : 1u); }));
        const auto asked = server().requestLog().last(QStringLiteral("waybill.recwaybillHK"));
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->params.value("memNo"), kHKListMember);
        EXPECT_EQ(asked->params.value("pageNo"), c.pageSent);
        EXPECT_EQ(asked->params.value("pageSize"), QStringLiteral("5"));
        EXPECT_EQ(asked->params.value("isSign"), c.isSign);
        // Both records of the cached case carry the same broadcast name, so a receiver can tell
        // the server's answer from the earlier one by isCache().
        const auto& answer = heard.records.back();
        EXPECT_EQ(answer.name, c.broadcast);
        EXPECT_FALSE(answer.record.isCache());
        EXPECT_EQ(answer.record.status(), QStringLiteral("1"));
        EXPECT_TRUE(answer.record.serverTime().has_value());
    }
}

// Hands replies straight to the facade's answer method and reads the broadcasts at once, without
// waiting. The "type" in the reply decides between the delivered and the undelivered name.
TEST_F(HongKongReceivedLists, AnswersAreRoutedByTheirTypeAndAnExpiredLoginComesFirst)
{
    struct Case
    {
        const char* name;
        QVariant type;
        QStringList broadcasts;
    };
    const Case cases[] = {
        {"delivered", "1", {"AuthorizeFaildDidFinished", "HK_GetReceiveWaybillListDeliveredDidFinished"}},
        {"undelivered", "0", {"AuthorizeFaildDidFinished", "HK_GetReceiveWaybillListUnDeliveredDidFinished"}},
        {"type 2", "2", {}},
        {"no type", QVariant(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.records.clear();
        // A failed reply with the error code "001", which is the expired login here. Being page 2
        // with status "0", it also leaves the cached rows alone.
        QVariantMap reply = page("2", entries({"A1"}), "0", "001");
        if (c.type.isValid())
            reply.insert(QStringLiteral("type"), c.type);
        facade().TRVHttpService_OnTrackIncommingShipment_HK({}, reply);
        QStringList names;
        for (const auto& h : heard.records)
            names << h.name;
        // The order counts: the login broadcast is expected before the list's own. With an unknown
        // or missing type neither is sent, so even the expired login goes unannounced.
        EXPECT_EQ(names, c.broadcasts);
    }
}

TEST(HongKongReceivedItem, RemainingTimeAndCodeClasses)
{
    struct TimeCase
    {
        std::optional<QString> text;
        qint64 number;
        QString description;
    };
    const QString expired = TRVDataController::localizedText(QStringLiteral("转寄逾时"));
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Hours do not roll over into days, so 90000
    // gives "25:00:00". Zero, an empty text, no text and a text that is no number all count as 0
    // and show the expired wording.
    const TimeCase times[] = {{"59", 59, "00:00:59"},    {"3725", 3725, "01:02:05"}, {"90000", 90000, "25:00:00"},
                              {"0", 0, expired},         {"", 0, expired},           {std::nullopt, 0, expired},
                              {"abc", 0, expired}};
    for (const TimeCase& c : times) {
        SCOPED_TRACE(c.text.value_or(QStringLiteral("(none)")).toStdString());
        Item item;
        item.setRemainingTime(c.text);
        EXPECT_EQ(item.remainingTimeNum(), c.number);
        EXPECT_EQ(item.remainingTimeDescription(), c.description);
    }

    struct CodeCase
    {
        std::optional<QString> text;
        int operation, notice, courier;
    };
    // No text gives 3 in all three classes. "0" is a class of its own for the operation and the
    // notice, but for the courier it falls to 3 like a missing text.
    const CodeCase codes[] = {{"0", 0, 0, 3}, {"1", 1, 1, 1}, {"2", 2, 2, 2}, {"3", 3, 3, 3}, {std::nullopt, 3, 3, 3}};
    for (const CodeCase& c : codes) {
        SCOPED_TRACE(c.text.value_or(QStringLiteral("(none)")).toStdString());
        Item item;
        item.setOperationType(c.text);
        item.setNotifacationType(c.text);
        item.setCourierType(c.text);
        EXPECT_EQ(item.operationTypeEnum(), c.operation);
        EXPECT_EQ(item.notifacationTypeEnum(), c.notice);
        EXPECT_EQ(item.courierTypeEnum(), c.courier);
    }

    Item item;
    item.setIsSigned(true);
    item.setStatus(QStringLiteral("1"));
    item.setReserveEndTime(QStringLiteral("18:00"));
    // The copy keeps the entry's own text but neither the signed mark nor the status, so a caller
    // who needs the mark has to set it again.
    const Item copy = item.copy();
    EXPECT_FALSE(copy.isSigned());
    EXPECT_EQ(copy.reserveEndTime(), QStringLiteral("18:00"));
    EXPECT_EQ(copy.status(), std::nullopt);
}

TEST(HongKongReceivedListParams, TheRequestRecordGivesItsFourParameters)
{
    TRVReceiveWaybillListInputNetData_HK params;
    // Read before anything is set: a fresh record already asks for the undelivered side.
    EXPECT_EQ(params.paramsDictionary().value("isSign"), QStringLiteral("0"));
    params.setUserID(kHKListMember);
    params.setPageNumber(QStringLiteral("2"));
    params.setPageSize(QStringLiteral("5"));
    params.setIsSign(true);
    // Reads the parameters from a copy, so a field that copy() forgot would be missing here just
    // as one that was never written to the dictionary.
    const QVariantMap dict = params.copy()->paramsDictionary();
    EXPECT_EQ(dict.value("memNo"), kHKListMember);
    EXPECT_EQ(dict.value("pageNo"), QStringLiteral("2"));
    EXPECT_EQ(dict.value("pageSize"), QStringLiteral("5"));
    EXPECT_EQ(dict.value("isSign"), QStringLiteral("1"));
}
