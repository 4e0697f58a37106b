// Members of Hong Kong, Macau and overseas, from the application's start,
// open their received lists from a push against the stand-in server: the
// Hong Kong bookings through the day and slot picker, paging, a deleted row
// that stays gone, and what a row opens in each region. Every screen is
// rendered to PNG.
#include "EndToEndTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTableView.h"
#include "UI/HKMCTW/Home/Recive/ReciveCell/TRVReciveUnSignedCell_HK.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillDetailViewController_HMT.h"
#include "UI/HKMCTW/Home/ReserveDatePicker/TRVReserveDatePickerView.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_HK.h"
#include "UI/Common/Home/TRVHomeTiles.h"
#include "UI/HKMCTW/Home/Send/TRVSendViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVHomeViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_MT.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_MT.h"
#include "UI/Overseas/TRVReciveViewController_OS.h"
#include "UI/Overseas/TRVWaybillDetailViewController_OS.h"

#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "server/RequestLog.h"

#include <QDate>

namespace {

// Each test launches the application itself, reaches a list through a push or the home tiles, and
// then acts through ui::user. The helpers read the server's request log and the navigation stack,
// so a check can cover both what was sent and what is shown.
class RegionalReceivedListsEndToEndTest : public EndToEndTest
{
protected:
    // Settles the interface before each look at the condition, so pending events get a chance to
    // run between tries. The condition is held by reference, which is enough because the wait ends
    // before this call returns. The result is false when the wait gives up, so callers assert it.
    template <class Done> static bool until(Done done)
    {
        return testing_support::waitUntil([&done] {
            ui::user::settle();
            return done();
        });
    }
    // The tests share the "e2e-" prefix, so names must differ between tests or one picture
    // overwrites another: "hk-received" becomes e2e-hk-received.png.
    void snapshot(const char* name) const
    {
        saveWindow(QStringLiteral("e2e-") + QString::fromLatin1(name) + QStringLiteral(".png"));
    }
    // A logged-in member of the country starts the application and views a
    // push about a shipment: the received list of the region opens.
    template <class List> List* openFromPush(int countryCode)
    {
        launch(countryCode);
        logInAsMember();
        waitIdle();
        delegate->didReceiveRemoteNotification(
            {{QStringLiteral("type"), QStringLiteral("642")},
             {QStringLiteral("title"), QStringLiteral("澜迅")},
             {QStringLiteral("aps"), QVariantMap{{QStringLiteral("alert"), QStringLiteral("您有一条新消息")}}}});
        // This can only be an EXPECT: the ASSERT macros return without a value, which a function
        // returning a pointer does not allow. Callers therefore assert the returned list.
        EXPECT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("查看")));
        // The list appears only after the page delay and the window transition, so the time moves
        // on by the sum of both before the presented controller is read.
        advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
        // Kept in the fixture because top() reads it afterwards. Either cast gives null when
        // another class is found, so a wrong screen reaches the caller as a null list.
        stack = qobject_cast<ui::NavigationController*>(
            delegate->window()->rootViewController()->presentedViewController());
        return stack ? qobject_cast<List*>(stack->topViewController()) : nullptr;
    }
    // Needs stack to be set first, by openFromPush or by the test itself. It also checks the kind
    // of screen: null means that another class is on top.
    template <class Screen> Screen* top() const { return qobject_cast<Screen*>(stack->topViewController()); }
    // Counts over the whole log, not since the last call, so a test that expects one request of a
    // method must not have caused an earlier one.
    int requestsOf(const QString& method) const
    {
        int count = 0;
        for (const devserver::ReceivedRequest& request : server->requestLog().requests())
            count += request.method == method;
        return count;
    }
    // A row without a number still adds an empty string. That keeps positions equal to row
    // indexes, which cellOf relies on.
    static QStringList numbersOf(const QList<TRVReceiveWaybillSummaryItemOutputUIData_HK>& rows)
    {
        QStringList numbers;
        for (const auto& row : rows)
            numbers << row.waybillID().value_or(QString());
        return numbers;
    }
    // Finds the row by number, scrolls it to the top and settles before asking for its cell, so
    // the lookup happens with the row on screen. Null means that the number is not in the loaded
    // rows or that the cell is of another class. Ask again after a reload instead of keeping the
    // old pointer.
    TRVReciveUnSignedCell_HK* cellOf(TRVReciveViewController_HK* list, const QString& number)
    {
        const int row = int(numbersOf(list->rows()).indexOf(number));
        if (row < 0)
            return nullptr;
        list->tableview()->scrollToRow({0, row}, ui::TableView::ScrollPosition::Top);
        ui::user::settle();
        return qobject_cast<TRVReciveUnSignedCell_HK*>(list->tableview()->cellForRow({0, row}));
    }
    // Searches the whole tree under the window by type, so null doubles as "no picker is open".
    TRVReserveDatePickerView* picker() const
    {
        return delegate->window()->findChild<TRVReserveDatePickerView*>();
    }
    // Tomorrow by the test clock, not the machine's: on 2026-12-10 it gives "2026-12-11". The
    // booking checks expect the untouched picker to submit this day.
    static QString firstDay() { return testing_support::clock().currentDateTime().date().addDays(1).toString(Qt::ISODate); }

    // A plain pointer that the fixture never deletes. It stays null until a test has reached a
    // navigation controller.
    ui::NavigationController* stack = nullptr;
};

} // namespace

