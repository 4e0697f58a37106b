/*
 * Checks how the service manager passes answers to its observers and what its requests carry. An
 * answer, from the network or from a failed argument check, is queued for the observers registered
 * at that moment and delivered later on the main thread. The first tests feed answers in by hand
 * through handleCallback, and the later ones go through request methods and a loopback server. The
 * stored "CountryCode" is shared state that decides the region, so tests that depend on it set it
 * themselves.
 */
#include "LoopbackHttpServer.h"
#include "RecordingServiceObserver.h"
#include "ServerRootGuard.h"
#include "TestSupport.h"

#include "Common/TRVDeviceInfo.h"
#include "Service/TRVServiceManager.h"
#include "Service/details/utils/TRVBodyCoding.h"

#include "Scheduler.h"
#include "UserDefaults.h"

#include <gtest/gtest.h>

using platform::Error;

namespace {

// Names the delegate method that handleCallback is to call on each observer.
const TRVServiceAnswer kTrack = &TRVServiceDelegate::TRVHttpService_OnTrackShipment;

// A successful answer whose tag tells it apart from others in the log.
TRVHttpAnswer someAnswer(const QString& tag = QStringLiteral("a"))
{
    return {Error::success(QStringLiteral("HttpEngine")), {{QStringLiteral("tag"), tag}}};
}

// Observers that write who heard what into one shared log, to see the order.
struct LoggingObserver : TRVServiceDelegate
{
    // The log is held by reference and must outlive the observer; here it is a member of the
    // fixture, while the observers are locals of the tests.
    LoggingObserver(QString name, QStringList& log) : name(std::move(name)), log(log) {}
    void TRVHttpService_OnTrackShipment(const Error&, const QVariantMap& result) override
    {
        // Gives entries such as "second:a": who heard, then which answer.
        log << name + QLatin1Char(':') + result.value(QStringLiteral("tag")).toString();
    }
    QString name;
    QStringList& log;
};

class TRVServiceManagerTest : public testing::Test
{
protected:
    // Runs the deliveries that are waiting, so a test can look at the log right before and right
    // after them.
    void settle() { testing_support::clock().settle(); }

    TRVServiceManager manager;
    QStringList log;
};

} // namespace

// The observer called second is registered first, so the expected log can only come from the order
// of registration. Adding it again neither gives it a second call nor moves it to the end.
TEST_F(TRVServiceManagerTest, ObserversAreHeldOnceAndHearInRegistrationOrder)
{
    LoggingObserver first(QStringLiteral("first"), log), second(QStringLiteral("second"), log);
    manager.addObserver(&second);
    manager.addObserver(&first);
    manager.addObserver(&second); // already there
    manager.addObserver(nullptr);
    EXPECT_TRUE(manager.isObserver(&first));
    EXPECT_TRUE(manager.isObserver(&second));
    EXPECT_FALSE(manager.isObserver(nullptr));

    manager.handleCallback(kTrack, someAnswer());
    EXPECT_TRUE(log.isEmpty()) << "answers are queued, never delivered inside the call";
    settle();
    EXPECT_EQ(log, (QStringList{QStringLiteral("second:a"), QStringLiteral("first:a")}));

    manager.removeObserver(&second);
    manager.removeObserver(nullptr);
    EXPECT_FALSE(manager.isObserver(&second));
    manager.handleCallback(kTrack, someAnswer(QStringLiteral("b")));
    settle();
    // The first two entries belong to answer "a"; after them only first may appear.
    EXPECT_EQ(log.mid(2), QStringList{QStringLiteral("first:b")});
}

// The list is read when handleCallback is called, not when the delivery runs. Changes made in
// between therefore count from the next answer on.
TEST_F(TRVServiceManagerTest, ObserversAreChosenWhenTheAnswerIsQueued)
{
    LoggingObserver leaving(QStringLiteral("leaving"), log), late(QStringLiteral("late"), log);
    manager.addObserver(&leaving);
    manager.handleCallback(kTrack, someAnswer());
    manager.removeObserver(&leaving); // still exists: hears what was queued for it
    manager.addObserver(&late);       // came after: does not
    settle();
    EXPECT_EQ(log, QStringList{QStringLiteral("leaving:a")});
}

