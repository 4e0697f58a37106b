#include "OrderTestSupport.h"

#include "DataController/Order/DataModel/Persistence/TRVMyOrderPersistentData.h"
#include "DataController/Order/DataModel/UI/TRVOrderDetailOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderListOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderRequestInputUIData.h"
#include "DataController/Order/TRVOrderDataController.h"

#include "Common/TRVLocalizedString.h"

#include <gtest/gtest.h>

using platform::Error;

namespace {

std::optional<QString> listNone()
{
    return std::nullopt;
}

// These three broadcasts all carry a TRVOrderListOutputUIData, so the name is what tells a
// listener which question was answered.
const QString kHistorical = QStringLiteral("GetHistoricalOrderListDidFinished");
const QString kUnfinished = QStringLiteral("GetUnfinishedOrderListDidFinished");
const QString kChanged = QStringLiteral("ChangeOrderDidFinished");

QStringList listNumbersOf(const TRVOrderListOutputUIData& list)
{
    QStringList numbers;
    // value_or returns a list of its own, which the loop keeps alive. A page without an orders
    // list simply gives no numbers.
    for (const TRVOrderSummaryItemOutputUIData& item : list.orders().value_or(QList<TRVOrderSummaryItemOutputUIData>()))
        numbers << item.orderID().value_or(QString());
    return numbers;
}

// Puts orders into the cache without involving the server. Only the number and the kind are set,
// which is enough to store and find a row. No more than five orders are kept.
void cacheFirstPage(const QStringList& numbers, int kind)
{
    QList<TRVOrderSummaryItemOutputUIData> orders;
    for (const QString& number : numbers) {
        TRVOrderSummaryItemOutputUIData item;
        item.setOrderID(number);
        item.setOrderType(kind);
        orders << item;
    }
    TRVOrderListOutputUIData list;
    list.setOrders(orders);
    list.cacheResultsWithRange(0, 5, kind);
}

TRVOrderListInputUIData listRequest(int kind, const char* pageNumber)
{
    TRVOrderListInputUIData data;
    data.setOrderType(kind);
    data.setPageNumber(QString::fromUtf8(pageNumber));
    // A request asks for ten orders, although the cache keeps only the first five of a page.
    data.setPageSize(QStringLiteral("10"));
    return data;
}

// The value types vary on purpose: the status is a number and the cancel time is null, so that
// conversion to text is exercised. The key "cancleOrderTm" has to keep this spelling, because
// under another one the field would count as missing, not null.
QVariantMap summary(const char* number)
{
    return {{QStringLiteral("orderNo"), QString::fromUtf8(number)},
            {QStringLiteral("waybillNo"), QStringLiteral("W1")},
            {QStringLiteral("bookTag"), QStringLiteral("1")},
            {QStringLiteral("orderStatus"), 2},
            {QStringLiteral("orderTm"), QStringLiteral("2026-12-10 15:20:00")},
            {QStringLiteral("cancleOrderTm"), jsonNull()},
            {QStringLiteral("isRemind"), QStringLiteral("0")},
            {QStringLiteral("currentDate"), QStringLiteral("2026-12-12 09:00:00")}};
}

QVariantMap listReply(const char* type, const char* pageNo, const QVariant& results)
{
    QVariantMap reply = waybillReply(QStringLiteral("1"), QVariantMap{{QStringLiteral("pageNo"), QString::fromUtf8(pageNo)},
                                                                      {QStringLiteral("pageSize"), 10},
                                                                      {QStringLiteral("totalPage"), 1},
                                                                      {QStringLiteral("totalRecord"), 3},
                                                                      {QStringLiteral("results"), results}});
    // The code sits beside the result, not inside it. The handlers read it there to find out which
    // request is being answered: "1" for the historical list, "0" for the unfinished one.
    reply.insert(QStringLiteral("type"), QString::fromUtf8(type));
    return reply;
}

class OrderLists : public StandInServerTest
{
protected:
    void SetUp() override
    {
        // Overriding SetUp replaces the base version, so it has to be called explicitly, ahead of
        // the steps that build on it.
        StandInServerTest::SetUp();
        TRVPersistentManager::getInstance().setM_regionType(0);
        logInAs(kSampleMember);
        facade().addObserver(&listener);
    }
    // Waits for at least this many broadcasts; tests that need an exact number compare the names
    // afterwards. The ASSERT leaves only this helper when it fails, and the calling test carries
    // on.
    void waitForBroadcasts(std::size_t count)
    {
        ASSERT_TRUE(testing_support::waitUntil([&] { return listener.heard.size() >= count; }));
    }
    QList<devserver::ReceivedRequest> requestsOf(const QString& method) const
    {
        QList<devserver::ReceivedRequest> found;
        // server() is not const while this helper is, hence the cast. The log is only read here.
        for (const auto& request : const_cast<OrderLists*>(this)->server().requestLog().requests()) {
            if (request.method == method)
                found << request;
        }
        return found;
    }

