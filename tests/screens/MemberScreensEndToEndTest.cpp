// The screens that hold one object of a member's, and the account screen and
// member tab, when the member's login ends under them, from the
// application's start against the stand-in server: the first sample member
// opens the screen by taps, the server then answers a request of another
// tab as an ended login, "重新登录" opens the login and the second sample
// member logs in there. Nothing of the first member is left on any stack,
// and no answer asked for the first member raises anything over the second.
#include "FillOrderEndToEndTestSupport.h"
#include "NextMemberTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/Common/TRVWebViewController.h"
#include "UI/Mainland/Authorization/TRVLoginViewController.h"
#include "UI/Mainland/Authorization/TRVSetPwdWithoutCaptchaViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangePWViewController.h"
#include "UI/Mainland/Explorer/TRVExplorerViewController.h"
#include "UI/Mainland/Home/TRVHomeViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVMyAccountViewContrller.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangePhoneViewController.h"
#include "UI/Common/MyLanx/TRVMyLanxCells.h"
#include "UI/Mainland/MyLanx/TRVMyLanxViewController.h"
#include "UI/Common/ReceivedList/TRVReciveCells.h"
#include "UI/Mainland/Notification/ReviewCourier/TRVReviewCourierViewController.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Mainland/Search/TRVWaybillDetailViewController.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"
#include "UI/Mainland/Search/TRVWaybillDetailRules.h"
#include "controls/ImageView.h"
#include "core/View.h"
#include "UI/Mainland/Send/TRVPrintQRCodeViewController.h"
#include "UI/Mainland/Setup/TRVSetupViewController.h"

#include "collection/CollectionView.h"
#include "collection/CollectionViewCell.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "overlays/ChoiceView.h"
#include "server/FaultPlan.h"
#include "server/RequestLog.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "text/TextField.h"
#include "web/WebView.h"

#include <functional>

