// The shell's start-up fetch of the member's waybill lists reaches the server
// through the facade.
#include "ScreenTestSupport.h"

#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "Persistence/TRVPersistentManager.h"
#include "Shell/TRVShellRequests.h"

#include "server/DevServer.h"

#include <gtest/gtest.h>

TEST(ShellWaybillListRequests, TheDeliveredFirstPagesOfBothListsAreAskedForWithThePageSizeGiven)
{
    devserver::ServerConfig config;
    config.seed = true;
    devserver::DevServer server(config);
    ASSERT_TRUE(server.start(0)) << server.errorString().toStdString();
    // The root is read once the server has started and set before the facade and the shell are
    // made, so their requests go to this server.
    TRVSystemURLPersistentData::setBuiltInServerRoot(server.rootUrl());
    ScopedFacade facade;
    // This is the number expected back as memNo in both requests.
    TRVPersistentManager::getInstance().setM_userID(QStringLiteral("100000001"));

    TRVFacadeShellRequests shell;
    shell.getReceiveWaybillList(QStringLiteral("1"), QStringLiteral("5"), true);
    shell.getSendWaybillList(QStringLiteral("1"), QStringLiteral("5"), true);
    const QStringList methods{QStringLiteral("waybill.recwaybill"), QStringLiteral("waybill.sendwaybill")};
    // The requests arrive asynchronously and in no fixed order, so the wait ends only when both
    // methods are in the log.
    EXPECT_TRUE(testing_support::waitUntil([&] {
        return server.requestLog().last(methods.first()) && server.requestLog().last(methods.last());
    }));
    for (const QString& method : methods) {
        SCOPED_TRACE(method.toStdString());
        const auto asked = server.requestLog().last(method);
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->params.value("memNo"), QStringLiteral("100000001"));
        EXPECT_EQ(asked->params.value("pageNo"), QStringLiteral("1"));
        EXPECT_EQ(asked->params.value("pageSize"), QStringLiteral("5"));
        // The true passed as the last argument travels as "1".
        EXPECT_EQ(asked->params.value("isSign"), QStringLiteral("1"));
    }

    TRVHttpQueue& queue = facade.service.httpQueue();
    // Lets running operations finish before the root is cleared and the facade and the server,
    // both local to this test, are destroyed.
    EXPECT_TRUE(testing_support::waitUntil([&queue] { return queue.activeOperationCount() == 0; }));
    TRVSystemURLPersistentData::setBuiltInServerRoot(QString());
}