// The steps build on each other: both bookings need rows of the first page, paging brings the list
// from five rows to seven, and the deletion comes last on the other tab.
TEST_F(RegionalReceivedListsEndToEndTest, AHongKongMemberBooksADeliveryAndReservesAPickUp)
{
    auto* list = openFromPush<TRVReciveViewController_HK>(2);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(until([list] { return list->rows().size() == 5; }));
    EXPECT_EQ(list->title(), TRVLocalizedString("寄来快件"));
    snapshot("hk-received");

    // Undelivered rows count down.
    TRVReciveUnSignedCell_HK* booking = cellOf(list, QStringLiteral("812345678904"));
    ASSERT_NE(booking, nullptr);
    EXPECT_EQ(booking->remainTime()->text(), QStringLiteral("02:00:00"));
    // Two ticks take two seconds off the label, from 02:00:00 to 01:59:58.
    advance(2 * TRVListCountdown::TickMs);
    EXPECT_EQ(booking->remainTime()->text(), QStringLiteral("01:59:58"));

    // "预约派件" shows the picker over the window; confirming books it.
    ASSERT_TRUE(ui::user::tap(booking->bookDeliveryTimeButton()));
    ASSERT_TRUE(until([this] { return picker() != nullptr; }));
    snapshot("hk-delivery-picker");
    // Nothing is picked by hand, so the picker's initial choice is what gets booked: the first day
    // and the 09:00-13:00 slot checked below.
    ASSERT_TRUE(ui::user::tap(picker()->submitButton()));
    ASSERT_TRUE(until([this] { return requestsOf(QStringLiteral("hk.waybillChange")) == 1; }));
    // A logged request shows only that the server received it. The reply must also reach the list
    // before the row is checked.
    waitIdle();
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
    // Looked up again because the row may have been given another cell once the reply was applied.
    booking = cellOf(list, QStringLiteral("812345678904"));
    ASSERT_NE(booking, nullptr);
    EXPECT_EQ(booking->style(), 4u);
    EXPECT_EQ(booking->tipLabel()->text(),
              TRVLocalizedString("设置预约派件时间") + QLatin1Char(':') + firstDay() + QStringLiteral(" 09:00-13:00"));
    // Once booked, the row shows the tip and offers neither of its two buttons.
    EXPECT_TRUE(booking->tipLabel()->isVisible());
    EXPECT_FALSE(booking->bookDeliveryTimeButton()->isVisible());
    EXPECT_FALSE(booking->selectServicePointButton()->isVisible());
    snapshot("hk-delivery-booked");

    // "预约取件" on the row held at a service point reserves the pick-up the same way.
    TRVReciveUnSignedCell_HK* forwarded = cellOf(list, QStringLiteral("812345678906"));
    ASSERT_NE(forwarded, nullptr);
    EXPECT_EQ(forwarded->servicePointLabel()->text(), QStringLiteral("旺角服務點"));
    EXPECT_TRUE(ui::user::controlsOutOfReach(list->view()).isEmpty()) << "the table keeps to the screen's foot";
    ASSERT_TRUE(ui::user::tap(forwarded->bookSeekTimeButton()));
    ASSERT_TRUE(until([this] { return picker() != nullptr; }));
    // Both bookings use the same picker class, so the title is what shows that this one is for the
    // pick-up and not for the delivery.
    EXPECT_EQ(picker()->titleLabel()->text(), TRVLocalizedString("设置预约取件时间"));
    snapshot("hk-pickup-picker");
    ASSERT_TRUE(ui::user::tap(picker()->submitButton()));
    ASSERT_TRUE(until([this] { return requestsOf(QStringLiteral("reserve.userSeek")) == 1; }));
    waitIdle();
    forwarded = cellOf(list, QStringLiteral("812345678906"));
    ASSERT_NE(forwarded, nullptr);
    EXPECT_EQ(forwarded->tipLabel()->text(),
              TRVLocalizedString("设置预约取件时间") + QLatin1Char(':') + firstDay() + QStringLiteral(" 10:00-12:00"));
    EXPECT_FALSE(forwarded->bookSeekTimeButton()->isVisible());
    snapshot("hk-pickup-reserved");

    // Pulling up loads the second page.
    list->tableview()->scrollToRow({0, 4}, ui::TableView::ScrollPosition::Bottom);
    // Row 4 is the last of the five, so dragging 240 units upwards from there pulls past the end
    // of the table. Seven rows afterwards means that the new page was added to the first one, not
    // put in its place.
    ASSERT_TRUE(ui::user::drag(list->tableview(), QPoint(160, 300), QPoint(160, 60)));
    ASSERT_TRUE(until([list] { return list->rows().size() == 7; }));
    snapshot("hk-received-page-2");

    // On the delivered tab a swipe deletes a row, and it stays gone.
    ui::SegmentedControl* segments = list->signTypeControl();
    // Three quarters of the width is the middle of the right-hand segment, and one quarter that of
    // the left: 225 and 75 on a control 300 wide.
    ASSERT_TRUE(ui::user::tap(segments, QPoint(segments->width() * 3 / 4, 15)));
    ASSERT_TRUE(until([list] { return list->rows().size() == 2; }));
    EXPECT_EQ(segments->titles().at(1), TRVLocalizedString("已签收") + QStringLiteral("(2)"));
    snapshot("hk-received-delivered");
    // The negative distance swipes to the left, which uncovers the delete button. Nothing is
    // deleted until that button is tapped.
    ASSERT_TRUE(ui::user::swipe(list->tableview()->cellForRow({0, 0}), -120));
    snapshot("hk-received-swipe-delete");
    ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
    ASSERT_TRUE(until([this] { return requestsOf(QStringLiteral("waybill.deleteWaybills")) == 1; }));
    waitIdle();
    EXPECT_EQ(numbersOf(list->rows()), QStringList{QStringLiteral("812345678909")});
    // Going to the other tab and back loads the list again, so the row is shown to be gone from
    // the server's answer and not just from the rows in memory.
    ASSERT_TRUE(ui::user::tap(segments, QPoint(segments->width() / 4, 15)));
    waitIdle();
    ASSERT_TRUE(ui::user::tap(segments, QPoint(segments->width() * 3 / 4, 15)));
    waitIdle();
    EXPECT_EQ(numbersOf(list->rows()), QStringList{QStringLiteral("812345678909")}) << "gone after a reload";
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
}

