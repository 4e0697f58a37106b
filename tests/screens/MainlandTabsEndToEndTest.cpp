// The five mainland tabs from the application's start against the stand-in
// server: a guest sees no blank tab; the seeded member reads and opens a
// message, checks in, reads points and coupons, changes a notification
// setting, sends feedback and looks at about, the version check and the guide
// pages. Every tab and screen is rendered to PNG.
#include "EndToEndTestSupport.h"

#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTabbarBadgeView.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Common/TRVWebViewController.h"
#include "UI/Mainland/Explorer/TRVExplorerViewController.h"
#include "UI/Mainland/Explorer/TRVSignInViewController.h"
#include "UI/Mainland/GuidePages/TRVGuidePagesViewController.h"
#include "UI/Mainland/MyLanx/Coupons/TRVMyLanxDiscountBaseCell.h"
#include "UI/Mainland/MyLanx/Coupons/TRVMyLanxDiscountViewController.h"
#include "UI/Mainland/MyLanx/Points/TRVMyLanxScoreViewController.h"
#include "UI/Common/MyLanx/TRVMyLanxCells.h"
#include "UI/Mainland/MyLanx/TRVMyLanxViewController.h"
#include "UI/Mainland/Notification/TRVNotificationCell.h"
#include "UI/Mainland/Notification/TRVNotificationViewController.h"
#include "UI/Mainland/Notification/TRVNotifyLoginViewController.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"
#include "UI/Mainland/Setup/TRVAboutViewController.h"
#include "UI/Mainland/Setup/TRVNotificationSettingViewController.h"
#include "UI/Mainland/Setup/TRVSetupViewController.h"
#include "UI/Mainland/Setup/TRVSuggestViewController.h"

#include "collection/CollectionView.h"
#include "collection/CollectionViewCell.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "controls/Switch.h"
#include "overlays/ChoiceView.h"
#include "store/Store.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "text/TextView.h"
#include "testing/Snapshot.h"
#include "web/WebView.h"
#include "WebPageText.h"

namespace {

// Walks the app by simulated touches and reads results back from the controllers and from the
// server's tables. selectTab() and goBack() both end in waitIdle(), so the caller looks at a
// settled screen. top() and root() read the stack of the tab selected at that moment, so the same
// call means another screen after a selectTab(). A failed ASSERT inside a helper leaves just that
// helper: the test body carries on unless the call is wrapped in ASSERT_NO_FATAL_FAILURE.
class MainlandTabsEndToEndTest : public EndToEndTest
{
protected:
    // Answers here start pushes and pops: let them run their course.
    void waitIdle() { EndToEndTest::waitIdle(TRVPageUtility::DelayMs); }
    void selectTab(int index)
    {
        // The index goes into the message because the failure is reported on this line, whichever
        // selectTab() call caused it.
        ASSERT_TRUE(ui::user::tap(tabs()->tabBarButtons().value(index))) << "tab " << index;
        waitIdle();
    }
    ui::ViewController* top() const { return selectedStack()->topViewController(); }
    // Null when the first controller of the selected tab is of another class, so a test of the
    // pointer also tells which screen the tab shows. first() needs a stack that is not empty. The
    // message tab is asked again after login because its root changes, while the explorer, member
    // and setup pointers taken as a guest are used to the end, so login must leave those three
    // controllers alive and in place.
    template <class S> S* root() const
    {
        return qobject_cast<S*>(selectedStack()->viewControllers().first());
    }
    void goBack()
    {
        // Back is the left bar item of the screen on top. On a tab's root without such an item the
        // helper stops at the assertion instead of popping anything.
        ui::BarButtonItem* back = top()->navigationItem()->leftItem();
        ASSERT_TRUE(back);
        ASSERT_TRUE(ui::user::tap(back->view()));
        waitIdle();
    }
    // A row without a cell is left out, so the result can be shorter than the section. Comparing
    // it with a whole expected list therefore catches an absent cell as well as a wrong text or
    // order.
    static QStringList cellTexts(ui::TableView* table, int section = 0)
    {
        QStringList texts;
        for (int row = 0; row < table->numberOfRows(section); ++row)
            if (ui::TableViewCell* cell = table->cellForRow({section, row}))
                texts << cell->textLabel()->text();
        return texts;
    }
};

} // namespace

