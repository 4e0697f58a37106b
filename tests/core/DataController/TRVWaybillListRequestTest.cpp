/*
 * Asks the facade for received and sent waybill lists and checks what two listeners hear, what the
 * server was asked and what the local table holds afterwards. A delivered first page with rows to
 * show is heard from the table before the call returns; the server's answer follows when the event
 * loop runs, and its rows then replace the cached ones. The login stored in the persistent manager
 * decides whether a late answer may still be shown and cached. Tests seed rows first, then ask,
 * then wait, because the checks on the cached page hold only before the answer arrives.
 */
#include "TestSupport.h"
#include "StandInServerFixture.h"
#include "WaybillTestSupport.h"

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"
#include "DataController/Waybill/DataModel/UI/TRVReceiveWaybillListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillListInputUIData.h"
#include "Persistence/TRVPersistentManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testing_support::kSampleMember;

// Stores one row through the table's own update(). A signed row gets status "4" and the others
// "2", so the two fields agree as they do in the server's delivered rows. The ASSERT ends only
// this helper when it fails: the calling test records the failure and goes on.
void cacheRow(const QString& number, const QString& isSigned, const QString& isSendOut)
{
    TRVWaybillPersistentData row;
    row.setWaybillID(number);
    row.setWaybillStatus(isSigned == u"1" ? QStringLiteral("4") : QStringLiteral("2"));
    row.setIsSigned(isSigned);
    row.setIsSendOut(isSendOut);
    row.setCountryCode(TRVWaybillPersistentData::currentCountryCode());
    row.setStoreName(QStringLiteral("徐汇店"));
    row.setRemainingTime(QStringLiteral("60"));
    ASSERT_TRUE(row.update());
}

// A template, since the received and sent lists are different types with the same results() and
// waybillID(). An item without a number is written as "-", so it keeps its place and a comparison
// still notices it.
template <class List> QStringList numbersOf(const List& list)
{
    QStringList numbers;
    for (const auto& item : list.results())
        numbers << item.waybillID().value_or(QStringLiteral("-"));
    return numbers;
}

class WaybillLists : public StandInServerTest
{
protected:
    // The base set-up comes first, since the facade is used right after it. The member is stored
    // here because a list request carries it as memNo.
    void SetUp() override
    {
        StandInServerTest::SetUp();
        TRVPersistentManager::getInstance().setM_userID(kSampleMember);
        facade().addObserver(&received);
        facade().addObserver(&sent);
    }
    // The page number stays text, which lets tests pass "01" or "first" as a screen might. Callers
    // keep the returned value in a local, as the facade takes its address.
    template <class Input> static Input request(const QString& pageNumber, const QString& pageSize, bool delivered)
    {
        Input input;
        input.setPageNumber(pageNumber);
        input.setPageSize(pageSize);
        input.setIsDelivered(delivered);
        return input;
    }
    // Counts both listeners together, cached pages included: a count of 2 after one delivered
    // first page means the cached page and the server's answer.
    bool waitForHeard(size_t count)
    {
        return testing_support::waitUntil([&] { return received.records.size() + sent.records.size() >= count; });
    }

    // googletest builds a new fixture for each test, so both listeners start empty there; tests
    // that loop over cases have to clear the records themselves.
    CapturingListener<TRVReceiveWaybillListOutputUIData> received;
    CapturingListener<TRVSendWaybillListOutputUIData> sent;
};

} // namespace

