/*
 * Checks how the replies to waybill list requests become received and sent lists, which of their
 * rows land in the cache table, and which broadcast an answer leads to. The helpers build reply
 * maps; the fixture tests pass them to the converter and then look at both the returned list and
 * the cached rows. There the kind is an argument, 1 for delivered and 0 for undelivered, whereas
 * the facade's handlers in the last test go by the type inside the reply. Filter arrays on the
 * facade take part in a conversion, so they must be set before it.
 */
#include "WaybillTestSupport.h"

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"
#include "DataController/Waybill/DataModel/UI/TRVReceiveWaybillListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillListOutputUIData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"
#include "Persistence/TRVPersistentManager.h"

#include <gtest/gtest.h>

using platform::Error;

namespace {

using Received = TRVReceiveWaybillListOutputUIData;
using Sent = TRVSendWaybillListOutputUIData;
using ReceivedItem = TRVReceiveWaybillSummaryItemOutputUIData;
using Text = std::optional<QString>;

// remainingTime and imageCount are numbers and mediaType is a JSON null, so an entry also tests
// the change to text: a converted item holds 3725, 2 and an empty text.
QVariantMap conversionEntry(const QString& number, const QString& status = QStringLiteral("2"))
{
    return {{"waybillNo", number},    {"sourceCityName", "上海市"}, {"destCityName", "北京市"},
            {"waybillStatus", status}, {"routeMsg", "派送中"},      {"scanDateTime", "2026-12-11 10:00:00"},
            {"changeFlag", "0"},       {"store_id", "S001"},       {"store_name", "徐汇店"},
            {"remainingTime", 3725},   {"imageCount", 2},          {"uploadStatus", "1"},
            {"mediaType", jsonNull()}};
}

// pageNo is a QVariant so that a test can give the page as a number or as text. totalRecord
// follows the number of rows passed in, and type sits beside the result at the top level of the
// reply, not inside it.
QVariantMap conversionPage(const QVariant& pageNo, const QVariantList& rows, const QString& type = QStringLiteral("1"))
{
    QVariantMap result{{"memNo", "100000001"}, {"pageNo", pageNo}, {"pageSize", 10}, {"totalPage", 1},
                       {"totalRecord", rows.size()}};
    result.insert(QStringLiteral("results"), rows);
    QVariantMap reply = waybillReply("1", result, "ok");
    reply.insert(QStringLiteral("type"), type);
    return reply;
}

QVariantList conversionEntries(const QStringList& numbers)
{
    QVariantList list;
    for (const QString& number : numbers)
        list << conversionEntry(number);
    return list;
}

// Serves both list types. An item without a number shows as a dash, which keeps its place in the
// list and sets it apart from an item whose number is an empty text.
template <class List> QStringList conversionNumbersOf(const List& list)
{
    QStringList numbers;
    for (const auto& item : list.results())
        numbers << item.waybillID().value_or(QStringLiteral("-"));
    return numbers;
}

// Cached numbers of a partition, in table order.
QStringList cached(int kind, int side)
{
    QStringList numbers;
    for (const TRVWaybillPersistentData& row : TRVWaybillPersistentData::findCacheWaybillWithType(kind, side))
        numbers << row.waybillID();
    return numbers;
}

class WaybillListConversion : public testing::Test
{
protected:
    // Members are built in this order, so the facade exists before the converter and outlives it.
    // What a test sets on f.facade shows in the converter's results, although this class does not
    // connect the two.
    FacadeFixture f;
    TRVWaybillDataController converter;
};

} // namespace

