/*
 * Runs tables of service-manager calls against a server on its own thread and compares envelopes
 * and results as compact JSON text. runCases stores the country, empties the request log, gets one
 * answer through callAndWait and passes it to checkRefused or checkSent. For a case with extras,
 * checkSent ends by repeating the call under a Close fault in checkDroppedConnection. checkCodes
 * is a separate path that sends one call with a list of codes and looks at a single field.
 * Observer, log and stored country are shared, so each path sets them up before it calls.
 */
#include "ServerMethodTest.h"

#include "TestSupport.h"

#include "Common/TRVDeviceInfo.h"

#include "UserDefaults.h"
#include "server/FaultPlan.h"
#include "server/RequestLog.h"

#include <QJsonDocument>
#include <QJsonObject>

using platform::Error;

namespace {

// QVariantMap and QJsonObject both keep their keys sorted, so equal maps give equal text however
// they were filled. The text comparisons below rest on this.
QString compact(const QVariantMap& map)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact));
}

// The value stays stored after the call, which is why runCases and checkCodes each set it before
// they send anything.
void setCountry(qint64 country)
{
    platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), country);
}

} // namespace

std::string str(const QString& text)
{
    return text.toStdString();
}

std::string str(const QVariantMap& map)
{
    return compact(map).toStdString();
}

// Domain, code and description take part in a comparison; a refusal reads "TRVServiceManager
// -30000 some params are incorrect".
std::string str(const Error& error)
{
    return QStringLiteral("%1 %2 %3")
        .arg(error.domain())
        .arg(error.code())
        .arg(error.description())
        .toStdString();
}

// Method "a.b" with memNo "M1" gives {"method":"a.b","requstParams":{"memNo":"M1"}}. Empty params
// would still write "requstParams":{}, so a method without parameters needs bareEnvelope.
QString envelope(const QString& method, const QVariantMap& params)
{
    return compact({{QStringLiteral("method"), method}, {QStringLiteral("requstParams"), params}});
}

QString bareEnvelope(const QString& method)
{
    return compact({{QStringLiteral("method"), method}});
}

// Static because it is called in the initializer of the server member, while the fixture is still
// being built.
devserver::ServerConfig ServerMethodTest::seededConfig()
{
    devserver::ServerConfig config;
    config.seed = true;
    return config;
}

// The root guard needs the address of a running server, so the start comes first and a failure
// ends SetUp there.
void ServerMethodTest::SetUp()
{
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    root = std::make_unique<ServerRootGuard>(server.rootUrl());
    manager.addObserver(&observer);
}

