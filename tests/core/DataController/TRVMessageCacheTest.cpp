#include "MessageTestSupport.h"
#include "StandInServerFixture.h"

#include "DataController/Message/DataModel/Persistence/TRVMessageCachePersistentData.h"
#include "DataController/Message/DataModel/UI/TRVMessageInputUIData.h"
#include "Persistence/TRVPersistentManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using platform::Error;
using namespace message_test;
using Cache = TRVMessageCachePersistentData;

namespace {

// The cached ids of a facade type, in stored order.
QStringList cached(int type)
{
    // Reads the table itself rather than a facade list, so ids waiting for deletion still show up
    // here.
    QStringList ids;
    for (const Cache& row : Cache::getCacheWithType(type))
        ids << row.messageID();
    return ids;
}

// Builds the expected lists from plain literals. The order matters, since QStringList compares
// element by element.
QStringList ids(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// The facade, its own service manager and a listener; answers are handed in
// as the service manager hands them over. Nobody is logged in, so a request
// is refused without the network and answered on the next settle.
class MessageCache : public testing::Test
{
protected:
    // The fixture pointer is still null on this first call, which is why remake() checks it before
    // removing the listener.
    MessageCache() { remake(); }
    ~MessageCache() override { fixture->facade.removeObserver(&listener); }

    // A new facade: what the device keeps survives, what the process held goes.
    void remake()
    {
        // The old facade must forget the listener before it goes, because the same listener object
        // is added to the next one.
        if (fixture)
            fixture->facade.removeObserver(&listener);
        // Resetting first destroys the old facade before the new one is built. A plain assignment
        // would construct the new one while the old one was still alive.
        fixture.reset();
        fixture = std::make_unique<FacadeFixture>();
        fixture->facade.addObserver(&listener);
    }
    TRVDataControllerManager& facade() { return fixture->facade; }

    // serverType is the server's number as text, one lower than the facade type: "0" fills type 1
    // and "3" fills type 4.
    void answerList(const QString& serverType, const QString& pageNo, const QStringList& itemIds)
    {
        fixture->service.manager.TRVHttpService_OnGetMyMessages({Error::success(), listReply(serverType, pageNo, itemIds)});
        // Settling lets the answer reach the cache and the listener before the helper returns, so
        // callers can check at once.
        testing_support::clock().settle();
    }
    // Takes the error apart from the reply, so a case can pair a failed exchange with a reply that
    // still names its ids.
    void answerDelete(const QVariantMap& reply, const Error& error = Error::success())
    {
        fixture->service.manager.TRVHttpService_OnDeleteMessage({error, reply});
        testing_support::clock().settle();
    }
    // Does not settle, unlike the other helpers. A caller can thus see what is heard during the
    // call itself, and must settle for the server's part.
    void askList(int type, const char* page)
    {
        TRVMessageListInputUIData data;
        data.setMessageType(type);
        data.setPageNumber(QString::fromUtf8(page));
        data.setPageSize(QStringLiteral("10"));
        facade().getMessageListWithData(&data);
    }
    void hide(const QStringList& messageIds)
    {
        TRVMessageDeleteInputUIData data;
        data.setMessageIDs(messageIds);
        data.setType(1);
        facade().deleteMessageWithData(&data);
        testing_support::clock().settle(); // the refusal: no ids come back
    }

    // Declared before the listener and so destroyed after it. The destructor body therefore has to
    // remove the listener while both still exist.
    std::unique_ptr<FacadeFixture> fixture;
    PageListener listener;
};

TEST_F(MessageCache, APageOneAnswerKeepsItsFirstFiveItemsAndOtherPagesLeaveThem)
{
    // The steps share one cache and run in order, so each expectation builds on the step before.
    // Step four shows a first page replacing the type's rows: five rows become just "k".
    struct Step
    {
        const char* name;
        const char* serverType;
        const char* pageNo;
        QStringList itemIds;
        QStringList expectedType1;
    } steps[] = {
        {"eight items keep five, in answer order", "0", "1", ids({"h", "g", "f", "e", "d", "c", "b", "a"}),
         ids({"h", "g", "f", "e", "d"})},
        {"a second page changes nothing", "0", "2", ids({"x", "y"}), ids({"h", "g", "f", "e", "d"})},
        {"another type's page changes nothing here", "1", "1", ids({"z"}), ids({"h", "g", "f", "e", "d"})},
        {"an item without an id is listed but not cached", "0", "1", ids({"", "k"}), ids({"k"})},
        {"an empty first page empties the type", "0", "1", {}, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Cleared for each step, so the size check below counts this step's answer alone.
        listener.pages.clear();
        answerList(QString::fromUtf8(s.serverType), QString::fromUtf8(s.pageNo), s.itemIds);
        ASSERT_EQ(listener.pages.size(), 1u);
        EXPECT_EQ(listener.pages[0].ids.size(), s.itemIds.size()) << "the answer itself is not cut";
        EXPECT_EQ(cached(1), s.expectedType1);
    }
    // The "z" from step three is still there, although later first pages of type 1 replaced and
    // then emptied that type's rows.
    EXPECT_EQ(cached(2), ids({"z"}));
}

TEST_F(MessageCache, AFailedExchangeOrAnAnswerWithoutPageLeavesTheCache)
{
    // These two rows of server type 2 must outlive the three answers that follow, which the single
    // check at the end covers together.
    answerList("2", "1", ids({"a", "b"}));
    fixture->service.manager.TRVHttpService_OnGetMyMessages(
        {Error(QStringLiteral("net"), -1001, QStringLiteral("down")),
         {{QStringLiteral("type"), QStringLiteral("2")}}});
    testing_support::clock().settle();
    // Starts as a normal first-page reply, then gets a failure status and loses its result. The
    // exchange succeeds here, and it is the reply that brings no page.
    QVariantMap failure = listReply("2", "1", {});
    failure.insert(QStringLiteral("status"), QStringLiteral("0"));
    failure.remove(QStringLiteral("result"));
    // This answer does succeed, but its page text is "x", not "1". Taken as a first page, its
    // empty list would have emptied the type.
    answerList("2", "x", {});
    fixture->service.manager.TRVHttpService_OnGetMyMessages({Error::success(), failure});
    testing_support::clock().settle();
    EXPECT_EQ(cached(3), ids({"a", "b"}));
}

TEST_F(MessageCache, AnIdCachedUnderAnotherTypeMovesAndKeepsItsPlace)
{
    answerList("0", "1", ids({"a", "b", "c"}));
    // Id b is already stored under type 1. This page moves it to type 4, leaving a and c behind;
    // only z needs a new row, so three rows become four, not five.
    answerList("3", "1", ids({"b", "z"}));
    EXPECT_EQ(cached(1), ids({"a", "c"}));
    EXPECT_EQ(cached(4), ids({"b", "z"})) << "b keeps its earlier row";
    EXPECT_EQ(Cache::findBySQL().size(), 4) << "one row per id";
    // The lookup goes by id alone, without a type, to show that the single row for b now holds the
    // new server type.
    const auto moved = Cache::findFirstBySQL(TRVSqlClause(QStringLiteral("where messageID = :id"), {{"id", "b"}}));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->title(), QStringLiteral("title b"));
    EXPECT_EQ(moved->notificationType(), QStringLiteral("3"));
}

TEST_F(MessageCache, APageOneRequestShowsTheCachedPageFirstEvenAfterARestart)
{
    answerList("0", "1", ids({"a", "b", "c"}));
    // The new facade has heard no list, so the page it shows below can only come from the stored
    // rows.
    remake();
    listener.pages.clear();

    askList(1, "1");
    ASSERT_EQ(listener.pages.size(), 1u) << "at once, before the request is answered";
    const HeardPage& page = listener.pages[0];
    EXPECT_EQ(page.name, QStringLiteral("GetShipmentMessageListDidFinished"));
    EXPECT_TRUE(page.isCache);
    EXPECT_EQ(page.status, QStringLiteral("1"));
    EXPECT_EQ(page.pageNumber, QStringLiteral("1"));
    // The size is the number of cached rows, 3, and not the 10 that askList requested.
    EXPECT_EQ(page.pageSize, QStringLiteral("3"));
    EXPECT_EQ(page.totalPage, QStringLiteral("0"));
    EXPECT_EQ(page.ids, ids({"a", "b", "c"}));
    // Until here the refusal was pending. Settling delivers it as a second page, so a listener
    // hears two pages for one request.
    testing_support::clock().settle();
    ASSERT_EQ(listener.pages.size(), 2u) << "then the (refused) server page";
    EXPECT_FALSE(listener.pages[1].isCache);
    EXPECT_EQ(cached(1), ids({"a", "b", "c"})) << "a refusal carries no page";

    listener.pages.clear();
    // Neither this request nor the next is settled before its check, so a page heard there could
    // only be a cached one. The settle at the end clears both refusals.
    askList(1, "2");
    EXPECT_TRUE(listener.pages.empty()) << "only the first page has a cache";
    askList(2, "1");
    EXPECT_TRUE(listener.pages.empty()) << "nothing cached for that type";
    testing_support::clock().settle();
}

TEST_F(MessageCache, CachedFieldsComeBackAsTheyWereStoredQuotesIncluded)
{
    // The id holds a quote and SQL text. Pasted into a statement it would change the meaning, so
    // getting it back whole shows that it was stored as a value.
    const QString quoted = QStringLiteral("x' OR 1=1 --");
    QVariantMap reply = listReply("1", "1", {});
    QVariantMap element = item(quoted, QStringLiteral("Xi'an \"快件\""));
    // Replaces the whole result, so the page holds just the item built above instead of the items
    // listReply would make.
    reply[QStringLiteral("result")] = QVariantMap{{QStringLiteral("pageNo"), QStringLiteral("1")},
                                                  {QStringLiteral("results"), QVariantList{element}}};
    fixture->service.manager.TRVHttpService_OnGetMyMessages({Error::success(), reply});
    testing_support::clock().settle();

    // Asks the list record for its cached page directly, with no facade request involved. Server
    // type 1 is read back as type 2.
    const auto page = TRVMessageListOutputUIData::getCacheDataWithType(2, {});
    ASSERT_TRUE(page);
    ASSERT_EQ(page->results().size(), 1);
    const TRVMessageItemOutputUIData& back = page->results()[0];
    EXPECT_EQ(back.messageID(), quoted);
    EXPECT_EQ(back.title(), QStringLiteral("Xi'an \"快件\""));
    EXPECT_EQ(back.notificationType(), QStringLiteral("1"));
    EXPECT_EQ(back.employeeID(), QStringLiteral("E1"));
    EXPECT_EQ(back.employeeName(), QString(QLatin1String(""))) << "the table keeps texts: none comes back empty";
}

// ---------------------------------------------------------------------------
// Deletions hide their messages until the server's answer comes back.

QVariantMap deleteReply(const QVariant& answeredIds)
{
    // Takes a QVariant and not a list, so that a case can also answer with ids that are a plain
    // text.
    return {{QStringLiteral("status"), QStringLiteral("1")},
            {QStringLiteral("type"), QStringLiteral("0")},
            {QStringLiteral("ids"), answeredIds}};
}

TEST_F(MessageCache, PendingDeletionsAreHiddenFromListsAndTheCachedPage)
{
    answerList("0", "1", ids({"a", "b", "c"}));
    // The refusal brings back no ids, so nothing releases b, and it stays hidden for the steps
    // below.
    hide(ids({"b"}));
    EXPECT_EQ(facade().messageFilterArray(), ids({"b"})) << "a refused delete keeps its ids hidden";

    listener.pages.clear();
    askList(1, "1");
    ASSERT_FALSE(listener.pages.empty());
    EXPECT_EQ(listener.pages[0].ids, ids({"a", "c"}));
    EXPECT_EQ(listener.pages[0].pageSize, QStringLiteral("3")) << "counted before filtering";
    testing_support::clock().settle();

    listener.pages.clear();
    // The filter also applies to server answers: of b and d only d is heard. Being page 2, the
    // answer leaves the cached rows a, b and c alone.
    answerList("0", "2", ids({"b", "d"}));
    EXPECT_EQ(listener.pages.back().ids, ids({"d"}));

    // With b still pending from before, all three cached rows are now hidden. The cached page is
    // then dropped altogether rather than sent empty.
    hide(ids({"a", "c", "-1"}));
    listener.pages.clear();
    askList(1, "1");
    EXPECT_TRUE(listener.pages.empty()) << "every cached row pending: no cached page";
    testing_support::clock().settle();
}

TEST_F(MessageCache, TheDeleteAnswerReleasesItsIdsAndDropsTheirRowsWhateverItsOutcome)
{
    // Each case starts with four rows and the filter a, b, c, "-1". Answering a and b leaves c and
    // "-1" in the filter, and c and the quoted id in the table. The quoted id was never in the
    // filter, so its case removes a row but releases nothing; "-1" is the reverse, released with
    // no row to delete.
    struct Case
    {
        const char* name;
        QVariant answered;
        Error error;
        QStringList filterLeft;
        QStringList cacheLeft;
    } cases[] = {
        {"two cached ids go in one statement", QStringList{"a", "b"}, Error::success(), ids({"c", "-1"}),
         ids({"c", "x' OR 1=1 --"})},
        {"an empty text deletes no row", QVariantList{"a", ""}, Error::success(), ids({"b", "c", "-1"}),
         ids({"b", "c", "x' OR 1=1 --"})},
        {"an id with a quote matches only itself", QStringList{"x' OR 1=1 --"}, Error::success(),
         ids({"a", "b", "c", "-1"}), ids({"a", "b", "c"})},
        {"a failed exchange releases too", QStringList{"c"}, Error(QStringLiteral("net"), -1001, QStringLiteral("x")),
         ids({"a", "b", "-1"}), ids({"a", "b", "x' OR 1=1 --"})},
        {"\"-1\" hides and deletes nothing of its own", QStringList{"-1"}, Error::success(), ids({"a", "b", "c"}),
         ids({"a", "b", "c", "x' OR 1=1 --"})},
        {"an empty list changes nothing", QStringList{}, Error::success(), ids({"a", "b", "c", "-1"}),
         ids({"a", "b", "c", "x' OR 1=1 --"})},
        {"ids that are no list change nothing", QStringLiteral("a"), Error::success(), ids({"a", "b", "c", "-1"}),
         ids({"a", "b", "c", "x' OR 1=1 --"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table and the filter carry over between cases, so both are emptied before the four
        // rows are stored again.
        Cache::deleteAllObject();
        facade().messageFilterArray().clear();
        answerList("0", "1", ids({"a", "b", "c", "x' OR 1=1 --"}));
        // messageFilterArray() gives access to the facade's own list, so a case can set the
        // pending ids without sending any delete.
        facade().messageFilterArray() = ids({"a", "b", "c", "-1"});
        // Forgets the list answer above, so that the names checked below come from the delete
        // answer alone.
        listener.heard.clear();
        answerDelete(deleteReply(c.answered), c.error);
        EXPECT_EQ(listener.names(), QStringList{QStringLiteral("DeleteMessageDidFinished")});
        EXPECT_EQ(facade().messageFilterArray(), c.filterLeft);
        EXPECT_EQ(cached(1), c.cacheLeft);
    }
}

TEST_F(MessageCache, ARefusalWithoutIdsReleasesNothing)
{
    facade().messageFilterArray() = ids({"a"});
    // The reply has no ids key, so there is nothing to release. A failed exchange whose reply does
    // name its ids releases them, as the table of cases above shows.
    answerDelete({{QStringLiteral("region_code"), QStringLiteral("CN")}},
                 Error(QStringLiteral("TRVServiceManager"), -30000, QStringLiteral("some params are incorrect")));
    EXPECT_EQ(facade().messageFilterArray(), ids({"a"}));
}

TEST_F(MessageCache, LogoutEmptiesTheCache)
{
    answerList("0", "1", ids({"a"}));
    answerList("3", "1", ids({"b"}));
    TRVPersistentManager::getInstance().logout();
    // Searching without a clause covers every type, so the rows of both answers must be gone.
    EXPECT_TRUE(Cache::findBySQL().isEmpty());
}

// Takes its facade and server from the base fixture, so requests here are really sent and answered
// rather than refused.
class MessageDeletesOnTheServer : public StandInServerTest
{
};

TEST_F(MessageDeletesOnTheServer, UnansweredIdsGoAgainAndEachAnswerReleasesWhatItSent)
{
    // A stored member is needed, or the deletes would be refused before reaching the server.
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
    RecordingListener listener;
    facade().addObserver(&listener);
    for (const char* id : {"A", "B"}) {
        TRVMessageDeleteInputUIData data;
        data.setMessageIDs({QString::fromUtf8(id)});
        data.setType(4);
        facade().deleteMessageWithData(&data);
    }
    // Checked before waiting: the ids are hidden as soon as the calls return, not when the answers
    // arrive.
    EXPECT_EQ(facade().messageFilterArray(), ids({"A", "B"}));
    ASSERT_TRUE(testing_support::waitUntil([&] { return listener.heard.size() == 2; }));

    QList<QVariant> sent;
    for (const auto& request : server().requestLog().requests()) {
        if (request.method == QLatin1String("message.delete")) {
            sent << request.params.value(QStringLiteral("ids"));
            EXPECT_EQ(request.params.value(QStringLiteral("type")), QStringLiteral("3"));
        }
    }
    // The two requests are in flight together and may reach the server in either order.
    std::sort(sent.begin(), sent.end(),
              [](const QVariant& a, const QVariant& b) { return a.toList().size() < b.toList().size(); });
    // The second delete carries A again because A was still unanswered when it was sent. Sorting
    // by length puts the request with one id first, whichever arrived first.
    EXPECT_EQ(sent, (QList<QVariant>{QVariantList{"A"}, QVariantList{"A", "B"}}));
    EXPECT_TRUE(facade().messageFilterArray().isEmpty());
    // The listener is a local and ends before the fixture's facade does, so it has to be removed
    // here.
    facade().removeObserver(&listener);
}

} // namespace
