#include "StandInServerFixture.h"
#include "WaybillTestSupport.h"

#include "DataController/Common/TRVOutputUIDataCopy.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillOrderInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillOrderListOutputUIData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"
#include "Persistence/TRVPersistentManager.h"

#include <gtest/gtest.h>

using platform::Error;

namespace {

using OrderList = TRVSendWaybillOrderListOutputUIData;

const QString kSentListMember = QStringLiteral("100000001");

// Builds one entry of the server's list. An invalid waybill leaves the key out altogether, which
// is not the same as a JSON null. "status" and "waybillStatus" differ (4 and 9) so that a mix-up
// shows, and the numbers and the null in bookTag let the test see them turned into text.
QVariantMap orderEntry(const QVariant& waybill, const QString& order)
{
    QVariantMap e{{"sourceCityName", "上海市"}, {"destCityName", "北京市"}, {"status", "4"},
                  {"waybillStatus", "9"},       {"routeMsg", "已签收"},     {"scanDateTime", "t"},
                  {"orderNo", order},           {"orderType", 1},          {"orderTm", "2026-12-01 09:00"},
                  {"isRemind", "0"},            {"bookTag", jsonNull()},   {"cannelOrderTm", ""},
                  {"imageCount", 2},            {"uploadStatus", "1"},     {"mediaType", "1"}};
    if (waybill.isValid())
        e.insert(QStringLiteral("waybillNo"), waybill);
    return e;
}

QStringList ordersOf(const OrderList& list)
{
    QStringList orders;
    // An entry without an order id still takes a place as "-", so the result is as long as the
    // list.
    for (const auto& item : list.results())
        orders << item.orderID().value_or(QStringLiteral("-"));
    return orders;
}

} // namespace

TEST(SendWaybillOrderConversion, EntriesKeepTheirTextsAndPendingWaybillsOfTheSentSideAreLeftOut)
{
    FacadeFixture f;
    // W2 is in the outgoing filter, so O2 drops out; W3 is in the incoming one, so O4 stays. Three
    // entries are left, yet totalRecord is expected to remain the server's 4.
    f.facade.setOutgoingWaybillFilterArray({"W2"});
    f.facade.setIncomingWaybillFilterArray({"W3"});
    const QVariantMap result{{"pageNo", "1"},      {"pageSize", "10"}, {"totalPage", "1"}, {"totalRecord", 4},
                             {"serverTime", "2026-12-12 06:00:00"},
                             {"results", QVariantList{orderEntry("W1", "O1"), orderEntry("W2", "O2"),
                                                      orderEntry(QVariant(), "O3"), orderEntry("W3", "O4")}}};
    // The controller is a temporary that was not handed the fixture, yet the filter set through
    // the facade has to take effect: that state lives outside the controller instance.
    const OrderList list = TRVWaybillDataController().sendWaybillOrderListDataWithDictionary(
        waybillReply("1", result, "ok"), 0, Error::success());
    EXPECT_EQ(list.status(), QStringLiteral("1"));
    EXPECT_EQ(list.serverTime(), QStringLiteral("2026-12-12 06:00:00"));
    EXPECT_EQ(list.totalRecord(), QStringLiteral("4"));
    EXPECT_FALSE(list.isCache());
    EXPECT_EQ(ordersOf(list), (QStringList{"O1", "O3", "O4"})) << "no number stays; the received side does not hide";
    const auto& item = list.results().first();
    EXPECT_EQ(item.waybillID(), QStringLiteral("W1"));
    EXPECT_EQ(item.waybillStatus(), QStringLiteral("4")) << "read from \"status\", not \"waybillStatus\"";
    EXPECT_EQ(item.orderType(), QStringLiteral("1"));
    EXPECT_EQ(item.orderTime(), QStringLiteral("2026-12-01 09:00"));
    EXPECT_EQ(item.bookTag(), QStringLiteral(""));
    EXPECT_EQ(item.cannelOrderTime(), QStringLiteral(""));
    EXPECT_EQ(item.imageCount(), QStringLiteral("2"));
    EXPECT_EQ(item.mediaType(), QStringLiteral("1"));
    // O3 came without the key, so its number is absent, whereas the null bookTag above became an
    // empty text.
    EXPECT_EQ(list.results().at(1).waybillID(), std::nullopt);

    // The copy keeps the paging side of the record, such as entries and server time, but loses the
    // status of the reply it came from.
    const OrderList copy = ownFieldsCopy(list);
    EXPECT_EQ(ordersOf(copy), ordersOf(list));
    EXPECT_EQ(copy.serverTime(), list.serverTime());
    EXPECT_FALSE(copy.isCache());
    EXPECT_EQ(copy.status(), std::nullopt);

    // With an error passed in, the status is absent rather than "0" and the message is the general
    // network text.
    const OrderList refused =
        TRVWaybillDataController().sendWaybillOrderListDataWithDictionary(refusedReply(), 0, refusedArguments());
    EXPECT_EQ(refused.status(), std::nullopt);
    EXPECT_EQ(refused.message(), QStringLiteral("网络异常"));
    EXPECT_EQ(refused.pageNumber(), std::nullopt);
    EXPECT_TRUE(refused.results().isEmpty());
}

