/*
 * Follows requests to /appTrv from raw bytes to the decoded envelope and to the entry in the
 * request log. Bodies come from prepared fixtures or are coded on the spot, sent through a raw
 * HTTP client, and the reply is decoded in the coding the request used. A failure of the method
 * itself still arrives with status 200 and shows only in the envelope, whereas a body that cannot
 * be accepted gets a 400 and is logged as a rejection. Further tests cover connection reuse,
 * pipelining and other verbs and paths.
 */
#include "ServerTestSupport.h"
#include "TestSupport.h"
#include "WireFixtures.h"

#include <QJsonArray>

using devserver::ReceivedRequest;

namespace {

// Built during static initialisation, so waybillQueryJson() should not depend on objects that
// another source file initialises. The tests send this string and later compare the log with it
// character by character.
const QString kDevServerQueryJson = waybillQueryJson();

} // namespace

TEST_F(ServerTest, AnswersHandBuiltRequestsInTheirOwnCoding)
{
    for (const auto& c : wire_fixtures::requests()) {
        // This fixture is well formed, but the server refuses it because the method demands the
        // enciphered form. The next test sends it among the bad bodies.
        if (c.name == QLatin1String("plain form of an enciphered method"))
            continue;
        SCOPED_TRACE(c.name.toStdString());
        const rawhttp::Reply reply = rawhttp::exchange(port(), rawhttp::post(c.body, "/appTrv", deviceHeaders()));
        ASSERT_TRUE(reply.complete);
        EXPECT_EQ(reply.status, 200);
        // The reply has to be decoded in the same coding as the request; an enciphered request
        // gets an enciphered answer and a plain one a plain answer.
        const QJsonObject envelope = envelopeOf(reply, c.enciphered);
        // All four keys must be present in each envelope, whatever their values.
        for (const char* key : {"status", "errCode", "message", "result"})
            EXPECT_TRUE(envelope.contains(QLatin1String(key))) << key;
        // The exchange has received its reply by now, so the newest log entry is the request of
        // this round.
        const std::optional<ReceivedRequest> received = server().requestLog().last();
        ASSERT_TRUE(received.has_value());
        EXPECT_EQ(received->json, c.json);
        EXPECT_EQ(received->enciphered, c.enciphered);
    }
}

TEST_F(ServerTest, RefusesBadBodiesWith400AndLogsThemAndGoesOn)
{
    // Two more bodies join the malformed ones. Their coding does not fit the method they name: one
    // method wants its requests enciphered, the other wants them plain.
    auto bad = wire_fixtures::bad();
    bad.append({QStringLiteral("plain form of an enciphered method"),
                wire_fixtures::request(QStringLiteral("plain form of an enciphered method")).body});
    bad.append({QStringLiteral("banners sent enciphered"), codedBody(QStringLiteral(R"({"method":"getAdPicUrls"})"))});
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name.toStdString());
        // Emptied for each body, so that exactly one rejection and no request can be expected
        // below.
        server().requestLog().clear();
        const rawhttp::Reply reply = rawhttp::exchange(port(), rawhttp::post(c.body));
        ASSERT_TRUE(reply.complete);
        EXPECT_EQ(reply.status, 400);
        EXPECT_TRUE(reply.body.startsWith("bad request: "));
        // The connection ends after a refusal, unlike after an ordinary answer, where it stays
        // open for the next request.
        EXPECT_TRUE(reply.closed);
        ASSERT_EQ(server().requestLog().rejections().size(), 1);
        EXPECT_EQ(server().requestLog().rejections().first().path, QStringLiteral("/appTrv"));
        EXPECT_TRUE(server().requestLog().requests().isEmpty());
    }
    // A normal query still succeeds after the whole series of refusals.
    EXPECT_EQ(envelopeOf(call(kDevServerQueryJson)).value(QStringLiteral("status")), QStringLiteral("1"));
}

TEST_F(ServerTest, RecordsTheExactJsonAndTheHeaderFieldsThatWereSent)
{
    // The list is altered in three ways, one for each rule the log has to keep: a field taken out,
    // a field given twice and a field the log does not record.
    HeaderList headers = deviceHeaders("HK", "zh_TW");
    headers.removeIf([](const auto& h) { return h.first == "model"; }); // a missing field stays missing
    headers.append(qMakePair(QByteArray("carrier"), QByteArray(""))); // a later duplicate does not win
    headers.append(qMakePair(QByteArray("X-Other"), QByteArray("ignored")));
    call(kDevServerQueryJson, headers);

    const std::optional<ReceivedRequest> received = server().requestLog().last(QStringLiteral("waybill.querywaybill"));
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->json, kDevServerQueryJson);
    EXPECT_EQ(received->path, QStringLiteral("/appTrv"));
    EXPECT_TRUE(received->hasParams);
    EXPECT_EQ(received->params.value(QStringLiteral("waybillNo")), QStringLiteral("612345678901"));
    EXPECT_EQ(received->params.value(QStringLiteral("memNo")), QString());
    // Of the ten device fields the model was removed, which leaves nine. The second carrier adds
    // no entry, and X-Other is not kept.
    EXPECT_EQ(received->headers.size(), 9);
    EXPECT_FALSE(received->headers.contains(QStringLiteral("model")));
    EXPECT_FALSE(received->headers.contains(QStringLiteral("X-Other")));
    EXPECT_EQ(received->headers.value(QStringLiteral("region_code")), QStringLiteral("HK"));
    // The first value stands even though the later duplicate is empty.
    EXPECT_EQ(received->headers.value(QStringLiteral("carrier")), QStringLiteral("中国移动"));
    EXPECT_EQ(received->headers.value(QStringLiteral("sessionId")), QStringLiteral("jolvanp"));

    // A second request, this time without parameters, shows that their absence is recorded and
    // that sequence numbers rise from one request to the next.
    call(QStringLiteral(R"({"method":"qubix.getSystemUrl"})"));
    const std::optional<ReceivedRequest> urls = server().requestLog().last();
    ASSERT_TRUE(urls.has_value());
    EXPECT_FALSE(urls->hasParams);
    EXPECT_GT(urls->seq, received->seq);
}

