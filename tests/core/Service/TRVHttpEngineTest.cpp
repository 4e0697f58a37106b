/*
 * Runs TRVHttpEngine against a loopback server and checks what reaches the server and what the
 * handler hears. A test first tells the server how to answer a path, then starts an exchange,
 * spins the event loop until the handler has recorded into an Outcome, and compares error, body
 * and received request. Two error domains recur: the engine's own, used for success, inactivity
 * and closing, and the transport's, used for network failures and the request's own time-out.
 * Time-outs and the closed state outlive a single engine object, so tests set them through scoped
 * guards.
 */
#include "HttpTimeoutsGuard.h"
#include "LoopbackHttpServer.h"
#include "TestSupport.h"

#include "Service/details/TRVHttpEngine.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QThread>

#include <atomic>
#include <memory>

using platform::Error;
using Behaviour = LoopbackHttpServer::Behaviour;

namespace {

// Short, so that the silent-server case ends quickly; the watch for a second call lasts twice as
// long, 800 ms.
constexpr qint64 kInactivityMs = 400;

// What a handler heard. The count is kept beside the last error and body so that a second call is
// noticed even if it brings the same values.
struct Outcome
{
    int calls = 0;
    Error error;
    QByteArray data;
};

// A port on loopback that nobody listens on.
quint16 closedPort()
{
    // Port 0 lets the system pick a free port. The probe closes when the function returns, which
    // leaves the number valid but without a listener.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Gives each test a server of its own and known time-outs. A test that needs other limits puts a
// further guard in its own scope.
class TRVHttpEngineTest : public testing::Test
{
protected:
    // Starts an exchange on the main thread; the handler records into `outcome`.
    bool start(TRVHttpEngine& engine, const QString& url, Outcome& outcome,
               TRVHttpEngine::RequestType type = TRVHttpEngine::Post, const TRVHeaderFields& fields = {},
               const QByteArray& body = "params=x")
    {
        // The handler keeps a reference to the outcome, so the caller's Outcome must live until
        // the exchange has ended. The result tells only whether the exchange started; how it ended
        // arrives through the handler.
        return engine.sendRequestWithURL(url, fields, body, type, [&outcome](const Error& error, const QByteArray& data) {
            ++outcome.calls;
            outcome.error = error;
            outcome.data = data;
        });
    }

    // The first value is the request's time-out and the second the engine's inactivity limit.
    // Whichever is shorter decides which error domain a silent server leads to.
    HttpTimeoutsGuard timeouts{5000, kInactivityMs};
    LoopbackHttpServer server;
};

// One way for an exchange to end: the server's behaviour and the domain, code and body the handler
// must then receive.
struct EndCase
{
    const char* name;
    LoopbackHttpServer::Answer answer;
    QString domain;
    int code; // 1 stands for "some transport error"
    QByteArray data;
    bool watchForSecondCall;
};

} // namespace

TEST_F(TRVHttpEngineTest, EachWayAnExchangeEndsCallsTheHandlerOnceWithItsError)
{
    const QString engine = TRVHttpEngine::kErrorDomain;
    const QString transport = TRVHttpEngine::kTransportErrorDomain;
    const QByteArray page = "<html><body>no such page</body></html>";
    const QByteArray longBody(600, 'z');
    // The HTTP status does not decide success: 404 and 500 end with code 0 and their body, just
    // like 200. A body cut short is a transport error and hands on none of the bytes that did
    // arrive.
    const EndCase cases[] = {
        {"a complete reply", {Behaviour::Reply, 200, "hello"}, engine, 0, "hello", true},
        {"an error status still hands on its body", {Behaviour::Reply, 404, page}, engine, 0, page, false},
        {"a server error status likewise", {Behaviour::Reply, 500, "oops"}, engine, 0, "oops", false},
        {"an empty body", {Behaviour::Reply, 200, ""}, engine, 0, "", false},
        {"a connection closed without an answer", {Behaviour::Close}, transport, 1, "", false},
        {"a body cut short", {Behaviour::HalfBody, 200, "0123456789"}, transport, 1, "", false},
        {"a silent server", {Behaviour::Silent}, engine, TRVHttpEngine::kTimeoutCode, "", true},
        {"a slow reply whose chunks keep coming", {Behaviour::Chunks, 200, longBody, "text/plain", 8, 90}, engine, 0,
         longBody, false},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the cases that watch the inactivity timer get the short one: the others end on
        // their own, and a busy machine must not let the timer beat their last bytes.
        HttpTimeoutsGuard caseTimeouts{5000, c.watchForSecondCall ? kInactivityMs : 10'000};
        server.answer(QStringLiteral("/case"), c.answer);
        TRVHttpEngine sender;
        Outcome outcome;
        ASSERT_TRUE(start(sender, server.url(QStringLiteral("/case")), outcome));
        EXPECT_EQ(outcome.calls, 0) << "the handler runs on the event loop, not inside the send";
        ASSERT_TRUE(testing_support::waitUntil([&] { return outcome.calls > 0; }, 10'000));
        EXPECT_EQ(outcome.error.domain(), c.domain);
        // The exact transport number is left open here, because what matters is that it is
        // positive and comes with the transport domain checked above.
        if (c.code == 1) {
            EXPECT_GT(outcome.error.code(), 0) << outcome.error.description().toStdString();
        } else {
            EXPECT_EQ(outcome.error.code(), c.code);
        }
        EXPECT_EQ(outcome.data, c.data);
        if (c.code == 0) {
            // Success carries this exact text too, so the spelling is part of what callers can
            // observe.
            EXPECT_EQ(outcome.error.description(), QStringLiteral("successed"));
        }
        if (c.code == TRVHttpEngine::kTimeoutCode) {
            EXPECT_EQ(outcome.error.description(), QStringLiteral("http engine is timeout"));
        }
        if (c.watchForSecondCall) { // neither a left-over timer nor the cancelled exchange may call again
            // The limit is 2 * 400 = 800 ms, so an inactivity timer still running after the first
            // call would fire within the watch. The wait is expected to run out, hence
            // EXPECT_FALSE.
            EXPECT_FALSE(testing_support::waitUntil([&] { return outcome.calls > 1; }, 2 * kInactivityMs));
        }
    }
}

TEST_F(TRVHttpEngineTest, TransportErrorsPassThroughUnchanged)
{
    TRVHttpEngine sender;
    Outcome outcome;
    // A refused connection still counts as a started exchange: the send returns true and the
    // failure comes later through the event loop, unlike a URL from which no request can be made.
    ASSERT_TRUE(start(sender, QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()), outcome));
    ASSERT_TRUE(testing_support::waitUntil([&] { return outcome.calls > 0; }));
    EXPECT_EQ(outcome.error.domain(), TRVHttpEngine::kTransportErrorDomain);
    EXPECT_EQ(outcome.error.code(), 1); // connection refused, as the network layer numbers it
    EXPECT_TRUE(outcome.data.isEmpty());
}

TEST_F(TRVHttpEngineTest, TheRequestTimeOutIsATransportErrorNotTheEnginesOwn)
{
    // The request's 200 ms run out long before the engine's 5000 ms of inactivity, so the error
    // must come from the transport.
    HttpTimeoutsGuard shorter(200, 5000);
    server.answer(QStringLiteral("/silent"), {Behaviour::Silent});
    TRVHttpEngine sender;
    Outcome outcome;
    ASSERT_TRUE(start(sender, server.url(QStringLiteral("/silent")), outcome));
    ASSERT_TRUE(testing_support::waitUntil([&] { return outcome.calls > 0; }));
    EXPECT_EQ(outcome.error.domain(), TRVHttpEngine::kTransportErrorDomain);
    EXPECT_NE(outcome.error.code(), 0);
}

// With an unusable URL the handler runs inside the send, the opposite of a normal exchange. A
// caller therefore gets both a false result and one call, and must be ready for the handler before
// the send returns.
TEST_F(TRVHttpEngineTest, AUrlThatMakesNoRequestFailsBeforeTheSendReturns)
{
    for (const QString& url : {QString(), QStringLiteral("no url at all"), QStringLiteral("/relative/path"),
                              QStringLiteral("http://")}) {
        SCOPED_TRACE(url.toStdString());
        TRVHttpEngine sender;
        Outcome outcome;
        EXPECT_FALSE(start(sender, url, outcome));
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.error, Error(QStringLiteral("HttpEngine"), -10000, QStringLiteral("init http engine failed")));
        // Gives a call still waiting in the event queue the chance to run, so that a second report
        // of the same failure would be counted.
        testing_support::processEvents();
        EXPECT_EQ(outcome.calls, 1);
    }
    EXPECT_TRUE(server.received().isEmpty());
}

TEST_F(TRVHttpEngineTest, SendsTheMethodHeaderFieldsAndBodyAsGiven)
{
    server.reply(QStringLiteral("/rpc"), "ok");
    const TRVHeaderFields fields{{QStringLiteral("region_code"), QStringLiteral("HK")},
                                 {QStringLiteral("carrier"), QStringLiteral("中国移动")},
                                 {QStringLiteral("sessionId"), QStringLiteral("jolvanp")},
                                 {QStringLiteral("model"), QString()}};
    // Already percent-encoded, and it must arrive byte for byte: encoding it again would turn %2B
    // into %252B.
    const QByteArray body = "params=%2B%2F%3D";
    struct Form
    {
        TRVHttpEngine::RequestType type;
        QByteArray method;
        QByteArray body;
    };
    for (const Form& form : {Form{TRVHttpEngine::Post, "POST", body}, Form{TRVHttpEngine::Get, "GET", {}}}) {
        SCOPED_TRACE(form.method.toStdString());
        TRVHttpEngine sender;
        Outcome outcome;
        ASSERT_TRUE(start(sender, server.url(QStringLiteral("/rpc")), outcome, form.type, fields, form.body));
        ASSERT_TRUE(testing_support::waitUntil([&] { return outcome.calls > 0; }));
        // The last request received belongs to this pass, because the exchange was waited for
        // before the list is read.
        const LoopbackHttpServer::Received& got = server.received().constLast();
        EXPECT_EQ(got.method, form.method);
        EXPECT_EQ(got.body, form.body);
        EXPECT_EQ(got.headers.value("region_code"), "HK");
        // Header names are case-insensitive in HTTP; the field set as sessionId is looked up here
        // in lower case.
        EXPECT_EQ(got.headers.value("sessionid"), "jolvanp");
        // The value is compared after decoding from UTF-8, which is how text outside ASCII has to
        // travel in a header field.
        EXPECT_EQ(QString::fromUtf8(got.headers.value("carrier")), QStringLiteral("中国移动"));
        EXPECT_TRUE(got.headers.contains("model")) << "a field without a value is sent empty";
        if (form.type == TRVHttpEngine::Post) {
            EXPECT_EQ(got.headers.value("content-type"), "application/x-www-form-urlencoded");
        }
    }
}

// Consecutive sends on one thread may share what they have in common, but each
// goes out with its own address, method and fields.
TEST_F(TRVHttpEngineTest, EachSendCarriesItsOwnAddressMethodAndFields)
{
    server.reply(QStringLiteral("/a"), "a");
    server.reply(QStringLiteral("/b"), "b");
    const TRVHeaderFields hongKong{{QStringLiteral("region_code"), QStringLiteral("HK")}};
    const TRVHeaderFields unitedStates{{QStringLiteral("region_code"), QStringLiteral("US")}};
    const TRVHeaderFields more{{QStringLiteral("region_code"), QStringLiteral("US")},
                               {QStringLiteral("sessionId"), QStringLiteral("jolvanp")}};
    struct Send
    {
        const char* path;
        TRVHttpEngine::RequestType type;
        TRVHeaderFields fields;
        QByteArray method;
    };
    // Most steps change one thing against the step before: nothing, then the region, the path, the
    // method and an added field. The last drops the fields altogether, so a region or session left
    // over from an earlier send would be seen.
    const Send sends[] = {
        {"/a", TRVHttpEngine::Post, hongKong, "POST"},     {"/a", TRVHttpEngine::Post, hongKong, "POST"},
        {"/a", TRVHttpEngine::Post, unitedStates, "POST"}, {"/b", TRVHttpEngine::Post, unitedStates, "POST"},
        {"/b", TRVHttpEngine::Get, unitedStates, "GET"},   {"/b", TRVHttpEngine::Post, more, "POST"},
        {"/a", TRVHttpEngine::Post, {}, "POST"},
    };
    for (const Send& send : sends) {
        SCOPED_TRACE(testing::Message() << send.path << " " << send.method.constData() << " "
                                        << send.fields.value(QStringLiteral("region_code")).toStdString());
        TRVHttpEngine sender;
        Outcome outcome;
        const QByteArray body = send.type == TRVHttpEngine::Post ? QByteArray("params=x") : QByteArray();
        ASSERT_TRUE(start(sender, server.url(QString::fromLatin1(send.path)), outcome, send.type, send.fields, body));
        ASSERT_TRUE(testing_support::waitUntil([&] { return outcome.calls > 0; }));
        // Skips the leading slash: "/a" expects the body "a", which proves that the answer came
        // from the address of this send.
        EXPECT_EQ(outcome.data, QByteArray(send.path + 1));
        const LoopbackHttpServer::Received& got = server.received().constLast();
        EXPECT_EQ(got.path, QByteArray(send.path));
        EXPECT_EQ(got.method, send.method);
        EXPECT_EQ(got.headers.value("region_code"), send.fields.value(QStringLiteral("region_code")).toUtf8());
        // Compares presence and not value, since a missing field and an empty one would read
        // alike. Only the sixth send carries a session, and the seventh must not inherit it.
        EXPECT_EQ(got.headers.contains("sessionid"), send.fields.contains(QStringLiteral("sessionId")));
    }
}

// A time-out changed between two sends to the same address holds for the second.
TEST_F(TRVHttpEngineTest, EachSendTakesTheTimeOutsInForceWhenItStarts)
{
    server.answer(QStringLiteral("/silent"), {Behaviour::Silent});
    struct Case
    {
        const char* name;
        qint64 requestTimeoutMs;
        qint64 inactivityTimeoutMs;
        QString domain;
    };
    // The third case repeats the first, so a change is checked in both directions: 200 to 5000 ms
    // and back again for the request's limit.
    const Case cases[] = {
        {"the request's own time-out first", 200, 5000, TRVHttpEngine::kTransportErrorDomain},
        {"the engine's time-out first", 5000, 300, TRVHttpEngine::kErrorDomain},
        {"the request's again", 200, 5000, TRVHttpEngine::kTransportErrorDomain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be in place before the send, which takes its limits when it starts, and stays until
        // the exchange has ended.
        HttpTimeoutsGuard shorter(c.requestTimeoutMs, c.inactivityTimeoutMs);
        TRVHttpEngine sender;
        Outcome outcome;
        ASSERT_TRUE(start(sender, server.url(QStringLiteral("/silent")), outcome));
        ASSERT_TRUE(testing_support::waitUntil([&] { return outcome.calls > 0; }));
        // The domain tells which of the two timers ended the exchange.
        EXPECT_EQ(outcome.error.domain(), c.domain);
        EXPECT_NE(outcome.error.code(), 0);
    }
}

TEST_F(TRVHttpEngineTest, TheSelfOwnedFormDeliversToo)
{
    server.reply(QStringLiteral("/rpc"), "done");
    Outcome outcome;
    // No engine object is kept here; the static call must keep the exchange going by itself until
    // the handler has run.
    ASSERT_TRUE(TRVHttpEngine::sendRequestByPostWithURL(server.url(QStringLiteral("/rpc")), {}, "params=1",
                                                        [&outcome](const Error& error, const QByteArray& data) {
                                                            ++outcome.calls;
                                                            outcome.error = error;
                                                            outcome.data = data;
                                                        }));
    ASSERT_TRUE(testing_support::waitUntil([&] { return outcome.calls > 0; }));
    EXPECT_EQ(outcome.error.code(), 0);
    EXPECT_EQ(outcome.data, "done");
    EXPECT_EQ(server.received().constLast().method, "POST");
}

// As the application quits, an exchange a worker waits for on a silent server
// breaks off at once, with its own code, and no send starts until reopened: a
// worker must not start one while the application and its libraries go.
TEST_F(TRVHttpEngineTest, ClosingBreaksOffWhatWorkersWaitForAndRefusesNewSends)
{
    // Closing affects every engine, so it must be undone even when an assertion leaves the test
    // early; otherwise later tests would have their sends refused. On the normal path reopen runs
    // twice, once below and once here.
    struct Reopen
    {
        ~Reopen() { TRVHttpEngine::reopen(); }
    } reopen;
    server.answer(QStringLiteral("/silent"), {Behaviour::Silent});
    server.reply(QStringLiteral("/a"), "a");
    // With a minute on both timers, an end within the ten seconds waited below can only come from
    // closing.
    HttpTimeoutsGuard longTimeouts{60'000, 60'000};

    // Atomic because the main thread polls it while the worker runs. The plain Error beside it is
    // read only after the worker has been joined.
    std::atomic<bool> ended = false;
    Error heard;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        TRVHttpEngine::sendAndWait(TRVHttpEngine::Post, server.url(QStringLiteral("/silent")), {}, "params=1",
                                   [&heard](const Error& error, const QByteArray&) { heard = error; });
        ended = true;
    }));
    worker->start();
    // Closing has to wait until the request has reached the server, or it might refuse the send
    // instead of breaking off an exchange under way.
    ASSERT_TRUE(testing_support::waitUntil([&] { return !server.received().isEmpty(); }, 10'000));
    EXPECT_FALSE(ended);

    TRVHttpEngine::closeAll();
    ASSERT_TRUE(testing_support::waitUntil([&] { return ended.load(); }, 10'000));
    // Joining the thread orders the worker's write to heard before the reads that follow.
    ASSERT_TRUE(worker->wait(10'000));
    EXPECT_EQ(heard.domain(), TRVHttpEngine::kErrorDomain);
    EXPECT_EQ(heard.code(), TRVHttpEngine::kClosedCode);

    // An engine created after closing is refused as well: the send returns false and the handler
    // has already run once, with the closed code.
    TRVHttpEngine refused;
    Outcome closed;
    EXPECT_FALSE(start(refused, server.url(QStringLiteral("/a")), closed));
    EXPECT_EQ(closed.calls, 1);
    EXPECT_EQ(closed.error.code(), TRVHttpEngine::kClosedCode);
    // The single request is the worker's silent one.
    EXPECT_EQ(server.received().size(), 1) << "nothing more was sent";

    TRVHttpEngine::reopen();
    TRVHttpEngine sender;
    Outcome sent;
    ASSERT_TRUE(start(sender, server.url(QStringLiteral("/a")), sent));
    ASSERT_TRUE(testing_support::waitUntil([&] { return sent.calls > 0; }));
    EXPECT_EQ(sent.data, QByteArray("a"));
}
