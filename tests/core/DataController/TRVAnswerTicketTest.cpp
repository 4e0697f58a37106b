#include "StandInServerFixture.h"

#include "DataController/Address/DataModel/UI/TRVAddressBookInputUIData.h"
#include "DataController/Common/TRVAnswerTickets.h"
#include "DataController/Message/DataModel/UI/TRVMessageInputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVRegistInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillListInputUIData.h"
#include "Persistence/TRVPersistentManager.h"

#include "server/FaultPlan.h"

#include <gtest/gtest.h>

namespace {

// Goes through the whole list instead of stopping at the first match, so that a second broadcast
// under the same ticket fails the test. The tests call it again and again from waitUntil, where an
// empty result means "not heard yet".
std::optional<HeardBroadcast> heardOnce(const RecordingListener& listener, const QString& name, TRVAnswerTicket ticket)
{
    std::optional<HeardBroadcast> found;
    for (const HeardBroadcast& h : listener.heard)
        if (h.name == name && h.ticket == ticket) {
            EXPECT_FALSE(found) << name.toStdString() << " heard twice under one ticket";
            found = h;
        }
    return found;
}

// The delivered flag decides the broadcast's name: the answers to these requests are awaited as
// GetReceiveWaybillListDeliveredDidFinished.
TRVReceiveWaybillListInputUIData deliveredPage(const QString& page)
{
    TRVReceiveWaybillListInputUIData input;
    input.setPageNumber(page);
    input.setPageSize(QStringLiteral("10"));
    input.setIsDelivered(true);
    return input;
}

} // namespace

TEST(AnswerTicketScopes, OperationsNestAndAnswersSeparateThem)
{
    EXPECT_FALSE(TRVAnswerTicket::issuing());
    EXPECT_FALSE(TRVAnswerTicket::answering());

    TRVAnswerTicket first;
    {
        // No answer is being handled here, so the scope makes a new ticket. It stays current until
        // the block ends.
        const TRVAnswerTicket::Issuing outer;
        first = outer.ticket();
        EXPECT_TRUE(first);
        EXPECT_EQ(TRVAnswerTicket::issuing(), first);
        {
            const TRVAnswerTicket::Issuing inner;
            EXPECT_EQ(inner.ticket(), first) << "an operation started by another goes on under its ticket";
        }
        // The end of the inner scope must bring back the outer ticket, not clear it, or the rest
        // of the outer operation would run without one.
        EXPECT_EQ(TRVAnswerTicket::issuing(), first);
    }
    EXPECT_FALSE(TRVAnswerTicket::issuing());

    const TRVAnswerTicket::Issuing second;
    EXPECT_NE(second.ticket(), first) << "each operation a screen starts is new";
}

TEST(AnswerTicketScopes, TheFacadesNextStepGoesOnUnderTheAnswersTicket)
{
    const TRVAnswerTicket answered(4242);
    // Stands for the facade handling the answer to request 4242. An operation begun directly in
    // this scope counts as its next step and takes over the ticket.
    const TRVAnswerTicket::Answering answering(answered);
    EXPECT_EQ(TRVAnswerTicket::answering(), answered);
    EXPECT_EQ(TRVAnswerTicket::issuing(), answered) << "a request sent while handling the answer";
    {
        // Issuing inherits 4242 but hides it from answering(), so a broadcast made while the
        // operation starts is not mistaken for the answer itself.
        const TRVAnswerTicket::Issuing next;
        EXPECT_EQ(next.ticket(), answered);
        EXPECT_FALSE(TRVAnswerTicket::answering()) << "what an operation broadcasts at once answers no request";
    }
    {
        // An empty Answering scope cuts the inheritance while listeners run, and delivering()
        // still looks through it to 4242. The braces matter: with parentheses around
        // TRVAnswerTicket() the line would declare a function and open no scope.
        const TRVAnswerTicket::Answering listening{TRVAnswerTicket()};
        EXPECT_EQ(TRVAnswerTicket::delivering(), answered) << "its listeners still know whose answer they hear";
        // With the empty scope in between, there is no ticket to go on under, so a new one is
        // made. Otherwise a screen's own request would look like part of the answer it has just
        // heard.
        const TRVAnswerTicket::Issuing own;
        EXPECT_NE(own.ticket(), answered) << "a listener's own operation";
        EXPECT_TRUE(own.ticket());
    }
    EXPECT_EQ(TRVAnswerTicket::answering(), answered);
}

