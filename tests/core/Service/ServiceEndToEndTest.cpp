// The whole client stack over real HTTP on loopback against the stand-in server.
#include "HttpTimeoutsGuard.h"
#include "RecordingServiceObserver.h"
#include "ServerRootGuard.h"
#include "TestSupport.h"

#include "Service/TRVServiceManager.h"

#include "UserDefaults.h"
#include "server/DevServerThread.h"
#include "server/FaultPlan.h"
#include "server/RequestLog.h"

#include <gtest/gtest.h>

using devserver::Fault;
using platform::Error;

namespace {

// Faults are set and requests looked up under this name, so it must stay the method that
// trackShipmentWithWaybillID sends.
const QString kQuery = QStringLiteral("waybill.querywaybill");
using testing_support::kSampleWaybill;

// GoogleTest builds a new fixture for each test, so faults, log and heard answers do not carry
// over. The server is declared first and therefore destroyed last, after the manager and the root
// guard.
class ServiceEndToEndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start()) << server.errorString().toStdString();
        root = std::make_unique<ServerRootGuard>(server.rootUrl());
        // Country 0 is what makes "CN" the expected region in bareResult and "cn" the expected
        // part of the advertisement path.
        platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), 0);
        manager.addObserver(&observer);
    }

    // Sends a waybill query and waits for the observer to hear its answer.
    HeardAnswer query(const QString& waybill = kSampleWaybill)
    {
        // Emptied first, so a test may call this repeatedly and get the answer to the latest
        // query.
        observer.heard.clear();
        manager.trackShipmentWithWaybillID(waybill, QStringLiteral("M1001"));
        EXPECT_TRUE(testing_support::waitUntil([&] { return !observer.heard.empty(); }, 10'000));
        return observer.heard.empty() ? HeardAnswer() : observer.heard.front();
    }

    // What a route query that got no reply carries: the method, the region and the number asked for.
    static QVariantMap bareResult()
    {
        // Compared as a whole map, so reply keys such as "status" must be absent. It names the
        // sample waybill, so it fits only a query() made with the default number.
        return {{QStringLiteral("method"), kQuery},
                {QStringLiteral("region_code"), QStringLiteral("CN")},
                {QStringLiteral("waybillNo"), kSampleWaybill}};
    }

    // The server takes its configuration when it is constructed, so seeding is chosen here and not
    // in SetUp.
    devserver::DevServerThread server{[] {
        devserver::ServerConfig config;
        config.seed = true;
        return config;
    }()};
    std::unique_ptr<ServerRootGuard> root;
    TRVServiceManager manager;
    RecordingServiceObserver observer;
};

} // namespace

TEST_F(ServiceEndToEndTest, AWaybillQueryReachesTheObserverWithTheDecodedReply)
{
    const HeardAnswer heard = query();
    EXPECT_EQ(heard.name, QStringLiteral("OnTrackShipment"));
    EXPECT_TRUE(heard.onMainThread);
    EXPECT_EQ(heard.error, Error::success(QStringLiteral("HttpEngine")));
    EXPECT_EQ(heard.result.value(QStringLiteral("status")), QStringLiteral("1"));
    // The reply's "result" has to arrive as a nested map; a value left as undecoded text would
    // give an empty map and fail the checks below.
    const QVariantMap waybill = heard.result.value(QStringLiteral("result")).toMap();
    EXPECT_EQ(waybill.value(QStringLiteral("waybillNo")), kSampleWaybill) << "the server's result reaches the observer decoded";
    EXPECT_FALSE(waybill.value(QStringLiteral("router")).toList().isEmpty());
    EXPECT_EQ(heard.result.value(QStringLiteral("method")), kQuery);
    EXPECT_EQ(heard.result.value(QStringLiteral("region_code")), QStringLiteral("CN"));

    // What the server read: the envelope, enciphered, with the ten header fields.
    const std::optional<devserver::ReceivedRequest> sent = server.requestLog().last(kQuery);
    // An assertion and not an expectation, because the optional is dereferenced from here on.
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(sent->enciphered);
    // The keys stand in alphabetical order, memNo before waybillNo, although the call passes the
    // waybill first. The comparison is on the exact text.
    EXPECT_EQ(sent->json, QStringLiteral(R"({"method":"waybill.querywaybill","requstParams":{"memNo":"M1001","waybillNo":"612345678901"}})"));
    EXPECT_EQ(sent->headers.size(), 10);
    EXPECT_EQ(sent->headers.value(QStringLiteral("region_code")), QStringLiteral("CN"));
    EXPECT_EQ(sent->headers.value(QStringLiteral("sessionId")), QStringLiteral("jolvanp"));
}

TEST_F(ServiceEndToEndTest, TheAdvertisementPicturesTravelUnciphered)
{
    manager.getAdvertisementImage();
    // Waits by itself, as query() would send a waybill query. It must stop the test on failure
    // because front() follows.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !observer.heard.empty(); }, 10'000));
    const HeardAnswer& heard = observer.heard.front();
    EXPECT_EQ(heard.name, QStringLiteral("OnGetAdvertisementImage"));
    EXPECT_EQ(heard.error.code(), 0);
    EXPECT_EQ(heard.result.value(QStringLiteral("status")), QStringLiteral("1"));
    EXPECT_EQ(heard.result.value(QStringLiteral("method")), QStringLiteral("getAdPicUrls"));
    const std::optional<devserver::ReceivedRequest> sent = server.requestLog().last(QStringLiteral("getAdPicUrls"));
    ASSERT_TRUE(sent.has_value());
    EXPECT_FALSE(sent->enciphered);
    // The country appears in lower case in the path, unlike "CN" in the header field. What follows
    // the country is left open by the prefix check.
    EXPECT_TRUE(sent->path.startsWith(QStringLiteral("/app/cn/"))) << sent->path.toStdString();
}

