// Hong Kong, Macau and overseas users from the application's start against
// the seeded stand-in server: the home, tracking a waybill with its memo and
// query history, the member's waybill pages opened by pushes, the courier
// rating, and the overseas tracking in English.
#include "EndToEndTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVMapHelper.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Common/Popup/TRVPopoverView.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailBaseCell_HMT.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillDetailViewController_HMT.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVHomeViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_HK.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_MT.h"
#include "UI/HKMCTW/MyLanx/TRVReviewCourierViewController_HMT.h"
#include "UI/Mainland/Notification/TRVNotificationViewController.h"
#include "UI/Common/WaybillQuery/TRVSearchWaybillBaseCell.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillBaseCell_HMT.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailMemoEditViewController.h"
#include "UI/Overseas/TRVHomeViewController_OS.h"
#include "UI/Overseas/TRVSearchWaybillViewController_OS.h"

#include "NotificationCenter.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "overlays/ChoiceView.h"
#include "table/TableView.h"
#include "text/TextView.h"

namespace {

// The numbers below have to match rows in the server's seed, because the tests assert route texts,
// reservation lines and a courier that belong to each one. Changing a number here means changing
// the seed with it.
const QString kSeededMember = QStringLiteral("100000001");
const QString kHongKongWaybill = QStringLiteral("812345678901");
const QString kReservedWaybill = QStringLiteral("812345678903");
const QString kSignedWaybill = QStringLiteral("812345678902");
const QString kMacauWaybill = QStringLiteral("812345678914");
const QString kTaiwanWaybill = QStringLiteral("812345678915");

// Shared steps for the three journeys. Helpers that contain ASSERT_ checks return void, and a
// fatal failure in them ends only the helper, so the tests wrap those calls in
// ASSERT_NO_FATAL_FAILURE to stop as well.
class RegionalEndToEndTest : public EndToEndTest
{
protected:
    // A returning user of `country` whose member is stored from an earlier session.
    void startAsMember(int country)
    {
        // The id is stored before launch() so that the application finds the member already there
        // as it starts. Storing it afterwards would test a start without a member.
        TRVPersistentManager::getInstance().setM_userID(kSeededMember);
        launch(country);
        waitIdle();
    }
    // Without an argument this looks at the selected tab's stack. The result is null when there is
    // no stack and also when the top screen is of another class, so a plain null check in a test
    // doubles as a check of which screen is showing.
    template <class Screen> Screen* top(ui::NavigationController* stack = nullptr) const
    {
        ui::NavigationController* s = stack ? stack : selectedStack();
        return s ? qobject_cast<Screen*>(s->topViewController()) : nullptr;
    }
    // The stack the push router presented over the tabs.
    ui::NavigationController* presentedStack() const
    {
        // Presented screens can present further ones, so the chain is followed to its last link.
        // The result is null if nothing is presented or if the last screen is not a navigation
        // controller.
        ui::ViewController* root = delegate->window()->rootViewController();
        ui::ViewController* shown = root ? root->presentedViewController() : nullptr;
        while (shown && shown->presentedViewController())
            shown = shown->presentedViewController();
        return qobject_cast<ui::NavigationController*>(shown);
    }
    // The short name is wrapped, so "hk-home" is saved as "e2e-hk-home.png". Each name should stay
    // unique across the tests, or one picture would replace another.
    void save(const char* name) const { saveWindow(QStringLiteral("e2e-") + QString::fromLatin1(name) + QStringLiteral(".png")); }
    // One "title|message" entry for each choice on screen, which lets a test check that there is
    // none, or exactly one, and print the texts on failure.
    static QStringList alerts()
    {
        QStringList shown;
        for (ui::ChoiceView* choice : ui::user::choicesOnScreen())
            shown << choice->title() + QLatin1Char('|') + choice->message();
        return shown;
    }
    static QStringList routeRows(TRVWaybillRouteViewController* page)
    {
        QStringList rows;
        for (int row = 0; row < page->tableview()->numberOfRows(0); ++row) {
            // A row without a cell of this class still adds a placeholder, so the list keeps one
            // entry per table row in section 0. Its size can be trusted as the row count even when
            // some texts cannot be read.
            auto* cell = qobject_cast<TRVSearchWaybillDetailBaseCell_HMT*>(page->tableview()->cellForRow({0, row}));
            rows << (cell ? cell->routeLabel()->text() : QStringLiteral("<not shown>"));
        }
        return rows;
    }
    // Goes back from the top screen of `stack` with its back button.
    void back(ui::NavigationController* stack)
    {
        // A screen without a left item fails here with a clear message instead of crashing on the
        // tap below.
        ui::BarButtonItem* item = stack->topViewController()->navigationItem()->leftItem();
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(ui::user::tap(item->view()));
        advance(100);
        waitIdle();
    }
    // A push about `waybill`, opened with "查看".
    void openPush(const QString& waybill)
    {
        // "bno" carries the waybill number, and type "80" is the same value the message list is
        // searched for in the Hong Kong test.
        delegate->didReceiveRemoteNotification({{QStringLiteral("type"), QStringLiteral("80")},
                                                {QStringLiteral("title"), QStringLiteral("澜迅")},
                                                {QStringLiteral("bno"), waybill},
                                                {QStringLiteral("aps"),
                                                 QVariantMap{{QStringLiteral("alert"), QStringLiteral("快件動態")}}}});
        // The page opens only after this button is pressed. Its text goes through the localization
        // table because the button's wording depends on the region that was launched.
        ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("查看")));
        advance(100);
        waitIdle();
    }
};