TEST_F(ServerTest, RoutesByMethodNameAndAnswersUnknownMethodsWithAFailure)
{
    struct Case
    {
        const char* json;
        bool enciphered;
        const char* status;
        const char* errCode;
    };
    // The rows pair each coding with a known and an unknown method. A known method can fail as
    // well: a waybill number that is not found gives "002", while an unknown method gives "004".
    const Case cases[] = {
        {R"({"method":"qubix.getSystemUrl"})", true, "1", ""},
        {R"({"method":"getAdPicUrls"})", false, "1", ""},
        {R"({"method":"waybill.querywaybill","requstParams":{"waybillNo":"612345678901","memNo":""}})", true, "1", ""},
        {R"({"method":"waybill.querywaybill","requstParams":{"waybillNo":"000000000000","memNo":""}})", true, "0", "002"},
        {R"({"method":"no.such.method","requstParams":{"a":"b"}})", true, "0", "004"},
        {R"({"method":"no.such.plain.method"})", false, "0", "004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const rawhttp::Reply reply = call(QString::fromUtf8(c.json), deviceHeaders(), c.enciphered);
        // Even the failing rows expect 200, because the outcome of a method is told in the
        // envelope and not in the HTTP status.
        ASSERT_EQ(reply.status, 200);
        const QJsonObject envelope = envelopeOf(reply, c.enciphered);
        EXPECT_EQ(envelope.value(QStringLiteral("status")), QString::fromLatin1(c.status));
        EXPECT_EQ(envelope.value(QStringLiteral("errCode")), QString::fromLatin1(c.errCode));
        if (QLatin1String(c.status) == QLatin1String("0")) {
            EXPECT_FALSE(envelope.value(QStringLiteral("message")).toString().isEmpty());
            // The key must be there with a null value; a missing key would be undefined, for which
            // isNull() is false.
            EXPECT_TRUE(envelope.value(QStringLiteral("result")).isNull());
        }
    }
}

TEST_F(ServerTest, KeepsTheConnectionForTheNextRequestUnlessToldToClose)
{
    // One client object holds one connection, so all requests up to the closing one travel over
    // the same socket.
    rawhttp::Client client(port());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        client.send(rawhttp::post(codedBody(kDevServerQueryJson)));
        const rawhttp::Reply reply = client.receive();
        ASSERT_TRUE(reply.complete);
        EXPECT_EQ(reply.header("Connection"), "keep-alive");
        EXPECT_FALSE(reply.closed);
    }
    // The server must both announce the close in its header and carry it out after the full
    // answer.
    client.send(rawhttp::post(codedBody(kDevServerQueryJson), "/appTrv", {{"Connection", "close"}}));
    const rawhttp::Reply last = client.receive();
    EXPECT_TRUE(last.complete);
    EXPECT_EQ(last.header("Connection"), "close");
    EXPECT_TRUE(last.closed);

    QByteArray old = rawhttp::post(codedBody(kDevServerQueryJson));
    // The request is the same as in the loop above except for its version. HTTP/1.0 closes by
    // default, so the server must end the connection although it was not asked to.
    old.replace("HTTP/1.1", "HTTP/1.0");
    const rawhttp::Reply oldStyle = rawhttp::exchange(port(), old);
    EXPECT_TRUE(oldStyle.complete);
    EXPECT_TRUE(oldStyle.closed);
}

TEST_F(ServerTest, AnswersPipelinedRequestsInOrder)
{
    // A different waybill number makes the two answers distinguishable; with equal requests a
    // swapped order would go unnoticed.
    const QString second = waybillQueryJson(QStringLiteral("612345678903"));
    rawhttp::Client client(port());
    // Both requests leave in one write, so the second can reach the server before the first is
    // answered. The client then reads two replies from the same stream.
    client.send(rawhttp::post(codedBody(kDevServerQueryJson)) + rawhttp::post(codedBody(second)));
    const rawhttp::Reply first = client.receive();
    const rawhttp::Reply next = client.receive();
    auto number = [](const rawhttp::Reply& reply) {
        return envelopeOf(reply).value(QStringLiteral("result")).toObject().value(QStringLiteral("waybillNo")).toString();
    };
    EXPECT_EQ(number(first), QStringLiteral("612345678901"));
    EXPECT_EQ(number(next), QStringLiteral("612345678903"));
}

TEST_F(ServerTest, AnswersOtherVerbsAndPathsPlainly)
{
    struct Case
    {
        QByteArray verb;
        QByteArray path;
        int status;
    };
    // Reading /appTrv with GET counts as an unknown page and gives 404, while PUT to a known
    // address gives 405.
    const Case cases[] = {
        {"GET", "/appTrv", 404},
        {"GET", "/", 404},
        {"PUT", "/appTrv", 405},
        {"GET", "/_debug/nothing", 404},
        {"PUT", "/_debug/requests", 405},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QByteArray(c.verb + ' ' + c.path).toStdString());
        const rawhttp::Reply reply = rawhttp::exchange(port(), rawhttp::request(c.verb, c.path));
        EXPECT_EQ(reply.status, c.status);
    }
    // None of these attempts may show up among the requests, since tests count the entries there.
    EXPECT_TRUE(server().requestLog().requests().isEmpty());
}
