#pragma once

#include "DataControllerTestSupport.h"
#include "TestSupport.h"

#include "Service/ServerRootGuard.h"
#include "server/DevServer.h"

#include <gtest/gtest.h>

#include <memory>

// A facade that talks to a seeded stand-in server over loopback, through a
// service manager of the test's own. The server lives on this thread, so a
// test waits for answers with testing_support::waitUntil (it turns the event
// loop) and lets every request be answered before it ends.
class StandInServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        devserver::ServerConfig config;
        config.seed = true;
        m_server = std::make_unique<devserver::DevServer>(config);
        ASSERT_TRUE(m_server->start(0)) << m_server->errorString().toStdString();
        m_serverRoot = std::make_unique<ServerRootGuard>(m_server->rootUrl());
        m_facade = std::make_unique<FacadeFixture>();
    }
    void TearDown() override
    {
        // Requests still out need this thread to be answered: let them end first.
        TRVHttpQueue& queue = m_facade->service.manager.httpQueue();
        EXPECT_TRUE(testing_support::waitUntil([&queue] { return queue.activeOperationCount() == 0; }));
        m_facade.reset();
        m_serverRoot.reset();
        m_server.reset();
    }

    devserver::DevServer& server() { return *m_server; }
    TRVServiceManager& service() { return m_facade->service.manager; }
    TRVDataControllerManager& facade() { return m_facade->facade; }

private:
    std::unique_ptr<devserver::DevServer> m_server;
    std::unique_ptr<ServerRootGuard> m_serverRoot;
    std::unique_ptr<FacadeFixture> m_facade;
};
