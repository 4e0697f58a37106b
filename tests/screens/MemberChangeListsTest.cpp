// Every list of a member's rows, in every region, against the stand-in server:
// when the member who opened it leaves under it (the login ends, another
// member logs in) the list shows none of that member's rows and waits for
// none of its answers; a page asked for that member and answered afterwards
// shows nowhere; and when the list next appears it asks the next member's
// first page and shows what a list opened afresh for that member shows.
#include "MemberServerTestSupport.h"

#include "UI/HKMCTW/Home/Send/TRVSendViewController_HMT.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_HK.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_MT.h"
#include "UI/HKMCTW/MyLanx/AddressBook/TRVAddressBookViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/MySend/TRVMySendViewContrller_HMT.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardViewController.h"
#include "UI/Mainland/MyLanx/Coupons/TRVMyLanxDiscountViewController.h"
#include "UI/Mainland/MyLanx/Points/TRVMyLanxScoreViewController.h"
#include "UI/Mainland/MyLanx/TRVMyServicePointViewController.h"
#include "UI/Mainland/Notification/TRVNotificationViewController.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Mainland/Send/TRVSendViewController.h"
#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookViewController_OS.h"
#include "UI/Overseas/MyLanx/MySend/TRVMySendViewContrller_OS.h"
#include "UI/Overseas/TRVReciveViewController_OS.h"

#include "server/FaultPlan.h"
#include "table/TableView.h"

#include <functional>

namespace {

const QString kNextMember = QStringLiteral("100000002"); // 15800158000, the second mainland sample member

struct MemberListCase
{
    const char* name;
    int countryCode;
    QString firstMember; // the member who opens the list
    std::function<TRVBaseViewController*()> make;
};

const QString kMainlandMember = QStringLiteral("100000001");
const QString kHongKongMember = QStringLiteral("100000021");
const QString kOverseasMember = QStringLiteral("100000031");

const MemberListCase kMemberLists[] = {
    {"mainland received", 0, kMainlandMember, [] { return new TRVReciveViewController; }},
    {"mainland sent", 0, kMainlandMember, [] { return new TRVSendViewController; }},
    {"mainland sender book", 0, kMainlandMember, [] { return new TRVAddressBookViewController(0); }},
    {"mainland receiver book", 0, kMainlandMember, [] { return new TRVAddressBookViewController(1); }},
    {"mainland messages", 0, kMainlandMember, [] { return new TRVNotificationViewController; }},
    {"mainland cards", 0, kMainlandMember, [] { return new TRVMyCardViewController; }},
    {"mainland points", 0, kMainlandMember, [] { return new TRVMyLanxScoreViewController; }},
    {"mainland coupons", 0, kMainlandMember, [] { return new TRVMyLanxDiscountViewController; }},
    {"followed service points", 0, kMainlandMember, [] { return new TRVMyServicePointViewController; }},
    {"Hong Kong received", 2, kHongKongMember, [] { return new TRVReciveViewController_HK; }},
    {"Hong Kong sent", 2, kHongKongMember, [] { return new TRVSendViewController_HMT; }},
    {"Hong Kong orders", 2, kHongKongMember, [] { return new TRVMySendViewContrller_HMT; }},
    {"Hong Kong address book", 2, kHongKongMember, [] { return new TRVAddressBookViewController_HMT; }},
    {"Taiwan received", 1, kHongKongMember, [] { return new TRVReciveViewController_MT; }},
    {"overseas received", 4, kOverseasMember, [] { return new TRVReciveViewController_OS; }},
    {"overseas sent", 4, kOverseasMember, [] { return new TRVSendViewController_HMT; }},
    {"overseas orders", 4, kOverseasMember, [] { return new TRVMySendViewContrller_OS; }},
    {"overseas address book", 4, kOverseasMember, [] { return new TRVAddressBookViewController_OS; }},
};

class MemberChangeLists : public MemberServerTest
{
protected:
    // The rows the list's tables show as last drawn.
    static int rowsShown(TRVBaseViewController* screen)
    {
        int rows = 0;
        for (const ui::TableView* table : screen->view()->findChildren<ui::TableView*>())
            for (int section = 0; section < table->numberOfSections(); ++section)
                rows += table->numberOfRows(section);
        return rows;
    }
    static bool isWaiting(const TRVBaseViewController* screen)
    {
        return screen->loadingView() && screen->loadingView()->isVisible();
    }
    // The member numbers the requests logged from `from` on were asked for.
    QStringList membersAskedFor(qsizetype from) const
    {
        QStringList members;
        const QList<devserver::ReceivedRequest> requests = server->requestLog().requests();
        for (qsizetype at = from; at < requests.size(); ++at) {
            const QString member = requests.at(at).params.value(QStringLiteral("memNo")).toString();
            if (!member.isEmpty() && !members.contains(member))
                members << member;
        }
        return members;
    }
    // The first member's login ends under the list and the next member logs in.
    static void nextMemberLogsIn()
    {
        TRVPersistentManager::getInstance().logout();
        TRVPersistentManager::getInstance().setM_userID(kNextMember);
    }
    // The list appears again, as it does when a screen over it goes.
    void appearAgain()
    {
        navigation->pushViewController(new ui::ViewController, false);
        ui::user::settle();
        navigation->popViewController(false);
        ui::user::settle();
    }
    // The case's member logged in alone, in the case's region, with its list opened.
    TRVBaseViewController* openAsFirstMember(const MemberListCase& c)
    {
        TRVPersistentManager::getInstance().logout();
        TRVPersistentManager::getInstance().setM_countryCode(c.countryCode);
        TRVPersistentManager::getInstance().setM_userID(c.firstMember);
        return show(c.make());
    }
    int rowsOfAFreshList(const MemberListCase& c)
    {
        TRVBaseViewController* fresh = show(c.make());
        EXPECT_TRUE(idle());
        ui::user::settle();
        return rowsShown(fresh);
    }
};

} // namespace

