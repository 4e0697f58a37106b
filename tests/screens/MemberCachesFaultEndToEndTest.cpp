// A disk that refuses to empty the member's cached rows (full, or failing)
// never shows one member's rows to another: the seeded member's login expires
// on a failing disk, another member logs in on the login screen it offers and
// is told why the lists start empty, and neither the received list nor the
// order form shows anything of the first member.
#include "FillOrderEndToEndTestSupport.h"

#include "Persistence/TRVDatabase.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Mainland/Authorization/TRVLoginViewController.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"

#include "controls/SegmentedControl.h"
#include "server/FaultPlan.h"

#include <QRegularExpression>

namespace {

constexpr int kMemberTabIndex = 3;

// The member tables and their owner row, as a full disk meets them: every
// statement that would change them fails.
bool changesAMemberCache(const QString& sql)
{
    static const QRegularExpression table(QStringLiteral(
        "\"TRV(AddressBookCache|Waybill|MessageCache|MyOrder|CacheOwner)PersistentData\""));
    return !sql.startsWith(QLatin1String("select"), Qt::CaseInsensitive) && sql.contains(table);
}

class MemberCachesFaultEndToEndTest : public FillOrderEndToEndTest
{
protected:
    void TearDown() override
    {
        TRVDatabase::setStatementFault({});
        FillOrderEndToEndTest::TearDown();
    }
    template <class Done> bool until(Done done)
    {
        return testing_support::waitUntil([&done] {
            advance(TRVPageUtility::DelayMs);
            return done();
        });
    }
    ui::NavigationController* presented() const
    {
        return qobject_cast<ui::NavigationController*>(
            delegate->window()->rootViewController()->presentedViewController());
    }
    static QString alertOnScreen()
    {
        const QList<ui::ChoiceView*> shown = ui::user::choicesOnScreen();
        return shown.isEmpty() ? QStringLiteral("(no alert)") : shown.last()->title() + u'|' + shown.last()->message();
    }
    // 寄来快件 from the home tab.
    TRVReciveViewController* openReceived()
    {
        EXPECT_TRUE(ui::user::tap(tabs()->tabBarButtons()[0]));
        ui::user::settle();
        selectedStack()->popToRootViewController(false);
        ui::user::settle();
        EXPECT_TRUE(ui::user::tap(delegate->window()->findChild<QWidget*>(QStringLiteral("receiveTile"))));
        advance(ui::Window::TransitionMs);
        return qobject_cast<TRVReciveViewController*>(top());
    }
    // 我要寄件 from the home tab.
    void openFormFromHome()
    {
        selectedStack()->popToRootViewController(false);
        ui::user::settle();
        openForm();
    }
};

} // namespace

TEST_F(MemberCachesFaultEndToEndTest, AnExpiredLoginOnAFailingDiskLeavesTheNextMemberNothingOfTheFirst)
{
    ASSERT_NO_FATAL_FAILURE(start(true));
    TRVReciveViewController* received = openReceived();
    ASSERT_NE(received, nullptr);
    ASSERT_TRUE(until([received] { return received->rows().size() == 5; })) << "the first member's page, cached";
    ASSERT_NO_FATAL_FAILURE(openFormFromHome());
    ASSERT_TRUE(rowOf(form(), Row::Sender));
    ASSERT_EQ(qobject_cast<TRVFillOrderSummaryCell*>(rowOf(form(), Row::Sender))->nameLbl->text(),
              QStringLiteral("张三"))
        << "the first member's default sender, cached";

    // The disk fails; the server no longer knows the first member's login.
    TRVDatabase::setStatementFault(&changesAMemberCache);
    // (the member's other rows keep the old number: the server forgets the login, nothing else)
    ASSERT_TRUE(server->store().exec(QStringLiteral("PRAGMA foreign_keys = OFF")));
    ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE member SET memNo = '199999999' WHERE memNo = '100000001'")));
    selectedStack()->popToRootViewController(false);
    ui::user::settle();
    ASSERT_TRUE(ui::user::tap(tabs()->tabBarButtons()[kMemberTabIndex]));
    ASSERT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
    EXPECT_EQ(alertOnScreen(), QStringLiteral("提示|您的账号在其他设备上登录，请重新登录"));
    EXPECT_FALSE(TRVDataControllerManager::getInstance().isLogin()) << "logged out although the rows stayed";
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("重新登录")));
    ASSERT_TRUE(until([this] { return presented() != nullptr; }));
    auto* login = qobject_cast<TRVLoginViewController*>(presented()->topViewController());
    ASSERT_NE(login, nullptr);

    // nophone@example.com logs in on the login screen.
    typeInto(login->pwdAccountTextField(), QStringLiteral("nophone@example.com"));
    typeInto(login->pwdPasswordTextField(), QStringLiteral("trelvo2"));
    ASSERT_TRUE(ui::user::tap(login->pwdLoginButton()));
    ASSERT_TRUE(until([this] { return TRVDataControllerManager::getInstance().isLogin() && !presented(); }));
    EXPECT_EQ(TRVPersistentManager::getInstance().m_userID(), QStringLiteral("100000000"));
    ASSERT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
    snapshot(QStringLiteral("member-caches-unclaimed"));
    // This member has no mobile bound: the login's own prompt stands above the store's.
    EXPECT_EQ(alertOnScreen(), QStringLiteral("|您还未绑定手机号，现在就去绑定手机号，可以收到更多推送消息！"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("取消")));
    ASSERT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
    EXPECT_EQ(alertOnScreen(), QStringLiteral("提示|手机存储出错，本机保存的列表暂不显示，将从服务器重新读取"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    waitIdle();
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
    // The disk works again; the rows are still the first member's.
    TRVDatabase::setStatementFault({});

    // 寄来快件 while the server's answer is held: no cached row of the first
    // member; then the server's own rows for this member (the sample lists are
    // the region's, so the same numbers may come back from the server).
    server->faults().set(QStringLiteral("waybill.recwaybill"), devserver::Fault{devserver::Fault::Kind::Hold});
    received = openReceived();
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->rowCount(), 0) << "no cached row of the first member";
    server->faults().clearAll();
    server->releaseHeld();
    waitIdle();
    EXPECT_FALSE(received->rows().isEmpty()) << "the server's page replaces the empty one";

    // 我要寄件: no sender preset from the first member's book.
    ASSERT_NO_FATAL_FAILURE(openFormFromHome());
    auto* sender = qobject_cast<TRVFillOrderSummaryCell*>(rowOf(form(), Row::Sender));
    ASSERT_NE(sender, nullptr);
    EXPECT_NE(sender->nameLbl->text(), QStringLiteral("张三"));
}
