/*
 * Sends requests through a TRVHttpQueue to a loopback server and checks both ends: what arrived on
 * the wire and what the target was told. A request builds its JSON envelope, codes it, posts it
 * and decodes the reply, and the tests break that chain at different points to see which error and
 * which result keys come out. Answers reach the target on the main thread, so a test has to wait
 * for them before it looks at what was heard.
 */
#include "LoopbackHttpServer.h"
#include "RecordingServiceObserver.h"
#include "ServerRootGuard.h"
#include "TestSupport.h"

#include "Persistence/TRVPersistentManager.h"
#include "Service/details/TRVHttpQueue.h"
#include "Service/details/TRVHttpRequest.h"
#include "Service/details/protocolOperation/TRVHttpGetAdvertisementImageRequest.h"
#include "Service/details/protocolOperation/TRVHttpTrackShipmentRequest.h"
#include "Service/details/utils/TRVBodyCoding.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QUrl>

using Behaviour = LoopbackHttpServer::Behaviour;

namespace {

// What a route query's answer carries beyond the server's reply: the method, the region
// and the number asked for.
const QVariantMap kBareResult{{QStringLiteral("method"), QStringLiteral("waybill.querywaybill")},
                              {QStringLiteral("region_code"), QStringLiteral("HK")},
                              {QStringLiteral("waybillNo"), QStringLiteral("123456789012")}};

// A request whose envelope or coding can be made to fail.
class FaultyRequest : public TRVHttpRequest
{
public:
    // Picks the step that gives no value: the making of the envelope or its coding. The other step
    // runs as in the base class.
    enum Fault { NoJson, NoCoding };
    // The base class is given the track shipment callback, so a failure is heard as
    // "OnTrackShipment" like that of a real query. The service address is read here, at
    // construction.
    FaultyRequest(TRVHttpRequestDelegate* target, Fault fault)
        : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnTrackShipment,
                         TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("waybill.querywaybill")),
          m_fault(fault)
    {
    }
    // An empty optional stands for failure; an empty string would count as an envelope.
    std::optional<QString> createJsonData() override
    {
        return m_fault == NoJson ? std::nullopt : TRVHttpRequest::createJsonData();
    }
    // With NoCoding the envelope has already been made by the base class, so this is the first
    // step to fail and the error must be the coding one.
    std::optional<QByteArray> encodeData(const QString& text) const override
    {
        return m_fault == NoCoding ? std::nullopt : TRVHttpRequest::encodeData(text);
    }

private:
    Fault m_fault;
};

// Member order matters. The root guard takes its address from the server, so the server comes
// first; and the queue, declared last, is destroyed first, while the target and the server still
// exist.
class TRVHttpRequestTest : public testing::Test
{
protected:
    // Queues the request with a "region_code" header and waits for the target to hear it.
    void run(std::unique_ptr<TRVHttpRequest> request, size_t answers = 1)
    {
        // The header has to be set before the move: afterwards the queue owns the request and the
        // local pointer is null.
        request->setHeadField({{QStringLiteral("region_code"), QStringLiteral("HK")}});
        queue.addOperation(std::move(request));
        // The wait compares the total number of answers heard, not the new ones. A test that calls
        // this in a loop clears target.heard first, or the wait would end at once on an old
        // answer.
        ASSERT_TRUE(testing_support::waitUntil([&] { return target.heard.size() >= answers; }));
    }
    // The default number is the one in kBareResult, so results of this request can be compared
    // with that map directly. The empty first argument shows up as "memNo" in the envelope.
    std::unique_ptr<TRVHttpRequest> trackShipment(const QString& waybill = QStringLiteral("123456789012"))
    {
        return std::make_unique<TRVHttpTrackShipmentRequest>(&target, QString(), waybill);
    }
    // The server's side of the coding: an enciphered JSON reply.
    static QByteArray codedReply(const QString& json) { return TRVBodyCoding::encodeData(json, true).value(); }

    LoopbackHttpServer server;
    ServerRootGuard root{server.url()};
    RecordingRequestTarget target;
    TRVHttpQueue queue{1};
};

} // namespace