    // One listener serves a whole test, so tests that loop over cases clear heard and records
    // themselves.
    CapturingListener<TRVOrderListOutputUIData> listener;
};

TEST_F(OrderLists, AFirstPageRequestShowsTheCachedPageAtOnceThenTheServersPage)
{
    cacheFirstPage({QStringLiteral("H1"), QStringLiteral("H2"), QStringLiteral("H3")}, 1);
    const TRVOrderListInputUIData request = listRequest(1, "1");
    facade().getOrderListWithData(&request);

    // No event has been processed yet, so this one record can only be the cached page, broadcast
    // from within the call. The server's answer needs the event loop.
    ASSERT_EQ(listener.records.size(), 1u) << "heard inside the call";
    EXPECT_EQ(listener.records[0].name, kHistorical);
    EXPECT_TRUE(listener.records[0].record.isCache());
    EXPECT_EQ(listNumbersOf(listener.records[0].record),
              (QStringList{QStringLiteral("H1"), QStringLiteral("H2"), QStringLiteral("H3")}));

    // The count includes the cached page heard earlier, so two means that the server's answer has
    // now arrived.
    waitForBroadcasts(2);
    EXPECT_EQ(listener.records[1].name, kHistorical);
    EXPECT_FALSE(listener.records[1].record.isCache());
    EXPECT_EQ(listener.records[1].record.pageNumber(), QStringLiteral("1"));
    const auto sent = server().requestLog().last(QStringLiteral("order.getOrders"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->params.value(QStringLiteral("memNo")).toString(), kSampleMember);
    // Kind 1 is sent as status "1", while kind 2 is sent as "0", as the test of the unfinished
    // list shows.
    EXPECT_EQ(sent->params.value(QStringLiteral("status")).toString(), QStringLiteral("1"));
    EXPECT_EQ(sent->params.value(QStringLiteral("pageNo")).toString(), QStringLiteral("1"));
    EXPECT_EQ(sent->params.value(QStringLiteral("pageSize")).toString(), QStringLiteral("10"));
    const auto cached = TRVOrderListOutputUIData::getCacheDataWithType(1);
    ASSERT_TRUE(cached);
    EXPECT_EQ(listNumbersOf(*cached), QStringList{QStringLiteral("900000000009")})
        << "the server's first page (the member's one finished order) replaces the cached one";
}

TEST_F(OrderLists, OnlyAFirstPageOfTheRequestedKindWithAnOrderShownComesFromTheCache)
{
    cacheFirstPage({QStringLiteral("H1")}, 1);
    const struct
    {
        // Each case breaks one condition: the page number, the kind, or having an order left to
        // show. The last needs H1 still cached under kind 1, so the cases before it must not ask
        // for the first page of that kind.
        const char* name;
        TRVOrderListInputUIData request;
        QStringList pending;
    } cases[] = {
        {"a later page", listRequest(1, "2"), {}},
        {"the other kind", listRequest(2, "1"), {}},
        {"every cached order is being deleted", listRequest(1, "1"), {QStringLiteral("H1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        facade().setOrderFilterArray(c.pending);
        listener.heard.clear();
        listener.records.clear();
        // The log is not cleared between cases, so the count before the call is the base for
        // expecting exactly one more request.
        const int asked = requestsOf(QStringLiteral("order.getOrders")).size();
        facade().getOrderListWithData(&c.request);
        // A cached page would have been broadcast inside the call, so silence at this point shows
        // that none was used.
        EXPECT_TRUE(listener.heard.empty());
        waitForBroadcasts(1);
        EXPECT_EQ(requestsOf(QStringLiteral("order.getOrders")).size(), asked + 1) << "the server is still asked";
        EXPECT_FALSE(listener.records.back().record.isCache());
    }
}

TEST_F(OrderLists, TheUnfinishedListComesFromTheServerAndBecomesTheCachedPage)
{
    const TRVOrderListInputUIData request = listRequest(2, "1");
    facade().getOrderListWithData(&request);
    waitForBroadcasts(1);
    const auto page = listener.only(kUnfinished);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status(), QStringLiteral("1"));
    // The member's open orders, newest first; the sample order is among the oldest.
    const QStringList numbers = listNumbersOf(*page);
    // This has to stop the test: for a number that is not there, indexOf gives -1, and at() must
    // not be called with that.
    ASSERT_TRUE(numbers.contains(kSampleOrder)) << numbers.join(QLatin1Char(' ')).toStdString();
    const TRVOrderSummaryItemOutputUIData& order = page->orders()->at(numbers.indexOf(kSampleOrder));
    // The order carries the kind of list that was asked for, 2, and not the status code "0" that
    // the request sent for it.
    EXPECT_EQ(order.orderType(), 2);
    EXPECT_EQ(order.orderStatus(), QStringLiteral("2"));
    EXPECT_EQ(order.orderTime(), QStringLiteral("2026-12-10 15:20:00"));
    EXPECT_TRUE(order.updatetime() && !order.updatetime()->isEmpty());
    EXPECT_EQ(server().requestLog().last(QStringLiteral("order.getOrders"))->params.value(QStringLiteral("status")),
              QStringLiteral("0"));
    const QStringList cached = listNumbersOf(*TRVOrderListOutputUIData::getCacheDataWithType(2));
    ASSERT_FALSE(cached.isEmpty());
    // Compared over the cached length, not a fixed five, because the member may have fewer open
    // orders than the cache can hold.
    EXPECT_EQ(cached, numbers.mid(0, cached.size())) << "the page's first orders are kept";
}

TEST_F(OrderLists, ARequestOutsideTheKindsSendsNothing)
{
    // Each record lacks something essential: a known kind, an operation or any order number. These
    // calls return silently, unlike a request made with nobody logged in, which is answered with a
    // broadcast.
    const TRVOrderListInputUIData thirdKind = listRequest(3, "1");
    TRVOrderChangeInputUIData noOperation;
    noOperation.setOrderID(kSampleOrder);
    TRVOrderDeleteInputUIData noOrders;
    facade().getOrderListWithData(&thirdKind);
    facade().getOrderListWithData(nullptr);
    facade().changeOrderWithData(&noOperation);
    facade().changeOrderWithData(nullptr);
    facade().deleteOrderWithData(&noOrders);
    facade().deleteOrderWithData(nullptr);
    facade().getOrderDetailWithData(nullptr);
    testing_support::processEvents();
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_TRUE(server().requestLog().requests().isEmpty());
    // A deletion without order numbers must not leave anything pending either.
    EXPECT_TRUE(facade().orderFilterArray().isEmpty());
}

TEST_F(OrderLists, AnswersAreRoutedByTheCodeTheRequestSent)
{
    const struct
    {
        const char* name;
        // Handlers are called through member pointers with a ready reply, so only the routing is
        // tested. The same code means different things to them: "2" is a reminder to the change
        // handler but unknown to the list handler.
        void (TRVDataControllerManager::*handler)(const Error&, const QVariantMap&);
        const char* type;
        QStringList heard;
    } cases[] = {
        {"historical", &TRVDataControllerManager::TRVHttpService_OnGetOrders, "1", {kHistorical}},
        {"unfinished", &TRVDataControllerManager::TRVHttpService_OnGetOrders, "0", {kUnfinished}},
        {"a list code of no kind", &TRVDataControllerManager::TRVHttpService_OnGetOrders, "2", {}},
        {"no list code", &TRVDataControllerManager::TRVHttpService_OnGetOrders, "", {}},
        {"reminder", &TRVDataControllerManager::TRVHttpService_OnChangeOrder, "2", {kChanged}},
        {"cancellation", &TRVDataControllerManager::TRVHttpService_OnChangeOrder, "3", {kChanged}},
        {"a change code of no kind", &TRVDataControllerManager::TRVHttpService_OnChangeOrder, "1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listener.heard.clear();
        QVariantMap reply = listReply(c.type, "2", QVariantList{summary("A")});
        // An empty code stands for a reply without the key, so the key is removed instead of being
        // sent as "".
        if (!*c.type)
            reply.remove(QStringLiteral("type"));
        (facade().*c.handler)(Error(), reply);
        // An unknown or missing code leads to no broadcast at all, not to one under a default
        // name.
        EXPECT_EQ(listener.names(), c.heard);
    }
}

TEST_F(OrderLists, RemindingAndCancellingSendTheirCodesAndAnswerWithTheChangedOrder)
{
    // The app's operation numbers and the server's codes differ by one: operation 1, the reminder,
    // is sent as "2", and operation 2, the cancellation, as "3".
    for (const auto& [operation, code] : {std::pair{1, "2"}, std::pair{2, "3"}}) {
        SCOPED_TRACE(code);
        listener.heard.clear();
        listener.records.clear();
        TRVOrderChangeInputUIData change;
        change.setOrderID(kSampleOrder);
        change.setOperationType(operation);
        change.setMemo(QStringLiteral("不需要了"));
        facade().changeOrderWithData(&change);
        waitForBroadcasts(1);

        const auto sent = server().requestLog().last(QStringLiteral("order.changeOrder"));
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->params.value(QStringLiteral("operationType")).toString(), QString::fromUtf8(code));
        EXPECT_EQ(sent->params.value(QStringLiteral("orderNo")).toString(), kSampleOrder);
        EXPECT_EQ(sent->params.value(QStringLiteral("memo")).toString(), QStringLiteral("不需要了"));
        const auto answer = listener.only(kChanged);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status(), QStringLiteral("1"));
        // A change is answered in the form of a list with one order in it. That order has its
        // number, but no book tag, and its kind is 0, which is neither of the two kinds the table
        // accepts.
        ASSERT_EQ(listNumbersOf(*answer), QStringList{kSampleOrder});
        EXPECT_EQ(answer->orders()->first().bookTag(), listNone());
        EXPECT_EQ(answer->orders()->first().orderType(), 0);
    }
    EXPECT_FALSE(TRVOrderListOutputUIData::getCacheDataWithType(1)) << "a change answer caches nothing";
}

TEST_F(OrderLists, DeletedOrdersStayHiddenUntilTheirDeletionIsAnswered)
{
    cacheFirstPage({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 2);
    TRVOrderDeleteInputUIData first;
    first.setOrderIDs({QStringLiteral("A")});
    TRVOrderDeleteInputUIData second;
    second.setOrderIDs({QStringLiteral("B")});
    // Neither answer has been processed when the second call is made, so both orders are pending
    // together and the second request carries A as well as B.
    facade().deleteOrderWithData(&first);
    facade().deleteOrderWithData(&second);
    EXPECT_EQ(facade().orderFilterArray(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

    // The server still lists A and B, as it would while their deletion is under way. Only C may
    // come through.
    const QVariantMap serverPage = listReply("0", "2", QVariantList{summary("A"), summary("B"), summary("C")});
    // A controller created on the spot still leaves out A and B, so the pending numbers are looked
    // up in the facade and need not be passed in.
    EXPECT_EQ(listNumbersOf(TRVOrderDataController().unFinishedOrderListDataWithDictionary(serverPage, Error())),
              QStringList{QStringLiteral("C")});
    EXPECT_EQ(listNumbersOf(*TRVOrderListOutputUIData::getCacheDataWithType(2)), QStringList{QStringLiteral("C")});

    waitForBroadcasts(2);
    EXPECT_EQ(listener.names(), (QStringList{QStringLiteral("DeleteOrderDidFinished"),
                                             QStringLiteral("DeleteOrderDidFinished")}));
    QList<QStringList> sent;
    for (const auto& request : requestsOf(QStringLiteral("order.deleteOrders")))
        sent << request.params.value(QStringLiteral("ids")).toStringList();
    // The two requests may be logged in either order. Sorting by length makes the comparison
    // stable, as one has a single number and the other has two.
    std::sort(sent.begin(), sent.end(), [](const QStringList& a, const QStringList& b) { return a.size() < b.size(); });
    EXPECT_EQ(sent, (QList<QStringList>{{QStringLiteral("A")}, {QStringLiteral("A"), QStringLiteral("B")}}))
        << "every pending deletion is sent again";
    EXPECT_TRUE(facade().orderFilterArray().isEmpty());
    // Nothing is pending any more, so the filter hides nothing. Seeing C alone proves that the
    // rows of A and B were really deleted.
    EXPECT_EQ(listNumbersOf(*TRVOrderListOutputUIData::getCacheDataWithType(2)), QStringList{QStringLiteral("C")})
        << "the answered orders left the cache";
}

TEST_F(OrderLists, ADeletionAnswerReleasesItsOrdersWhateverItsStatus)
{
    // A appears twice because the same order can be entered again while it is pending. One answer
    // naming A has to remove both entries, leaving only B.
    facade().setOrderFilterArray({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")});
    QVariantMap failed = waybillReply(QStringLiteral("0"), QVariant(), QStringLiteral("删除失败"));
    // The handler releases the numbers that the reply names under "ids". Status "0" makes no
    // difference: an order whose deletion failed must be shown again and not stay hidden.
    failed.insert(QStringLiteral("ids"), QStringList{QStringLiteral("A")});
    facade().TRVHttpService_OnDeleteOrders(Error(), failed);
    EXPECT_EQ(facade().orderFilterArray(), QStringList{QStringLiteral("B")}) << "every occurrence leaves";

    // Without ids there is nothing to release, so B stays pending, but the listener still hears
    // that the request ended.
    facade().TRVHttpService_OnDeleteOrders(refusedArguments(), refusedReply());
    EXPECT_EQ(facade().orderFilterArray(), QStringList{QStringLiteral("B")}) << "a refusal carries no ids";
    ASSERT_EQ(listener.heard.size(), 2u);
    EXPECT_EQ(listener.heard[0].status, QStringLiteral("0"));
    EXPECT_EQ(listener.heard[0].message, QStringLiteral("删除失败"));
    EXPECT_EQ(listener.heard[1].status, listNone());
}

TEST_F(OrderLists, FailedListExchangesStillReachTheirListAndAnExpiredLoginIsHeardFirst)
{
    const struct
    {
        const char* name;
        const char* member;
        // A request made with nobody logged in ends in one broadcast without a status. For an
        // unknown member the server answers with "0", and the expired login is announced before
        // the list's own broadcast.
        QStringList heard;
        std::optional<QString> status;
    } cases[] = {
        {"nobody logged in", "", {kHistorical}, std::nullopt},
        {"a member the server no longer knows", "999999999",
         {QStringLiteral("AuthorizeFaildDidFinished"), kHistorical}, QStringLiteral("0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logInAs(QString::fromUtf8(c.member));
        listener.heard.clear();
        // Asking for page 2 keeps a cached page from being broadcast ahead of the answer, which
        // would upset the expected names.
        const TRVOrderListInputUIData request = listRequest(1, "2");
        facade().getOrderListWithData(&request);
        waitForBroadcasts(c.heard.size());
        EXPECT_EQ(listener.names(), c.heard);
        EXPECT_EQ(listener.heard.back().status, c.status);
    }
}

TEST_F(OrderLists, AListAnswerReadsOnlyWhatIsAList)
{
    const struct
    {
        const char* name;
        QVariant results;
        QStringList numbers;
    } cases[] = {
        {"null", jsonNull(), {}},
        {"a text", QStringLiteral("none"), {}},
        {"an element that is not an order", QVariantList{summary("A"), QStringLiteral("x"), 5}, {QStringLiteral("A")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TRVOrderListOutputUIData page =
            TRVOrderDataController().finishedOrderListDataWithDictionary(listReply("1", "3", c.results), Error());
        // Unusable results still give a list that is present and empty. The difference matters
        // when a page is cached: an empty list clears the rows of its kind, an absent one leaves
        // them.
        ASSERT_TRUE(page.orders());
        EXPECT_EQ(listNumbersOf(page), c.numbers);
    }
    const TRVOrderListOutputUIData page = TRVOrderDataController().finishedOrderListDataWithDictionary(
        listReply("1", "3", QVariantList{summary("A")}), Error());
    // The reply holds the status, page size and total as the numbers 2, 10 and 3; the record holds
    // them as texts.
    const TRVOrderSummaryItemOutputUIData& order = page.orders()->first();
    EXPECT_EQ(order.orderStatus(), QStringLiteral("2")) << "a number reads as its text";
    EXPECT_EQ(order.cancelTime(), QStringLiteral("")) << "null reads as \"\"";
    EXPECT_EQ(page.pageSize(), QStringLiteral("10"));
    EXPECT_EQ(page.totalRecord(), QStringLiteral("3"));
}

// ---------------------------------------------------------------------------
// Details.

TEST_F(OrderLists, TheDetailOfAnOrderCarriesItsSenderAndReceiver)
{
    TRVOrderDetailInputUIData request;
    request.setOrderID(kSampleOrder);
    // The fixture's listener captures order lists, so a second one is needed to capture the detail
    // record.
    CapturingListener<TRVOrderDetailOutputUIData> details;
    facade().addObserver(&details);
    facade().getOrderDetailWithData(&request);
    ASSERT_TRUE(testing_support::waitUntil([&] { return !details.heard.empty(); }));

    EXPECT_EQ(server().requestLog().last(QStringLiteral("order.getOrderDetails"))->params.value(
                  QStringLiteral("orderNo")),
              kSampleOrder);
    const auto detail = details.only(QStringLiteral("GetOrderDetailDidFinished"));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->status(), QStringLiteral("1"));
    EXPECT_EQ(detail->orderID(), kSampleOrder);
    EXPECT_EQ(detail->goodsWeight(), QStringLiteral("0.5"));
    // The expected texts go through the same lookup as the record's own, so the comparison holds
    // whichever region's table is in use.
    EXPECT_EQ(detail->payMethodDescription(), TRVLocalizedString("寄付现结"));
    EXPECT_EQ(detail->orderStatusDescription(), TRVLocalizedString("下单成功"));
    // Both contacts are optional and are read through below, so the test must stop here if either
    // is absent.
    ASSERT_TRUE(detail->sendInfo() && detail->destInfo());
    EXPECT_EQ(detail->sendInfo()->contactName(), QStringLiteral("张三"));
    EXPECT_EQ(detail->destInfo()->address(), QStringLiteral("建国路1号"));
    EXPECT_EQ(detail->destCity(), QStringLiteral("北京市"));
}

TEST(OrderDetailRecord, StatusAndPaymentReadAsTheRegionsTexts)
{
    // Region 1 selects the Hong Kong table. The region belongs to a singleton and is not put back
    // here, so tests that depend on it set it themselves.
    TRVPersistentManager::getInstance().setM_regionType(1);
    const struct
    {
        // One code is used for both fields, though they follow different rules. "3" gives a status
        // text but an empty payment text; "5" gives a status text and no payment. An empty or
        // absent code gives no status but the payment "".
        std::optional<QString> code;
        std::optional<QString> status;
        std::optional<QString> payment;
    } cases[] = {
        {QStringLiteral("1"), TRVLocalizedString("订单处理中"), TRVLocalizedString("寄付现结")},
        {QStringLiteral("2"), TRVLocalizedString("下单成功"), TRVLocalizedString("到付")},
        {QStringLiteral("3"), TRVLocalizedString("下单成功"), QStringLiteral("")},
        {QStringLiteral("4"), TRVLocalizedString("已取件"), TRVLocalizedString("寄付月结")},
        {QStringLiteral("5"), TRVLocalizedString("已预约"), listNone()},
        {QStringLiteral("8"), TRVLocalizedString("已签收"), listNone()},
        {QStringLiteral("0"), listNone(), listNone()},
        {QStringLiteral(""), listNone(), QStringLiteral("")},
        {listNone(), listNone(), QStringLiteral("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.value_or(QStringLiteral("(none)")).toStdString());
        TRVOrderDetailOutputUIData detail;
        detail.setOrderStatus(c.code);
        detail.setPayMethod(c.code);
        EXPECT_EQ(detail.orderStatusDescription(), c.status);
        EXPECT_EQ(detail.payMethodDescription(), c.payment);
    }
    // The checks above look up both sides in the same table and would pass with any region. Only
    // this one, with its literal text, proves that the Hong Kong table was in use.
    EXPECT_EQ(TRVLocalizedString("寄付月结"), QStringLiteral("寄付月結")) << "the Hong Kong table's text";
}

TEST(OrderDetailRecord, AMissingOrUnreadableContactIsAnEmptyContact)
{
    // The two contacts fail in different ways: the sender's key is missing, and the receiver's
    // holds a text where a dictionary belongs.
    const QVariantMap reply = waybillReply(QStringLiteral("1"), QVariantMap{{QStringLiteral("orderNo"), 77},
                                                                            {QStringLiteral("destInfo"), QStringLiteral("x")}});
    const TRVOrderDetailOutputUIData detail = TRVOrderDataController().orderDetailDataWithDictionary(reply, Error());
    EXPECT_EQ(detail.orderID(), QStringLiteral("77"));
    EXPECT_EQ(detail.orderMemo(), listNone());
    for (const auto& contact : {detail.sendInfo(), detail.destInfo()}) {
        // The contact is present in both cases while its fields are none, so code that shows a
        // detail can read a contact without first checking that it exists.
        ASSERT_TRUE(contact);
        EXPECT_EQ(contact->contactName(), listNone());
        EXPECT_EQ(contact->address(), listNone());
    }
}

} // namespace