TEST_F(TRVServiceManagerTest, AnObserverAddedWhileAnAnswerIsHeardWaitsForTheNextOne)
{
    RecordingServiceObserver newcomer;
    RecordingServiceObserver host;
    // Runs in the middle of a delivery, so the list of observers changes while an answer is being
    // handed round.
    host.onHeard = [&](const HeardAnswer&) { manager.addObserver(&newcomer); };
    manager.addObserver(&host);
    manager.handleCallback(kTrack, someAnswer());
    settle();
    EXPECT_EQ(host.heard.size(), 1u);
    // The newcomer is registered by now but has heard nothing, since it was not on the list when
    // the answer was queued.
    EXPECT_TRUE(newcomer.heard.empty());
    EXPECT_TRUE(manager.isObserver(&newcomer));
}

TEST_F(TRVServiceManagerTest, AnObserverThatIsDestroyedLeavesTheListAndIsNeverCalled)
{
    LoggingObserver staying(QStringLiteral("staying"), log);
    auto going = std::make_unique<LoggingObserver>(QStringLiteral("going"), log);
    // Kept just as an address to ask about after the object is gone; it is never followed.
    const TRVServiceDelegate* goneAddress = going.get();
    manager.addObserver(going.get());
    manager.addObserver(&staying);
    manager.handleCallback(kTrack, someAnswer()); // a task is queued for each
    // No call to removeObserver: destruction alone must take the observer off the list and cancel
    // the delivery already queued for it.
    going.reset();
    settle();
    EXPECT_EQ(log, QStringList{QStringLiteral("staying:a")});
    EXPECT_FALSE(manager.isObserver(goneAddress));

    // Whatever now lives at the old address is a stranger to the list.
    auto newcomer = std::make_unique<LoggingObserver>(QStringLiteral("new"), log);
    // The new object may happen to get the old address. It must still be treated as newly
    // registered, which is why it hears "b" after staying and not in the place that going had.
    manager.addObserver(newcomer.get());
    manager.handleCallback(kTrack, someAnswer(QStringLiteral("b")));
    settle();
    EXPECT_EQ(log.mid(1), (QStringList{QStringLiteral("staying:b"), QStringLiteral("new:b")}));
}

// The table is generated from TRV_SERVICE_ANSWERS, so a name added to that list is tested without
// a change here.
TEST_F(TRVServiceManagerTest, EveryRequestAnswerReachesTheObserversMethodOfTheSameName)
{
    struct Forwarder
    {
        QString name;
        void (TRVServiceManager::*forward)(const TRVHttpAnswer&);
    };
// Uses the name twice, as text and as part of a method name: OnTrackShipment would give the text
// "OnTrackShipment" and a pointer to TRVHttpService_OnTrackShipment.
#define TRV_FORWARDER_ROW(name) Forwarder{QStringLiteral(#name), &TRVServiceManager::TRVHttpService_##name},
    const Forwarder forwarders[] = {TRV_SERVICE_ANSWERS(TRV_FORWARDER_ROW)};
#undef TRV_FORWARDER_ROW
    RecordingServiceObserver observer;
    manager.addObserver(&observer);
    // An error with a domain, code and text of its own, to show that all three are passed on
    // unchanged.
    const Error error(QStringLiteral("QNetworkReply"), 99, QStringLiteral("cut"));
    for (const Forwarder& f : forwarders) {
        SCOPED_TRACE(f.name.toStdString());
        observer.heard.clear();
        (manager.*f.forward)({error, {{QStringLiteral("tag"), f.name}}});
        settle();
        // The list was cleared for this row, so one entry means that the forwarder called one
        // observer method, once.
        ASSERT_EQ(observer.heard.size(), 1u);
        EXPECT_EQ(observer.heard.front().name, f.name);
        EXPECT_EQ(observer.heard.front().error, error);
        EXPECT_EQ(observer.heard.front().result.value(QStringLiteral("tag")), f.name);
        EXPECT_TRUE(observer.heard.front().onMainThread);
    }
}

