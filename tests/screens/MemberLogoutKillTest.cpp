// A member's data leaves with the member, also when the process is killed in
// the middle of the logout. The test program runs itself as the member who
// logs out (the disabled test below, chosen by environment variables) and
// that process kills itself at a point of the logout; then another member
// logs in on what it left, finds no sender preset on the order form and no
// cached row in the lists before the server answers.
#include "MemberServerTestSupport.h"
#include "ScreenTestSupport.h"

#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookItemOutputUIData.h"
#include "DataController/Message/DataModel/Persistence/TRVMessageCachePersistentData.h"
#include "DataController/Order/DataModel/Persistence/TRVMyOrderPersistentData.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"
#include "Persistence/TRVMemberCaches.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/FillOrder/TRVFillOrderCells.h"
#include "UI/Mainland/Authorization/TRVLoginViewController.h"
#include "UI/Mainland/Home/TRVFillOrderViewController.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"

#include "Folders.h"
#include "controllers/NavigationController.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "overlays/ChoiceView.h"
#include "table/TableView.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <cstdio>

namespace {

const char* const kChildHome = "TRV_LOGOUT_CHILD_HOME";
const char* const kChildKillStep = "TRV_LOGOUT_KILL_STEP";
const QString kFirstMember = QStringLiteral("100000001");
const QString kSecondMember = QStringLiteral("100000002");
const QString kBothSidesWaybill = QStringLiteral("612345678901");

// What the first member's answers leave on the device: a default sender, a
// delivered waybill on each side, a message and an order.
bool seedFirstMembersCaches()
{
    TRVAddressBookItemOutputUIData sender;
    sender.setAddressBookID(QStringLiteral("7001"));
    sender.setAddressBookType(0);
    sender.setName(QStringLiteral("张三"));
    sender.setMobile(QStringLiteral("13800138000"));
    sender.setCountryID(QStringLiteral("CN"));
    sender.setCityID(QStringLiteral("440300"));
    sender.setCountyID(QStringLiteral("440305"));
    sender.setAddress(QStringLiteral("科苑路15号"));
    sender.setIsDefault(true);
    sender.setMark(3);
    if (!sender.save())
        return false;
    for (const char* side : {"0", "1"}) {
        TRVWaybillPersistentData row;
        row.setWaybillID(kBothSidesWaybill);
        row.setWaybillStatus(QStringLiteral("4"));
        row.setIsSigned(QStringLiteral("1"));
        row.setIsSendOut(QString::fromLatin1(side));
        row.setCountryCode(TRVWaybillPersistentData::currentCountryCode());
        if (!row.update())
            return false;
    }
    TRVMessageCachePersistentData message;
    message.setNotificationType(QStringLiteral("0"));
    message.setMessageID(QStringLiteral("M1"));
    message.setUserID(kFirstMember);
    message.setTitle(QStringLiteral("您的快件已签收"));
    TRVMyOrderPersistentData order;
    order.setOrderID(QStringLiteral("O61000002"));
    order.setWaybillID(kBothSidesWaybill);
    order.setOrderType(QStringLiteral("1"));
    order.setRegionCode(QStringLiteral("0"));
    return message.save() && order.save();
}

// Rows left in each member table.
QList<qsizetype> memberRows()
{
    return {TRVAddressBookCachePersistentData::findBySQL().size(), TRVWaybillPersistentData::findBySQL().size(),
            TRVMessageCachePersistentData::findBySQL().size(), TRVMyOrderPersistentData::findBySQL().size()};
}

} // namespace

// The member logging out: runs only when started by the test below.
TEST(MemberLogoutKillChild, DISABLED_LogsOutUntilKilled)
{
    const QString home = qEnvironmentVariable(kChildHome);
    if (home.isEmpty())
        GTEST_SKIP() << "runs only as the member of MemberLogoutKill.AnotherMemberFindsNoneOfTheFirstMembersData";
    const int killStep = qEnvironmentVariableIntValue(kChildKillStep);
    platform::Folders::setHome(home);
    TRVPersistentManager store;
    const TRVPersistentManager::ScopedShared shared(store);
    store.setM_countryCode(0);
    store.setM_userID(kFirstMember);
    store.setM_userName(QStringLiteral("13800138000"));
    ASSERT_TRUE(seedFirstMembersCaches());
    ASSERT_EQ(memberRows(), (QList<qsizetype>{1, 2, 1, 1}));
    TRVMemberCaches::setLogoutStepHook([killStep](int step) {
        if (step != killStep)
            return;
        std::printf("killed at step %d\n", step);
        std::fflush(stdout);
        std::raise(SIGKILL);
    });
    store.logout();
    std::printf("logged out\n");
    std::fflush(stdout);
}