TEST_F(MemberChangeLists, EveryListForgetsTheRowsOfTheMemberWhoLeft)
{
    for (const MemberListCase& c : kMemberLists) {
        SCOPED_TRACE(c.name);
        TRVBaseViewController* list = openAsFirstMember(c);
        ASSERT_TRUE(idle());
        ui::user::settle();
        ASSERT_GT(rowsShown(list), 0) << "the first member's rows show";

        // Whatever the list asks from now on waits at the server.
        server->faults().set(QStringLiteral("*"), devserver::Fault{devserver::Fault::Kind::Hold});
        const qsizetype asked = server->requestLog().requests().size();
        nextMemberLogsIn();
        ui::user::settle();
        EXPECT_EQ(rowsShown(list), 0) << "nothing of the member who left";
        EXPECT_FALSE(isWaiting(list));

        appearAgain();
        EXPECT_TRUE(until([this] { return server->heldReplies() > 0; })) << "the list asks when it appears";
        EXPECT_EQ(membersAskedFor(asked), QStringList{kNextMember}) << "the next member's page is asked";
        server->faults().clearAll();
        server->releaseHeld();
        ASSERT_TRUE(idle());
        ui::user::settle();
        EXPECT_FALSE(isWaiting(list));
        EXPECT_TRUE(alertsOnScreen().isEmpty());
        const int shown = rowsShown(list);
        EXPECT_EQ(shown, rowsOfAFreshList(c)) << "what the next member's own list shows";
    }
}

TEST_F(MemberChangeLists, APageAskedForTheMemberWhoLeftShowsNowhere)
{
    for (const MemberListCase& c : kMemberLists) {
        SCOPED_TRACE(c.name);
        // The first member's first pages are in the device's cache from an earlier visit.
        openAsFirstMember(c);
        ASSERT_TRUE(idle());

        server->faults().set(QStringLiteral("*"), devserver::Fault{devserver::Fault::Kind::Hold});
        TRVBaseViewController* list = show(c.make());
        ASSERT_TRUE(until([this] { return server->heldReplies() > 0; })) << "the list asks the first member's page";
        nextMemberLogsIn();
        ui::user::settle();
        EXPECT_EQ(rowsShown(list), 0) << "not even the first member's cached page";

        // The pages asked for the member who left come now.
        server->faults().clearAll();
        server->releaseHeld();
        ASSERT_TRUE(idle());
        ui::user::settle();
        EXPECT_EQ(rowsShown(list), 0);
        EXPECT_FALSE(isWaiting(list));
        EXPECT_TRUE(alertsOnScreen().isEmpty()) << "nothing is told about the last member's requests";
    }
}