TEST_F(WaybillLists, TheDeliveredFirstPageIsShownFromTheCacheWithinTheCallThenFromTheServer)
{
    // Five delivered rows fill a page of 5. C3 is then named as pending and U1 is undelivered, so
    // the cached page shows C1, C2, C4 and C5 while its page size still says 5, the count before
    // the filter.
    for (const char* number : {"C1", "C2", "C3", "C4", "C5"})
        cacheRow(number, "1", "0");
    cacheRow("U1", "0", "0");
    facade().setIncomingWaybillFilterArray({"C3"});

    const auto input = request<TRVReceiveWaybillListInputUIData>("1", "5", true);
    facade().getReceiveWaybillListWithData(&input);
    // Nothing has run the event loop yet, so a record here can only have come from within the
    // call. It is an ASSERT because front() on an empty container is undefined.
    ASSERT_EQ(received.records.size(), 1u) << "the cached page comes before the call returns";
    // What is read through this reference is read before the wait below, which lets another record
    // be added to the same container.
    const TRVReceiveWaybillListOutputUIData& cached = received.records.front().record;
    EXPECT_EQ(received.records.front().name, QStringLiteral("GetReceiveWaybillListDeliveredDidFinished"));
    EXPECT_TRUE(cached.isCache());
    EXPECT_EQ(cached.status(), QStringLiteral("1"));
    // The received side numbers its cached page 0, while the sent side numbers its own 1, as the
    // next test checks.
    EXPECT_EQ(cached.pageNumber(), QStringLiteral("0"));
    EXPECT_EQ(cached.pageSize(), QStringLiteral("5")) << "the rows found, the pending one included";
    EXPECT_EQ(cached.totalPage(), QStringLiteral("0"));
    EXPECT_EQ(cached.totalRecord(), std::nullopt);
    EXPECT_EQ(cached.message(), std::nullopt);
    EXPECT_EQ(numbersOf(cached), (QStringList{"C1", "C2", "C4", "C5"}));
    // The row was stored with isSigned "1", yet the item made from it does not carry the mark.
    // Store name and remaining time do come through, and the image count stays absent.
    EXPECT_FALSE(cached.results().first().isSigned());
    EXPECT_EQ(cached.results().first().storeName(), QStringLiteral("徐汇店"));
    EXPECT_EQ(cached.results().first().remainingTime(), QStringLiteral("60"));
    EXPECT_EQ(cached.results().first().imageCount(), std::nullopt);

    // Two records: the cached page already heard and the server's answer.
    ASSERT_TRUE(waitForHeard(2));
    const auto asked = server().requestLog().last(QStringLiteral("waybill.recwaybill"));
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->params.value("memNo"), kSampleMember);
    EXPECT_EQ(asked->params.value("pageNo"), QStringLiteral("1"));
    EXPECT_EQ(asked->params.value("pageSize"), QStringLiteral("5"));
    EXPECT_EQ(asked->params.value("isSign"), QStringLiteral("1"));
    const TRVReceiveWaybillListOutputUIData& answer = received.records.back().record;
    EXPECT_EQ(received.records.back().name, QStringLiteral("GetReceiveWaybillListDeliveredDidFinished"));
    EXPECT_FALSE(answer.isCache());
    EXPECT_EQ(answer.status(), QStringLiteral("1"));
    EXPECT_EQ(answer.pageNumber(), QStringLiteral("1"));
    ASSERT_FALSE(answer.results().isEmpty());
    for (const auto& item : answer.results())
        EXPECT_EQ(item.waybillStatus(), QStringLiteral("4"));
    QStringList rows;
    // The first argument picks delivered (1) or undelivered (0) rows. C1 to C5 must be gone here,
    // and the undelivered lookup below must still find U1, so a delivered answer replaces rows of
    // its own kind alone.
    for (const TRVWaybillPersistentData& row : TRVWaybillPersistentData::findCacheWaybillWithType(1, 0))
        rows << row.waybillID();
    EXPECT_EQ(rows, numbersOf(answer).mid(0, 5)) << "the server's first page replaced the cached one";
    EXPECT_EQ(TRVWaybillPersistentData::findCacheWaybillWithType(0, 0).size(), 1) << "the undelivered row stays";
}