TEST(SendWaybillOrderAnswers, EachListCodeHasItsBroadcastAndAnyOtherNone)
{
    struct Case
    {
        QVariant code;
        QStringList list, deletion;
    };
    // In replies "1" means undelivered and "2" delivered. An unlisted code and a reply without
    // "type" both have to stay silent, for the list as well as for the deletion.
    const Case cases[] = {
        {"0", {"GetSendWaybillOrderListCancelDidFinished"}, {"DeleteSendWaybillOrdersCancelDidFinished"}},
        {"1", {"GetSendWaybillOrderListUnDeliveredDidFinished"}, {"DeleteSendWaybillOrdersUnDeliveredDidFinished"}},
        {"2", {"GetSendWaybillOrderListDeliveredDidFinished"}, {"DeleteSendWaybillOrdersDeliveredDidFinished"}},
        {"3", {}, {}},
        {QVariant(), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toString().toStdString());
        FacadeFixture f;
        RecordingListener listener;
        f.facade.addObserver(&listener);
        QVariantMap reply = waybillReply("1", QVariantMap());
        if (c.code.isValid())
            reply.insert(QStringLiteral("type"), c.code);
        f.facade.TRVHttpService_OnTrackOutgoingShipmentAndWaybill(Error::success(), reply);
        EXPECT_EQ(listener.names(), c.list);
        // Emptied between the two callbacks, or the second names() would still hold the list's
        // broadcast.
        listener.heard.clear();
        f.facade.TRVHttpService_OnDeleteShipmentsAndWaybills(Error::success(), reply);
        EXPECT_EQ(listener.names(), c.deletion);
    }

    FacadeFixture f;
    RecordingListener listener;
    f.facade.addObserver(&listener);
    // An expired login is announced under its own name first, and the deletion's usual broadcast
    // still follows, so a screen waiting for that one is answered too.
    QVariantMap expired = waybillReply("0", QVariant(), "请重新登录", "001");
    expired.insert(QStringLiteral("type"), QStringLiteral("2"));
    f.facade.TRVHttpService_OnDeleteShipmentsAndWaybills(Error::success(), expired);
    EXPECT_EQ(listener.names(),
              (QStringList{"AuthorizeFaildDidFinished", "DeleteSendWaybillOrdersDeliveredDidFinished"}));
}

// --- Against the stand-in server --------------------------------------------

namespace {

class SendWaybillOrders : public StandInServerTest
{
protected:
    void SetUp() override
    {
        StandInServerTest::SetUp();
        TRVPersistentManager::getInstance().setM_userID(kSentListMember);
        facade().addObserver(&listener);
    }
    // Counts from the start of the test, so callers pass a running total and not the number of new
    // answers.
    bool waitForHeard(size_t count)
    {
        return testing_support::waitUntil([&] { return listener.heard.size() >= count; });
    }
    void ask(int kind, const QString& pageNumber = QStringLiteral("1"))
    {
        TRVSendWaybillOrderListInputUIData input;
        input.setPageNumber(pageNumber);
        input.setPageSize(QStringLiteral("10"));
        input.setIsSign(kind);
        facade().getSendWaybillOrderListWithData(&input);
    }

    CapturingListener<OrderList> listener;
};

} // namespace

