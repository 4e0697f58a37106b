// The seeded member, from the application's start, through both shipment
// lists against the stand-in server: a waybill's detail, a memo, a cancelled
// order and a deleted waybill; every screen rendered to PNG.
#include "EndToEndTestSupport.h"

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTableView.h"
#include "UI/Mainland/Authorization/TRVLoginViewController.h"
#include "UI/Mainland/Home/TRVHomeViewController.h"
#include "UI/Mainland/MyLanx/MySend/TRVMySendDetailViewController.h"
#include "UI/Common/ReceivedList/TRVReciveCells.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Mainland/Search/TRVWaybillDetailViewController.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailMemoEditViewController.h"
#include "UI/Mainland/Send/SendCell/TRVSendOrderCells.h"
#include "UI/Mainland/Send/TRVSendViewController.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "overlays/ChoiceView.h"
#include "server/RequestLog.h"
#include "text/TextField.h"
#include "text/TextView.h"

namespace {

// The helpers look at the server's log and at `stack`, the navigation stack of the selected tab,
// which the test has to set after launch() and before using top() or back().
class ShipmentListsEndToEndTest : public EndToEndTest
{
protected:
    // Lets pending events run before each check, so the condition sees what the server's latest
    // answers have done to the screens.
    template <class Done> static bool until(Done done)
    {
        return testing_support::waitUntil([&done] {
            ui::user::settle();
            return done();
        });
    }
    void snapshot(const char* name) const
    {
        saveWindow(QStringLiteral("e2e-") + QString::fromLatin1(name) + QStringLiteral(".png"));
    }
    // Gives null when the top screen is of another class, so comparing the result also checks
    // which screen is open.
    template <class Screen> Screen* top() const { return qobject_cast<Screen*>(stack->topViewController()); }
    // Leaves without animation, so that the screen beneath is on top as soon as this returns.
    void back()
    {
        stack->popViewController(false);
        ui::user::settle();
    }
    // Counts over everything the server has received since it started, so an expected 1 means once
    // in the whole walk and not once since the last step.
    int requestsOf(const QString& method) const
    {
        int count = 0;
        for (const devserver::ReceivedRequest& request : server->requestLog().requests())
            count += request.method == method;
        return count;
    }