TEST(AnswerTicketScopes, NoAnswerIsDeliveredOutsideItsScope)
{
    EXPECT_FALSE(TRVAnswerTicket::delivering());
    {
        const TRVAnswerTicket::Answering answering(TRVAnswerTicket(4343));
        // The inner scope has no ticket, so delivering() falls back to the one around it, 4343.
        // Once both are closed nothing is left to find.
        const TRVAnswerTicket::Answering unasked{TRVAnswerTicket()};
        EXPECT_EQ(TRVAnswerTicket::delivering(), TRVAnswerTicket(4343));
    }
    EXPECT_FALSE(TRVAnswerTicket::delivering());
}

// When the member leaves, a screen that stays stops waiting for what it asked
// while a member was stored, but for the answer being delivered (whose own
// handling made the change); what a guest asked stays awaited.
TEST(AnswerTickets, AMemberLeavingEndsTheWaitsAskedForAMember)
{
    TRVPersistentManager& store = TRVPersistentManager::getInstance();
    // The store outlives a single test and may still have a member from an earlier one. Ticket 31
    // has to be held while nobody is stored to count as a guest's.
    store.logout();
    TRVAnswerTickets tickets;
    tickets.hold(TRVAnswerTicket(31)); // a guest's
    store.setM_userID(QStringLiteral("100000001"));
    tickets.hold(TRVAnswerTicket(32));
    tickets.hold(TRVAnswerTicket(33));
    store.logout();

    // The argument is the ticket to spare, and the result tells whether a wait was ended. Of 31,
    // 32 and 33 only 32 goes: 31 was held for a guest and 33 is spared.
    EXPECT_TRUE(tickets.forgetMemberWaits(TRVAnswerTicket(33)));
    EXPECT_TRUE(tickets.holds(TRVAnswerTicket(31)));
    EXPECT_FALSE(tickets.holds(TRVAnswerTicket(32)));
    EXPECT_TRUE(tickets.holds(TRVAnswerTicket(33))) << "the answer being delivered";
    EXPECT_FALSE(tickets.forgetMemberWaits(TRVAnswerTicket(33))) << "nothing more ended";
    // An empty ticket spares nothing, so 33, which was also held while the member was stored, ends
    // now. The guest's 31 outlasts all three calls.
    EXPECT_TRUE(tickets.forgetMemberWaits(TRVAnswerTicket()));
    EXPECT_TRUE(tickets.holds(TRVAnswerTicket(31)));
    EXPECT_FALSE(tickets.holds(TRVAnswerTicket(33)));
}