TEST_F(WaybillListConversion, AReceivedPageTakesEveryTextLeavesOutPendingNumbersAndCachesItsFirstFive)
{
    // These numbers hide W2 and W4 from the received list, so seven entries become five.
    f.facade.setIncomingWaybillFilterArray({"W2", "W4"});
    f.facade.setOutgoingWaybillFilterArray({"W1"}); // the other side's list does not hide
    const Received list = converter.receiveWaybillListDataWithDictionary(
        conversionPage("1", conversionEntries({"W1", "W2", "W3", "W4", "W5", "W6", "W7"})), 1, Error::success());

    EXPECT_EQ(list.status(), QStringLiteral("1"));
    EXPECT_EQ(list.message(), QStringLiteral("ok"));
    EXPECT_EQ(list.pageNumber(), QStringLiteral("1"));
    EXPECT_EQ(list.pageSize(), QStringLiteral("10"));
    EXPECT_EQ(list.totalPage(), QStringLiteral("1"));
    // The total is the one the reply states and is not reduced by the two hidden entries.
    EXPECT_EQ(list.totalRecord(), QStringLiteral("7"));
    EXPECT_FALSE(list.isCache());
    EXPECT_EQ(conversionNumbersOf(list), (QStringList{"W1", "W3", "W5", "W6", "W7"}));
    const ReceivedItem& item = list.results().first();
    // The entry has status 2 and no signed flag of its own, so this comes from the kind of the
    // list, not from the entry.
    EXPECT_TRUE(item.isSigned());
    EXPECT_EQ(item.forwardFlag(), QStringLiteral("0"));
    EXPECT_EQ(item.storeID(), QStringLiteral("S001"));
    EXPECT_EQ(item.storeName(), QStringLiteral("徐汇店"));
    EXPECT_EQ(item.remainingTime(), QStringLiteral("3725"));
    EXPECT_EQ(item.imageCount(), QStringLiteral("2"));
    // A JSON null becomes an empty text, which is not the same as none: an entry that lacks its
    // waybillNo key, as in a later test, gives an item with no number at all.
    EXPECT_EQ(item.mediaType(), QStringLiteral(""));
    EXPECT_EQ(item.status(), std::nullopt) << "an entry's own status stays none";

    // The limit of five counts the entries left after hiding. Cutting the raw reply to five first
    // would have cached only W1, W3 and W5.
    EXPECT_EQ(cached(1, 0), (QStringList{"W1", "W3", "W5", "W6", "W7"}));
    const QList<TRVWaybillPersistentData> rows = TRVWaybillPersistentData::findCacheWaybillWithType(1, 0);
    EXPECT_EQ(rows.first().storeName(), QStringLiteral("徐汇店"));
    EXPECT_EQ(rows.first().forwardFlag(), QStringLiteral("0"));
    EXPECT_EQ(rows.first().isSendOut(), QStringLiteral("0"));
    EXPECT_EQ(rows.first().countryCode(), QStringLiteral("CN"));
}

