// Two screens of one list open at once: each takes the answer to its own
// request, and another's failure ends no wait of its own.
#include "MemberServerTestSupport.h"

#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardViewController.h"
#include "UI/Mainland/MyLanx/Coupons/TRVMyLanxDiscountViewController.h"
#include "UI/Mainland/MyLanx/Points/TRVMyLanxScoreViewController.h"
#include "UI/Mainland/MyLanx/TRVMyServicePointViewController.h"
#include "UI/Mainland/Notification/TRVNotificationViewController.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Mainland/Send/TRVSendViewController.h"

#include "controls/SegmentedControl.h"
#include <functional>

namespace {

// One case of the table: the screen is handled as a TRVBaseViewController throughout, so one test
// body can open and count lists whose classes have differently named accessors.
struct ListCase
{
    const char* name;
    const char* method; // the server method of the list's page
    std::function<TRVBaseViewController*()> make;
    // Counts the entries the screen holds as data, not the cells on show, so a list covered by
    // another screen can still be counted.
    std::function<int(TRVBaseViewController*)> rows;
};

// Gives a factory rather than a screen: the test calls it twice for one case and needs two
// separate objects of the same class.
template <class Screen> std::function<TRVBaseViewController*()> maker()
{
    return [] { return new Screen; };
}

// Wraps a typed accessor so that it takes the base class. Screen has to be the class the case's
// maker builds, since the cast gives null for another class and `rows` reads through the result.
template <class Screen, class Rows> std::function<int(TRVBaseViewController*)> counter(Rows rows)
{
    return [rows](TRVBaseViewController* screen) { return int(rows(qobject_cast<Screen*>(screen)).size()); };
}

// Where a screen keeps several lists, one is counted: the not-signed segment of the sent list and
// list 0 of the messages.
const ListCase kLists[] = {
    {"received", "waybill.recwaybill", maker<TRVReciveViewController>(),
     counter<TRVReciveViewController>([](TRVReciveViewController* s) { return s->rows(); })},
    {"sent", "waybill.sendwaybillCN", maker<TRVSendViewController>(),
     counter<TRVSendViewController>([](TRVSendViewController* s) { return s->rows(TRVSendViewController::NotSigned); })},
    {"followed service points", "store.attentionList", maker<TRVMyServicePointViewController>(),
     counter<TRVMyServicePointViewController>([](TRVMyServicePointViewController* s) { return s->myLanxShopList(); })},
    {"cards", "qubix.monthlyCardList", maker<TRVMyCardViewController>(),
     counter<TRVMyCardViewController>([](TRVMyCardViewController* s) { return s->cardList(); })},
    {"address book", "qubix.addressPage", maker<TRVAddressBookViewController>(),
     counter<TRVAddressBookViewController>([](TRVAddressBookViewController* s) { return s->addressBookList(); })},
    {"points history", "user.getPointDetail", maker<TRVMyLanxScoreViewController>(),
     counter<TRVMyLanxScoreViewController>([](TRVMyLanxScoreViewController* s) { return s->history(); })},
    {"messages", "message.query", maker<TRVNotificationViewController>(),
     counter<TRVNotificationViewController>([](TRVNotificationViewController* s) { return s->messages(0); })},
};

class ListAnswerTicketsTest : public MemberServerTest, public testing::WithParamInterface<ListCase>
{
};

TEST_P(ListAnswerTicketsTest, AnotherScreensFailureLeavesTheFirstWaitingForItsOwnPage)
{
    const ListCase& c = GetParam();
    const QString method = QString::fromLatin1(c.method);
    TRVHttpQueue& queue = facade.service.httpQueue();
    // The first screen's page is on its way while the second screen asks and fails.
    ASSERT_TRUE(server->faults().apply(method + QStringLiteral("=hold")));
    TRVBaseViewController* first = show(c.make());
    // At least one, not exactly one, because a screen may send its method more than once on
    // opening; the settling rounds below let such further requests go out before they are counted.
    ASSERT_TRUE(until([&] { return server->heldReplies() >= 1; }));
    for (int round = 0; round < 5; ++round)
        ui::user::settle();
    // The baseline for the waits below. It is taken once the first screen has gone quiet, so a
    // request beyond this number must come from the second screen.
    const int firstAsked = int(requestsOf(method).size());
    ASSERT_TRUE(until([&] { return server->heldReplies() == firstAsked; }));
    // Replies already held stay held until releaseHeld(); this fault meets the requests sent from
    // here on, which are the second screen's.
    ASSERT_TRUE(server->faults().apply(method + QStringLiteral("=close")));
    TRVBaseViewController* second = c.make();
    navigation->pushViewController(second, false);
    advance(ui::Window::TransitionMs);
    // Both halves are needed. With one request held, the queue is at 1 before the second screen
    // has asked, so the count of requests must first pass 1; and a second request seen by the
    // server has failed in the client only when the active count is back to 1.
    ASSERT_TRUE(until([&] {
        return requestsOf(method).size() > firstAsked && queue.activeOperationCount() <= firstAsked;
    }));
    // Lets the failure reach whichever screens listen for it while the first page is still held;
    // released sooner, the page could arrive before a wrongly ended wait had any effect.
    for (int round = 0; round < 3; ++round)
        ui::user::settle();
    server->faults().clearAll();
    server->releaseHeld();
    ASSERT_TRUE(idle());

    // The two checks cover both directions: the failure did not make the first screen drop its
    // page, and the page did not fill the second.
    EXPECT_GT(c.rows(first), 0) << "the first screen's own page";
    EXPECT_EQ(c.rows(second), 0) << "the second screen's request failed; the first's page is not its own";
}

INSTANTIATE_TEST_SUITE_P(MainlandLists, ListAnswerTicketsTest, testing::ValuesIn(kLists),
                         CaseName());

// The coupons of the segment left behind answer late: the list under the new
// segment keeps that segment's coupons.
TEST_F(MemberServerTest, ALateCouponListOfThePreviousSegmentIsNotShown)
{
    const QString method = QStringLiteral("coupon.couponList");
    ASSERT_TRUE(server->faults().apply(method + QStringLiteral("=hold")));
    auto* coupons = show(new TRVMyLanxDiscountViewController);
    // The first segment's request must be held before the segment changes, or there would be no
    // late answer to test.
    ASSERT_TRUE(until([&] { return server->heldReplies() == 1; }));
    // Lifts the hold for the next request only in effect: the reply held already stays so, as the
    // wait for two requests and one held reply confirms.
    server->faults().clearAll();
    // The loading view keeps taps off the segments while a list is awaited;
    // the segment changes as the control reports it.
    coupons->discountTypeControl()->setSelectedIndex(2);
    coupons->discountTypeControlValueChanged(2);
    ASSERT_TRUE(until([&] { return requestsOf(method).size() == 2 && server->heldReplies() == 1; }));
    ASSERT_TRUE(until([&] { return !coupons->couponsListArray().isEmpty(); }));
    // Remembered before the late answer is let go, as the value the list must still show
    // afterwards.
    const QString expired = coupons->couponsListArray().first().couponID().value_or(QString());
    // If both segments began with the same coupon, the comparison at the end could not tell a kept
    // list from a replaced one.
    ASSERT_NE(expired, QStringLiteral("CP20261201"));

    server->releaseHeld();
    ASSERT_TRUE(idle());
    // The size catches late coupons added to the list, and the id below catches late coupons put
    // in its place.
    ASSERT_EQ(coupons->couponsListArray().size(), 1);
    EXPECT_EQ(coupons->couponsListArray().first().couponID(), expired) << "the expired coupons stay";
    EXPECT_FALSE(coupons->loadingView() && coupons->loadingView()->isVisible());
}

} // namespace