TEST_F(TRVHttpRequestTest, PostsTheCodedEnvelopeAndHandsOnTheDecodedReplyOnTheMainThread)
{
    // The reply carries a method and a region of its own, different from the request's, so that
    // the checks at the end can tell whose value was kept.
    server.reply(QStringLiteral("/appTrv"),
                 codedReply(QStringLiteral(R"({"status":"1","method":"server.own","region_code":"XX",)"
                                           R"("result":{"waybillNo":"123456789012","remark":"已签收"}})")));
    run(trackShipment());

    ASSERT_EQ(server.received().size(), 1);
    const LoopbackHttpServer::Received& sent = server.received().constFirst();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.headers.value("region_code"), "HK");
    // Escaped Base64 on the wire: no "+", "/" or "=" is left.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9%]+$")).match(QString::fromLatin1(sent.body)).hasMatch());
    // The whole decoded text is compared, so the "params=" prefix, the order of the keys and the
    // spelling "requstParams" are all pinned.
    EXPECT_EQ(TRVBodyCoding::decodeData(sent.body, true),
              QStringLiteral(R"(params={"method":"waybill.querywaybill","requstParams":{"memNo":"","waybillNo":"123456789012"}})"));

    ASSERT_EQ(target.heard.size(), 1u);
    const HeardAnswer& heard = target.heard.front();
    EXPECT_EQ(heard.name, QStringLiteral("OnTrackShipment"));
    EXPECT_TRUE(heard.onMainThread);
    EXPECT_EQ(heard.error, platform::Error::success(QStringLiteral("HttpEngine")));
    EXPECT_EQ(heard.result.value(QStringLiteral("status")), QStringLiteral("1"));
    EXPECT_EQ(heard.result.value(QStringLiteral("result")).toMap().value(QStringLiteral("remark")), QStringLiteral("已签收"));
    // The request's own keys win over the server's.
    EXPECT_EQ(heard.result.value(QStringLiteral("method")), QStringLiteral("waybill.querywaybill"));
    EXPECT_EQ(heard.result.value(QStringLiteral("region_code")), QStringLiteral("HK"));
}