TEST_F(ServiceEndToEndTest, EachMisbehaviourOfTheServerReachesTheObserverAsItShould)
{
    struct Case
    {
        const char* fault;
        int code;          // 1 stands for "some transport error"
        bool serverKeys;   // the reply was read
    };
    // Three outcomes are covered. A readable reply gives code 0 and the server's keys; a reply
    // that arrives but cannot be read gives code 0 and only the bare result; a broken connection
    // gives a transport error and the bare result.
    const Case cases[] = {
        {"none", 0, true},
        {"empty", 0, false},
        {"garbage", 0, false},
        {"status:500", 0, true},  // an error status is still a reply
        {"unescaped", 0, true},   // bare Base64 reads like its escaped form
        {"half", 1, false},
        {"close", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Set anew for each row under the same method, on the one server that serves the whole
        // table.
        server.faults().set(kQuery, Fault::parse(QString::fromLatin1(c.fault)).value());
        const HeardAnswer heard = query();
        // The 1 in the table is a marker and is not compared; the domain and a code other than 0
        // are what count.
        if (c.code == 1) {
            EXPECT_EQ(heard.error.domain(), TRVHttpEngine::kTransportErrorDomain);
            EXPECT_NE(heard.error.code(), 0);
        } else {
            EXPECT_EQ(heard.error.code(), 0);
        }
        if (c.serverKeys) {
            EXPECT_EQ(heard.result.value(QStringLiteral("status")), QStringLiteral("1"));
        } else {
            EXPECT_EQ(heard.result, bareResult());
        }
    }
}

TEST_F(ServiceEndToEndTest, AServerThatIsDownGivesTheTransportErrorUnchanged)
{
    // Stopped after SetUp, so the client still points at the address where the server was
    // listening and finds nobody there.
    server.stop();
    const HeardAnswer heard = query();
    EXPECT_EQ(heard.error.domain(), TRVHttpEngine::kTransportErrorDomain);
    EXPECT_EQ(heard.error.code(), 1); // connection refused, as the network layer numbers it
    EXPECT_EQ(heard.result, bareResult());
}

TEST_F(ServiceEndToEndTest, ASilentServerGivesTheEnginesTimeOut)
{
    // The limits nest: the reply is held for 60 seconds, query() gives up after 10, and the 500 ms
    // timer has to fire well before either for an answer to be heard.
    HttpTimeoutsGuard timeouts(60'000, 500);
    server.faults().set(kQuery, {Fault::Kind::Delay, 60'000});
    const HeardAnswer heard = query();
    EXPECT_EQ(heard.error, Error(QStringLiteral("HttpEngine"), -10001, QStringLiteral("http engine is timeout")));
    EXPECT_EQ(heard.result, bareResult());
}

TEST_F(ServiceEndToEndTest, WithTwoProcessorsFourRequestsRunAtOnceAndTheFifthWaits)
{
    // The four first replies are held past the (shortened) inactivity timer, so
    // the four workers stay busy until it fires.
    HttpTimeoutsGuard timeouts(60'000, 3000);
    // Sets four workers explicitly, so the test does not depend on the number of processors of the
    // machine it runs on.
    manager.httpQueue().setMaxConcurrentOperationCount(2 * 2);
    server.faults().set(kQuery, {Fault::Kind::Delay, 60'000});
    const auto arrived = [&] { return server.requestLog().requests().size(); };
    // The numbers run from 612345678901 to 612345678905, one for each of the five requests.
    for (int i = 0; i < 5; ++i)
        manager.trackShipmentWithWaybillID(QStringLiteral("61234567890%1").arg(i + 1), QString());

    // The log counts a request on arrival, not once it is answered, so four held requests already
    // show up here.
    ASSERT_TRUE(testing_support::waitUntil([&] { return arrived() == 4; }));
    // This wait is meant to run out. Its 300 ms stay far below the 3000 ms timer, so no worker can
    // have become free and a fifth arrival would mean the limit was not kept.
    EXPECT_FALSE(testing_support::waitUntil([&] { return arrived() > 4; }, 300));
    EXPECT_TRUE(observer.heard.empty());

    // Lifted while the four are still held, so the fifth meets no delay when it starts. The held
    // ones keep waiting and run into the timer.
    server.faults().clear(kQuery);
    ASSERT_TRUE(testing_support::waitUntil([&] { return observer.heard.size() == 5; }, 20'000));
    // Still five in total, so a request that timed out was not sent a second time.
    EXPECT_EQ(arrived(), 5);
    int timedOut = 0;
    int answered = 0;
    // Counts by code and not by position, as the order in which the answers come in is not part of
    // the test.
    for (const HeardAnswer& heard : observer.heard) {
        timedOut += heard.error.code() == TRVHttpEngine::kTimeoutCode ? 1 : 0;
        answered += heard.error.code() == 0 ? 1 : 0;
    }
    // Four and one add up to the five answers heard, which leaves no room for a different error.
    EXPECT_EQ(timedOut, 4);
    EXPECT_EQ(answered, 1) << "the fifth ran once a worker was free, after the fault was lifted";
}