TEST(AnswerTickets, AScreenTakesOnlyTheAnswersItWaitsFor)
{
    TRVAnswerTickets tickets;
    TRVOutputUIData mine, other, pushed;
    // hold() returns the ticket it was given, so that a facade call can be wrapped in it and the
    // ticket still used.
    mine.setTicket(tickets.hold(TRVAnswerTicket(7)));
    other.setTicket(TRVAnswerTicket(8));
    // An empty ticket is not added to the waits. Otherwise take(&pushed) below would succeed, and
    // isWaiting() would still be true after 7 is taken.
    EXPECT_EQ(tickets.hold(TRVAnswerTicket()), TRVAnswerTicket()) << "none is handed back";
    EXPECT_TRUE(tickets.isWaiting());

    EXPECT_FALSE(tickets.take(&other));
    EXPECT_FALSE(tickets.take(&pushed)) << "an answer no screen asked for";
    EXPECT_FALSE(tickets.take(nullptr));
    // holds() only asks and leaves the wait in place; take() ends it, so the second take of the
    // same answer fails.
    EXPECT_TRUE(tickets.holds(&mine));
    EXPECT_TRUE(tickets.take(&mine));
    EXPECT_FALSE(tickets.take(&mine)) << "an answer is taken once";
    EXPECT_FALSE(tickets.isWaiting());

    // With two waits open, forget() must drop just the one named, while clear() drops whatever is
    // left.
    tickets.hold(TRVAnswerTicket(9));
    tickets.hold(TRVAnswerTicket(10));
    tickets.forget(TRVAnswerTicket(9));
    EXPECT_FALSE(tickets.holds(TRVAnswerTicket(9)));
    EXPECT_TRUE(tickets.holds(TRVAnswerTicket(10)));
    tickets.clear();
    EXPECT_FALSE(tickets.isWaiting());
}

// The tickets of a member's operations leave with the member: once another
// member (or nobody) is stored, none of them takes its answer, also for a
// member who logs in again; those of any member's operations stay.
TEST(AnswerTickets, TheMembersTicketsLeaveWithTheMember)
{
    struct Case
    {
        const char* name;
        QStringList membersMeanwhile; // stored in turn after the ticket was held ("" logs out)
        bool taken;
    };
    // What counts is a change in between, not the member stored at the end. Storing 100000001 over
    // itself keeps the ticket, but the last case also ends with 100000001 and loses it, because of
    // the logout on the way. Comparing the ids before and after would not tell these two apart.
    const Case cases[] = {
        {"the member still stored", {}, true},
        {"stored again as it was", {QStringLiteral("100000001")}, true},
        {"logged out", {QString()}, false},
        {"another member logged in", {QStringLiteral("100000002")}, false},
        {"logged out and in again", {QString(), QStringLiteral("100000001")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRVPersistentManager& store = TRVPersistentManager::getInstance();
        store.setM_userID(QStringLiteral("100000001"));
        // Both holders get ticket 21 and live through the same changes, so a difference between
        // them can only come from the way of holding.
        TRVAnswerTickets members(TRVAnswerTickets::Holding::ForTheMember);
        TRVAnswerTickets anyones;
        TRVOutputUIData answer;
        answer.setTicket(members.hold(TRVAnswerTicket(21)));
        anyones.hold(TRVAnswerTicket(21));
        for (const QString& member : c.membersMeanwhile) {
            if (member.isEmpty())
                store.logout();
            else
                store.setM_userID(member);
        }
        // A ticket lost with its member no longer counts as waiting either, so a screen does not
        // go on waiting for an answer it would not take.
        EXPECT_EQ(members.isWaiting(), c.taken);
        EXPECT_EQ(members.holds(&answer), c.taken);
        EXPECT_EQ(members.take(&answer), c.taken);
        EXPECT_TRUE(anyones.take(&answer));
        // What the holder takes from now on is the member's stored now.
        answer.setTicket(members.hold(TRVAnswerTicket(22)));
        // Also true in the "logged out" case, where 22 is held with nobody stored: an earlier
        // change of member does not spoil tickets held after it.
        EXPECT_TRUE(members.take(&answer));
    }
}

// Starts each test with member 100000001 stored and the listener registered, so that requests are
// made for a member and their broadcasts land in listener.heard.
class AnswerTicketsOverTheWire : public StandInServerTest
{
protected:
    void SetUp() override
    {
        StandInServerTest::SetUp();
        TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));
        facade().addObserver(&listener);
    }
    RecordingListener listener;
};