namespace {

class MemberScreensEndToEndTest : public NextMemberLogsIn<EndToEndTest>
{
protected:
    void goBack()
    {
        ui::BarButtonItem* back = selectedStack()->topViewController()->navigationItem()->leftItem();
        ASSERT_TRUE(back);
        ASSERT_TRUE(ui::user::tap(back->view()));
        settleDown();
    }
    void SetUp() override
    {
        NextMemberLogsIn<EndToEndTest>::SetUp();
        ASSERT_NO_FATAL_FAILURE(launch());
        ASSERT_NO_FATAL_FAILURE(logInAsMember());
        settleDown();
    }
    template <class Screen> Screen* top() const { return topOf<Screen>(); }
};

class OrderResultsOfTheMemberWhoLeft : public NextMemberLogsIn<FillOrderEndToEndTest>
{
};

class OneObjectScreens;

// A screen made for one object of the first member's: `open` goes to where
// it opens from, `meet` opens it (or acts on it), and the request it sends,
// `expiredBy` ("*": any), is answered as an ended login.
struct OneObjectCase
{
    const char* name;
    const char* screen; // its class
    QString expiredBy;
    std::function<void(OneObjectScreens&)> open;
    std::function<void(OneObjectScreens&)> meet;
};

class OneObjectScreens : public MemberScreensEndToEndTest
{
public:
    // Home, "寄来快件": the first member's received list.
    void openReceived()
    {
        ASSERT_NO_FATAL_FAILURE(selectTab(HomeTab));
        ASSERT_NO_FATAL_FAILURE(tap(top<TRVHomeViewController>()->view()->findChild<ui::Button*>(QStringLiteral("receiveTile"))));
        auto* received = top<TRVReciveViewController>();
        ASSERT_NE(received, nullptr);
        ASSERT_TRUE(until([received] { return received->tableview()->numberOfRows(0) > 0; }));
    }
    // The first row of the list: the first member's waybill.
    void tapFirstRow()
    {
        auto* received = top<TRVReciveViewController>();
        ASSERT_NE(received, nullptr);
        ASSERT_TRUE(ui::user::tap(received->tableview()->cellForRow({0, 0}), QPoint(60, 100)));
        advance(ui::Window::TransitionMs);
    }
    // The goods pictures of the first row.
    void tapFirstRowsGoods()
    {
        auto* received = top<TRVReciveViewController>();
        ASSERT_NE(received, nullptr);
        auto* row = qobject_cast<TRVReciveCellBase*>(received->tableview()->cellForRow({0, 0}));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->isGoodsDetailShown());
        ASSERT_TRUE(ui::user::tap(row->goodsDetailButton()));
        advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    }
    // The delivered waybill's row, its detail, and the rating of its courier.
    void openCourierRating()
    {
        ASSERT_NO_FATAL_FAILURE(openReceived());
        auto* segments = top<TRVReciveViewController>()->view()->findChild<ui::SegmentedControl*>();
        ASSERT_NE(segments, nullptr);
        ASSERT_TRUE(ui::user::tap(segments, segments->segmentRect(1).center())) << "已签收";
        settleDown();
        ui::TableView* table = top<TRVReciveViewController>()->tableview();
        TRVReciveCellBase* delivered = nullptr;
        for (int row = 0; row < table->numberOfRows(0) && !delivered; ++row) {
            auto* cell = qobject_cast<TRVReciveCellBase*>(table->cellForRow({0, row}));
            if (cell && cell->waybillNumLabel()->text() == QStringLiteral("612345678901"))
                delivered = cell;
        }
        ASSERT_NE(delivered, nullptr);
        ASSERT_TRUE(ui::user::tap(delivered, QPoint(60, delivered->height() / 2))) << delivered->height();
        advance(ui::Window::TransitionMs);
        auto* detail = top<TRVWaybillDetailViewController>();
        ASSERT_NE(detail, nullptr);
        ASSERT_TRUE(until([detail] { return detail->isEvaluateEnabled(); }));
        ASSERT_NO_FATAL_FAILURE(tap(detail->evaluateButton()));
        ASSERT_NE(top<TRVReviewCourierViewController>(), nullptr);
    }
    void sendFlowers()
    {
        auto* review = top<TRVReviewCourierViewController>();
        ASSERT_NE(review, nullptr);
        ASSERT_TRUE(ui::user::tap(review->flowersButton()));
        ui::user::settle();
    }
    // The member tab's name row, then "修改" on the phone row.
    void openChangePhone()
    {
        ASSERT_NO_FATAL_FAILURE(selectTab(MemberTab));
        auto* tab = top<TRVMyLanxViewController>();
        ASSERT_NE(tab, nullptr);
        ASSERT_NO_FATAL_FAILURE(tap(tab->tableview()->cellForRow({0, 0})));
        auto* account = top<TRVMyAccountViewContrller>();
        ASSERT_NE(account, nullptr);
        ASSERT_NO_FATAL_FAILURE(tap(account->tableview()->cellForRow({0, 0})->findChild<ui::Button*>(QStringLiteral("editButton"))));
        ASSERT_NE(top<TRVUserChangePhoneViewController>(), nullptr);
    }
    // A new number, and the code for it.
    void askCodeForNewPhone()
    {
        auto* change = top<TRVUserChangePhoneViewController>();
        ASSERT_NE(change, nullptr);
        ASSERT_NO_FATAL_FAILURE(typeIntoNamed(change->view(), "m_txfBindPhone", QStringLiteral("13700137000")));
        ASSERT_NO_FATAL_FAILURE(tapNamed(change->view(), "m_btnCaptcha"));
    }
};