TEST_F(RegionalReceivedListsEndToEndTest, AMacauRowOpensTheTrackingPage)
{
    auto* list = openFromPush<TRVReciveViewController_MT>(3);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(until([list] { return list->rows().size() == 2; }));
    snapshot("mt-received");
    ASSERT_TRUE(ui::user::tap(list->tableview()->cellForRow({0, 0}), QPoint(60, 90)));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    // A Macau received row leads to the search tracking page, while a sent row in the last test
    // opens TRVWaybillDetailViewController_MT.
    auto* tracking = top<TRVSearchWaybillDetailViewController_HMT>();
    ASSERT_NE(tracking, nullptr) << "the regional tracking page";
    EXPECT_EQ(tracking->waybillID(), QStringLiteral("912345678901"));
    waitIdle();
    snapshot("mt-tracking");
}

TEST_F(RegionalReceivedListsEndToEndTest, AnOverseasRowOpensTheOverseasDetail)
{
    auto* list = openFromPush<TRVReciveViewController_OS>(4);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(until([list] { return list->rows().size() == 1; }));
    snapshot("os-received");
    ui::SegmentedControl* segments = list->signTypeControl();
    ASSERT_TRUE(ui::user::tap(segments, QPoint(segments->width() * 3 / 4, 15)));
    // The two tabs hold different numbers of rows, one and two, so this wait cannot be met by the
    // rows of the first tab.
    ASSERT_TRUE(until([list] { return list->rows().size() == 2; }));
    snapshot("os-received-delivered");
    ASSERT_TRUE(ui::user::tap(list->tableview()->cellForRow({0, 1}), QPoint(60, 40)));
    // Read straight after the tap: unlike the Macau tracking page, this detail is on the stack
    // without any time being advanced.
    auto* detail = top<TRVWaybillDetailViewController_OS>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->waybillID(), QStringLiteral("712345678903"));
}