HeardAnswer ServerMethodTest::callAndWait(const std::function<void(TRVServiceManager&)>& call)
{
    observer.heard.clear();
    call(manager);
    // No events are processed between the call and this check, so an entry here means the answer
    // did not wait for the event loop.
    EXPECT_TRUE(observer.heard.empty()) << "answered only after the request method has returned";
    EXPECT_TRUE(testing_support::waitUntil([&] { return !observer.heard.empty(); }, 10'000));
    // The failed wait is already recorded above; the empty answer only spares the caller a front()
    // on an empty list.
    return observer.heard.empty() ? HeardAnswer() : observer.heard.front();
}

void ServerMethodTest::checkCodes(const std::function<void(TRVServiceManager&, int)>& call,
                                  const QString& field, const std::vector<std::pair<int, QString>>& codes,
                                  bool echoed)
{
    // One country serves the whole list of codes, so the code is the only thing that changes
    // between calls.
    setCountry(0);
    for (const auto& [code, text] : codes) {
        SCOPED_TRACE(code);
        // Emptied for each code, so last() cannot return the request of the code before it.
        server.requestLog().clear();
        const HeardAnswer heard = callAndWait([&](TRVServiceManager& m) { call(m, code); });
        const std::optional<devserver::ReceivedRequest> sent = server.requestLog().last();
        ASSERT_TRUE(sent.has_value());
        EXPECT_EQ(str(sent->params.value(field).toString()), str(text));
        // The echo is looked up under "type" whatever the name of the sent field is.
        if (echoed) {
            EXPECT_EQ(str(heard.result.value(QStringLiteral("type")).toString()), str(text));
        }
    }
}

void ServerMethodTest::runCases(const std::vector<MethodCase>& cases)
{
    for (const MethodCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Stored before the call; the region code expected in the header and in the answer comes
        // from the same number.
        setCountry(c.country);
        const QString regionCode = TRVDeviceInfo::countryCodeOf(c.country).value_or(QString());
        server.requestLog().clear();
        const HeardAnswer heard = callAndWait(c.call);
        EXPECT_EQ(str(heard.name), str(c.answer));
        if (c.sent.isEmpty())
            checkRefused(c, heard, regionCode);
        else
            checkSent(c, heard, regionCode);
    }
}

void ServerMethodTest::checkSent(const MethodCase& c, const HeardAnswer& heard, const QString& regionCode)
{
    // Read out of the expected envelope, so a table row need not name its method twice.
    const QString method =
        QJsonDocument::fromJson(c.sent.toUtf8()).object().value(QStringLiteral("method")).toString();
    const QList<devserver::ReceivedRequest> received = server.requestLog().requests();
    ASSERT_EQ(received.size(), 1);
    // Compares the raw text, so key order and spacing count here as well as the values.
    EXPECT_EQ(str(received.front().json), str(c.sent));
    EXPECT_EQ(str(received.front().headers.value(QStringLiteral("region_code"))), str(regionCode));

    EXPECT_EQ(str(heard.error), str(Error::success(QStringLiteral("HttpEngine"))));
    for (const char* key : {"status", "errCode", "message", "result"})
        EXPECT_TRUE(heard.result.contains(QLatin1String(key))) << "the server's envelope lacks " << key;
    QVariantMap added = c.extras;
    added.insert(QStringLiteral("method"), method);
    added.insert(QStringLiteral("region_code"), regionCode);
    // Picks out just the keys named in added, leaving the server's own reply aside. A key the
    // answer lacks becomes null in the JSON text and so shows up as a difference.
    QVariantMap found;
    for (auto it = added.cbegin(); it != added.cend(); ++it)
        found.insert(it.key(), heard.result.value(it.key()));
    EXPECT_EQ(str(found), str(added));
    // Only the methods that echo what they sent add these keys.
    for (const char* echo : {"type", "ids"}) {
        if (!c.extras.contains(QLatin1String(echo))) {
            EXPECT_FALSE(heard.result.contains(QLatin1String(echo))) << echo;
        }
    }
    // Comes last because it sends the call again and adds to the request log checked above.
    if (!c.extras.isEmpty())
        checkDroppedConnection(c, method, regionCode);
}

void ServerMethodTest::checkRefused(const MethodCase& c, const HeardAnswer& heard, const QString& regionCode)
{
    EXPECT_EQ(str(heard.error), str(Error(QStringLiteral("TRVServiceManager"), -30000,
                                          QStringLiteral("some params are incorrect"))));
    // The whole result must match: a refusal carries its extras and "region_code", but no "method"
    // and no reply keys.
    QVariantMap expected = c.extras;
    expected.insert(QStringLiteral("region_code"), regionCode);
    EXPECT_EQ(str(heard.result), str(expected));
    // An empty log proves something only once the queue has run dry, so this wait must come before
    // the next check.
    ASSERT_TRUE(manager.httpQueue().waitForDone(10'000));
    EXPECT_TRUE(server.requestLog().requests().isEmpty()) << "a refused call sends nothing";
}

void ServerMethodTest::checkDroppedConnection(const MethodCase& c, const QString& method,
                                              const QString& regionCode)
{
    server.faults().set(method, {devserver::Fault::Kind::Close, 0});
    const HeardAnswer heard = callAndWait(c.call);
    // Lifted before the checks, so the following case reaches a server that answers again.
    server.faults().clear(method);
    EXPECT_NE(heard.error.code(), 0) << "the connection was dropped";
    // Nothing came back to merge, so the extras must come from the client. With extras "type" "2"
    // and country 0 the result is "method", "region_code" "CN" and "type" "2", and nothing else.
    QVariantMap expected = c.extras;
    expected.insert(QStringLiteral("method"), method);
    expected.insert(QStringLiteral("region_code"), regionCode);
    EXPECT_EQ(str(heard.result), str(expected));
}