const OneObjectCase kOneObjectCases[] = {
    {"the member's waybill detail", "TRVWaybillDetailViewController", QStringLiteral("waybill.querywaybillByMem"),
     [](OneObjectScreens& test) { test.openReceived(); }, [](OneObjectScreens& test) { test.tapFirstRow(); }},
    {"the goods of the member's waybill", "TRVGoodsDetailViewController",
     QStringLiteral("shipment.queryResourcebyWaybillNo"), [](OneObjectScreens& test) { test.openReceived(); },
     [](OneObjectScreens& test) { test.tapFirstRowsGoods(); }},
    {"the rating of the courier of the member's waybill", "TRVReviewCourierViewController",
     QStringLiteral("user.sendFlowersEggs"), [](OneObjectScreens& test) { test.openCourierRating(); },
     [](OneObjectScreens& test) { test.sendFlowers(); }},
    {"change phone", "TRVUserChangePhoneViewController", QStringLiteral("*"),
     [](OneObjectScreens& test) { test.openChangePhone(); },
     [](OneObjectScreens& test) { test.askCodeForNewPhone(); }},
};

} // namespace

// The screen asks, the answer says the login has ended: the member leaves
// while the screen waits, the screen closes, and the failed answer that
// follows raises nothing over the next member's screens.
TEST_F(OneObjectScreens, CloseWhenTheMemberLeavesAndTellNothingOfTheirLateAnswers)
{
    for (const OneObjectCase& c : kOneObjectCases) {
        SCOPED_TRACE(c.name);
        if (TRVPersistentManager::getInstance().m_userID() != kFirstMember) {
            ASSERT_NO_FATAL_FAILURE(logInAsMember());
        }
        // Each case starts from the first screen of the tab the last one left.
        while (selectedStack()->viewControllers().size() > 1)
            ASSERT_NO_FATAL_FAILURE(goBack());
        ASSERT_NO_FATAL_FAILURE(c.open(*this));
        const qsizetype asked = server->requestLog().requests().size();
        ASSERT_NO_FATAL_FAILURE(loginEndsOn(c.expiredBy, [this, &c] { c.meet(*this); }));
        if (c.expiredBy != QStringLiteral("*")) {
            EXPECT_EQ(membersAsking(c.expiredBy, asked), QStringList{kFirstMember}) << "the screen asked";
        }
        ASSERT_NO_FATAL_FAILURE(nextMemberLogsIn());
        settleDown();

        const QStringList screens = screensOnTheStacks();
        EXPECT_FALSE(screens.contains(QString::fromLatin1(c.screen))) << screens.join(' ').toStdString();
        EXPECT_TRUE(choicesShown().isEmpty()) << choicesShown().join('\n').toStdString();
        saveWindow(QStringLiteral("member-screens-") + QString::fromLatin1(c.screen) + QStringLiteral(".png"));
    }
}

// Discover keeps its share page for the tab's life: the page the first
// member opened, whose link the server holds back, closes when the member
// leaves; the link answered late raises nothing, and the second member's
// tap asks and shows the second member's own link.
TEST_F(MemberScreensEndToEndTest, TheSharePageAsksTheNextMembersLink)
{
    ASSERT_NO_FATAL_FAILURE(selectTab(DiscoverTab));
    auto* explorer = top<TRVExplorerViewController>();
    ASSERT_NE(explorer, nullptr);
    const QString shareLink = QStringLiteral("qubix.getLanxShareUrl");
    const qsizetype asked = server->requestLog().requests().size();
    ASSERT_NO_FATAL_FAILURE(loginEndsOn(shareLink, [this, explorer] { tap(explorer->explorerCV()->cellForItem({0, 0})); }));
    ASSERT_NO_FATAL_FAILURE(nextMemberLogsIn());
    settleDown();
    EXPECT_EQ(stackOf(DiscoverTab)->viewControllers().size(), 1) << "the first member's page is gone";
    EXPECT_TRUE(choicesShown().isEmpty()) << choicesShown().join('\n').toStdString();

    ASSERT_NO_FATAL_FAILURE(tap(explorer->explorerCV()->cellForItem({0, 0})));
    ASSERT_EQ(top<TRVWebViewController>(), explorer->lanxShareVC());
    EXPECT_TRUE(idle());
    settleDown();
    EXPECT_EQ(membersAsking(shareLink, asked), (QStringList{kFirstMember, kNextMember}));
    const QString shown = explorer->lanxShareVC()->webView()->url().toString();
    EXPECT_TRUE(shown.contains(kNextMember)) << shown.toStdString();
    EXPECT_FALSE(shown.contains(kFirstMember)) << shown.toStdString();
    EXPECT_TRUE(choicesShown().isEmpty()) << choicesShown().join('\n').toStdString();
}