// A refused request is answered through the same delegate method as a real one, with the manager's
// own error domain. Observers therefore need no separate path for bad arguments.
TEST_F(TRVServiceManagerTest, ArgumentsThatFailTheirChecksAreAnsweredLaterWithMinus30000)
{
    LoopbackHttpServer server;
    ServerRootGuard root(server.url());
    // 4 stands for the region "US", which must appear in the refused answers although nothing was
    // sent.
    platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), 4);
    RecordingServiceObserver observer;
    manager.addObserver(&observer);

    // A null text and an empty one are both refused; the valid second argument does not make up
    // for the missing waybill.
    manager.trackShipmentWithWaybillID(QString(), QStringLiteral("M1001"));
    manager.trackShipmentWithWaybillID(QStringLiteral(""), QStringLiteral("M1001"));
    EXPECT_TRUE(observer.heard.empty()) << "heard only after the request method has returned";
    settle();
    ASSERT_EQ(observer.heard.size(), 2u);
    for (const HeardAnswer& heard : observer.heard) {
        EXPECT_EQ(heard.name, QStringLiteral("OnTrackShipment"));
        EXPECT_EQ(heard.error, Error(QStringLiteral("TRVServiceManager"), -30000, QStringLiteral("some params are incorrect")));
        EXPECT_EQ(heard.result, (QVariantMap{{QStringLiteral("region_code"), QStringLiteral("US")}}));
    }

    // The extra argument comes back in the result under "type", so an observer can tell which kind
    // of query was refused.
    manager.handleFailedToValid(&TRVServiceDelegate::TRVHttpService_OnTrackIncommingShipment, QStringLiteral("1"));
    settle();
    EXPECT_EQ(observer.heard.back().result.value(QStringLiteral("type")), QStringLiteral("1"));

    // Gives a request queued by mistake the time to reach the server, so that the empty list below
    // means something.
    manager.httpQueue().waitForDone(1000);
    testing_support::processEvents();
    EXPECT_TRUE(server.received().isEmpty());
}

TEST_F(TRVServiceManagerTest, EveryRequestCarriesTheTenHeaderFields)
{
    struct Case
    {
        std::optional<qint64> storedCountry;
        QString regionCode;
    };
    // Nothing stored and a stored 0 both give "CN". 9 still has a region, while 10 gives an empty
    // text, and the field is sent all the same.
    const Case cases[] = {{std::nullopt, QStringLiteral("CN")}, {0, QStringLiteral("CN")}, {2, QStringLiteral("HK")},
                          {4, QStringLiteral("US")},          {9, QStringLiteral("AU")}, {10, QString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regionCode.toStdString());
        platform::UserDefaults& defaults = platform::UserDefaults::standard();
        // A missing value has to be made by removing the key; otherwise a number stored earlier
        // would be read.
        if (c.storedCountry)
            defaults.setInteger(QStringLiteral("CountryCode"), *c.storedCountry);
        else
            defaults.remove(QStringLiteral("CountryCode"));

        const TRVHeaderFields fields = TRVServiceManager::createHeadField();
        // The whole list is compared, so a field added, dropped or renamed fails here. The
        // expected names are in alphabetical order.
        EXPECT_EQ(fields.keys(), (QStringList{"carrier", "client_ver", "deviceId", "language_code", "model",
                                              "platform", "protocol_ver", "region_code", "screen_size", "sessionId"}));
        EXPECT_EQ(fields.value("region_code"), c.regionCode);
        EXPECT_EQ(fields.value("platform"), QStringLiteral("iOS"));
        EXPECT_EQ(fields.value("protocol_ver"), QStringLiteral("1.0.0"));
        EXPECT_EQ(fields.value("sessionId"), QStringLiteral("jolvanp"));
        EXPECT_EQ(fields.value("client_ver"), TRVDeviceInfo::clientVersion());
        EXPECT_EQ(fields.value("language_code"), TRVDeviceInfo::getLanguageCode());
        EXPECT_EQ(fields.value("model"), TRVDeviceInfo::getDeviceType());
        // With no carrier known the field stays in the header with an empty value.
        EXPECT_EQ(fields.value("carrier"), TRVDeviceInfo::getCarrier().value_or(QString()));
        EXPECT_EQ(fields.value("deviceId"), TRVDeviceInfo::getDeviceID());
        // Both sizes are cut to whole numbers before they are joined, so 390.5 by 844 would give
        // "390x844".
        EXPECT_EQ(fields.value("screen_size"), QStringLiteral("%1x%2")
                                                   .arg(static_cast<int>(TRVDeviceInfo::screenWidth()))
                                                   .arg(static_cast<int>(TRVDeviceInfo::screenHeight())));
    }
    // The comparison in the loop would also pass if both sides were empty, so this is checked
    // separately.
    EXPECT_FALSE(TRVDeviceInfo::getDeviceID().isEmpty());
}

