// Bad input of every kind gets an answer or a closed connection, never a crash.
#include "ServerTestSupport.h"
#include "TestSupport.h"
#include "WireFixtures.h"
#include "wire/WireCodec.h"

#include <QRandomGenerator>

namespace {

// Fills `size` bytes from the given generator. With `wireAlphabet` each byte comes from letters,
// digits and "%-._~"; without it any of the 256 values may turn up, NUL and line breaks among
// them.
QByteArray randomBytes(QRandomGenerator& random, int size, bool wireAlphabet)
{
    static const QByteArray alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789%-._~";
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = wireAlphabet ? alphabet[random.bounded(int(alphabet.size()))] : char(random.bounded(256));
    return bytes;
}

} // namespace

TEST(WireCodecRobustness, RefusesRandomAndMangledBodies)
{
    // The fixed seed repeats the same sequence on each run, so a body that fails once fails again.
    QRandomGenerator random(20261212);
    const QByteArray good = wire_fixtures::request(QStringLiteral("waybill query")).body;
    for (int i = 0; i < 2000; ++i) {
        QByteArray body;
        switch (i % 3) {
        case 0: body = randomBytes(random, random.bounded(1, 200), false); break;
        case 1: body = randomBytes(random, random.bounded(1, 200), true); break;
        default: // one byte of a good body changed
            body = good;
            // The new byte may equal the old one, which leaves the body as it was. This is one
            // reason why decoding may succeed below.
            body[random.bounded(int(body.size()))] = randomBytes(random, 1, true)[0];
        }
        const devserver::DecodedCall call = devserver::WireCodec::decodeRequest(body);
        if (call.ok) // a changed byte may still decode; it must then be a whole envelope
            EXPECT_FALSE(call.method.isEmpty());
        else
            EXPECT_FALSE(call.error.isEmpty());
    }
}

TEST_F(ServerTest, SurvivesMalformedStreamsAndAnswersAfterwards)
{
    // SetUp() has already started a server with the default limits. It is destroyed first because
    // assigning the new one directly would construct it while the old one still had the same data
    // folder.
    m_server.reset();
    m_config.limits = devserver::HttpParser::Limits{1024, 4096};
    m_server = std::make_unique<devserver::DevServer>(m_config);
    ASSERT_TRUE(m_server->start(0));

    struct Case
    {
        const char* name;
        QByteArray bytes;
        int status; // 0: the server closes without a status
    };
    // The explicit lengths keep the zero bytes: built from the bare literal, the "binary head"
    // would end before its first byte. The 2000-byte header passes the limit of 1024, and the
    // announced 5000 bytes pass the 4096 for a body, though none of them is sent.
    const Case cases[] = {
        {"not http", "hello\r\n\r\n", 400},
        {"binary head", QByteArray("\x00\x01\x02\r\n\r\n", 7), 400},
        {"head too large", "POST / HTTP/1.1\r\nX: " + QByteArray(2000, 'a'), 431},
        {"body too large", "POST /appTrv HTTP/1.1\r\nContent-Length: 5000\r\n\r\n", 413},
        {"chunked", "POST /appTrv HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", 400},
        {"random body", rawhttp::post(QByteArray("\xff\xfe\x00zz", 5)), 400},
        {"json not coded", rawhttp::post("params={\"method\":\"x\"}"), 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rawhttp::Reply reply = rawhttp::exchange(port(), c.bytes);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_TRUE(reply.closed);
    }
    // One rejection is logged per case. The check stands before the random streams, which would
    // add to the count.
    EXPECT_EQ(server().requestLog().rejections().size(), std::size(cases));

    QRandomGenerator random(42);
    for (int i = 0; i < 50; ++i) {
        rawhttp::Client client(port());
        // The blank line ends whatever the server takes for a head. The replies are not checked,
        // as what counts is the query answered at the end.
        client.send(randomBytes(random, random.bounded(1, 3000), false) + "\r\n\r\n");
        client.receive(2000);
    }
    // A client that leaves halfway through a request does no harm either.
    {
        rawhttp::Client client(port());
        client.send("POST /appTrv HTTP/1.1\r\nContent-Length: 100\r\n\r\nabc");
        // With 3 of the 100 announced bytes sent, no answer may have arrived yet.
        EXPECT_FALSE(client.hasPendingBytes());
    }
    EXPECT_EQ(envelopeOf(call(kQueryJson)).value(QStringLiteral("status")), QStringLiteral("1"));
}

TEST_F(ServerTest, RefusesConnectionsBeyondItsLimit)
{
    m_server.reset();
    m_config.maxConnections = 2;
    m_server = std::make_unique<devserver::DevServer>(m_config);
    ASSERT_TRUE(m_server->start(0));
    rawhttp::Client a(port());
    rawhttp::Client b(port());
    // A client can be connected before the server has counted it. Without this wait the third
    // client might take one of the two places.
    ASSERT_TRUE(testing_support::waitUntil([&] { return server().openConnections() == 2; }));
    rawhttp::Client c(port());
    c.send(rawhttp::post("x"));
    const rawhttp::Reply refused = c.receive();
    EXPECT_FALSE(refused.complete);
    EXPECT_TRUE(refused.closed);

    // The refusal must leave the connections already open in working order.
    a.send(rawhttp::post(codedBody(kQueryJson)));
    EXPECT_EQ(a.receive().status, 200);
}