// The account screen stays for the next member: the first member's
// nickname is gone even when the next member's summary fails.
TEST_F(MemberScreensEndToEndTest, TheAccountScreenForgetsTheNameOfTheMemberWhoLeft)
{
    ASSERT_NO_FATAL_FAILURE(selectTab(MemberTab));
    auto* tab = top<TRVMyLanxViewController>();
    ASSERT_NE(tab, nullptr);
    ASSERT_NO_FATAL_FAILURE(tap(tab->tableview()->cellForRow({0, 0})));
    auto* account = top<TRVMyAccountViewContrller>();
    ASSERT_NE(account, nullptr);
    ASSERT_NE(account->nameButton(), nullptr);
    const QString firstName = account->nameButton()->title();
    const QString firstPhone = account->rowTitle(0);
    ASSERT_NE(firstName, TRVLocalizedString("姓名") + QLatin1Char(':')) << "the first member's nickname shows";

    // The screen asks the summary again as a screen over it goes: the login has ended.
    ASSERT_NO_FATAL_FAILURE(loginEndsOn(kSummary, [this, account] {
        tap(account->tableview()->cellForRow({0, 0})->findChild<ui::Button*>(QStringLiteral("editButton")));
        ASSERT_NE(top<TRVUserChangePhoneViewController>(), nullptr);
        goBack();
    }));
    server->faults().set(kSummary, devserver::Fault{devserver::Fault::Kind::Status, 500});
    ASSERT_NO_FATAL_FAILURE(nextMemberLogsIn());
    ASSERT_EQ(top<TRVMyAccountViewContrller>(), account);
    EXPECT_TRUE(idle());
    settleDown();
    ASSERT_NE(account->nameButton(), nullptr);
    EXPECT_NE(account->nameButton()->title(), firstName);
    EXPECT_NE(account->rowTitle(0), firstPhone);
    saveWindow(QStringLiteral("member-screens-account.png"));
}

// A screen that stays for the next member (the settings tab) asked something
// for the first member, whose reply the server holds back: the wait ends
// when that member leaves, and the reply that comes after the second member
// logged in is theirs: it is not taken and raises no alert over the second
// member, who may ask again at once.
TEST_F(MemberScreensEndToEndTest, AStayingScreensAnswerForTheMemberWhoLeftIsNotTakenByTheNext)
{
    const int settingsTab = 4;
    ASSERT_NO_FATAL_FAILURE(selectTab(settingsTab));
    auto* setup = top<TRVSetupViewController>();
    ASSERT_NE(setup, nullptr);
    const QString versionCheck = QStringLiteral("mobile.checkVersion");
    const auto versionRowTurns = [setup] {
        ui::TableViewCell* row = setup->settingItemTV()->cellForRow({1, 2});
        return row && row->accessoryView() && row->accessoryView()->isVisible();
    };
    // While the reply is held nothing is idle: the steps below settle by the clock.
    ASSERT_TRUE(server->faults().apply(versionCheck + QStringLiteral("=hold")));
    ASSERT_TRUE(ui::user::tap(setup->settingItemTV()->cellForRow({1, 2})));
    ASSERT_TRUE(until([this] { return server->heldReplies() == 1; }));
    server->faults().clear(versionCheck);
    ASSERT_FALSE(setup->isCanCheck());
    ASSERT_TRUE(versionRowTurns());

    ASSERT_NO_FATAL_FAILURE(loginEndsOn(kCheckIn, [this] {
        ASSERT_TRUE(ui::user::tap(tabs()->tabBarButtons().value(DiscoverTab)));
        advance(ui::Window::TransitionMs);
    }));
    ASSERT_NO_FATAL_FAILURE(nextMemberLogsIn());
    EXPECT_TRUE(setup->isCanCheck()) << "no wait outlasts the member it was asked for";
    EXPECT_FALSE(versionRowTurns());

    server->releaseHeld();
    EXPECT_TRUE(idle());
    settleDown();
    EXPECT_TRUE(choicesShown().isEmpty()) << choicesShown().join('\n').toStdString();
    EXPECT_EQ(TRVPersistentManager::getInstance().m_userID(), kNextMember);

    // The second member's own check is taken and told.
    ASSERT_NO_FATAL_FAILURE(selectTab(settingsTab));
    ASSERT_NO_FATAL_FAILURE(tap(setup->settingItemTV()->cellForRow({1, 2})));
    EXPECT_TRUE(idle());
    settleDown();
    EXPECT_TRUE(setup->isCanCheck());
    EXPECT_EQ(choicesShown().size(), 1) << "the answer to the check the second member asked";
}