// Here neither direction is coded: the reply is given as plain JSON, and the body is only
// percent-escaped. "%3D%7B%22" reads as the characters = { and a double quote, so the text sent is
// params={"method":"getAdPicUrls"}.
TEST_F(TRVHttpRequestTest, TheAdvertisementRequestTravelsUnciphered)
{
    const QString advertisementPath = QUrl(TRVPersistentManager::getInstance().homeADUrl()).path();
    // Five characters are enough to tell the two services apart: the endpoint's "/appTrv" would
    // give "/appT".
    EXPECT_EQ(advertisementPath.left(5), QStringLiteral("/app/")) << "the advertisement service, not the endpoint";
    server.reply(advertisementPath, R"({"status":"1","result":{"adPicUrls":[{"imageUrl":"http://x/1.png"}]}})");
    run(std::make_unique<TRVHttpGetAdvertisementImageRequest>(&target));

    ASSERT_EQ(server.received().size(), 1);
    EXPECT_EQ(server.received().constFirst().body, "params%3D%7B%22method%22%3A%22getAdPicUrls%22%7D");
    const HeardAnswer& heard = target.heard.front();
    EXPECT_EQ(heard.name, QStringLiteral("OnGetAdvertisementImage"));
    EXPECT_EQ(heard.error.code(), 0);
    EXPECT_EQ(heard.result.value(QStringLiteral("status")), QStringLiteral("1"));
    EXPECT_EQ(heard.result.value(QStringLiteral("method")), QStringLiteral("getAdPicUrls"));
}

// The bodies fail at successive stages: nothing to decode, not Base64, decoded but not JSON, and
// JSON but an array. None of this is reported as an error, so a caller sees code 0 and has to
// notice that "status" is missing.
TEST_F(TRVHttpRequestTest, AReplyWithNothingUsableIsStillASuccessWithoutServerKeys)
{
    struct Case
    {
        const char* name;
        int status;
        QByteArray body;
    };
    const Case cases[] = {
        {"an empty body", 200, ""},
        {"no Base64", 200, "<html>gateway</html>"},
        {"a cipher of no JSON", 200, codedReply(QStringLiteral("status=1"))},
        {"JSON that is no object", 200, codedReply(QStringLiteral("[1,2,3]"))},
        {"an error status with an empty body", 500, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would read the answer of the first.
        target.heard.clear();
        server.reply(QStringLiteral("/appTrv"), c.body, c.status);
        run(trackShipment());
        EXPECT_EQ(target.heard.front().error.code(), 0);
        EXPECT_EQ(target.heard.front().result, kBareResult);
    }
}

// Contrast with the unusable replies: a connection closed without a reply does give a nonzero
// code, in the engine's transport domain.
TEST_F(TRVHttpRequestTest, ATransportFailureIsHandedOnWithoutServerKeys)
{
    server.answer(QStringLiteral("/appTrv"), {Behaviour::Close});
    run(trackShipment());
    const HeardAnswer& heard = target.heard.front();
    EXPECT_EQ(heard.error.domain(), TRVHttpEngine::kTransportErrorDomain);
    EXPECT_NE(heard.error.code(), 0);
    // The region is present because the body had been coded before the connection broke.
    EXPECT_EQ(heard.result, kBareResult);
}

// Each failing step has its own code under the "HttpRequest" domain, and the target still gets an
// answer, on the main thread as usual. There is no "waybillNo" in the result, because
// FaultyRequest builds directly on the base request.
TEST_F(TRVHttpRequestTest, AnEnvelopeThatCannotBeMadeOrCodedSendsNothing)
{
    struct Case
    {
        FaultyRequest::Fault fault;
        int code;
        QString description;
    };
    const Case cases[] = {
        {FaultyRequest::NoJson, -20000, QStringLiteral("It's failed to create json data")},
        {FaultyRequest::NoCoding, -20001, QStringLiteral("It's failed to encode json data")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        target.heard.clear();
        run(std::make_unique<FaultyRequest>(&target, c.fault));
        const HeardAnswer& heard = target.heard.front();
        EXPECT_EQ(heard.error, platform::Error(QStringLiteral("HttpRequest"), c.code, c.description));
        EXPECT_TRUE(heard.onMainThread);
        // The region is only taken once the body is coded.
        EXPECT_EQ(heard.result, (QVariantMap{{QStringLiteral("method"), QStringLiteral("waybill.querywaybill")},
                                             {QStringLiteral("region_code"), QString()}}));
    }
    // Checked after both answers have been heard, so both requests have already had their chance
    // to send.
    EXPECT_TRUE(server.received().isEmpty());
}

TEST_F(TRVHttpRequestTest, AnAnswerForATargetThatIsGoneOrDoesNotTakeItIsDropped)
{
    server.reply(QStringLiteral("/appTrv"), codedReply(QStringLiteral(R"({"status":"1"})")));
    // Static because a member function of a local class cannot use the automatic variables of the
    // function around it.
    static int calls = 0;
    struct CountingTarget : TRVHttpRequestDelegate
    {
        void TRVHttpService_OnTrackShipment(const TRVHttpAnswer&) override { ++calls; }
    };
    auto gone = std::make_unique<CountingTarget>();
    TRVHttpRequestDelegate indifferent; // takes no answer at all
    queue.addOperation(std::make_unique<TRVHttpTrackShipmentRequest>(gone.get(), QString(), QStringLiteral("1")));
    queue.addOperation(std::make_unique<TRVHttpTrackShipmentRequest>(&indifferent, QString(), QStringLiteral("2")));
    // The target goes after its request is queued. Answers are delivered on the main thread, which
    // has been busy in this test until now, so none can have arrived before the target is
    // destroyed.
    gone.reset();
    // Both requests still travel, and it is the answers that are dropped. The wait covers the
    // server and the queue, and the extra round of events then lets an answer already posted to
    // the main thread run before calls is checked.
    ASSERT_TRUE(testing_support::waitUntil([&] { return server.received().size() == 2 && queue.activeOperationCount() == 0; }));
    testing_support::processEvents();
    EXPECT_EQ(calls, 0);
}

// The second, ordinary request serves as a marker. With one operation at a time and the cancelled
// request queued first, its answer shows that the cancelled one has been passed over, which no
// fixed delay could prove.
TEST_F(TRVHttpRequestTest, ARequestCancelledBeforeItRunsEndsWithoutAnAnswerOrTraffic)
{
    queue.setMaxConcurrentOperationCount(1);
    auto request = trackShipment();
    request->cancel();
    server.reply(QStringLiteral("/appTrv"), codedReply(QStringLiteral(R"({"status":"1"})")));
    queue.addOperation(std::move(request));
    run(trackShipment()); // queued behind it: once this is answered, the cancelled one has had its turn
    // One answer and one received request both belong to the marker; a second of either would come
    // from the cancelled request.
    EXPECT_EQ(target.heard.size(), 1u);
    EXPECT_EQ(server.received().size(), 1);
}
