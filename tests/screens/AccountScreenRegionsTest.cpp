// The member tab and "我的账户" of the three regions, against the stand-in
// server: what a member sees when the summary fails, when the login expires
// under a logout, when a logout fails or has nobody to log out, after a phone
// is bound on the account screen, and what the password row opens.
#include "MemberServerTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/HKMCTW/MyLanx/MyAccount/TRVMyAccountViewContrller_HMT.h"
#include "UI/HKMCTW/MyLanx/TRVMyLanxViewController_HMT.h"
#include "UI/Mainland/MyLanx/Account/TRVMyAccountViewContrller.h"
#include "UI/Mainland/MyLanx/Account/TRVUserCreatePhoneViewController.h"
#include "UI/Common/MyLanx/TRVMyLanxCells.h"
#include "UI/Mainland/MyLanx/TRVMyLanxViewController.h"
#include "UI/Overseas/MyLanx/MyAccount/TRVMyAccountViewContrller_OS.h"
#include "UI/Overseas/MyLanx/TRVMyLanxViewController_OS.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "store/Store.h"
#include "overlays/ChoiceView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

#include <QPointer>

#include <functional>

namespace {

struct Region
{
    const char* name;
    int country; // 0 mainland, 2 Hong Kong, 4 overseas
    std::function<TRVMemberTabViewController*()> makeTab;
    const char* accountClass;
    const char* okButton; // the alert button in the region's own words
};

const Region kRegions[] = {
    {"mainland", 0, [] { return new TRVMyLanxViewController; }, "TRVMyAccountViewContrller", "确定"},
    {"Hong Kong", 2, [] { return new TRVMyLanxViewController_HMT; }, "TRVMyAccountViewContrller_HMT", "確定"},
    {"overseas", 4, [] { return new TRVMyLanxViewController_OS; }, "TRVMyAccountViewContrller_OS", "OK"},
};

class AccountScreenRegionsTest : public MemberServerTest
{
protected:
    // The region's member tab at the root, its first summary answered.
    TRVMemberTabViewController* openTab(const Region& region)
    {
        TRVPersistentManager::getInstance().setM_countryCode(region.country);
        auto* tab = show(region.makeTab());
        EXPECT_TRUE(idle());
        return tab;
    }
    // The account screen, opened by a tap on the member row.
    TRVAccountScreenViewController* openAccount(TRVMemberTabViewController* tab)
    {
        ui::TableViewCell* member = tab->tableview()->cellForRow({0, 0});
        EXPECT_NE(member, nullptr);
        if (!member || !ui::user::tap(member))
            return nullptr;
        advance(ui::Window::TransitionMs);
        return qobject_cast<TRVAccountScreenViewController*>(navigation->topViewController());
    }
    static bool loadingUp(TRVBaseViewController* screen)
    {
        return screen->loadingView() && screen->loadingView()->isVisible();
    }
    static TRVMyLanxUserInfoCell* memberCell(TRVMemberTabViewController* tab)
    {
        return qobject_cast<TRVMyLanxUserInfoCell*>(tab->tableview()->cellForRow({0, 0}));
    }
    static bool showsLoginInvitation(TRVMemberTabViewController* tab)
    {
        return qobject_cast<TRVMyLanxLoginCell*>(tab->tableview()->cellForRow({0, 0})) != nullptr;
    }
    int sent(const char* method) const { return int(requestsOf(QString::fromLatin1(method)).size()); }
};

// A summary that fails ends the "加载中..." of the grade row: the tab waits for
// nothing more, and the next appearance asks again.
TEST_F(AccountScreenRegionsTest, AFailedSummaryEndsTheLoadingPlaceholder)
{
    for (const Region& region : kRegions) {
        SCOPED_TRACE(region.name);
        server->faults().set(QStringLiteral("user.getMyInfo"), devserver::Fault{devserver::Fault::Kind::Close});
        server->faults().set(QStringLiteral("coupon.couponUseDetail"), devserver::Fault{devserver::Fault::Kind::Close});
        TRVPersistentManager::getInstance().setM_countryCode(region.country);
        auto* tab = show(region.makeTab());
        ASSERT_TRUE(idle());
        EXPECT_FALSE(tab->isLoadingSummary());
        ASSERT_NE(memberCell(tab), nullptr);
        EXPECT_NE(memberCell(tab)->userlevelLabel()->text(), TRVLocalizedString("加载中..."));
        EXPECT_FALSE(memberCell(tab)->userlevelLabel()->isVisible()) << "no grade is known";
        if (tab->policy().pointsRow) {
            EXPECT_EQ(tab->userInfomation().score, QStringLiteral("网络不给力啊，亲!"));
        }

        // Shown again, the tab asks again and shows the grade that comes.
        server->faults().clearAll();
        auto* other = new TRVBaseViewController;
        navigation->pushViewController(other, false);
        navigation->popViewController(false);
        ASSERT_TRUE(idle());
        ASSERT_NE(memberCell(tab), nullptr);
        EXPECT_TRUE(memberCell(tab)->userlevelLabel()->isVisible());
        EXPECT_NE(memberCell(tab)->userlevelLabel()->text(), TRVLocalizedString("加载中..."));
    }
}

// The login expired on the server: the logout's own answer (refused as
// expired) still brings the member back to the tab, now logged out. The
// expired login heard first does not take the screen's wait away.
TEST_F(AccountScreenRegionsTest, ALogoutAnsweredAsAnExpiredLoginStillBringsTheTabBack)
{
    for (const Region& region : kRegions) {
        SCOPED_TRACE(region.name);
        TRVPersistentManager::getInstance().setM_userID(kMemberNo);
        auto* tab = openTab(region);
        QPointer<TRVAccountScreenViewController> account = openAccount(tab);
        ASSERT_NE(account, nullptr);
        EXPECT_STREQ(account->metaObject()->className(), region.accountClass);
        ASSERT_TRUE(idle());
        // The server no longer knows the stored member.
        TRVPersistentManager::getInstance().setM_userID(QStringLiteral("900000001"));

        ASSERT_TRUE(ui::user::tap(account->loginOutButton()));
        // The screen goes back a moment after its answer.
        ASSERT_TRUE(until([&] {
            testing_support::clock().advance(TRVPageUtility::DelayMs);
            return navigation->topViewController() == tab;
        })) << "back to the tab";
        advance(ui::Window::TransitionMs);
        EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
        EXPECT_TRUE(showsLoginInvitation(tab));
        EXPECT_FALSE(loadingUp(tab));
    }
}

// A refused logout is told with the server's message and the region's "确定";
// the member stays, the screen stays, its loading view goes.
TEST_F(AccountScreenRegionsTest, AFailedLogoutIsToldInTheRegionsWords)
{
    for (const Region& region : kRegions) {
        SCOPED_TRACE(region.name);
        TRVPersistentManager::getInstance().setM_userID(kMemberNo);
        auto* tab = openTab(region);
        TRVAccountScreenViewController* account = openAccount(tab);
        ASSERT_NE(account, nullptr);
        ASSERT_TRUE(idle());
        server->faults().set(QStringLiteral("user.userLogout"), devserver::Fault{devserver::Fault::Kind::Close});
        ASSERT_TRUE(ui::user::tap(account->loginOutButton()));
        ASSERT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
        ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
        EXPECT_EQ(ui::user::choicesOnScreen().first()->buttonTitles(),
                  QStringList{QString::fromUtf8(region.okButton)});
        EXPECT_FALSE(loadingUp(account));
        EXPECT_TRUE(ui::user::pressChoiceButton(QString::fromUtf8(region.okButton)));
        advance(ui::Window::TransitionMs);
        EXPECT_EQ(navigation->topViewController(), account);
        EXPECT_TRUE(TRVDataControllerManager::getInstance().isLogin());
        server->faults().clearAll();
    }
}

// Nobody stored (the member left elsewhere while the screen was open): the
// logout sends nothing, puts up no loading view and goes back to the tab.
TEST_F(AccountScreenRegionsTest, ALogoutWithNobodyStoredSendsNothingAndGoesBack)
{
    for (const Region& region : kRegions) {
        SCOPED_TRACE(region.name);
        TRVPersistentManager::getInstance().setM_userID(kMemberNo);
        auto* tab = openTab(region);
        QPointer<TRVAccountScreenViewController> account = openAccount(tab);
        ASSERT_NE(account, nullptr);
        ASSERT_TRUE(idle());
        TRVPersistentManager::getInstance().logout();
        const int before = sent("user.userLogout");
        ASSERT_TRUE(ui::user::tap(account->loginOutButton()));
        EXPECT_TRUE(!account || !loadingUp(account));
        advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
        EXPECT_EQ(navigation->topViewController(), tab);
        ASSERT_TRUE(idle());
        EXPECT_EQ(sent("user.userLogout"), before);
    }
}

// The account screen refreshes itself only from the summary it asked for: a
// summary the tab asked for meanwhile is the tab's. Each screen that appears
// while logged in asks for its own.
TEST_F(AccountScreenRegionsTest, TheAccountScreenTakesOnlyItsOwnSummary)
{
    for (const Region& region : kRegions) {
        SCOPED_TRACE(region.name);
        TRVPersistentManager::getInstance().setM_userID(kMemberNo);
        auto* tab = openTab(region);
        // The nickname changes elsewhere after the tab got the member.
        ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE member SET name = '改过的名字' WHERE memNo = :no"),
                                         {{"no", kMemberNo}}));
        ASSERT_TRUE(server->faults().apply(QStringLiteral("user.getMyInfo=hold")));
        const int before = sent("user.getMyInfo");
        TRVAccountScreenViewController* account = openAccount(tab);
        ASSERT_NE(account, nullptr);
        ASSERT_TRUE(until([&] { return server->heldReplies() == 1; })) << "its own summary";
        EXPECT_EQ(sent("user.getMyInfo"), before + 1);
        const QString nameBefore = account->userName();
        ASSERT_EQ(nameBefore, QStringLiteral("示例会员"));