// The password row follows whether the member logged in now has a password:
// the first member has one ("修改密码" opens the change form); the second, who
// never set one, logs in by SMS code on the same open account screen and
// gets "设置密码"; the first one back gets "修改密码" again.
TEST_F(MemberScreensEndToEndTest, TheAccountScreensPasswordRowFollowsTheMemberLoggedIn)
{
    ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE member SET passwordHash = '' WHERE userName = :account"),
                                     {{QStringLiteral("account"), QStringLiteral("15800158000")}}));
    ASSERT_NO_FATAL_FAILURE(selectTab(MemberTab));
    ASSERT_NO_FATAL_FAILURE(tap(top<TRVMyLanxViewController>()->tableview()->cellForRow({0, 0})));
    auto* account = top<TRVMyAccountViewContrller>();
    ASSERT_NE(account, nullptr);
    // The login ends on the summary the screen asks again as a screen over it goes.
    const auto loginEnds = [this, account] {
        ASSERT_NO_FATAL_FAILURE(loginEndsOn(kSummary, [this, account] {
            tap(account->tableview()->cellForRow({0, 0})->findChild<ui::Button*>(QStringLiteral("editButton")));
            goBack();
        }));
    };
    // The password row is touched, the form it opens is read, and the member goes back.
    const auto passwordRowOpens = [this, account]() -> QString {
        EXPECT_TRUE(ui::user::tap(account->tableview()->cellForRow({0, 1})));
        settleDown();
        const QString opened = QString::fromLatin1(selectedStack()->topViewController()->metaObject()->className());
        if (top<TRVMyAccountViewContrller>() != account)
            goBack();
        return opened;
    };
    EXPECT_EQ(account->rowTitle(1), QStringLiteral("修改密码"));
    EXPECT_EQ(passwordRowOpens(), QStringLiteral("TRVUserChangePWViewController"));

    ASSERT_NO_FATAL_FAILURE(loginEnds());
    ASSERT_NO_FATAL_FAILURE(nextMemberLogsIn(true));
    settleDown();
    ASSERT_EQ(top<TRVMyAccountViewContrller>(), account);
    EXPECT_EQ(account->rowTitle(1), QStringLiteral("设置密码"));
    EXPECT_EQ(passwordRowOpens(), QStringLiteral("TRVSetPwdWithoutCaptchaViewController"));

    ASSERT_NO_FATAL_FAILURE(loginEnds());
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("重新登录")));
    advance(ui::Window::TransitionMs);
    QWidget* login = presentedTop();
    ASSERT_NE(login, nullptr);
    ASSERT_NO_FATAL_FAILURE(typeIntoNamed(login, "pwdAccountTextField", QStringLiteral("13800138000")));
    ASSERT_NO_FATAL_FAILURE(typeIntoNamed(login, "pwdPasswordTextField", QStringLiteral("trelvo1")));
    ASSERT_NO_FATAL_FAILURE(tapNamed(login, "pwdLoginButton"));
    ASSERT_TRUE(until([this] {
        advance(TRVPageUtility::DelayMs);
        return facade.facade.isLogin() && !presentedTop();
    }));
    settleDown();
    ASSERT_EQ(top<TRVMyAccountViewContrller>(), account);
    EXPECT_EQ(account->rowTitle(1), QStringLiteral("修改密码"));
    EXPECT_EQ(passwordRowOpens(), QStringLiteral("TRVUserChangePWViewController"));
}

