/*
 * Drives the server's /_debug addresses over HTTP and compares what they report with the traffic
 * the tests have just sent. Calls made through the fixture fill the request log, a refused body
 * fills the rejection list, and faults posted as text change how later calls are answered. Some
 * results are also read from the server object directly, to show that the HTTP side and the tests
 * see the same state. The last test needs no server and checks the log's limit on its own.
 */
#include "ServerTestSupport.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A body that is not JSON gives a null document, whose array() and object() are simply empty.
// Callers that expect content therefore check the size or a value, and an emptiness check alone
// does not prove that JSON arrived.
QJsonDocument jsonOf(const rawhttp::Reply& reply) { return QJsonDocument::fromJson(reply.body); }

} // namespace

TEST_F(ServerTest, ShowsTheDecodedRequestsOverHttp)
{
    // One enciphered request with parameters and one plain request without, so that the log can be
    // checked for both forms. Their order here is the order expected in the array.
    call(kQueryJson);
    call(QStringLiteral(R"({"method":"getAdPicUrls"})"), deviceHeaders(), /*enciphered=*/false);

    const rawhttp::Reply all = rawhttp::exchange(port(), rawhttp::request("GET", "/_debug/requests"));
    ASSERT_EQ(all.status, 200);
    EXPECT_TRUE(all.header("Content-Type").startsWith("application/json"));
    const QJsonArray requests = jsonOf(all).array();
    ASSERT_EQ(requests.size(), 2);
    const QJsonObject first = requests[0].toObject();
    EXPECT_EQ(first.value(QStringLiteral("method")), QStringLiteral("waybill.querywaybill"));
    EXPECT_EQ(first.value(QStringLiteral("json")), kQueryJson);
    EXPECT_EQ(first.value(QStringLiteral("path")), QStringLiteral("/appTrv"));
    EXPECT_EQ(first.value(QStringLiteral("enciphered")), true);
    EXPECT_EQ(first.value(QStringLiteral("requstParams")).toObject().value(QStringLiteral("waybillNo")),
              QStringLiteral("612345678901"));
    EXPECT_EQ(first.value(QStringLiteral("headers")).toObject().value(QStringLiteral("carrier")), QStringLiteral("中国移动"));
    EXPECT_EQ(first.value(QStringLiteral("headers")).toObject().size(), 10);
    const QJsonObject second = requests[1].toObject();
    EXPECT_EQ(second.value(QStringLiteral("enciphered")), false);
    // A request without parameters leaves the key out altogether instead of showing an empty
    // object.
    EXPECT_FALSE(second.contains(QStringLiteral("requstParams")));

    const QJsonArray banners =
        jsonOf(rawhttp::exchange(port(), rawhttp::request("GET", "/_debug/requests?method=getAdPicUrls"))).array();
    ASSERT_EQ(banners.size(), 1);
    EXPECT_EQ(banners[0].toObject().value(QStringLiteral("method")), QStringLiteral("getAdPicUrls"));

    // The percent sign is not followed by hex digits, so the body cannot be unescaped. It is
    // answered with 400 and listed under rejections, apart from the decoded requests.
    rawhttp::exchange(port(), rawhttp::post("%ZZ"));
    const QJsonArray rejections = jsonOf(rawhttp::exchange(port(), rawhttp::request("GET", "/_debug/rejections"))).array();
    ASSERT_EQ(rejections.size(), 1);
    EXPECT_EQ(rejections[0].toObject().value(QStringLiteral("status")), 400);
    EXPECT_FALSE(rejections[0].toObject().value(QStringLiteral("reason")).toString().isEmpty());

    // Clearing the requests clears the rejections as well, although only the requests are named in
    // the address.
    EXPECT_EQ(rawhttp::exchange(port(), rawhttp::request("DELETE", "/_debug/requests")).status, 200);
    EXPECT_TRUE(jsonOf(rawhttp::exchange(port(), rawhttp::request("GET", "/_debug/requests"))).array().isEmpty());
    EXPECT_TRUE(server().requestLog().rejections().isEmpty());
}

TEST_F(ServerTest, SetsFaultsOverHttpAllOrNone)
{
    // One body may hold several faults, one per line. The answer lists the faults now in force,
    // keyed by method.
    const rawhttp::Reply set = rawhttp::exchange(
        port(), rawhttp::request("POST", "/_debug/fault", "waybill.querywaybill=close\n*=status:503\n"));
    ASSERT_EQ(set.status, 200);
    EXPECT_EQ(jsonOf(set).object(), (QJsonObject{{QStringLiteral("waybill.querywaybill"), QStringLiteral("close")},
                                                 {QStringLiteral("*"), QStringLiteral("status:503")}}));
    // The method's own fault goes before the wildcard: the query is cut off, while a method
    // without an entry gets the 503.
    EXPECT_TRUE(call(kQueryJson).closed);
    EXPECT_EQ(call(QStringLiteral(R"({"method":"qubix.getSystemUrl"})")).status, 503);

    // The first line is valid and the second names an unknown fault. The whole body must be
    // refused, leaving the two faults set before.
    const rawhttp::Reply bad = rawhttp::exchange(
        port(), rawhttp::request("POST", "/_debug/fault", "qubix.getSystemUrl=empty\nwaybill.querywaybill=slow"));
    EXPECT_EQ(bad.status, 400);
    EXPECT_EQ(server().faults().snapshot().size(), 2); // the good first line was not applied either
    EXPECT_FALSE(server().faults().snapshot().contains(QStringLiteral("qubix.getSystemUrl")));

    const rawhttp::Reply shown = rawhttp::exchange(port(), rawhttp::request("GET", "/_debug/fault"));
    EXPECT_EQ(jsonOf(shown).object().value(QStringLiteral("*")), QStringLiteral("status:503"));

    EXPECT_EQ(rawhttp::exchange(port(), rawhttp::request("DELETE", "/_debug/fault")).status, 200);
    EXPECT_TRUE(server().faults().snapshot().isEmpty());
    // The same query was cut off above, so a normal answer shows that deleting took effect for
    // later calls.
    EXPECT_EQ(call(kQueryJson).status, 200);
}

TEST(RequestLog, ForgetsTheOldestRequestsBeyondItsCapacity)
{
    // Five requests, m0 to m4, go into a log that holds three, so m0 and m1 drop out and m2 to m4
    // stay.
    devserver::RequestLog log(3);
    for (int i = 0; i < 5; ++i)
        log.record(devserver::ReceivedRequest{0, {}, QStringLiteral("m%1").arg(i), {}, false, {}, {}, true});
    const auto kept = log.requests();
    ASSERT_EQ(kept.size(), 3);
    EXPECT_EQ(kept.first().method, QStringLiteral("m2"));
    EXPECT_EQ(kept.last().method, QStringLiteral("m4"));
    // The log numbers the requests itself, starting at 1, so m3 as the fourth one has 4. Dropping
    // older entries does not renumber those that stay.
    EXPECT_EQ(log.last(QStringLiteral("m3"))->seq, 4u);
    EXPECT_FALSE(log.last(QStringLiteral("m0")).has_value());
}