TEST_F(AnswerTicketsOverTheWire, EachAnswerCarriesTheTicketOfTheOperationThatAskedForIt)
{
    const auto pageOne = deliveredPage(QStringLiteral("1"));
    const auto pageTwo = deliveredPage(QStringLiteral("2"));
    // Both requests are sent before either answer is awaited. Their answers are broadcast under
    // the same name, so only the tickets tell them apart.
    const TRVAnswerTicket first = facade().getReceiveWaybillListWithData(&pageOne);
    const TRVAnswerTicket second = facade().getReceiveWaybillListWithData(&pageTwo);
    TRVGetCaptchaWithoutPwdInputUIData noPhone;
    const TRVAnswerTicket refused = facade().getLoginCaptchaWithoutPwdWithData(&noPhone);
    // An empty ticket would match broadcasts that carry none and let the checks below pass for the
    // wrong reason.
    ASSERT_TRUE(first && second && refused);
    EXPECT_NE(first, second);

    const QString delivered = QStringLiteral("GetReceiveWaybillListDeliveredDidFinished");
    // Searches by ticket alone, whatever the broadcast's name. The pointer leads into
    // listener.heard, so it is looked up afresh for each use instead of being kept while more
    // broadcasts come in.
    const auto refusal = [&]() -> const HeardBroadcast* {
        for (const HeardBroadcast& h : listener.heard)
            if (h.ticket == refused)
                return &h;
        return nullptr;
    };
    // Waits for all three together, since nothing here depends on the order in which they arrive.
    ASSERT_TRUE(testing_support::waitUntil(
        [&] { return heardOnce(listener, delivered, first) && heardOnce(listener, delivered, second) && refusal(); }));
    EXPECT_NE(refusal()->status, QStringLiteral("1")) << "a request refused before sending is answered under its ticket";
}

// The message family hands its list answers on by a way of its own: they carry
// their request's ticket too, for both lists.
TEST_F(AnswerTicketsOverTheWire, MessageListsCarryTheirRequestsTicket)
{
    // The message type chooses the broadcast: 1 is answered as the shipment list, 4 as the other
    // list.
    const struct
    {
        int type;
        const char* broadcast;
    } cases[] = {{1, "GetShipmentMessageListDidFinished"}, {4, "GetOtherMessageListDidFinished"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.broadcast);
        TRVMessageListInputUIData input;
        input.setPageNumber(QStringLiteral("1"));
        input.setPageSize(QStringLiteral("10"));
        input.setMessageType(c.type);
        const TRVAnswerTicket asked = facade().getMessageListWithData(&input);
        ASSERT_TRUE(asked);
        ASSERT_TRUE(testing_support::waitUntil(
            [&] { return heardOnce(listener, QString::fromLatin1(c.broadcast), asked).has_value(); }));
    }
}

TEST_F(AnswerTicketsOverTheWire, AnOperationStartedFromAListenerIsNotTheAnswersOwn)
{
    const auto page = deliveredPage(QStringLiteral("2"));
    TRVAnswerTicket started;
    // Runs while the first answer is being broadcast. The check on started limits it to one
    // request; without it, the answer to that request would start another, and so on.
    listener.onHeard = [&](const QString& name, const TRVOutputUIData* data) {
        if (name == u"GetReceiveWaybillListDeliveredDidFinished" && data && data->ticket() && !started)
            started = facade().getReceiveWaybillListWithData(&page);
    };
    const TRVAnswerTicket first = facade().getReceiveWaybillListWithData(&page);
    // Both requests ask for the same page and are answered under the same name, so it takes the
    // ticket to know that the listener's own request was answered.
    ASSERT_TRUE(testing_support::waitUntil([&] { return started && heardOnce(listener, QStringLiteral("GetReceiveWaybillListDeliveredDidFinished"), started); }));
    EXPECT_NE(started, first);
}

// Making an entry the default is asked like every other operation: its answer
// comes back under the ticket it gave.
TEST_F(AnswerTicketsOverTheWire, SettingTheDefaultAddressCarriesItsTicket)
{
    TRVAddressBookItemInputUIData entry;
    entry.setType(0);
    entry.setAddressBookID(QStringLiteral("1"));
    const TRVAnswerTicket asked = facade().setDefaultAddressBookWithData(&entry);
    ASSERT_TRUE(asked);
    ASSERT_TRUE(testing_support::waitUntil(
        [&] { return heardOnce(listener, QStringLiteral("SetDefaultAddressBookDidFinished"), asked).has_value(); }));
}