// After a login by SMS code the member tab shows the second member, not the
// first member's grade, points and coupons, even while no summary comes.
TEST_F(MemberScreensEndToEndTest, TheMemberTabShowsTheMemberWhoLoggedInBySmsCode)
{
    ASSERT_NO_FATAL_FAILURE(selectTab(MemberTab));
    auto* tab = top<TRVMyLanxViewController>();
    ASSERT_NE(tab, nullptr);
    const auto shown = [tab] {
        QStringList texts;
        auto* member = qobject_cast<TRVMyLanxUserInfoCell*>(tab->tableview()->cellForRow({0, 0}));
        auto* score = qobject_cast<TRVMyLanxScoreCell*>(tab->tableview()->cellForRow({0, 1}));
        if (member)
            texts << member->usernameLabel()->text() << member->userlevelLabel()->text();
        if (score)
            texts << score->scoreNumberLabel()->text() << score->discountNumberLabel()->text();
        return texts;
    };
    const QStringList first = shown();
    ASSERT_EQ(first.size(), 4) << first.join(' ').toStdString();
    ASSERT_NO_FATAL_FAILURE(selectTab(HomeTab));

    server->faults().set(kSummary, devserver::Fault{devserver::Fault::Kind::Status, 500});
    ASSERT_NO_FATAL_FAILURE(loginEndsAndTheNextMemberLogsIn(DiscoverTab, kCheckIn, true));
    server->faults().set(kSummary, devserver::Fault{devserver::Fault::Kind::Status, 500});
    ASSERT_NO_FATAL_FAILURE(selectTab(MemberTab));
    EXPECT_TRUE(idle());
    settleDown();
    const QStringList next = shown();
    ASSERT_EQ(next.size(), 4) << next.join(' ').toStdString();
    EXPECT_NE(next.value(0), first.value(0)) << "the first member's name";
    EXPECT_NE(next.value(2), first.value(2)) << "the first member's points";
    saveWindow(QStringLiteral("member-screens-member-tab.png"));
}

// The result of the first member's order, and the print code it opened,
// close with the member; the order form under them stays.
TEST_F(OrderResultsOfTheMemberWhoLeft, TheResultAndItsPrintCodeClose)
{
    ASSERT_NO_FATAL_FAILURE(placeBooksOrder(&TRVFillOrderCell::subjoinBtn2, 2));
    auto* result = qobject_cast<SubmitSuccessViewController*>(top());
    ASSERT_TRUE(result);
    ASSERT_NO_FATAL_FAILURE(loginEndsOn(QStringLiteral("order.selfTerminalsPrint"), [result] {
        ASSERT_TRUE(ui::user::tap(result->searchOrderBtn()));
        advance(TRVPageUtility::DelayMs);
    }));
    ASSERT_NO_FATAL_FAILURE(nextMemberLogsIn());
    settleDown();
    const QStringList screens = screensOnTheStacks();
    EXPECT_FALSE(screens.contains(QStringLiteral("SubmitSuccessViewController"))) << screens.join(' ').toStdString();
    EXPECT_FALSE(screens.contains(QStringLiteral("TRVPrintQRCodeViewController"))) << screens.join(' ').toStdString();
    ASSERT_NO_FATAL_FAILURE(selectTab(HomeTab));
    EXPECT_NE(form(), nullptr) << "the order form stays, without the first member's sender";
    EXPECT_TRUE(choicesShown().isEmpty()) << choicesShown().join('\n').toStdString();
}

