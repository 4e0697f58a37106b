/*
 * Shows what a client sees when a fault is set for a method, and how the text of a fault is read.
 * A test applies a specification such as "method=close" to the running server, sends a query and
 * examines the raw reply: its status, its length, whether it decodes and whether the connection
 * ended. Delayed and held replies are followed through the server's count of held replies. The
 * last two tests need no server and check the parsing of single faults and the bookkeeping of the
 * plan.
 */
#include "ServerTestSupport.h"
#include "Service/details/utils/TRVBodyCoding.h"
#include "TestSupport.h"

using devserver::Fault;

namespace {

// The query must name the method in kQuery, because the faults below are set under that name and
// would otherwise not touch it.
const QString kFaultQueryJson = waybillQueryJson();
const QString kQuery = QStringLiteral("waybill.querywaybill");

QByteArray queryRequest() { return rawhttp::post(codedBody(kFaultQueryJson)); }

} // namespace

TEST_F(ServerTest, ShowsEachFaultToARawClient)
{
    // Taken before any fault is set, as the yardstick for whether a later reply still carries the
    // normal content.
    const QJsonObject normal = envelopeOf(call(kFaultQueryJson));
    ASSERT_EQ(normal.value(QStringLiteral("status")), QStringLiteral("1"));

    struct Case
    {
        const char* fault;
        bool complete; // a whole response arrives
        int status;
        bool decodes;  // its body is the normal reply
        bool closed;
    };
    // The faults attack different layers. "close" and "half" leave the response incomplete, a
    // status fault changes the status but keeps the normal body, and "garbage", "empty" and
    // "expired" arrive whole with 200 but without the normal envelope. The status 0 in the
    // incomplete rows is a filler and is not compared.
    const Case cases[] = {
        {"close", false, 0, false, true},
        {"garbage", true, 200, false, false},
        {"empty", true, 200, false, false},
        {"status:500", true, 500, true, false},
        {"status:404", true, 404, true, false},
        {"half", false, 0, false, true},
        {"unescaped", true, 200, true, false},
        {"delay:1", true, 200, true, false},
        {"expired", true, 200, false, false},
        {"none", true, 200, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Each round replaces the fault of the round before, as a method holds one fault at a
        // time. "none" in the last row brings back normal service.
        ASSERT_TRUE(server().faults().apply(kQuery + QLatin1Char('=') + QLatin1String(c.fault)));
        const rawhttp::Reply reply = rawhttp::exchange(port(), queryRequest());
        EXPECT_EQ(reply.complete, c.complete);
        EXPECT_EQ(reply.closed, c.closed);
        if (c.complete) {
            EXPECT_EQ(reply.status, c.status);
        }
        // Compared in both directions: a spoiled body that still decoded to the normal envelope
        // would fail as much as a good one that did not.
        EXPECT_EQ(envelopeOf(reply) == normal, c.decodes);
        // The request still reached the log: the client's side of a fault can be checked.
        EXPECT_EQ(server().requestLog().last()->json, kFaultQueryJson);
    }
}

TEST_F(ServerTest, FaultBodiesHaveTheirPromisedShape)
{
    server().faults().apply(kQuery + QStringLiteral("=half"));
    const rawhttp::Reply half = rawhttp::exchange(port(), queryRequest());
    // The raw bytes are needed here, since the reply is never complete and its body has to be
    // measured by hand.
    const qsizetype headEnd = half.raw.indexOf("\r\n\r\n");
    ASSERT_GT(headEnd, 0);
    const QByteArray head = half.raw.left(headEnd);
    const qsizetype lengthAt = head.indexOf("Content-Length: ");
    ASSERT_GE(lengthAt, 0);
    // The field name with its colon and space is 16 characters long; the number runs from there to
    // the end of the line.
    const qsizetype announced = head.mid(lengthAt + 16).split('\r').first().toLongLong();
    EXPECT_GT(announced, 8);
    // The 4 is the blank line that ends the head. The header announces the full length while only
    // half the body follows, rounded down: of 101 bytes, 50 would be sent.
    EXPECT_EQ(half.raw.size() - headEnd - 4, announced / 2);

    server().faults().apply(kQuery + QStringLiteral("=unescaped"));
    // The body is the plain Base64 text without percent escapes, so it can be decoded without the
    // unescaping step.
    const QByteArray bare = rawhttp::exchange(port(), queryRequest()).body;
    EXPECT_FALSE(bare.contains('%'));
    EXPECT_TRUE(TRVBodyCoding::base64Decode(bare).has_value());

    server().faults().apply(kQuery + QStringLiteral("=garbage"));
    // Garbage must fail to decode with either value of the flag, so that it cannot pass for a
    // reply in the other coding.
    EXPECT_FALSE(TRVBodyCoding::decodeData(rawhttp::exchange(port(), queryRequest()).body, true).has_value());
    EXPECT_FALSE(TRVBodyCoding::decodeData(rawhttp::exchange(port(), queryRequest()).body, false).has_value());
}

TEST_F(ServerTest, AppliesAFaultOnlyToItsMethodAndTheWildcardToTheRest)
{
    const QString urls = QStringLiteral(R"({"method":"qubix.getSystemUrl"})");
    // The wildcard is set first and the method's own fault second; the own fault still wins for
    // its method, and the wildcard serves the rest.
    server().faults().apply(QStringLiteral("*=status:503"));
    server().faults().apply(kQuery + QStringLiteral("=status:502"));
    EXPECT_EQ(call(urls).status, 503);
    EXPECT_EQ(call(kFaultQueryJson).status, 502);

    // "none" removes the method's entry and does not shield it: the query falls back to the
    // wildcard and gets 503, not 200.
    server().faults().apply(kQuery + QStringLiteral("=none"));
    EXPECT_EQ(call(kFaultQueryJson).status, 503);
    server().faults().clearAll();
    EXPECT_EQ(call(kFaultQueryJson).status, 200);
    EXPECT_EQ(call(urls).status, 200);
}

TEST_F(ServerTest, HoldsADelayedReplyAndTheRequestsBehindIt)
{
    // Far longer than the test lasts, so the reply can leave the held state only because its
    // connection goes away.
    server().faults().apply(kQuery + QStringLiteral("=delay:600000"));
    {
        // The client lives only in this inner block. Its end closes the connection, which is what
        // the wait after the block depends on.
        rawhttp::Client client(port());
        client.send(queryRequest());
        ASSERT_TRUE(testing_support::waitUntil([&] { return server().heldReplies() == 1; }));
        EXPECT_FALSE(client.hasPendingBytes());
    }
    // The client went away: the held reply goes with its connection.
    EXPECT_TRUE(testing_support::waitUntil([&] { return server().heldReplies() == 0; }));

    // A short delay answers in full, and a request pipelined behind it waits its turn.
    server().faults().apply(kQuery + QStringLiteral("=delay:30"));
    const QString urls = QStringLiteral(R"({"method":"qubix.getSystemUrl"})");
    rawhttp::Client client(port());
    // The second request has no fault of its own but may not overtake the delayed one. The replies
    // are told apart by their content: "router" belongs to the waybill query, "results" to the
    // system URLs.
    client.send(queryRequest() + rawhttp::post(codedBody(urls)));
    const rawhttp::Reply first = client.receive();
    const rawhttp::Reply second = client.receive();
    EXPECT_TRUE(envelopeOf(first).value(QStringLiteral("result")).toObject().contains(QStringLiteral("router")));
    EXPECT_TRUE(envelopeOf(second).value(QStringLiteral("result")).toObject().contains(QStringLiteral("results")));
}

TEST_F(ServerTest, AHeldReplyGoesOutWhenTheTestReleasesIt)
{
    server().faults().apply(kQuery + QStringLiteral("=hold"));
    rawhttp::Client client(port());
    client.send(queryRequest());
    // The request has to be held before the fault is cleared. Otherwise the server might read it
    // only after the clearing and answer at once, and nothing would be held.
    ASSERT_TRUE(testing_support::waitUntil([&] { return server().heldReplies() == 1; }));
    server().faults().clearAll();
    EXPECT_FALSE(client.hasPendingBytes()) << "clearing the fault sends nothing";
    // A held reply waits for this call and for no timer. What goes out is the normal, complete
    // answer.
    server().releaseHeld();
    const rawhttp::Reply reply = client.receive();
    EXPECT_TRUE(reply.complete);
    EXPECT_TRUE(envelopeOf(reply).value(QStringLiteral("result")).toObject().contains(QStringLiteral("router")));
    EXPECT_EQ(server().heldReplies(), 0);
}

TEST(Fault, ReadsEveryKindAndRefusesMalformedOnes)
{
    struct Case
    {
        const char* text;
        bool ok;
        Fault::Kind kind;
        int value;
    };
    // Only delay and status take a number, and they require one. A status must have three digits
    // in the usual range, so 99 and 600 fail, and 9999999999 does not fit a 32-bit int. Names are
    // case-sensitive. In the refused rows kind and value are fillers.
    const Case cases[] = {
        {"delay:2000", true, Fault::Kind::Delay, 2000},
        {"delay:0", true, Fault::Kind::Delay, 0},
        {"close", true, Fault::Kind::Close, 0},
        {"garbage", true, Fault::Kind::Garbage, 0},
        {"empty", true, Fault::Kind::Empty, 0},
        {"status:500", true, Fault::Kind::Status, 500},
        {"half", true, Fault::Kind::Half, 0},
        {"unescaped", true, Fault::Kind::Unescaped, 0},
        {"hold", true, Fault::Kind::Hold, 0},
        {"hold:1", false, {}, 0},
        {"expired", true, Fault::Kind::Expired, 0},
        {"expired:1", false, {}, 0},
        {"none", true, Fault::Kind::None, 0},
        {"delay", false, {}, 0},
        {"delay:", false, {}, 0},
        {"delay:-5", false, {}, 0},
        {"delay:2s", false, {}, 0},
        {"delay:9999999999", false, {}, 0},
        {"status:99", false, {}, 0},
        {"status:600", false, {}, 0},
        {"close:1", false, {}, 0},
        {"Close", false, {}, 0},
        {"", false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Fault> fault = Fault::parse(QString::fromLatin1(c.text));
        // Fatal, because the lines below read the parsed fault and need it to exist.
        ASSERT_EQ(fault.has_value(), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(fault->kind, c.kind);
        EXPECT_EQ(fault->value, c.value);
        // Writing the fault out must give back the text it was read from, which is the form the
        // plan's snapshot shows.
        EXPECT_EQ(fault->toString(), QString::fromLatin1(c.text));
    }
}

TEST(FaultPlan, SetsAndClearsByMethodAndRefusesBadSpecs)
{
    devserver::FaultPlan plan;
    QString error;
    EXPECT_TRUE(plan.apply(QStringLiteral("waybill.querywaybill=delay:2000")));
    // Blanks around the method and the fault are dropped, as the snapshot below confirms.
    EXPECT_TRUE(plan.apply(QStringLiteral(" getAdPicUrls = close ")));
    EXPECT_EQ(plan.snapshot(), (QMap<QString, QString>{{QStringLiteral("waybill.querywaybill"), QStringLiteral("delay:2000")},
                                                       {QStringLiteral("getAdPicUrls"), QStringLiteral("close")}}));
    // A method without an entry, and with no wildcard set, gets the fault None and is answered
    // normally.
    EXPECT_EQ(plan.faultFor(QStringLiteral("qubix.getSystemUrl")).kind, Fault::Kind::None);
    // In turn: no method name, no equals sign, no fault after it, and a fault that does not exist.
    for (const char* bad : {"=close", "waybill.querywaybill", "waybill.querywaybill=", "m=bogus"}) {
        SCOPED_TRACE(bad);
        // Cleared each time, so that a message left from the previous round cannot satisfy the
        // check.
        error.clear();
        EXPECT_FALSE(plan.apply(QString::fromLatin1(bad), &error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_TRUE(plan.apply(QStringLiteral("getAdPicUrls=none")));
    // "none" takes the entry out of the plan, so the snapshot does not list it as a fault. The
    // refused specifications have added nothing either.
    EXPECT_EQ(plan.snapshot().keys(), QStringList{QStringLiteral("waybill.querywaybill")});
}