// The server replies with just "status" and "result". The method, the region and the waybill
// number in the final map are therefore added from the request.
TEST_F(TRVServiceManagerTest, AWaybillQueryCarriesTheStoredRegionThereAndBack)
{
    LoopbackHttpServer server;
    server.reply(QStringLiteral("/appTrv"), TRVBodyCoding::encodeData(QStringLiteral(R"({"status":"1","result":{}})"), true).value());
    ServerRootGuard root(server.url());
    platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), 4);
    RecordingServiceObserver observer;
    manager.addObserver(&observer);

    manager.trackShipmentWithWaybillID(QStringLiteral("123456789012"), QString());
    ASSERT_TRUE(testing_support::waitUntil([&] { return !observer.heard.empty(); }));
    // The region on the wire and the one in the result both come from the stored 4.
    EXPECT_EQ(server.received().constFirst().headers.value("region_code"), "US");
    const HeardAnswer& heard = observer.heard.front();
    EXPECT_EQ(heard.name, QStringLiteral("OnTrackShipment"));
    EXPECT_EQ(heard.error.code(), 0);
    // The whole map is compared. The empty "result" object stays as an empty map and does not
    // vanish.
    EXPECT_EQ(heard.result, (QVariantMap{{QStringLiteral("status"), QStringLiteral("1")},
                                         {QStringLiteral("result"), QVariantMap()},
                                         {QStringLiteral("method"), QStringLiteral("waybill.querywaybill")},
                                         {QStringLiteral("region_code"), QStringLiteral("US")},
                                         {QStringLiteral("waybillNo"), QStringLiteral("123456789012")}}));
}

TEST_F(TRVServiceManagerTest, ARequestsAnswerReachesEveryObserverAndWhatTheyAskMeanwhileIsAnsweredAfter)
{
    LoopbackHttpServer server;
    server.reply(QStringLiteral("/appTrv"), TRVBodyCoding::encodeData(QStringLiteral(R"({"status":"1"})"), true).value());
    ServerRootGuard root(server.url());
    RecordingServiceObserver first;
    RecordingServiceObserver second;
    // The first observer, hearing the query's answer, asks with a waybill that
    // fails its checks: that answer comes after the call, and after every
    // observer has heard the first answer.
    std::size_t heardInsideTheCall = 0;
    // Returning on an error is what ends the chain: the refused query is answered to this observer
    // too, and without the check it would ask again each time.
    first.onHeard = [&](const HeardAnswer& heard) {
        if (heard.error.code() != 0)
            return;
        manager.trackShipmentWithWaybillID(QString(), QString());
        // Taken right after the nested request returns. The first observer has its one entry and
        // the second has none yet, so the sum must be 1; a refusal delivered inside the call would
        // make it larger.
        heardInsideTheCall = first.heard.size() + second.heard.size();
    };
    manager.addObserver(&first);
    manager.addObserver(&second);

    manager.trackShipmentWithWaybillID(QStringLiteral("123456789012"), QString());
    // The second observer is served last, so once it has both answers the first one has them as
    // well.
    ASSERT_TRUE(testing_support::waitUntil([&] { return second.heard.size() == 2; }));
    EXPECT_EQ(heardInsideTheCall, 1u) << "the refused query's answer is not heard inside the call";
    // Both observers must see the same order, the server's answer first and the refusal after it.
    for (const RecordingServiceObserver* observer : {&first, &second}) {
        ASSERT_EQ(observer->heard.size(), 2u);
        EXPECT_EQ(observer->heard[0].result.value(QStringLiteral("status")), QStringLiteral("1"));
        EXPECT_TRUE(observer->heard[0].onMainThread);
        EXPECT_EQ(observer->heard[1].error.code(), TRVServiceManager::kInvalidParamsCode);
    }
}