TEST_F(RegionalReceivedListsEndToEndTest, AMacauMemberClearsTheDeliveredSentWaybills)
{
    launch(3);
    logInAsMember();
    waitIdle();
    // No push is involved here, so stack is taken from the selected tab by hand. top() would
    // otherwise go through a null pointer.
    stack = selectedStack();
    ASSERT_NE(stack, nullptr);
    // The regional home's "寄出快件" opens the sent list.
    auto* home = top<TRVHomeViewController_HMT>();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(ui::user::tap(home->tiles()->tile(QStringLiteral("sendTile"))));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    auto* sent = top<TRVSendViewController_HMT>();
    ASSERT_NE(sent, nullptr);
    ASSERT_TRUE(until([sent] { return sent->rows(TRVSendViewController_HMT::NotSigned).size() == 2; }));
    snapshot("hmt-sent");

    // A row opens the Macau and Taiwan detail of a sent waybill.
    ASSERT_TRUE(ui::user::tap(sent->tableview()->cellForRow({0, 0}), QPoint(60, 80)));
    auto* detail = top<TRVWaybillDetailViewController_MT>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->waybillID(), QStringLiteral("912345678904"));
    EXPECT_EQ(detail->waybillType(), 1);
    // Popped without animation, so settling is enough and no transition time has to pass.
    stack->popViewController(false);
    ui::user::settle();
    ASSERT_EQ(top<TRVSendViewController_HMT>(), sent);

    ui::SegmentedControl* segments = sent->signTypeControl();
    ASSERT_TRUE(ui::user::tap(segments, QPoint(segments->width() * 3 / 4, 15)));
    // Both tabs have two rows here, but rows() is asked for one segment by name, so the
    // undelivered rows cannot satisfy the wait.
    ASSERT_TRUE(until([sent] { return sent->rows(TRVSendViewController_HMT::Signed).size() == 2; }));
    EXPECT_EQ(segments->titles().at(1), TRVLocalizedString("已签收") + QStringLiteral("(2)"));
    snapshot("hmt-sent-delivered");
    ASSERT_TRUE(ui::user::touchDown(sent->clearButton()));
    ui::user::release();
    snapshot("hmt-sent-clear-alert");
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    // Both delivered rows go with a single request, not one for each row.
    ASSERT_TRUE(until([this] { return requestsOf(QStringLiteral("waybill.deleteWaybills")) == 1; }));
    waitIdle();
    EXPECT_TRUE(sent->rows(TRVSendViewController_HMT::Signed).isEmpty());
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
    snapshot("hmt-sent-cleared");

    // The server forgot them: a list opened afresh has none either.
    stack->popViewController(false);
    ui::user::settle();
    ASSERT_EQ(top<TRVHomeViewController_HMT>(), home);
    ASSERT_TRUE(ui::user::tap(home->tiles()->tile(QStringLiteral("sendTile"))));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    // The earlier list was popped, so this is a new page that has to load its rows. Use again from
    // here on, not sent.
    auto* again = top<TRVSendViewController_HMT>();
    ASSERT_NE(again, nullptr);
    waitIdle();
    segments = again->signTypeControl();
    ASSERT_TRUE(ui::user::tap(segments, QPoint(segments->width() * 3 / 4, 15)));
    // An empty result cannot be waited for with until(): a list that has not loaded yet is empty
    // too and would pass at once. Waiting for idle lets the reply arrive first.
    waitIdle();
    EXPECT_TRUE(again->rows(TRVSendViewController_HMT::Signed).isEmpty());
    EXPECT_TRUE(again->backgroudView()->isVisible());
    snapshot("hmt-sent-delivered-empty");
    // Only the delivered ones went: those on their way are still there.
    ASSERT_TRUE(ui::user::tap(segments, QPoint(segments->width() / 4, 15)));
    waitIdle();
    EXPECT_EQ(again->rows(TRVSendViewController_HMT::NotSigned).size(), 2);
}