namespace {

// Runs the first member's logout in a process of its own, killed at `step`.
void logOutKilledAt(const QString& home, int step)
{
    QProcess member;
    testing_support::startTestInOwnProcess(member, QStringLiteral("MemberLogoutKillChild.DISABLED_LogsOutUntilKilled"),
                                           {{kChildHome, home}, {kChildKillStep, QString::number(step)}});
    ASSERT_TRUE(member.waitForStarted());
    ASSERT_TRUE(testing_support::waitUntil([&member] { return member.state() == QProcess::NotRunning; }, 120000));
    const QString output = QString::fromUtf8(member.readAllStandardOutput());
    EXPECT_EQ(member.exitStatus(), QProcess::CrashExit) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("killed at step %1").arg(step))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("logged out")));
}

// The order form's sender row names nobody of the first member's book.
void expectNoFirstMembersSender(TRVFillOrderViewController* form)
{
    bool hasSenderRow = false;
    for (int section = 0; section < form->fillOrderTV()->numberOfSections(); ++section) {
        const int row = int(form->rowsOf(section).indexOf(TRVFillOrderRules::Row::Sender));
        if (row < 0)
            continue;
        hasSenderRow = true;
        auto* sender = qobject_cast<TRVFillOrderSummaryCell*>(form->fillOrderTV()->cellForRow({section, row}));
        ASSERT_NE(sender, nullptr);
        EXPECT_FALSE(sender->nameLbl->text().contains(QStringLiteral("张三")));
    }
    EXPECT_TRUE(hasSenderRow) << "the form has its sender row";
}

class MemberLogoutKill : public ScreenTest
{
};

} // namespace

TEST_F(MemberLogoutKill, AnotherMemberFindsNoneOfTheFirstMembersData)
{
    struct Case
    {
        const char* name;
        int step;
        bool firstMemberStays; // the logout did not happen: the first member is as before
    };
    const Case cases[] = {
        {"killed after the address books were emptied", 1, true},
        {"killed after the waybill lists were emptied", 2, true},
        {"killed after the messages were emptied", 3, true},
        {"killed after the orders were emptied", 4, true},
        {"killed after the tables, before the member was forgotten", 0, false},
    };
    const QString parentHome = platform::Folders::home();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString home = parentHome + QStringLiteral("/member-%1").arg(c.step);
        ASSERT_NO_FATAL_FAILURE(logOutKilledAt(home, c.step));

        // The next start, on what the killed process left.
        platform::Folders::setHome(home);
        TRVPersistentManager restarted;
        const TRVPersistentManager::ScopedShared shared(restarted);
        EXPECT_EQ(restarted.m_userID().has_value(), c.firstMemberStays);
        EXPECT_EQ(memberRows(), c.firstMemberStays ? (QList<qsizetype>{1, 2, 1, 1}) : (QList<qsizetype>{0, 0, 0, 0}))
            << "the logout's tables change all together or not at all";

        // Another member logs in.
        restarted.setM_userID(kSecondMember);
        EXPECT_EQ(memberRows(), (QList<qsizetype>{0, 0, 0, 0}));
        EXPECT_FALSE(facade.facade.bestMatchAddressBookAddressBook());

        // 我要寄件: no sender preset.
        restarted.setM_isFirstLoad(false);
        auto* form = new TRVFillOrderViewController;
        window->setRootViewController(new ui::NavigationController(form));
        ui::user::settle();
        expectNoFirstMembersSender(form);

        // 寄来快件 → 已签收: no row before the server answers.
        auto* received = new TRVReciveViewController;
        window->setRootViewController(new ui::NavigationController(received));
        ui::user::settle();
        ui::SegmentedControl* tabs = received->signTypeControl();
        // The first tab's page cannot come (no server): the tabs wait for its failure.
        ASSERT_TRUE(testing_support::waitUntil([this, tabs] {
            ui::user::settle();
            for (ui::ChoiceView* choice : ui::user::choicesOnScreen())
                choice->dismissWithClickedButtonIndex(0, false);
            return tabs->isEnabled() &&
                   ui::user::controlsOutOfReach(window.get()).filter(QStringLiteral("signTypeControl")).isEmpty();
        }));
        ASSERT_TRUE(ui::user::tap(tabs, tabs->segmentRect(1).center()));
        EXPECT_EQ(received->rowCount(), 0);
        EXPECT_TRUE(received->rows().isEmpty());
        // Whatever the screens asked of nobody's server has failed by now.
        for (ui::ChoiceView* choice : ui::user::choicesOnScreen())
            choice->dismissWithClickedButtonIndex(0, false);
    }
}