        // Another screen's summary, answered while the screen still waits.
        server->faults().clearAll();
        TRVDataControllerManager::getInstance().getUserInfo();
        ASSERT_TRUE(until([&] { return sent("user.getMyInfo") == before + 2; }));
        for (int round = 0; round < 5; ++round)
            advance(10);
        EXPECT_EQ(account->userName(), nameBefore) << "not this screen's answer";

        server->releaseHeld();
        ASSERT_TRUE(idle());
        EXPECT_EQ(account->userName(), QStringLiteral("改过的名字")) << "its own answer";
        ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE member SET name = '示例会员' WHERE memNo = :no"),
                                         {{"no", kMemberNo}}));
    }
}

// What the password row opens is decided when it is touched. The mainland
// row asks after the member then: nothing once the login has expired under
// the open screen, the change form once a password is set (the row still
// reads "设置密码", drawn before), the set-password form for a member without
// one. The other regions' row opens their change form whatever happened.
TEST_F(AccountScreenRegionsTest, ThePasswordRowOpensWhatTheMemberNeedsWhenItIsTouched)
{
    enum class Meanwhile
    {
        Nothing,
        LoginExpired,
        PasswordSet
    };
    struct Case
    {
        const char* what;
        const Region& region;
        bool passwordAtOpen;
        const char* rowTitle; // as the row was drawn
        Meanwhile meanwhile;
        const char* onTop; // after the touch: the account screen itself when nothing opened
    };
    const Case cases[] = {
        {"mainland, login expired", kRegions[0], true, "修改密码", Meanwhile::LoginExpired,
         "TRVMyAccountViewContrller"},
        {"mainland, password set since", kRegions[0], false, "设置密码", Meanwhile::PasswordSet,
         "TRVUserChangePWViewController"},
        {"mainland, no password", kRegions[0], false, "设置密码", Meanwhile::Nothing,
         "TRVSetPwdWithoutCaptchaViewController"},
        {"mainland, a password", kRegions[0], true, "修改密码", Meanwhile::Nothing,
         "TRVUserChangePWViewController"},
        {"Hong Kong, login expired", kRegions[1], true, "修改密码", Meanwhile::LoginExpired,
         "TRVUserChangePWViewController_HMT"},
        {"overseas, login expired", kRegions[2], true, "修改密码", Meanwhile::LoginExpired,
         "TRVUserChangePWViewController_OS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRVPersistentManager::getInstance().setM_userID(kMemberNo);
        auto* tab = openTab(c.region);
        TRVDataControllerManager::getInstance().setHasPwd(c.passwordAtOpen);
        TRVAccountScreenViewController* account = openAccount(tab);
        ASSERT_NE(account, nullptr);
        ASSERT_TRUE(idle());
        const int row = account->rowCount() - 1;
        ASSERT_GE(row, 0);
        EXPECT_EQ(account->rowTitle(row), TRVLocalizedString(c.rowTitle));
        switch (c.meanwhile) {
        case Meanwhile::Nothing:
            break;
        case Meanwhile::LoginExpired: {
            // The server no longer knows the stored member: the summary the
            // screen asks for when it shows again says so.
            TRVPersistentManager::getInstance().setM_userID(QStringLiteral("900000001"));
            navigation->pushViewController(new TRVBaseViewController, false);
            navigation->popViewController(false);
            ASSERT_TRUE(idle());
            advance(0);
            ASSERT_FALSE(TRVDataControllerManager::getInstance().isLogin());
            ASSERT_EQ(navigation->topViewController(), account);
            break;
        }
        case Meanwhile::PasswordSet:
            // As the set-password form's success does.
            TRVDataControllerManager::getInstance().setHasPwd(true);
            break;
        }
        ui::TableViewCell* cell = account->tableview()->cellForRow({0, row});
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(ui::user::tap(cell));
        advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
        EXPECT_STREQ(navigation->topViewController()->metaObject()->className(), c.onTop);
    }
}

// A number bound on the account screen is bound for the tab too: opened
// again (the server's summary failing meanwhile), the account screen shows
// the bound number and "修改" leads to the change form.
TEST_F(AccountScreenRegionsTest, APhoneBoundOnTheAccountScreenIsBoundWhenItOpensAgain)
{
    const Region& mainland = kRegions[0];
    ASSERT_TRUE(server->store().exec(
        QStringLiteral("UPDATE member SET mobileIsValidation = '0' WHERE memNo = :no"), {{"no", kMemberNo}}));
    TRVPersistentManager::getInstance().setM_userID(kMemberNo);
    auto* tab = openTab(mainland);
    ASSERT_FALSE(tab->isMobileIsValidation());
    TRVAccountScreenViewController* account = openAccount(tab);
    ASSERT_NE(account, nullptr);
    ASSERT_TRUE(idle());
    EXPECT_EQ(account->rowTitle(0), TRVLocalizedString("未绑定手机号"));

    auto* edit = account->tableview()->cellForRow({0, 0})->findChild<ui::Button*>(QStringLiteral("editButton"));
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(ui::user::tap(edit));
    advance(ui::Window::TransitionMs);
    auto* bind = top<TRVUserCreatePhoneViewController>();
    ASSERT_NE(bind, nullptr);
    ASSERT_TRUE(ui::user::tap(bind->phoneTextField()));
    ui::user::type(bind->phoneTextField(), QStringLiteral("13600136000"));
    ASSERT_TRUE(ui::user::tap(bind->captchaButton()));
    ASSERT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
    ASSERT_TRUE(ui::user::pressChoiceButton(ui::user::choicesOnScreen().first()->buttonTitles().value(0)));
    ASSERT_TRUE(ui::user::tap(bind->captchaTextField()));
    ui::user::type(bind->captchaTextField(), QStringLiteral("123456"));
    ASSERT_TRUE(ui::user::tap(bind->submitButton()));
    ASSERT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
    ASSERT_TRUE(ui::user::pressChoiceButton(ui::user::choicesOnScreen().first()->buttonTitles().value(0)));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    ASSERT_EQ(navigation->topViewController(), account);
    ASSERT_TRUE(idle());
    EXPECT_EQ(account->rowTitle(0), TRVLocalizedString("已绑定手机号") + QStringLiteral("136****6000"));

    // Back on the tab and in again, no summary getting through.
    server->faults().set(QStringLiteral("user.getMyInfo"), devserver::Fault{devserver::Fault::Kind::Close});
    navigation->popViewController(false);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(tab->isMobileIsValidation());
    account = openAccount(tab);
    ASSERT_NE(account, nullptr);
    ASSERT_TRUE(idle());
    EXPECT_EQ(account->rowTitle(0), TRVLocalizedString("已绑定手机号") + QStringLiteral("136****6000"));
    edit = account->tableview()->cellForRow({0, 0})->findChild<ui::Button*>(QStringLiteral("editButton"));
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(ui::user::tap(edit));
    advance(ui::Window::TransitionMs);
    EXPECT_STREQ(navigation->topViewController()->metaObject()->className(), "TRVUserChangePhoneViewController");
}

} // namespace