TEST_F(SendWaybillOrders, EachKindIsAskedUnderItsServerCodeAndAnsweredUnderItsBroadcast)
{
    struct Case
    {
        int kind;
        QString code, broadcast;
    };
    const Case cases[] = {{0, "0", "GetSendWaybillOrderListCancelDidFinished"},
                          {1, "2", "GetSendWaybillOrderListDeliveredDidFinished"},
                          {2, "1", "GetSendWaybillOrderListUnDeliveredDidFinished"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const size_t before = listener.heard.size();
        ask(c.kind);
        ASSERT_TRUE(waitForHeard(before + 1));
        const auto asked = server().requestLog().last(QStringLiteral("waybill.sendwaybillCN"));
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->params.value("memNo"), kSentListMember);
        EXPECT_EQ(asked->params.value("pageNo"), QStringLiteral("1"));
        EXPECT_EQ(asked->params.value("pageSize"), QStringLiteral("10"));
        EXPECT_EQ(asked->params.value("isSign"), c.code);
        ASSERT_EQ(listener.records.size(), before + 1);
        EXPECT_EQ(listener.records.back().name, c.broadcast);
        EXPECT_EQ(listener.records.back().record.status(), QStringLiteral("1"));
        EXPECT_TRUE(listener.records.back().record.serverTime());
    }
}

TEST_F(SendWaybillOrders, AnUnknownKindIsNeverAnsweredAndARefusedPageIsANetworkError)
{
    // Neither unknown kind may be answered, so the one broadcast expected below has to come from
    // the third call, whose page is not a number.
    ask(5);
    ask(-1);
    ask(1, QStringLiteral("x"));
    ASSERT_TRUE(waitForHeard(1));
    // One answer heard does not rule out a second. Pending work is run out first, so that a late
    // broadcast would show up in names().
    testing_support::clock().settle();
    testing_support::processEvents();
    EXPECT_EQ(listener.names(), QStringList{"GetSendWaybillOrderListDeliveredDidFinished"});
    EXPECT_EQ(listener.heard.back().status, std::nullopt);
    EXPECT_EQ(listener.heard.back().message, QStringLiteral("网络异常"));
    // Nothing reached the server, so the network error of the refused page was produced on this
    // side.
    EXPECT_FALSE(server().requestLog().last(QStringLiteral("waybill.sendwaybillCN")));
}

TEST_F(SendWaybillOrders, ClearingTheSignedListSendsTheOneIdMinusOneUnderCodeTwo)
{
    ask(1);
    ASSERT_TRUE(waitForHeard(1));
    // Without entries to begin with, the empty list after the deletion would prove nothing.
    ASSERT_FALSE(listener.records.back().record.results().isEmpty()) << "the seed has signed shipments";

    TRVSendWaybillOrderDeleteInputUIData clear;
    clear.setIsSign(1);
    clear.setOrderIDs({"-1"});
    facade().deleteSendWaybillOrdersWithData(&clear);
    ASSERT_TRUE(waitForHeard(2));
    const auto sent = server().requestLog().last(QStringLiteral("waybill.deleteSendWaybillsCN"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->params.value("memNo"), kSentListMember);
    EXPECT_EQ(sent->params.value("ids").toStringList(), QStringList{"-1"});
    EXPECT_EQ(sent->params.value("type"), QStringLiteral("2"));
    EXPECT_EQ(listener.names().last(), QStringLiteral("DeleteSendWaybillOrdersDeliveredDidFinished"));
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));
    EXPECT_TRUE(facade().outgoingWaybillFilterArray().isEmpty()) << "no filter list is involved";

    ask(1);
    ASSERT_TRUE(waitForHeard(3));
    EXPECT_TRUE(listener.records.back().record.results().isEmpty());

    // No ids are set here, and the answer is still expected: a network error under the broadcast
    // of kind 0.
    TRVSendWaybillOrderDeleteInputUIData none;
    none.setIsSign(0);
    facade().deleteSendWaybillOrdersWithData(&none);
    ASSERT_TRUE(waitForHeard(4));
    EXPECT_EQ(listener.names().last(), QStringLiteral("DeleteSendWaybillOrdersCancelDidFinished"));
    EXPECT_EQ(listener.heard.back().message, QStringLiteral("网络异常"));

    // A null record is dropped without an answer, so the count has to be the same after all
    // pending work has run.
    const size_t heard = listener.heard.size();
    facade().deleteSendWaybillOrdersWithData(nullptr);
    facade().getSendWaybillOrderListWithData(nullptr);
    testing_support::clock().settle();
    testing_support::processEvents();
    EXPECT_EQ(listener.heard.size(), heard);
}