TEST_F(WaybillLists, OnlyPageOneOfADeliveredListWithRowsToShowComesFromTheCache)
{
    struct Case
    {
        const char* name;
        bool sentSide;
        QString pageNumber;
        bool delivered;
        // Given to the incoming and the outgoing filter alike, so one list serves either side. An
        // empty list also removes the filter left by the case before.
        QStringList pending;
        QStringList cached; // the numbers of the cached page, empty when none is shown
        QString pageSent;
    };
    // With S1 and S2 sent, R1 and R2 received, and the "1" rows delivered, the first case can show
    // S1 alone. Naming S1 as pending leaves no row, and then no empty page is announced. The page
    // text "01" gets no cached page either, although the server is asked for page "1".
    const Case cases[] = {
        {"sent, delivered", true, "1", true, {}, {"S1"}, "1"},
        {"sent, undelivered", true, "1", false, {}, {}, "1"},
        {"sent, every row pending", true, "1", true, {"S1"}, {}, "1"},
        {"received, page 01", false, "01", true, {}, {}, "1"},
        {"received, page 2", false, "2", true, {}, {}, "2"},
        {"received, undelivered", false, "1", false, {}, {}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each server answer rewrites the cache: every case starts from the same rows.
        TRVWaybillPersistentData::deleteAllObject();
        cacheRow("S1", "1", "1");
        cacheRow("S2", "0", "1");
        cacheRow("R1", "1", "0");
        cacheRow("R2", "0", "0");
        facade().setIncomingWaybillFilterArray(c.pending);
        facade().setOutgoingWaybillFilterArray(c.pending);
        // Records and log are emptied so that the counts and last() below speak of this case
        // alone.
        received.records.clear();
        sent.records.clear();
        server().requestLog().clear();
        if (c.sentSide) {
            const auto input = request<TRVSendWaybillListInputUIData>(c.pageNumber, "10", c.delivered);
            facade().getSendWaybillListWithData(&input);
        } else {
            const auto input = request<TRVReceiveWaybillListInputUIData>(c.pageNumber, "10", c.delivered);
            facade().getReceiveWaybillListWithData(&input);
        }
        // Taken before the event loop runs, so it counts what was heard during the call itself: 1
        // when a cached page is expected, otherwise 0.
        const size_t within = received.records.size() + sent.records.size();
        EXPECT_EQ(within, c.cached.isEmpty() ? 0u : 1u);
        // The one case with a cached page is on the sent side, hence sent.records. A received case
        // with cached rows would need its own branch here.
        if (!c.cached.isEmpty()) {
            ASSERT_EQ(sent.records.size(), 1u);
            EXPECT_EQ(numbersOf(sent.records.front().record), c.cached);
            EXPECT_EQ(sent.records.front().record.pageNumber(), QStringLiteral("1")) << "the sent side's cached page";
        }
        // Waits for one record beyond those heard in the call. Going on without it would let this
        // case's answer rewrite the table under the next one.
        ASSERT_TRUE(testing_support::waitUntil([&] { return received.records.size() + sent.records.size() > within; }));
        const auto asked = server().requestLog().last();
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->method, c.sentSide ? QStringLiteral("waybill.sendwaybill") : QStringLiteral("waybill.recwaybill"));
        EXPECT_EQ(asked->params.value("pageNo"), c.pageSent);
        EXPECT_EQ(asked->params.value("isSign"), c.delivered ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

TEST_F(WaybillLists, APageTheServiceManagerRefusesIsStillAnsweredForItsKind)
{
    // "first" is no page number, so the request is refused before it is sent and the log stays
    // empty. The listener still hears the undelivered list's own name, with the network error text
    // and no status, and a waiting screen can stop waiting.
    const auto input = request<TRVSendWaybillListInputUIData>("first", "5", false);
    facade().getSendWaybillListWithData(&input);
    ASSERT_TRUE(waitForHeard(1));
    ASSERT_EQ(sent.records.size(), 1u);
    EXPECT_EQ(sent.records.front().name, QStringLiteral("GetSendWaybillListUnDeliveredDidFinished"));
    EXPECT_EQ(sent.records.front().record.status(), std::nullopt);
    EXPECT_EQ(sent.records.front().record.message(), QStringLiteral("网络异常"));
    EXPECT_FALSE(server().requestLog().last(QStringLiteral("waybill.sendwaybill")));

    const size_t before = sent.heard.size() + received.heard.size();
    facade().getSendWaybillListWithData(nullptr);
    facade().getReceiveWaybillListWithData(nullptr);
    // Silence has no condition to wait for, so the clock and the event loop are run and the count
    // is compared with the one before. A null input is dropped without a notification, unlike the
    // refused page above.
    testing_support::clock().settle();
    testing_support::processEvents();
    EXPECT_EQ(sent.heard.size() + received.heard.size(), before);
}

// A first page asked for one member and answered after that member logged
// out (and another logged in) is nobody's: it goes into no cache and is heard
// as a failure without rows, so that no screen shows it to the next member;
// and a late answer that says the login expired is the last member's login,
// not the one stored now, which stays.
TEST_F(WaybillLists, AFirstPageAnsweredAfterItsMemberLeftIsNotCached)
{
    struct Case
    {
        const char* name;
        const char* fault; // "hold": released once the member changed; "expired": the login expired
        bool logOut;
        QString nextMember; // logs in after the logout
        // True when the member stored at answer time is the one who asked. Together with the fault
        // it settles the expected success, rows, expiry notice and cache.
        bool isMembersAnswer;
    };
    const Case cases[] = {
        {"the member still logged in", "hold", false, {}, true},
        {"logged out meanwhile", "hold", true, {}, false},
        {"another member logged in meanwhile", "hold", true, QStringLiteral("100000002"), false},
        {"the member's login expired", "expired", false, {}, true},
        {"the last member's login expired, another member logged in meanwhile", "expired", true,
         QStringLiteral("100000002"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool expired = QLatin1String(c.fault) == QLatin1String("expired");
        // Puts the asking member back, as the case before may have logged out or stored another
        // one.
        TRVPersistentManager::getInstance().setM_userID(kSampleMember);
        received.records.clear();
        ASSERT_TRUE(server().faults().apply(QStringLiteral("waybill.recwaybill=") + QLatin1String(c.fault)));
        const auto input = request<TRVReceiveWaybillListInputUIData>("1", "5", true);
        facade().getReceiveWaybillListWithData(&input);
        // The answer is heard on this thread only: changes made before it runs
        // the event loop come before the answer.
        if (!expired) {
            // A held request must have reached the server before the member changes, otherwise the
            // change would precede the asking. The expired cases skip this wait, because running
            // the event loop could deliver their answer too early.
            ASSERT_TRUE(testing_support::waitUntil(
                [&] { return server().requestLog().last(QStringLiteral("waybill.recwaybill")).has_value(); }));
        }
        if (c.logOut)
            TRVPersistentManager::getInstance().logout();
        if (!c.nextMember.isEmpty())
            TRVPersistentManager::getInstance().setM_userID(c.nextMember);
        server().releaseHeld();
        // The first case leaves rows in the table, so the next call may be answered from the cache
        // first. Such a record must not end the wait.
        ASSERT_TRUE(testing_support::waitUntil([&] {
            return !received.records.empty() && !received.records.back().record.isCache();
        }));
        server().faults().clearAll();
        const TRVReceiveWaybillListOutputUIData& heard = received.records.back().record;
        EXPECT_EQ(heard.isSuccess(), c.isMembersAnswer && !expired);
        if (!c.isMembersAnswer) {
            EXPECT_TRUE(heard.results().isEmpty()) << "no row of the member who left";
            // "001" is the code of an expired login. Passing it on would make the next member's
            // screen react to the last member's login.
            EXPECT_NE(heard.errorCode(), QStringLiteral("001"));
        }
        // The expiry notice is a notification besides the list's answer, so the whole record list
        // is searched and not just its end.
        const bool expiryHeard = std::any_of(received.records.cbegin(), received.records.cend(), [](const auto& h) {
            return h.name == QStringLiteral("AuthorizeFaildDidFinished");
        });
        EXPECT_EQ(expiryHeard, expired && c.isMembersAnswer);
        // Expects no member after a logout without a successor, the asking member when nobody
        // logged out, and otherwise the next one. An expired login alone does not remove the
        // stored member.
        EXPECT_EQ(TRVPersistentManager::getInstance().m_userID().value_or(QString()),
                  c.nextMember.isEmpty() && c.logOut ? QString() : c.nextMember.isEmpty() ? kSampleMember : c.nextMember)
            << "the member stored stays stored";
        // Rows remain only after a successful answer to the member still logged in. The table is
        // not emptied between cases, so the second case also needs its logout to drop the rows the
        // first one cached.
        EXPECT_EQ(TRVWaybillPersistentData::findCacheWaybillWithType(1, 0).isEmpty(), !(c.isMembersAnswer && !expired));
        // A request left in the log would end the next case's wait for its own request at once.
        server().requestLog().clear();
    }
}