namespace {

class MemberLogoutKillThenLogin : public MemberServerTest
{
};

} // namespace

// The next member logs in through the login screen against the server: the
// lists show nothing of the first member while their answers are held, then
// the server's rows; the order form presets no sender of the first member.
TEST_F(MemberLogoutKillThenLogin, TheNextMemberSeesOnlyWhatTheServerAnswersThatMember)
{
    const QString home = platform::Folders::home() + QStringLiteral("/member-killed");
    ASSERT_NO_FATAL_FAILURE(logOutKilledAt(home, 2));
    platform::Folders::setHome(home);
    TRVPersistentManager restarted;
    const TRVPersistentManager::ScopedShared shared(restarted);
    ASSERT_EQ(restarted.m_userID(), kFirstMember) << "killed before the logout's transaction ended";
    ASSERT_EQ(memberRows(), (QList<qsizetype>{1, 2, 1, 1}));
    restarted.setM_isFirstLoad(false);

    // nophone@example.com logs in on the login screen.
    auto* login = show(new TRVLoginViewController);
    ASSERT_TRUE(ui::user::tap(login->pwdAccountTextField()));
    ui::user::type(login->pwdAccountTextField(), QStringLiteral("nophone@example.com"));
    ASSERT_TRUE(ui::user::tap(login->pwdPasswordTextField()));
    ui::user::type(login->pwdPasswordTextField(), QStringLiteral("trelvo2"));
    ASSERT_TRUE(ui::user::tap(login->pwdLoginButton()));
    ASSERT_TRUE(until([&restarted] { return restarted.m_userID() != kFirstMember; }));
    ASSERT_TRUE(idle());
    for (ui::ChoiceView* choice : ui::user::choicesOnScreen())
        choice->dismissWithClickedButtonIndex(0, false);
    const std::optional<QString> second = restarted.m_userID();
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(*second, kFirstMember);

    // 寄来快件 → 已签收, its answers held: nothing of the first member.
    server->faults().set(QStringLiteral("waybill.recwaybill"), devserver::Fault{devserver::Fault::Kind::Hold});
    auto* received = show(new TRVReciveViewController);
    ui::SegmentedControl* tabs = received->signTypeControl();
    EXPECT_EQ(received->rowCount(), 0);
    server->faults().clearAll();
    server->releaseHeld();
    ASSERT_TRUE(idle());
    server->faults().set(QStringLiteral("waybill.recwaybill"), devserver::Fault{devserver::Fault::Kind::Hold});
    ASSERT_TRUE(ui::user::tap(tabs, tabs->segmentRect(1).center()));
    EXPECT_EQ(received->rowCount(), 0) << "no cached row of the first member";
    server->faults().clearAll();
    server->releaseHeld();
    ASSERT_TRUE(idle());
    QStringList shown;
    for (const auto& row : received->rows())
        shown << row.waybillID().value_or(QString());
    EXPECT_FALSE(shown.isEmpty()) << "the server's rows for this member";
    const QStringList cached = [] {
        QStringList numbers;
        for (const TRVWaybillPersistentData& row : TRVWaybillPersistentData::findCacheWaybillWithType(1, 0))
            numbers << row.waybillID();
        return numbers;
    }();
    EXPECT_EQ(cached, shown.mid(0, cached.size())) << "the cache holds this member's first page";

    // 我要寄件: no sender preset from the first member's book.
    auto* form = show(new TRVFillOrderViewController);
    ASSERT_TRUE(idle());
    expectNoFirstMembersSender(form);
}