TEST_F(WaybillListConversion, OnlyAReplyThatSaysPageOneReplacesTheCachedRowsOfItsKindAndSide)
{
    // Delivered rows are cached first as a control: no undelivered reply below may touch them, not
    // even the one that replaces its own partition.
    const Sent delivered =
        converter.sendWaybillListDataWithDictionary(conversionPage("1", conversionEntries({"D1", "D2"})), 1, Error::success());
    ASSERT_EQ(cached(1, 1), (QStringList{"D1", "D2"}));
    EXPECT_FALSE(TRVWaybillPersistentData::findCacheWaybillWithType(1, 1).first().storeName().size())
        << "the sent list keeps no service point";

    struct Case
    {
        const char* name;
        QVariantMap reply;
        QStringList undelivered;
    };
    // A page 1 with no rows would empty the partition if it were taken as an answer. Status 0 is
    // what keeps the cached rows in place.
    QVariantMap failure = conversionPage("1", {});
    failure.insert(QStringLiteral("status"), QStringLiteral("0"));
    // The cases share one table: the first caches U1 to U5 of its seven entries, and each later
    // one must leave them as they are. The number 1 counts as page one but the text 01 does not,
    // so the page is matched by its text and not by its numeric value.
    const Case cases[] = {
        {"an undelivered first page", conversionPage(1, conversionEntries({"U1", "U2", "U3", "U4", "U5", "U6", "U7"}), "0"),
         {"U1", "U2", "U3", "U4", "U5"}},
        {"a second page", conversionPage("2", conversionEntries({"U8"}), "0"), {"U1", "U2", "U3", "U4", "U5"}},
        {"page 01", conversionPage("01", conversionEntries({"U9"}), "0"), {"U1", "U2", "U3", "U4", "U5"}},
        {"a refused request", refusedReply(), {"U1", "U2", "U3", "U4", "U5"}},
        // What the list shows from its cache before the next answer stays.
        {"a failure that says page 1", failure, {"U1", "U2", "U3", "U4", "U5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        converter.sendWaybillListDataWithDictionary(c.reply, 0, Error::success());
        EXPECT_EQ(cached(0, 1), c.undelivered);
        EXPECT_EQ(cached(1, 1), (QStringList{"D1", "D2"})) << "the delivered rows stay";
    }
}

TEST_F(WaybillListConversion, ResultsThatAreNoListGiveAnEmptyPageAndEntriesThatAreNoDictionaryAreSkipped)
{
    struct Case
    {
        const char* name;
        QVariant results;
        QStringList numbers;
    };
    // In the mixed case the text, the number and the null are dropped without failing the page,
    // and the dictionaries around them keep their order.
    const Case cases[] = {{"absent", QVariant(), {}},
                          {"null", jsonNull(), {}},
                          {"text", "none", {}},
                          {"empty", QVariantList(), {}},
                          {"mixed", QVariantList{conversionEntry("W1"), "W2", 3, jsonNull(), conversionEntry("W3")}, {"W1", "W3"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Page 2 keeps these replies away from the cache, which only page one replaces. The result
        // has no totalRecord either, so the list must report none for it and not 0.
        QVariantMap result{{"pageNo", "2"}};
        // An invalid QVariant means that the key is left out altogether, which sets the absent
        // case apart from the null case, where the key is there with a JSON null.
        if (c.results.isValid())
            result.insert(QStringLiteral("results"), c.results);
        const Received list =
            converter.receiveWaybillListDataWithDictionary(waybillReply("1", result), 0, Error::success());
        EXPECT_EQ(conversionNumbersOf(list), c.numbers);
        EXPECT_EQ(list.totalRecord(), std::nullopt);
    }

    // When the request itself fails, the list carries a message and no results. Status, error code
    // and page number are none, so code that reads them must be ready for no value.
    const Received refused = converter.receiveWaybillListDataWithDictionary(refusedReply(), 1, refusedArguments());
    EXPECT_EQ(refused.status(), std::nullopt);
    EXPECT_EQ(refused.errorCode(), std::nullopt);
    EXPECT_EQ(refused.message(), QStringLiteral("网络异常"));
    EXPECT_EQ(refused.pageNumber(), std::nullopt);
    EXPECT_TRUE(refused.results().isEmpty());
}

TEST_F(WaybillListConversion, AnEntryWithoutNumberStaysAndCannotBeCached)
{
    QVariantMap unnamed = conversionEntry("x");
    unnamed.remove(QStringLiteral("waybillNo"));
    // The filter holds an empty number. It must not hide an entry that has no number at all,
    // because none and an empty text are different values here.
    f.facade.setIncomingWaybillFilterArray({""});
    const Received list =
        converter.receiveWaybillListDataWithDictionary(conversionPage("1", {unnamed, conversionEntry("W1")}), 1, Error::success());
    EXPECT_EQ(conversionNumbersOf(list), (QStringList{"-", "W1"}));
    // The row without a number is not stored, and that does not stop the rows after it from being
    // written.
    EXPECT_EQ(cached(1, 0), QStringList{"W1"});
}

TEST(WaybillListItems, RemainingTimeStatusPicturesAndCopies)
{
    struct Case
    {
        Text remaining;
        QString description;
        qint64 number;
    };
    // The text is read up to its first non-digit, so 12abc counts as 12 and abc as 0. Hours do not
    // wrap at 24: 3725 is 1 h 2 min 5 s, and 90000 shows as 25:00:00. Zero and below give the
    // fixed text, but the number keeps its sign, as -5 shows.
    const Case times[] = {{"3725", "01:02:05", 3725}, {"90000", "25:00:00", 90000}, {"59", "00:00:59", 59},
                          {"0", "转寄逾时", 0},          {"", "转寄逾时", 0},            {std::nullopt, "转寄逾时", 0},
                          {"abc", "转寄逾时", 0},        {"12abc", "00:00:12", 12},    {"-5", "转寄逾时", -5}};
    for (const Case& c : times) {
        SCOPED_TRACE(c.remaining.value_or("(none)").toStdString());
        ReceivedItem item;
        item.setRemainingTime(c.remaining);
        EXPECT_EQ(item.remainingTimeDescription(), c.description);
        EXPECT_EQ(item.remainingTimeNum(), c.number);
    }

    struct Status
    {
        Text status;
        int value;
    };
    // Only the exact texts 1 to 4 map to their own value. Everything else here, including 04, an
    // empty text and none, falls to 5, so the text is not parsed as a number the way the remaining
    // time is.
    const Status statuses[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"04", 5}, {"", 5}, {"5", 5}, {std::nullopt, 5}};
    for (const Status& s : statuses) {
        SCOPED_TRACE(s.status.value_or("(none)").toStdString());
        ReceivedItem received;
        received.setWaybillStatus(s.status);
        TRVSendWaybillSummaryItemOutputUIData sent;
        sent.setWaybillStatus(s.status);
        EXPECT_EQ(received.waybillStatusEnum(), s.value);
        EXPECT_EQ(sent.waybillStatusEnum(), s.value);
    }

    ReceivedItem item;
    item.setUploadStatus(QStringLiteral("1"));
    item.setImageCount(QStringLiteral("3"));
    item.setIsSigned(true);
    item.setWaybillID(QStringLiteral("W1"));
    item.setStatus(QStringLiteral("1"));
    EXPECT_TRUE(item.isUploadSuccessed());
    EXPECT_EQ(item.imageCountNum(), 3);
    // copy() is partial: it takes the number and the picture count along but drops the kind and
    // the status. Code that needs the kind on a copy has to set it again.
    const ReceivedItem copy = item.copy();
    EXPECT_EQ(copy.waybillID(), QStringLiteral("W1"));
    EXPECT_EQ(copy.imageCount(), QStringLiteral("3"));
    EXPECT_FALSE(copy.isSigned()) << "the list kind is not carried over";
    EXPECT_EQ(copy.status(), std::nullopt);
    // The upload flag is compared as text, so 01 does not count as 1.
    item.setUploadStatus(QStringLiteral("01"));
    EXPECT_FALSE(item.isUploadSuccessed());

    Sent list;
    list.setStatus(QStringLiteral("1"));
    list.setMessage(QStringLiteral("ok"));
    list.setPageNumber(QStringLiteral("1"));
    list.setIsCache(true);
    TRVSendWaybillSummaryItemOutputUIData sent;
    sent.setWaybillID(QStringLiteral("S1"));
    list.setResults({sent});
    // A list's copy keeps the page number, the cache mark and the items, but leaves out the status
    // and message of the reply it came from.
    const Sent listCopy = list.copy();
    EXPECT_EQ(listCopy.pageNumber(), QStringLiteral("1"));
    EXPECT_TRUE(listCopy.isCache());
    EXPECT_EQ(conversionNumbersOf(listCopy), QStringList{"S1"});
    EXPECT_EQ(listCopy.status(), std::nullopt);
    EXPECT_EQ(listCopy.message(), std::nullopt);
}

TEST(WaybillListAnswers, EachAnswerGoesToTheBroadcastOfTheKindItsRequestCarried)
{
    struct Case
    {
        const char* name;
        QVariant type;
        QStringList received, sent;
    };
    // The type picks the broadcast on both sides. A type other than 0 or 1, or none at all, leads
    // to no broadcast, so a listener hears nothing about such a reply.
    const Case cases[] = {
        {"delivered", "1", {"GetReceiveWaybillListDeliveredDidFinished"}, {"GetSendWaybillListDeliveredDidFinished"}},
        {"undelivered", "0", {"GetReceiveWaybillListUnDeliveredDidFinished"}, {"GetSendWaybillListUnDeliveredDidFinished"}},
        {"another code", "2", {}, {}},
        {"no code", QVariant(), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FacadeFixture f;
        RecordingListener listener;
        f.facade.addObserver(&listener);
        QVariantMap reply = conversionPage("2", conversionEntries({"W1"}));
        // conversionPage always adds a type, so it is taken out first; otherwise the case without
        // a code would still carry 1.
        reply.remove(QStringLiteral("type"));
        if (c.type.isValid())
            reply.insert(QStringLiteral("type"), c.type);
        f.facade.TRVHttpService_OnTrackIncommingShipment(Error::success(), reply);
        EXPECT_EQ(listener.names(), c.received);
        // Forgets what the received answer caused, so the next check sees only the broadcast of
        // the sent one.
        listener.heard.clear();
        f.facade.TRVHttpService_OnTrackOutgoingShipment(Error::success(), reply);
        EXPECT_EQ(listener.names(), c.sent);
    }

    FacadeFixture f;
    RecordingListener listener;
    f.facade.addObserver(&listener);
    // A reply with status 0 and code 001 is announced twice, in this order: first the
    // authorization failure, then the list's own broadcast for type 0. A listener waiting for the
    // list therefore still hears its answer.
    QVariantMap expired = waybillReply("0", QVariant(), "请重新登录", "001");
    expired.insert(QStringLiteral("type"), QStringLiteral("0"));
    f.facade.TRVHttpService_OnTrackOutgoingShipment(Error::success(), expired);
    EXPECT_EQ(listener.names(),
              (QStringList{"AuthorizeFaildDidFinished", "GetSendWaybillListUnDeliveredDidFinished"}));
}
