#include "LoopbackHttpServer.h"
#include "RecordingServiceObserver.h"
#include "ServerRootGuard.h"
#include "TestSupport.h"

#include "Service/details/TRVHttpQueue.h"
#include "Service/details/protocolOperation/TRVHttpTrackShipmentRequest.h"

#include <gtest/gtest.h>

TEST(TRVHttpQueue, RunsTwiceAsManyRequestsAsThereAreProcessors)
{
    struct Case
    {
        int cores;
        int width;
    };
    for (const Case c : {Case{1, 2}, Case{2, 4}, Case{8, 16}, Case{0, 2}}) {
        SCOPED_TRACE(c.cores);
        EXPECT_EQ(TRVHttpQueue(c.cores).maxConcurrentOperationCount(), c.width);
    }
}

TEST(TRVHttpQueue, WithTwoProcessorsFourRequestsRunAtOnceAndTheFifthWaits)
{
    LoopbackHttpServer server;
    server.answer(QStringLiteral("/appTrv"), {LoopbackHttpServer::Behaviour::Silent});
    ServerRootGuard root(server.url());
    RecordingRequestTarget target;
    TRVHttpQueue queue(2);
    for (int i = 0; i < 5; ++i)
        queue.addOperation(std::make_unique<TRVHttpTrackShipmentRequest>(&target, QString(), QString::number(i)));

    ASSERT_TRUE(testing_support::waitUntil([&] { return server.openRequestCount() == 4; }));
    EXPECT_EQ(queue.activeOperationCount(), 4);
    EXPECT_EQ(queue.addedOperationCount(), 5u) << "the waiting one was handed over too";
    // Each worker is held by its silent exchange, so the fifth cannot start.
    EXPECT_FALSE(testing_support::waitUntil([&] { return server.received().size() > 4; }, 300));

    server.releaseOneOpenRequest();
    ASSERT_TRUE(testing_support::waitUntil([&] { return server.received().size() == 5 && !target.heard.empty(); }));
    EXPECT_EQ(target.heard.size(), 1u); // only the released one has ended

    while (server.openRequestCount() > 0)
        server.releaseOneOpenRequest();
    ASSERT_TRUE(testing_support::waitUntil([&] { return target.heard.size() == 5; }));
    EXPECT_EQ(queue.addedOperationCount(), 5u) << "ended requests stay counted";
}

// A worker keeps its connection to the server between requests (no new
// connection, on the real server no new handshake, per request), and a
// connection the server has hung up meanwhile costs no answer.
TEST(TRVHttpQueue, AWorkerReusesItsConnectionForConsecutiveRequests)
{
    struct Case
    {
        const char* name;
        bool keepAlive;
        bool dropBetween; // the server hangs up idle connections after each answer
        int connections;  // for three requests
    };
    for (const Case c : {Case{"kept alive", true, false, 1}, Case{"closed by the server", false, false, 3},
                         Case{"hung up while idle", true, true, 3}}) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer answer;
        answer.body = "{}";
        answer.keepAlive = c.keepAlive;
        server.answer(QStringLiteral("/appTrv"), answer);
        ServerRootGuard root(server.url());
        RecordingRequestTarget target;
        TRVHttpQueue queue(1);
        queue.setMaxConcurrentOperationCount(1);
        for (int i = 0; i < 3; ++i) {
            queue.addOperation(std::make_unique<TRVHttpTrackShipmentRequest>(&target, QString(), QString::number(i)));
            ASSERT_TRUE(testing_support::waitUntil([&] { return target.heard.size() == static_cast<size_t>(i + 1); }));
            EXPECT_FALSE(target.heard.back().error.isError()) << target.heard.back().error.description().toStdString();
            if (c.dropBetween) {
                server.dropConnections();
                // Let the hang-up reach the worker's side before the next request.
                testing_support::waitUntil([] { return false; }, 50);
            }
        }
        EXPECT_EQ(server.received().size(), 3);
        EXPECT_EQ(server.connectionCount(), c.connections);
    }
}