// An answer to an operation asked for a member who has left since ends the
// wait of the screen that asked, but is not taken: the next member is shown
// nothing of it, not even "网络异常". A login asked while a member was stored
// answers for the member it stores, and is taken.
TEST_F(AnswerTicketsOverTheWire, AnAnswerAskedForAMemberWhoLeftEndsTheWaitUntaken)
{
    struct Case
    {
        const char* name;
        QStringList membersMeanwhile; // stored in turn ("" logs out)
        bool taken;
    };
    const Case cases[] = {
        {"the member stays", {}, true},
        {"logged out", {QString()}, false},
        {"another member logged in", {QString(), QStringLiteral("100000002")}, false},
    };
    TRVPersistentManager& store = TRVPersistentManager::getInstance();
    const QString delivered = QStringLiteral("GetReceiveWaybillListDeliveredDidFinished");
    const auto page = deliveredPage(QStringLiteral("1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.setM_userID(QStringLiteral("100000001"));
        // The server keeps the reply back until releaseHeld(), so the member is certain to change
        // between request and answer.
        server().faults().set(QStringLiteral("waybill.recwaybill"), devserver::Fault{devserver::Fault::Kind::Hold});
        // Held in the default way, not ForTheMember, so the wait itself outlasts the change of
        // member. It is take() that refuses the answer and ends the wait.
        TRVAnswerTickets tickets;
        // Three states are needed: empty means no answer yet, false that one came and was refused,
        // true that it was taken.
        std::optional<bool> taken;
        listener.onHeard = [&](const QString& name, const TRVOutputUIData* data) {
            if (name == delivered && tickets.holds(data ? data->ticket() : TRVAnswerTicket()))
                taken = tickets.take(data);
        };
        tickets.hold(facade().getReceiveWaybillListWithData(&page));
        // The request must have reached the server before the member changes, or the case would
        // not test an answer that is already on its way.
        ASSERT_TRUE(testing_support::waitUntil([&] { return server().heldReplies() == 1; }));
        for (const QString& member : c.membersMeanwhile) {
            if (member.isEmpty())
                store.logout();
            else
                store.setM_userID(member);
        }
        // The fault is cleared before the reply is let go, so that later requests, such as the
        // login after the loop, are not held as well.
        server().faults().clearAll();
        server().releaseHeld();
        ASSERT_TRUE(testing_support::waitUntil([&] { return taken.has_value(); }));
        EXPECT_EQ(*taken, c.taken);
        EXPECT_FALSE(tickets.isWaiting()) << "the wait ended either way";
        // The handler refers to tickets and taken, which end with this pass, so it must not be
        // called after it.
        listener.onHeard = nullptr;
    }

    store.setM_userID(QStringLiteral("100000001"));
    TRVAnswerTickets tickets;
    std::optional<bool> taken;
    listener.onHeard = [&](const QString& name, const TRVOutputUIData* data) {
        if (name == u"LoginDidFinished")
            taken = tickets.take(data);
    };
    TRVLoginInputUIData login;
    login.setUsername(QStringLiteral("15800158000"));
    login.setPassword(QStringLiteral("trelvo5"));
    // The ticket is held only after the call has returned, which relies on the answer being
    // broadcast later, during waitUntil.
    tickets.hold(facade().loginWithData(&login));
    ASSERT_TRUE(testing_support::waitUntil([&] { return taken.has_value(); }));
    EXPECT_TRUE(*taken) << "the login's own answer";
    // Confirms that the stored member really went from 100000001 to 100000002, so the answer was
    // taken in spite of a change that makes a list answer untakeable.
    EXPECT_EQ(store.m_userID(), QStringLiteral("100000002"));
    listener.onHeard = nullptr;
}