TEST_F(RegionalEndToEndTest, AHongKongMemberTracksAWaybillKeepsAMemoAndOpensHisWaybillsFromPushes)
{
    // Country 2 starts the Hong Kong home, as the cast below confirms; the other tests use 3 for
    // Macau and 5 for overseas.
    ASSERT_NO_FATAL_FAILURE(startAsMember(2));
    auto* home = top<TRVHomeViewController_HMT>();
    ASSERT_NE(home, nullptr);
    // The banners come from the server, so they are polled for. Settling the clock inside the
    // condition lets pending work run between two looks at the array.
    ASSERT_TRUE(testing_support::waitUntil([home] {
        testing_support::clock().settle();
        return home->carousel()->bannerArray().size() == 2;
    })) << "the Hong Kong banners";
    EXPECT_TRUE(home->carousel()->bannerArray().first().picUrl().contains(QStringLiteral("hk-1")));
    EXPECT_TRUE(home->carousel()->isTurning());

    // A fix in Mong Kok: the twelve Hong Kong sample points are near.
    platform::NotificationCenter::defaultCenter().post(
        TRVMapHelper::userLocationNotification(),
        QVariantMap{{QStringLiteral("cityID"), QStringLiteral("0852")},
                    {QStringLiteral("latitude"), 22.3190},
                    {QStringLiteral("longitude"), 114.1690}});
    waitIdle();
    EXPECT_EQ(home->shopNumLabel()->text(), QStringLiteral("發現12個"));
    // The expected text is built from the localized pattern, with 12 put in place of %d, so it
    // follows the table's wording.
    EXPECT_EQ(home->shopLabel()->text(), TRVLocalizedString("您附近共有%d家澜迅服务点").replace(QStringLiteral("%d"), QStringLiteral("12")));
    const auto count = server->requestLog().last(QStringLiteral("store.nearTotalCount"));
    // The log may hold no such request, so this is checked before the entry is dereferenced.
    ASSERT_TRUE(count);
    // The notification gave the city as "0852" while the request carries "852": the leading zero
    // is dropped on the way.
    EXPECT_EQ(count->params.value(QStringLiteral("cityCode")).toString(), QStringLiteral("852"));
    advance(500); // the banner's pictures
    save("hk-home");

    // The number typed in the box; its route, newest first.
    ASSERT_TRUE(ui::user::tap(home->waybillTextField()));
    ui::user::type(home->waybillTextField(), kHongKongWaybill);
    // Waits out the editing animation so that the saved picture shows its end state.
    advance(TRVHomeViewController_HMT::EditingAnimationMs);
    save("hk-home-editing");
    ui::user::pressKey(home->waybillTextField(), Qt::Key_Return);
    advance(300);
    waitIdle();
    ui::NavigationController* stack = selectedStack();
    auto* tracking = top<TRVSearchWaybillDetailViewController_HMT>();
    ASSERT_NE(tracking, nullptr);
    EXPECT_FALSE(stack->isNavigationBarHidden());
    EXPECT_EQ(tracking->waybillNumLabel()->text(), kHongKongWaybill);
    EXPECT_EQ(routeRows(tracking), (QStringList{QStringLiteral("快件已離開香港轉運中心"), QStringLiteral("快件已收寄")}));
    EXPECT_EQ(tracking->latestRouteLabel()->text(), QStringLiteral("快件已離開香港轉運中心"));
    // With no memo stored, the label shows the invitation to add one. The same label is read again
    // after the memo is saved.
    EXPECT_EQ(tracking->memoLabel()->text(), TRVLocalizedString("添加备注"));
    save("hk-tracking");

    // A memo for it.
    ASSERT_TRUE(ui::user::tap(tracking->memoButton()));
    auto* memo = top<TRVSearchWaybillDetailMemoEditViewController>();
    ASSERT_NE(memo, nullptr);
    ASSERT_TRUE(ui::user::tap(memo->textview()));
    ui::user::type(memo->textview(), QStringLiteral("放門口"));
    ASSERT_TRUE(ui::user::tap(memo->navigationItem()->rightItem()->view()));
    advance(100);
    waitIdle();
    // Comparing pointers shows that the editor returned to the same tracking screen rather than
    // opening a new one, so the label checked next was updated in place.
    ASSERT_EQ(top<TRVSearchWaybillDetailViewController_HMT>(), tracking);
    EXPECT_EQ(tracking->memoLabel()->text(), QStringLiteral("放門口"));
    save("hk-tracking-memo");

    // Back home, "我要查件" lists the number first, with its memo.
    ASSERT_NO_FATAL_FAILURE(back(stack));
    ASSERT_EQ(top<TRVHomeViewController_HMT>(), home);
    ASSERT_TRUE(ui::user::tap(home->tiles()->tile(QStringLiteral("searchTile"))));
    auto* query = top<TRVSearchWaybillViewController_HMT>();
    ASSERT_NE(query, nullptr);
    // The row must exist before its cell is fetched. Only the first row matters here, so the
    // number of entries is left open.
    ASSERT_GE(query->tableview()->numberOfRows(0), 1);
    auto* first = qobject_cast<TRVSearchWaybillBaseCell_HMT*>(query->tableview()->cellForRow({0, 0}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->waybillNumLabel()->text(), kHongKongWaybill);
    EXPECT_EQ(first->memosLabel()->text(), QStringLiteral("放門口"));
    save("hk-query-history");

    // A shipment message about a waybill opens its public page.
    ASSERT_NO_FATAL_FAILURE(back(stack));
    ASSERT_TRUE(ui::user::tap(tabs()->tabBarButtons()[1]));
    waitIdle();
    auto* messages = top<TRVNotificationViewController>();
    ASSERT_NE(messages, nullptr);
    int row = -1;
    // Finds the first message of type "80". With types 10, 20, 80 the row stays -1 for the first
    // two, becomes 2 at the third, and the loop then ends because row is no longer negative.
    for (int i = 0; i < messages->messages(0).size() && row < 0; ++i)
        row = messages->messages(0).at(i).messageType() == QStringLiteral("80") ? i : -1;
    ASSERT_GE(row, 0);
    const QString messageWaybill = messages->messages(0).at(row).waybillID().value_or(QString());
    // The row may lie outside the visible part of the table, so it is scrolled into view and
    // settled before its cell is fetched and tapped.
    messages->tableView()->scrollToRow({0, row}, ui::TableView::ScrollPosition::Top);
    ui::user::settle();
    ASSERT_TRUE(ui::user::tap(messages->tableView()->cellForRow({0, row})));
    waitIdle();
    // This page is looked for on the selected tab's own stack, whereas the pages opened by pushes
    // below are found on a presented stack.
    auto* fromMessage = top<TRVSearchWaybillDetailViewController_HMT>();
    ASSERT_NE(fromMessage, nullptr) << "the message opens the regional public page";
    EXPECT_EQ(fromMessage->waybillID(), messageWaybill);
    save("hk-message-waybill");

    // A push about the reserved waybill opens the member's detail with the reservation's lines.
    ASSERT_NO_FATAL_FAILURE(openPush(kReservedWaybill));
    ui::NavigationController* presented = presentedStack();
    ASSERT_NE(presented, nullptr);
    auto* reserved = top<TRVWaybillDetailViewController_HK>(presented);
    ASSERT_NE(reserved, nullptr);
    EXPECT_EQ(reserved->waybillNumLabel()->text(), kReservedWaybill);
    EXPECT_EQ(reserved->waybillMessageTextView()->text(),
              QStringLiteral("已預約取件\n2026-12-14 14:00-16:00\n旺角服務點 貨架號 B-12"));
    // The block's height is a fixed 112 plus the height of the message, so it has to grow with the
    // three reservation lines.
    EXPECT_EQ(reserved->waybillViewHeight(), 112 + reserved->waybillMessageHeight());
    EXPECT_TRUE(alerts().isEmpty()) << alerts().join(QLatin1Char('\n')).toStdString();
    save("hk-detail-reserved");
    ASSERT_NO_FATAL_FAILURE(back(presented));

    // One about the signed waybill: "签收底单" shows its signature picture.
    ASSERT_NO_FATAL_FAILURE(openPush(kSignedWaybill));
    // The stack is looked up anew after each push, so nothing relies on a pointer taken before
    // back().
    presented = presentedStack();
    ASSERT_NE(presented, nullptr);
    auto* signedPage = top<TRVWaybillDetailViewController_HK>(presented);
    ASSERT_NE(signedPage, nullptr);
    // The signature row must have its full height before its button is tapped further down.
    ASSERT_EQ(signedPage->signImageHeight(), TRVWaybillDetailViewController_HK::SignImageRowHeight);
    EXPECT_TRUE(signedPage->isEvaluateEnabled()) << "a delivered waybill's courier can be rated";
    save("hk-detail-signed");
    ASSERT_TRUE(ui::user::tap(signedPage->signImageButton()));
    waitIdle(100);
    ASSERT_NE(signedPage->signaturePopover(), nullptr);
    EXPECT_TRUE(signedPage->signaturePopover()->isVisible());
    save("hk-detail-signature");
}

TEST_F(RegionalEndToEndTest, AMacauMemberRatesTheCourierOfADeliveredWaybill)
{
    ASSERT_NO_FATAL_FAILURE(startAsMember(3));
    ASSERT_NO_FATAL_FAILURE(openPush(kMacauWaybill));
    ui::NavigationController* presented = presentedStack();
    ASSERT_NE(presented, nullptr);
    auto* detail = top<TRVWaybillDetailViewController_MT>(presented);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->routeImageName(), QStringLiteral("delivered"));
    EXPECT_EQ(routeRows(detail).size(), 3);
    // Fatal, because the tap below needs an enabled button to reach the rating screen.
    ASSERT_TRUE(detail->isEvaluateEnabled());
    save("mo-detail");

    ASSERT_TRUE(ui::user::tap(detail->evaluateButton()));
    waitIdle();
    auto* rating = top<TRVReviewCourierViewController_HMT>(presented);
    ASSERT_NE(rating, nullptr);
    EXPECT_EQ(rating->nameLabel()->text(), QStringLiteral("陳師傅"));
    ASSERT_TRUE(rating->button()->isEnabled());
    // The overall rating already stands at 4 before any touch.
    EXPECT_EQ(rating->reivewRatingView()->rating(), 4);
    // Four stars in each row: a touch on the fourth star.
    for (TRVRatingView* stars : rating->ratingViews())
        ASSERT_TRUE(ui::user::tap(stars, QPoint(stars->width() * 7 / 10, stars->height() / 2)));
    // On a row 200 wide the touches landed at x = 140; with five equal stars of 40 each, the
    // fourth covers 120 to 160. Reading the ratings in a second loop also catches a touch that
    // altered another row.
    for (TRVRatingView* stars : rating->ratingViews())
        EXPECT_EQ(stars->rating(), 4);
    save("mo-rating");
    ASSERT_TRUE(ui::user::tap(rating->button()));
    waitIdle();
    // Submitting must bring exactly one answer, which is confirmed below before the screen goes
    // back.
    ASSERT_EQ(alerts().size(), 1);
    save("mo-rating-answer");
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    advance(500);
    EXPECT_EQ(top<TRVWaybillDetailViewController_MT>(presented), detail) << "the rating screen goes back";
    const QList<QVariantMap> reviews = serverRows(QStringLiteral("SELECT * FROM courier_review WHERE waybillNo = :w"),
                                                  {{QStringLiteral("w"), kMacauWaybill}});
    // Exactly one row shows that the review reached the server's table and was stored once.
    ASSERT_EQ(reviews.size(), 1);
    EXPECT_EQ(reviews.first().value(QStringLiteral("empNo")).toString(), QStringLiteral("E1003"));
    // Compared as text, so the check holds whether the column yields a number or a string.
    EXPECT_EQ(reviews.first().value(QStringLiteral("empImage")).toString(), QStringLiteral("4"));
}