// One journey whose steps feed each other, so they cannot be reordered or run alone. The check-in
// turns 120 points into 125, and the member tab and the points screen later expect 125. The opened
// message leaves one read mark on the server, and the two deletions are counted as 1 and then 2.
// The guest part has to come first, since nothing here logs out.
TEST_F(MainlandTabsEndToEndTest, AGuestAndThenAMemberWalkTheFiveTabs)
{
    // A failed launch would otherwise just return from launch(), and the next lines would use tabs
    // that may not be there.
    ASSERT_NO_FATAL_FAILURE(launch());
    waitIdle();
    ASSERT_EQ(tabs()->numberOfViewControllers(), 5);

    // A guest: no tab is blank.
    selectTab(1);
    ASSERT_TRUE(root<TRVNotifyLoginViewController>()) << "the login invitation in the message tab";
    saveWindow(QStringLiteral("tabs-e2e-01-guest-messages.png"));
    selectTab(2);
    auto* explorer = root<TRVExplorerViewController>();
    ASSERT_TRUE(explorer);
    // Entry 1 describes the check-in tile, the same position as the cell {0, 1} tapped later. It
    // is read three more ways below: before the check-in, after it, and always from this one
    // controller.
    EXPECT_EQ(explorer->itemDesArray().value(1), QStringLiteral("点此登录查看您的积分信息"));
    saveWindow(QStringLiteral("tabs-e2e-02-guest-discover.png"));
    selectTab(3);
    auto* member = root<TRVMyLanxViewController>();
    ASSERT_TRUE(member);
    // Row 0 tells a guest from a member: a login cell here, a user info cell after login. Row 1 is
    // a score cell in both states, so for a guest the figures must be hidden inside it.
    ASSERT_TRUE(qobject_cast<TRVMyLanxLoginCell*>(member->tableview()->cellForRow({0, 0})));
    auto* guestScore = qobject_cast<TRVMyLanxScoreCell*>(member->tableview()->cellForRow({0, 1}));
    ASSERT_TRUE(guestScore);
    EXPECT_FALSE(guestScore->scoreNumberLabel()->isVisible()) << "a guest sees no figures";
    saveWindow(QStringLiteral("tabs-e2e-03-guest-member.png"));
    selectTab(4);
    auto* setup = root<TRVSetupViewController>();
    ASSERT_TRUE(setup);
    // The whole section is compared in order because later steps tap its rows by number: 0 is
    // feedback, 2 the guide pages, 3 about.
    EXPECT_EQ(cellTexts(setup->settingItemTV(), 2),
              (QStringList{QStringLiteral("意见反馈"), QStringLiteral("亲，给个好评"), QStringLiteral("新功能介绍"),
                           QStringLiteral("关于途讯宝")}));
    EXPECT_EQ(setup->settingItemTV()->cellForRow({0, 0})->detailTextLabel()->text(), QStringLiteral("中国大陆"));
    saveWindow(QStringLiteral("tabs-e2e-04-guest-settings.png"));

    // The login screen is another screen's work: the member logs in through the facade.
    ASSERT_NO_FATAL_FAILURE(logInAsMember());
    // Moves on by the same delay that waitIdle() uses, so that prompts raised that long after the
    // login are up before the loop looks for them.
    advance(TRVPageUtility::DelayMs);
    // Up to two prompts are cancelled. Each round first looks whether one is there, and the press
    // is not asserted, so a login with one prompt or none passes too. A prompt left open would
    // fail the later check that no choice is on screen.
    for (const QString& button : {QStringLiteral("取消"), QStringLiteral("取消")})
        if (!ui::user::choicesOnScreen().isEmpty())
            ui::user::pressChoiceButton(button);

    // Messages: the first page of twelve, unread ones on the badge; a delivered message opens its waybill.
    selectTab(1);
    auto* messages = root<TRVNotificationViewController>();
    ASSERT_TRUE(messages) << "the message centre replaces the invitation";
    waitIdle();
    ASSERT_EQ(messages->messages(0).size(), TRVNotificationViewController::PageSize);
    EXPECT_GT(messages->unreadCount(), 0);
    // Badge views are numbered like the tabs, so entry 1 belongs to the message tab. The badge and
    // the controller's own count must agree here and again after a message is read.
    EXPECT_EQ(tabs()->tabBarBadgeViews().value(1)->badgeValue(), messages->unreadCount());
    saveWindow(QStringLiteral("tabs-e2e-05-messages.png"));
    ui::TableView* list = messages->tableView();
    // Pulled up from the middle of the list (the clear button at its end acts on touch-down).
    for (int pull = 0; pull < 3; ++pull) {
        // The finger travels upwards: in a list 300 high it goes from y = 200 to y = 10. The
        // number of pulls is fixed and does not depend on what has loaded, so the exact 12 below
        // also fails if a pull adds the same page twice.
        ASSERT_TRUE(ui::user::drag(list, QPoint(160, list->height() * 2 / 3), QPoint(160, 10)));
        waitIdle();
    }
    // Tapping the clear button raises a confirmation, as seen further down. An empty screen here
    // shows that no drag began on that button.
    ASSERT_TRUE(ui::user::choicesOnScreen().isEmpty());
    EXPECT_EQ(messages->messages(0).size(), 12) << "the second page follows the first";
    // Taken after the paging, because a further page may bring more unread messages and the
    // comparison below is exact.
    const int unread = messages->unreadCount();
    // The pulls left the list near its end. Row 1 has to be back in view before it can be tapped.
    list->scrollToRow({0, 0}, ui::TableView::ScrollPosition::Top);
    ui::user::settle();
    // A copy of the item, so it keeps the state from before the tap; the check after goBack()
    // fetches the message again. Type 80 matters: in the mainland it is the type that leads to a
    // waybill's detail page.
    const auto delivered = messages->messages(0).value(1);
    ASSERT_EQ(delivered.messageType(), QStringLiteral("80"));
    ASSERT_EQ(delivered.isRead(), QStringLiteral("0"));
    ASSERT_TRUE(list->cellForRow({0, 1}));
    ASSERT_TRUE(ui::user::tap(list->cellForRow({0, 1})));
    // Read before waitIdle(), so the count and the badge must drop with the tap itself and not
    // with the page pushed later. With 5 unread, both must say 4 here.
    EXPECT_EQ(messages->unreadCount(), unread - 1);
    EXPECT_EQ(tabs()->tabBarBadgeViews().value(1)->badgeValue(), unread - 1);
    waitIdle();
    auto* detail = qobject_cast<TRVSearchWaybillDetailViewController*>(top());
    ASSERT_TRUE(detail) << "a delivered message opens its waybill";
    EXPECT_EQ(detail->waybillID(), QStringLiteral("612345678904"));
    saveWindow(QStringLiteral("tabs-e2e-06-message-waybill.png"));
    goBack();
    EXPECT_EQ(messages->messages(0).value(1).isRead(), QStringLiteral("1"));
    // The query covers the whole table, so one row also means that opening a message marks that
    // one and not the page it was loaded with.
    EXPECT_EQ(serverRows(QStringLiteral("SELECT * FROM member_message_state WHERE isRead = 1")).size(), 1)
        << "the read mark reached the server";
    // The control is one widget and the touch position picks the segment, hence the centre of the
    // segment's rectangle. Segment 1 corresponds to messages(1).
    ASSERT_TRUE(ui::user::tap(messages->segmentedControl(), messages->segmentedControl()->segmentRect(1).center()));
    waitIdle();
    ASSERT_EQ(messages->messages(1).size(), 2);
    saveWindow(QStringLiteral("tabs-e2e-07-other-messages.png"));
    // One message swiped away, then the list cleared; the server keeps both.
    const QString swiped = messages->messages(1).first().messageID().value_or(QString());
    // The swipe uncovers the delete button and removes nothing yet; the row goes with the tap on
    // that button.
    ASSERT_TRUE(ui::user::swipe(list->cellForRow({0, 0}), -120));
    ASSERT_TRUE(ui::user::tap(list->deleteConfirmationButton()));
    waitIdle();
    ASSERT_EQ(messages->messages(1).size(), 1);
    EXPECT_NE(messages->messages(1).first().messageID(), swiped);
    // Deletion on the server is a mark on the row: one marked row after the swipe, two after the
    // clearing.
    EXPECT_EQ(serverRows(QStringLiteral("SELECT * FROM member_message_state WHERE deleted = 1")).size(), 1);
    ASSERT_TRUE(ui::user::tap(messages->clearButton()));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    waitIdle();
    EXPECT_TRUE(messages->messages(1).isEmpty());
    EXPECT_FALSE(messages->backgroudView()->isVisible()) << "clearing shows an empty table, not the empty view";
    EXPECT_EQ(serverRows(QStringLiteral("SELECT * FROM member_message_state WHERE deleted = 1")).size(), 2);
    // Clearing acts on the chosen segment alone, so the list of segment 0 must still have all its
    // rows.
    EXPECT_EQ(messages->messages(0).size(), 12) << "the shipment messages stay";

    // Discover: the check-in tile tells today's points; the check-in earns them.
    selectTab(2);
    EXPECT_EQ(explorer->itemDesArray().value(1), QStringLiteral("今日签到送5分"));
    saveWindow(QStringLiteral("tabs-e2e-08-discover.png"));
    ASSERT_TRUE(ui::user::tap(explorer->explorerCV()->cellForItem({0, 1})));
    waitIdle();
    auto* signIn = qobject_cast<TRVSignInViewController*>(top());
    ASSERT_TRUE(signIn);
    EXPECT_EQ(signIn->signInLbl()->text(), QStringLiteral("我要签到"));
    EXPECT_EQ(signIn->integralLbl()->text(), QStringLiteral("120"));
    // The button's text on the middle of its circle (drawn at the button's centre); no empty box
    // waits under the rules for a result.
    EXPECT_EQ(signIn->signInLbl()->geometry().center().x(), signIn->signInBtn()->rect().center().x());
    EXPECT_FALSE(signIn->desLbl()->isVisible());
    saveWindow(QStringLiteral("tabs-e2e-08b-check-in.png"));
    ASSERT_TRUE(ui::user::tap(signIn->signInBtn()));
    waitIdle();
    // The balance of 120 plus today's 5 points. The label has to change on the open screen,
    // without leaving it and coming back.
    EXPECT_EQ(signIn->integralLbl()->text(), QStringLiteral("125"));
    EXPECT_TRUE(signIn->desLbl()->isVisible()) << "the result in its box";
    EXPECT_FALSE(signIn->signInBtn()->isEnabled()) << "one check-in a day";
    EXPECT_EQ(serverRows(QStringLiteral("SELECT * FROM member_checkin")).size(), 1);
    saveWindow(QStringLiteral("tabs-e2e-09-checked-in.png"));
    goBack();
    // The check-in happened on another screen, so the tile is right only if the explorer renews
    // its text by the time the member is back.
    EXPECT_EQ(explorer->itemDesArray().value(1), QStringLiteral("明日签到送10分"));
    // The share tile: the member's own share page, its address asked of the server.
    ASSERT_TRUE(ui::user::tap(explorer->explorerCV()->cellForItem({0, 0})));
    waitIdle();
    auto* share = qobject_cast<TRVWebViewController*>(top());
    ASSERT_TRUE(share);
    EXPECT_EQ(share, explorer->lanxShareVC());
    // Both conditions are needed: isLoading() can be false before the load has begun, and the text
    // proves that the page itself arrived. settle() runs in each round so that the interface keeps
    // up while the page loads.
    ASSERT_TRUE(testing_support::waitUntil(
        [&] {
            ui::user::settle();
            return !share->webView()->isLoading() &&
                   testing_support::pageText(share->webView()).contains(QStringLiteral("好友首单立减五元"));
        },
        30000));
    EXPECT_TRUE(share->webView()->url().toString().contains(QStringLiteral("share/?memNo=")))
        << share->webView()->url().toString().toStdString();
    // Text in the page does not mean it is painted yet, so the picture waits for more than four
    // colours. The result is not checked: a page that stays plain spoils the picture but does not
    // fail the test.
    testing_support::waitUntil([&] { return ui::distinctColours(share->webView()->grab().toImage()) > 4; }, 30000);
    saveWindow(QStringLiteral("tabs-e2e-09b-share.png"));
    goBack();

    // The member tab: name, points and coupons; the points history and the coupons.
    selectTab(3);
    auto* name = qobject_cast<TRVMyLanxUserInfoCell*>(member->tableview()->cellForRow({0, 0}));
    ASSERT_TRUE(name);
    EXPECT_FALSE(name->usernameLabel()->text().isEmpty());
    auto* score = qobject_cast<TRVMyLanxScoreCell*>(member->tableview()->cellForRow({0, 1}));
    ASSERT_TRUE(score);
    // The member tab was first shown to a guest and then left. It must fetch the figures anew to
    // show the 125 that the check-in produced.
    EXPECT_EQ(score->scoreNumberLabel()->text(), QStringLiteral("125"));
    EXPECT_EQ(score->discountNumberLabel()->text(), QStringLiteral("1张")) << "the one coupon in effect";
    saveWindow(QStringLiteral("tabs-e2e-10-member.png"));
    ASSERT_TRUE(ui::user::tap(score->scoreButton()));
    waitIdle();
    auto* points = qobject_cast<TRVMyLanxScoreViewController*>(top());
    ASSERT_TRUE(points);
    EXPECT_EQ(points->availableScoreNumLabel()->text(), QStringLiteral("125"));
    EXPECT_EQ(points->history().size(), 1);
    saveWindow(QStringLiteral("tabs-e2e-11-points.png"));
    goBack();
    // Asked for again and not reused from before the push, since a reload of the table may put
    // another cell in this row.
    score = qobject_cast<TRVMyLanxScoreCell*>(member->tableview()->cellForRow({0, 1}));
    ASSERT_TRUE(ui::user::tap(score->discountButton()));
    waitIdle();
    auto* coupons = qobject_cast<TRVMyLanxDiscountViewController*>(top());
    ASSERT_TRUE(coupons);
    ASSERT_EQ(coupons->couponsListArray().size(), 1);
    EXPECT_EQ(coupons->couponsListArray().first().couponID(), QStringLiteral("CP20261201"));
    auto* couponRow = qobject_cast<TRVMyLanxDiscountBaseCell*>(coupons->tableview()->cellForRow({0, 0}));
    ASSERT_TRUE(couponRow);
    EXPECT_EQ(couponRow->moneyLbl()->text(), QStringLiteral("¥ 10.00"));
    // The end day alone is compared, so a text such as 2026-12-01~2027-03-01 passes whatever its
    // start day is.
    EXPECT_TRUE(couponRow->availableDateLabel()->text().endsWith(QStringLiteral("~2027-03-01")))
        << couponRow->availableDateLabel()->text().toStdString();
    saveWindow(QStringLiteral("tabs-e2e-12-coupons.png"));
    // Each segment's rows are coupons of its own status, and say so.
    const struct
    {
        int segment;
        int requested; // the facade makes it the server's code
        const char* label;
    } segments[] = {{1, 1, "已使用"}, {2, 3, "已过期"}, {0, 0, "未使用"}};
    for (const auto& segment : segments) {
        SCOPED_TRACE(segment.label);
        ASSERT_TRUE(ui::user::tap(coupons->discountTypeControl(),
                                  coupons->discountTypeControl()->segmentRect(segment.segment).center()));
        waitIdle();
        EXPECT_EQ(coupons->requestedStatus(), segment.requested);
        ASSERT_EQ(coupons->couponsListArray().size(), 1);
        // Comparing two booleans checks both directions at once: segment 0 must show this coupon,
        // and segments 1 and 2 must show a different one.
        EXPECT_EQ(coupons->couponsListArray().first().couponID() == QStringLiteral("CP20261201"), segment.segment == 0);
        auto* shown = qobject_cast<TRVMyLanxDiscountBaseCell*>(coupons->tableview()->cellForRow({0, 0}));
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->statusLbl()->text(), QString::fromUtf8(segment.label));
        if (segment.segment == 2)
            saveWindow(QStringLiteral("tabs-e2e-13-expired-coupons.png"));
    }
    goBack();

    // Settings: sound off, do-not-disturb "never", feedback, about, the version check, the guide pages.
    selectTab(4);
    saveWindow(QStringLiteral("tabs-e2e-14-settings.png"));
    ASSERT_TRUE(ui::user::tap(setup->settingItemTV()->cellForRow({1, 0})));
    waitIdle();
    auto* notifications = qobject_cast<TRVNotificationSettingViewController*>(top());
    ASSERT_TRUE(notifications);
    EXPECT_TRUE(notifications->soundSwitch()->isOn());
    ASSERT_TRUE(ui::user::tap(notifications->soundSwitch()));
    // The switch went from on to off and the stored status is 1, so here 1 stands for silence, the
    // reverse of what isOn() returns.
    EXPECT_EQ(facade.facade.soundStatus(), 1);
    EXPECT_EQ(kits.push.registeredNotificationTypes(), 0) << "sound off stops the remote notifications";
    ASSERT_TRUE(ui::user::tap(notifications->notificationTV()->cellForRow({0, 0})));
    waitIdle();
    auto* quiet = qobject_cast<TRVNotificationDetailViewController*>(top());
    ASSERT_TRUE(quiet);
    ASSERT_TRUE(ui::user::tap(quiet->detailTV()->cellForRow({0, 2})));
    // The tapped row and the stored type are the same number, 2. The checkmark is then read from a
    // freshly fetched cell, since the choice may redraw the table.
    EXPECT_EQ(facade.facade.notificationType(), 2);
    EXPECT_EQ(quiet->detailTV()->cellForRow({0, 2})->accessoryType(), ui::TableViewCell::Accessory::Checkmark);
    saveWindow(QStringLiteral("tabs-e2e-15-do-not-disturb.png"));
    goBack();
    saveWindow(QStringLiteral("tabs-e2e-16-notification-settings.png"));
    goBack();

    ASSERT_TRUE(ui::user::tap(setup->settingItemTV()->cellForRow({2, 0})));
    waitIdle();
    auto* feedback = qobject_cast<TRVSuggestViewController*>(top());
    ASSERT_TRUE(feedback);
    // The tap comes first, as a user's would, to put the cursor in the field. The prompt shown
    // there must not end up in the sent text, which is why the server's context is later compared
    // whole.
    ASSERT_TRUE(ui::user::tap(feedback->suggestTV()));
    ui::user::type(feedback->suggestTV(), QStringLiteral("签到很方便"));
    ASSERT_TRUE(ui::user::tap(feedback->typeRow()));
    // Row 3 of the type list is sent as its position plus one, so the advice row must hold type 4.
    ASSERT_TRUE(ui::user::tap(feedback->suggestTypeTV()->cellForRow({0, 3})));
    EXPECT_EQ(feedback->typeLbl()->text(), QStringLiteral("自助工具"));
    saveWindow(QStringLiteral("tabs-e2e-17-feedback.png"));
    ASSERT_TRUE(ui::user::tap(feedback->submitButton()));
    waitIdle();
    // The rows are read while the answer's box is still open: the feedback has been stored by
    // then, and pressing the button merely closes the form.
    const QList<QVariantMap> advice = serverRows(QStringLiteral("SELECT * FROM advice"));
    ASSERT_EQ(advice.size(), 1);
    EXPECT_EQ(advice.first().value(QStringLiteral("context")).toString(), QStringLiteral("签到很方便"));
    EXPECT_EQ(advice.first().value(QStringLiteral("type")).toString(), QStringLiteral("4"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    waitIdle();
    EXPECT_EQ(top(), setup) << "the form closes after its answer";

    ASSERT_TRUE(ui::user::tap(setup->settingItemTV()->cellForRow({2, 3})));
    waitIdle();
    auto* about = qobject_cast<TRVAboutViewController*>(top());
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->verLbl()->text().startsWith(QStringLiteral("版本号：v")));
    saveWindow(QStringLiteral("tabs-e2e-18-about.png"));
    goBack();

    ASSERT_TRUE(ui::user::tap(setup->settingItemTV()->cellForRow({1, 2})));
    waitIdle();
    saveWindow(QStringLiteral("tabs-e2e-19-version-check.png"));
    // The number and the wording of the boxes depend on the version check's answer, so each one is
    // closed by its first button until none is left. The assertion also ends the loop if a press
    // fails, which would otherwise repeat for ever.
    while (!ui::user::choicesOnScreen().isEmpty())
        ASSERT_TRUE(ui::user::pressChoiceButton(ui::user::choicesOnScreen().first()->buttonTitles().value(0)));
    EXPECT_TRUE(setup->isCanCheck());

    ASSERT_TRUE(ui::user::tap(setup->settingItemTV()->cellForRow({2, 2})));
    ui::user::settle();
    // The settings controller holds the guide pages itself, so they are asked of it and not of
    // top().
    ASSERT_TRUE(setup->guidPagesVC());
    EXPECT_TRUE(setup->guidPagesVC()->view()->isVisible());
    saveWindow(QStringLiteral("tabs-e2e-20-guide-replay.png"));
}
