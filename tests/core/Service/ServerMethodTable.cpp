/*
 * Holds each service-manager call in a table against two records: the request the server logged
 * and the answer the observer heard. runCases stores the case's country, empties the request log
 * and sends a case without a server method to checkRefused, the others to checkSent. A sent case
 * with echoes is then called twice more, once under a substitute handler and once under a Close
 * fault, and both are taken away again after the call. The observer's list is shared by these
 * steps and is emptied before each call. The request log is emptied once per case, so checkSent
 * has to come before the repeat calls.
 */
#include "ServerMethodTable.h"

#include "TestSupport.h"

#include "Common/TRVDeviceInfo.h"
#include "handlers/Envelope.h"
#include "handlers/MethodTable.h"
#include "store/Store.h"

#include "UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// extraKeys strips these six, so checkSent has to check "method", "region_code" and "status" by
// themselves.
const QStringList kReplyKeys = {QStringLiteral("status"),  QStringLiteral("errCode"),
                                QStringLiteral("message"), QStringLiteral("result"),
                                QStringLiteral("method"),  QStringLiteral("region_code")};

// The keys a result carries beyond those every answer has.
QVariantMap extraKeys(const QVariantMap& result)
{
    // Works on a copy, so the answer keeps its keys. A result with the six reply keys and "type"
    // comes back as just "type"; a reply key that is absent is simply skipped.
    QVariantMap extra = result;
    for (const QString& key : kReplyKeys)
        extra.remove(key);
    return extra;
}

// Compares the key sets first and then value by value, so one failure does not hide the others.
// Keys come sorted from the map, so the order of insertion does not matter.
void expectSameValues(const QVariantMap& actual, const QVariantMap& expected)
{
    EXPECT_EQ(actual.keys(), expected.keys());
    // A QString also converts to QStringList, so the type test below keeps plain texts out of the
    // list branch; they are compared as the values they are.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // Lists of texts may come as either kind of list; compare them as texts.
        if (it.value().canConvert<QStringList>() && it.value().typeId() != QMetaType::QString)
            EXPECT_EQ(actual.value(it.key()).toStringList(), it.value().toStringList());
        else
            EXPECT_EQ(actual.value(it.key()), it.value());
    }
}

// A country without a code gives an empty text, and the answer is then expected to carry an empty
// "region_code".
QString regionCodeOf(const ServerMethodCase& c)
{
    return TRVDeviceInfo::countryCodeOf(c.country).value_or(QString());
}

// What the server answers for a method it has no handler for.
QJsonObject unknownMethod(const devserver::Call& call, devserver::Store&)
{
    // checkEchoesOverrideTheServer puts this in place of its substitute when the table had no
    // handler to give back. The store is taken only to fit the handler's signature.
    return devserver::Envelope::failure(QStringLiteral("暂不支持的服务：%1").arg(call.method),
                                        devserver::Envelope::kUnknownMethod);
}

} // namespace

// The root is read from the server only once it has started. A failed start leaves SetUp at the
// assertion, before the guard and the observer are in place.
void ServerMethodTest::SetUp()
{
    devserver::ServerConfig config;
    config.dataDir = testing_support::homeFolder() + QStringLiteral("/devserver");
    config.seed = true;
    m_server = std::make_unique<devserver::DevServer>(config);
    ASSERT_TRUE(m_server->start(0)) << m_server->errorString().toStdString();
    m_root = std::make_unique<ServerRootGuard>(m_server->rootUrl());
    platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), 4);
    m_manager.addObserver(&m_observer);
}

// Lets the queue finish first and then delivers what it posted to this thread, while the server
// and the observer still exist.
void ServerMethodTest::TearDown()
{
    m_manager.httpQueue().waitForDone(10000);
    testing_support::processEvents();
}

// Returns the first answer heard. After 10 seconds without one it records a failure and returns an
// empty HeardAnswer, so front() is not called on an empty list.
HeardAnswer ServerMethodTest::hear(const std::function<void(TRVServiceManager&)>& call)
{
    // Drops only what has been heard so far. An answer still on its way from an earlier call would
    // be taken for this one, so calls have to be finished one at a time.
    m_observer.heard.clear();
    call(m_manager);
    const bool heard = testing_support::waitUntil([&] { return !m_observer.heard.empty(); }, 10000);
    EXPECT_TRUE(heard) << "no answer";
    return heard ? m_observer.heard.front() : HeardAnswer{};
}

void ServerMethodTest::runCases(const std::vector<ServerMethodCase>& cases)
{
    for (const ServerMethodCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Has to be stored before the call, since the expected "region_code" is worked out from
        // the same number.
        platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), c.country);
        m_server->requestLog().clear();
        if (c.method.isEmpty()) {
            checkRefused(c);
            continue;
        }
        // Runs first because it expects exactly one logged request, and the two checks below send
        // more.
        checkSent(c);
        if (!c.echoes.isEmpty()) {
            checkEchoesOverrideTheServer(c);
            checkEchoesOnTransportFailure(c);
        }
    }
}