    ui::NavigationController* stack = nullptr;
};

TEST_F(ShipmentListsEndToEndTest, TheMemberGoesThroughBothListsFromTheHomeTiles)
{
    // A fatal failure inside launch() only ends launch() itself; this macro makes it end the test
    // too, before the walk goes on without an application.
    ASSERT_NO_FATAL_FAILURE(launch());
    stack = selectedStack();
    ASSERT_NE(stack, nullptr);
    auto* home = top<TRVHomeViewController>();
    ASSERT_NE(home, nullptr);

    // 寄来快件 asks a guest to log in first.
    ui::Button* receiveTile = home->view()->findChild<ui::Button*>(QStringLiteral("receiveTile"));
    ASSERT_TRUE(ui::user::tap(receiveTile));
    // The login screen comes up after a delay and then a window transition, so the clock has to
    // pass both.
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    // The login is presented over the window's root in a stack of its own, not pushed on the tab's
    // stack, so top() would not find it.
    auto* presented = qobject_cast<ui::NavigationController*>(
        delegate->window()->rootViewController()->presentedViewController());
    ASSERT_NE(presented, nullptr);
    auto* login = qobject_cast<TRVLoginViewController*>(presented->topViewController());
    ASSERT_NE(login, nullptr);
    for (const auto& [name, text] : {std::pair{"pwdAccountTextField", "13800138000"}, std::pair{"pwdPasswordTextField", "trelvo1"}}) {
        auto* field = login->view()->findChild<ui::TextField*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        ASSERT_TRUE(ui::user::tap(field)) << name;
        ui::user::type(field, QString::fromLatin1(text));
    }
    snapshot("login");
    ASSERT_TRUE(ui::user::tap(login->view()->findChild<ui::Button*>(QStringLiteral("pwdLoginButton"))));
    ASSERT_TRUE(until([this] {
        // The clock is moved in every round, because the wait is for two things: the server's
        // answer that logs the member in, and the presented login going away.
        advance(TRVPageUtility::DelayMs);
        return TRVDataControllerManager::getInstance().isLogin() &&
               !delegate->window()->rootViewController()->presentedViewController();
    }));
    EXPECT_TRUE(idle());
    // The same home screen is still on top, so logging in does not continue to the list by itself
    // and the tile has to be tapped again.
    ASSERT_EQ(top<TRVHomeViewController>(), home);

    // 寄来快件: the received list.
    ASSERT_TRUE(ui::user::tap(receiveTile));
    advance(ui::Window::TransitionMs);
    auto* received = top<TRVReciveViewController>();
    ASSERT_NE(received, nullptr);
    ASSERT_TRUE(until([received] { return received->rows().size() == 5; }));
    EXPECT_EQ(received->title(), QStringLiteral("寄来快件"));
    snapshot("received");

    // A waybill's detail from its row.
    ui::TableViewCell* first = received->tableview()->cellForRow({0, 0});
    ASSERT_TRUE(ui::user::tap(first, QPoint(60, 100)));
    auto* detail = top<TRVWaybillDetailViewController>();
    ASSERT_NE(detail, nullptr);
    // The route is filled by the server's answer, so the number and the picture are taken only
    // after it has come.
    ASSERT_TRUE(until([detail] { return !detail->routeArray().isEmpty(); }));
    EXPECT_EQ(detail->waybillNumLabel()->text(), QStringLiteral("612345678902"));
    snapshot("received-detail");

    // A memo through the editor.
    ASSERT_TRUE(ui::user::tap(detail->memoButton()));
    auto* editor = top<TRVSearchWaybillDetailMemoEditViewController>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(ui::user::tap(editor->textview()));
    ui::user::type(editor->textview(), QStringLiteral("周末送"));
    snapshot("memo-editor");
    ASSERT_TRUE(ui::user::tap(editor->navigationItem()->rightItem()->customView())) << "完成";
    // Passes the delay after which the editor leaves the detail on top again.
    advance(TRVPageUtility::DelayMs);
    ASSERT_EQ(top<TRVWaybillDetailViewController>(), detail);
    EXPECT_EQ(detail->memoTextField()->text(), QStringLiteral("周末送"));
    EXPECT_TRUE(idle());
    back();
    ASSERT_EQ(top<TRVReciveViewController>(), received);
    EXPECT_TRUE(idle());
    // The cell is fetched anew from the table after coming back, so that the memo is read from
    // what the list shows now.
    auto* row = qobject_cast<TRVReciveUnSignedCell*>(received->tableview()->cellForRow({0, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->memoLabel()->text(), QStringLiteral("周末送")) << "the list shows the memo";

    // A signed waybill deleted by swiping.
    ui::SegmentedControl* segments = received->signTypeControl();
    // Three quarters of the width is the middle of the control's right half: at a width of 200 the
    // tap falls at 150.
    ASSERT_TRUE(ui::user::tap(segments, QPoint(segments->width() * 3 / 4, 15)));
    ASSERT_TRUE(until([received] { return received->rows().size() == 3; }));
    // A negative distance swipes to the left, which brings out the delete button used below.
    ASSERT_TRUE(ui::user::swipe(received->tableview()->cellForRow({0, 0}), -120));
    snapshot("received-swipe-delete");
    ASSERT_TRUE(ui::user::tap(received->tableview()->deleteConfirmationButton()));
    // Waits for the row to go and for the request to arrive, because either can be seen first.
    EXPECT_TRUE(until([received, this] { return received->rows().size() == 2 && requestsOf("waybill.deleteWaybills") == 1; }));
    EXPECT_TRUE(idle());
    // Counted again after all requests have ended: a row the server still had would be back after
    // a reload.
    EXPECT_EQ(received->rows().size(), 2) << "the server forgot it";
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
    back();

    // 寄出快件: the sent list, where an order is cancelled.
    ASSERT_TRUE(ui::user::tap(home->view()->findChild<ui::Button*>(QStringLiteral("sendTile"))));
    advance(ui::Window::TransitionMs);
    auto* sent = top<TRVSendViewController>();
    ASSERT_NE(sent, nullptr);
    // The ten rows come from the seeded data; the cancelled orders are kept in a list of their
    // own, read further down.
    ASSERT_TRUE(until([sent] { return sent->rows(TRVSendViewController::NotSigned).size() == 10; }));
    snapshot("sent");
    auto* order = qobject_cast<TRVSendUnSignedOrderCell*>(sent->tableview()->cellForRow({0, 0}));
    ASSERT_NE(order, nullptr);
    // Confirms which order stands first before it is cancelled, as the same number is looked for
    // in the cancelled list later.
    EXPECT_EQ(order->data().orderID(), QStringLiteral("900000000002"));
    ASSERT_TRUE(ui::user::tap(order->cancelButton()));
    snapshot("sent-cancel-alert");
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("是")));
    EXPECT_TRUE(idle());
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
    // One confirmed alert must lead to exactly one request for the change.
    EXPECT_EQ(requestsOf("order.changeOrder"), 1);
    ui::SegmentedControl* sentSegments = sent->signTypeControl();
    // Five sixths of the width is the middle of the last third: at a width of 300 the tap falls at
    // 250.
    ASSERT_TRUE(ui::user::tap(sentSegments, QPoint(sentSegments->width() * 5 / 6, 15)));
    ASSERT_TRUE(until([sent] {
        // Looks for the order by its number, since its place among the cancelled ones is not fixed
        // by this test.
        for (const auto& item : sent->rows(TRVSendViewController::Cancelled))
            if (item.orderID() == QStringLiteral("900000000002"))
                return true;
        return false;
    })) << "the cancelled order is with the cancelled ones";
    snapshot("sent-cancelled");

    // The cancelled order's detail.
    ASSERT_TRUE(ui::user::tap(sent->tableview()->cellForRow({0, 0}), QPoint(40, 50)));
    auto* orderDetail = top<TRVMySendDetailViewController>();
    ASSERT_NE(orderDetail, nullptr);
    // The cover goes once the answer has been dealt with, so the picture shows the order and not
    // the cover.
    ASSERT_TRUE(until([orderDetail] { return !orderDetail->coverView()->isVisible(); }));
    snapshot("order-detail");
}

} // namespace