TEST_F(RegionalEndToEndTest, AnOverseasUserTracksAWaybillInEnglish)
{
    // Launched directly, without storing a member first, so this journey does not go through
    // startAsMember().
    ASSERT_NO_FATAL_FAILURE(launch(5));
    waitIdle();
    auto* home = top<TRVHomeViewController_OS>();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(testing_support::waitUntil([home] {
        testing_support::clock().settle();
        return !home->carousel()->bannerArray().isEmpty();
    })) << "the overseas banners";
    // The image view is searched for on each call because it may not exist yet. Until then the
    // invalid QSize() is returned, which can never equal 640 by 300.
    const auto firstPicture = [home] {
        const auto* banner =
            home->carousel()->bannerScrollView()->contentView()->findChild<ui::ImageView*>(QStringLiteral("banner0"));
        return banner ? banner->image().size() : QSize();
    };
    EXPECT_TRUE(testing_support::waitUntil([&] { return firstPicture() == QSize(640, 300); }))
        << "the banner's picture from the server";
    save("os-home");

    ASSERT_TRUE(ui::user::tap(home->tiles()->tile(QStringLiteral("searchTile"))));
    auto* query = top<TRVSearchWaybillViewController_OS>();
    ASSERT_NE(query, nullptr);
    // The English texts are written out here instead of being looked up, since a lookup would
    // match in whichever language the application had started.
    EXPECT_EQ(query->title(), QStringLiteral("Track a shipment"));
    ASSERT_TRUE(ui::user::tap(query->waybillTextField()));
    ui::user::type(query->waybillTextField(), kTaiwanWaybill);
    ui::user::pressKey(query->waybillTextField(), Qt::Key_Return);
    // The search starts only after the screen's own delay, so that time must pass before waiting
    // for the result.
    advance(TRVSearchWaybillViewController_OS::SearchDelayMs);
    waitIdle();
    auto* tracking = top<TRVSearchWaybillDetailViewController_HMT>();
    ASSERT_NE(tracking, nullptr);
    EXPECT_EQ(tracking->title(), QStringLiteral("Shipment"));
    EXPECT_EQ(tracking->memoLabel()->text(), QStringLiteral("Add memo"));
    // The labels are English but the route texts stay in Chinese, as they come from the server's
    // data.
    EXPECT_EQ(routeRows(tracking), (QStringList{QStringLiteral("快件已離開香港轉運中心"), QStringLiteral("快件已收寄")}));
    save("os-tracking");

    ASSERT_NO_FATAL_FAILURE(back(selectedStack()));
    // The query screen stayed beneath the tracking page, so its pointer is still good. One search
    // leaves exactly one history entry.
    ASSERT_EQ(query->queryWaybillHistoryArray().size(), 1);
    EXPECT_EQ(query->queryWaybillHistoryArray().first().waybillID(), kTaiwanWaybill);
    save("os-query-history");
}

} // namespace