void ServerMethodTest::checkSent(const ServerMethodCase& c)
{
    const HeardAnswer heard = hear(c.call);
    const QList<devserver::ReceivedRequest> received = m_server->requestLog().requests();
    // Stops here when nothing arrived, as front() needs an entry.
    ASSERT_EQ(received.size(), 1);
    // The whole envelope as the server read it: nothing more, nothing less.
    const QJsonObject envelope = QJsonDocument::fromJson(received.front().json.toUtf8()).object();
    QJsonObject expected{{QStringLiteral("method"), c.method}};
    if (!c.params.isEmpty()) // a method without parameters sends no "requstParams" at all
        expected.insert(QStringLiteral("requstParams"), QJsonObject::fromVariantMap(c.params));
    // Both sides are parsed objects, so spacing and key order in the sent text do not count, but
    // an additional key does.
    EXPECT_EQ(envelope, expected) << received.front().json.toStdString();

    EXPECT_EQ(heard.name, c.answer);
    EXPECT_EQ(heard.error.code(), 0);
    EXPECT_TRUE(heard.onMainThread);
    EXPECT_EQ(heard.result.value(QStringLiteral("method")), c.method);
    EXPECT_EQ(heard.result.value(QStringLiteral("region_code")), regionCodeOf(c));
    EXPECT_TRUE(heard.result.contains(QStringLiteral("status"))) << "the server's reply is passed on";
    // With no echoes in the case, a further key in the answer is a failure.
    expectSameValues(extraKeys(heard.result), c.echoes);
}

// Does not go through hear(), because it must look at the list between the return of the call and
// the first round of events.
void ServerMethodTest::checkRefused(const ServerMethodCase& c)
{
    m_observer.heard.clear();
    c.call(m_manager);
    EXPECT_TRUE(m_observer.heard.empty()) << "a refusal is heard after the call has returned";
    testing_support::processEvents();
    ASSERT_EQ(m_observer.heard.size(), 1u);
    const HeardAnswer& heard = m_observer.heard.front();
    EXPECT_EQ(heard.name, c.answer);
    EXPECT_EQ(heard.error, platform::Error(QStringLiteral("TRVServiceManager"), -30000,
                                           QStringLiteral("some params are incorrect")));
    // No "method" is expected here: the key sets must match exactly, so a refusal that carried one
    // would fail.
    QVariantMap expected = c.echoes;
    expected.insert(QStringLiteral("region_code"), regionCodeOf(c));
    expectSameValues(heard.result, expected);

    // Gives a request that was queued after all the time to reach the log; without this wait the
    // log could be empty merely because it was read too early.
    m_manager.httpQueue().waitForDone(10000);
    testing_support::processEvents();
    EXPECT_TRUE(m_server->requestLog().requests().isEmpty()) << "a refused call sends nothing";
}

void ServerMethodTest::checkEchoesOverrideTheServer(const ServerMethodCase& c)
{
    const devserver::MethodEntry* entry = m_server->methods().find(c.method);
    // Copied before add() puts the substitute under the same name, as the pointer leads into the
    // table itself.
    const devserver::MethodEntry saved = entry ? *entry : devserver::MethodEntry{};
    // Answers successfully but fills four keys with "server". If a case echoes "type" as "2",
    // hearing "server" there shows that the reply won over what was sent.
    m_server->methods().add(c.method, [](const devserver::Call&, devserver::Store&) {
        return QJsonObject{{QStringLiteral("status"), QStringLiteral("1")},
                           {QStringLiteral("errCode"), QString()},
                           {QStringLiteral("message"), QString()},
                           {QStringLiteral("result"), QJsonObject()},
                           {QStringLiteral("type"), QStringLiteral("server")},
                           {QStringLiteral("ids"), QJsonArray{QStringLiteral("server")}},
                           {QStringLiteral("index"), QStringLiteral("server")},
                           {QStringLiteral("orderNo"), QStringLiteral("server")}};
    });
    const HeardAnswer heard = hear(c.call);
    // Put back before the checks, so later cases meet the original handler and its enciphering
    // whatever the outcome here.
    m_server->methods().add(c.method, saved.handler ? saved.handler : unknownMethod, saved.enciphered);
    EXPECT_EQ(heard.error.code(), 0);
    for (auto it = c.echoes.cbegin(); it != c.echoes.cend(); ++it) {
        SCOPED_TRACE("server put its own " + it.key().toStdString());
        // Wraps each value in a map of one key to reuse the list handling of expectSameValues.
        // Keys the server added and the case does not echo are left out of the comparison.
        expectSameValues(QVariantMap{{it.key(), heard.result.value(it.key())}},
                         QVariantMap{{it.key(), it.value()}});
    }
}

void ServerMethodTest::checkEchoesOnTransportFailure(const ServerMethodCase& c)
{
    // The fault is tied to this one method and lifted right after the call, so it does not reach
    // the next case.
    m_server->faults().set(c.method, devserver::Fault{devserver::Fault::Kind::Close, 0});
    const HeardAnswer heard = hear(c.call);
    m_server->faults().clear(c.method);
    SCOPED_TRACE("connection closed");
    EXPECT_NE(heard.error.code(), 0);
    // There is no reply to merge, so the result must be exactly the echoes, "method" and
    // "region_code"; a "status" would fail the key comparison.
    QVariantMap expected = c.echoes;
    expected.insert(QStringLiteral("method"), c.method);
    expected.insert(QStringLiteral("region_code"), regionCodeOf(c));
    expectSameValues(heard.result, expected);
}