// Whether a service point is followed was asked for the member stored: once
// that member left, the point's detail shows no follow of theirs and asks
// again as it next shows, and a tap then follows it for the next member.
TEST_F(MemberScreensEndToEndTest, APointsDetailAsksTheNextMemberWhetherTheyFollowIt)
{
    for (const auto& [member, following] : {std::pair{kFirstMember, 1}, std::pair{kNextMember, 0}})
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("INSERT OR REPLACE INTO store_follow (memNo, storeId, following) VALUES (:no, 'S1001', :f)"),
            {{QStringLiteral("no"), member}, {QStringLiteral("f"), following}}));
    auto* point = new TRVShopDetailsViewController(QStringLiteral("S1001"));
    TRVPageUtility::pushViewController(point, selectedStack()->topViewController(), false);
    EXPECT_TRUE(idle());
    settleDown();
    ASSERT_TRUE(point->attentionLabel()->text().startsWith(QStringLiteral("已关注")))
        << point->attentionLabel()->text().toStdString();

    ASSERT_NO_FATAL_FAILURE(loginEndsOn(kSummary, [this] { facade.facade.getUserInfo(); }));
    EXPECT_FALSE(point->attentionLabel()->text().startsWith(QStringLiteral("已关注"))) << "the first member's follow";
    const qsizetype asked = server->requestLog().requests().size();
    // The point shows again as the login closes.
    ASSERT_NO_FATAL_FAILURE(nextMemberLogsIn());
    EXPECT_TRUE(idle());
    settleDown();
    ASSERT_EQ(top<TRVShopDetailsViewController>(), point);
    EXPECT_EQ(membersAsking(QStringLiteral("store.detail"), asked), QStringList{kNextMember});
    EXPECT_FALSE(point->attentionLabel()->text().startsWith(QStringLiteral("已关注")));

    const qsizetype tapped = server->requestLog().requests().size();
    ASSERT_TRUE(ui::user::tap(point->attentionButton()));
    EXPECT_TRUE(idle());
    settleDown();
    EXPECT_EQ(membersAsking(QStringLiteral("store.attention"), tapped), QStringList{kNextMember});
    EXPECT_TRUE(point->attentionLabel()->text().startsWith(QStringLiteral("已关注"))) << "followed for the next member";
    EXPECT_TRUE(choicesShown().isEmpty()) << choicesShown().join('\n').toStdString();
}

// The public page's signature picture, given for the first member's number
// without a code, goes with that member: the route shows in its place.
TEST_F(MemberScreensEndToEndTest, ThePublicPageForgetsASignaturePictureGivenForTheMemberWhoLeft)
{
    auto* page = new TRVSearchWaybillDetailViewController(QStringLiteral("612345678901"));
    TRVPageUtility::pushViewController(page, selectedStack()->topViewController(), false);
    EXPECT_TRUE(idle());
    settleDown();
    ASSERT_FALSE(page->isSMS()) << "this picture is offered without a code";
    auto* signTab =
        qobject_cast<ui::Button*>(ui::viewWithTag(page->functionTabView(), TRVWaybillDetailRules::SignImageTabTag));
    ASSERT_NE(signTab, nullptr);
    ASSERT_TRUE(ui::user::tap(signTab));
    EXPECT_TRUE(idle());
    settleDown();
    ASSERT_FALSE(page->signImageView()->image().isNull());
    ASSERT_TRUE(page->signImageView()->isVisible());

    ASSERT_NO_FATAL_FAILURE(loginEndsOn(kSummary, [this] { facade.facade.getUserInfo(); }));
    ASSERT_NO_FATAL_FAILURE(nextMemberLogsIn());
    settleDown();
    ASSERT_EQ(top<TRVSearchWaybillDetailViewController>(), page) << "the public page stays";
    EXPECT_TRUE(page->signImageView()->image().isNull()) << "the picture given for the first member";
    EXPECT_FALSE(page->signImageView()->isVisible());
    EXPECT_TRUE(page->routeTableView()->isVisible());
    EXPECT_TRUE(choicesShown().isEmpty()) << choicesShown().join('\n').toStdString();
}
