// An explicit choice of server wins: one home, started first against one
// stand-in server and then against another on another port. The second start
// asks the second server, and the screens show its answers, not the first
// server's cached addresses or nothing at all.
#include "EndToEndTestSupport.h"

#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "UI/Common/Base/TRVTabbarViewController.h"
#include "UI/Common/MyLanx/TRVMemberTabViewController.h"

#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "server/RequestLog.h"
#include "store/Store.h"
#include "table/TableView.h"

namespace {

constexpr int kMemberTabIndex = 3;

class ServerChangeEndToEndTest : public EndToEndTest
{
protected:
    QStringList methodsAskedOf(devserver::DevServer& asked) const
    {
        QStringList methods;
        for (const devserver::ReceivedRequest& request : asked.requestLog().requests())
            methods << request.method;
        return methods;
    }
    // The member tab's name row once its summary came.
    QString memberNameShown()
    {
        EXPECT_TRUE(ui::user::tap(tabs()->tabBarButtons()[kMemberTabIndex]));
        ui::user::settle();
        auto* stack = qobject_cast<ui::NavigationController*>(tabs()->viewControllers().value(kMemberTabIndex));
        auto* tab = stack ? qobject_cast<TRVMemberTabViewController*>(stack->topViewController()) : nullptr;
        if (!tab)
            return QStringLiteral("(no member tab)");
        testing_support::waitUntil([this, tab] {
            advance(0);
            return idle() && !tab->isLoadingSummary();
        });
        return tab->userInfomation().username;
    }
};

} // namespace

TEST_F(ServerChangeEndToEndTest, StartedAgainWithAnotherServerTheApplicationAsksThatOne)
{
    // The first start: the first server's URL table names the first server.
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(logInAsMember());
    waitIdle();
    const QString firstRoot = server->rootUrl();
    ASSERT_EQ(TRVSystemURLPersistentData::getAvailableUrlWithKey(QStringLiteral("QUBIXurl")), firstRoot)
        << "the table the first server sent";
    EXPECT_EQ(memberNameShown(), QStringLiteral("示例会员"));

    // The application ends; the first server goes and a second one, whose
    // member goes by another name, runs on another port.
    EXPECT_TRUE(idle());
    delegate.reset();
    ui::user::settle();
    devserver::ServerConfig config;
    config.seed = true;
    auto second = std::make_unique<devserver::DevServer>(config);
    ASSERT_TRUE(second->start(0)) << second->errorString().toStdString();
    ASSERT_NE(second->rootUrl(), firstRoot);
    ASSERT_TRUE(second->store().exec(QStringLiteral("UPDATE member SET name = '第二台会员' WHERE memNo = '100000001'")));
    server = std::move(second);
    TRVSystemURLPersistentData::setBuiltInServerRoot(server->rootUrl());

    // Started again on the same home with the second server.
    ASSERT_NO_FATAL_FAILURE(launch());
    waitIdle();
    EXPECT_TRUE(methodsAskedOf(*server).contains(QStringLiteral("qubix.getSystemUrl")))
        << methodsAskedOf(*server).join(u',').toStdString();
    EXPECT_EQ(memberNameShown(), QStringLiteral("第二台会员"));
    EXPECT_TRUE(methodsAskedOf(*server).contains(QStringLiteral("user.getMyInfo")));
    EXPECT_EQ(TRVSystemURLPersistentData::getAvailableUrlWithKey(QStringLiteral("QUBIXurl")), server->rootUrl())
        << "the second server's own table";
    saveWindow(QStringLiteral("server-change-member-tab.png"));
}
