#pragma once

#include "RecordingServiceObserver.h"
#include "ServerRootGuard.h"

#include "Service/TRVServiceManager.h"

#include "server/DevServerThread.h"

#include <gtest/gtest.h>

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

// One call of a service-manager method, as a family's table lists it.
struct MethodCase
{
    const char* label;
    std::function<void(TRVServiceManager&)> call;
    QString answer;     // the observers' method it reaches, without "TRVHttpService_"
    QString sent;       // the envelope the server receives; empty: refused, nothing is sent
    QVariantMap extras; // what the answer carries beyond the reply, "method" and "region_code"
    qint64 country = 0; // the device's country while it is called (0: "CN")
};

// The stand-in server's sample member.
inline const QString kMember = QStringLiteral("100000001");

// What a call that echoes the code it sent adds to its answer.
inline QVariantMap typed(const QString& type)
{
    return {{QStringLiteral("type"), type}};
}

// Values as text for GoogleTest's messages (its printers know no Qt types).
std::string str(const QString& text);
std::string str(const QVariantMap& map); // compact JSON
std::string str(const platform::Error& error);

// The envelope text the client sends: {"method", "requstParams"} as compact JSON.
QString envelope(const QString& method, const QVariantMap& params);
// The envelope of a method without parameters.
QString bareEnvelope(const QString& method);

// A seeded stand-in server on a thread of its own, the service manager
// pointed at it, and an observer that records every answer.
class ServerMethodTest : public testing::Test
{
protected:
    void SetUp() override;

    // For each case: what the server received, the answer method reached with
    // its extras, and for a refusal error -30000 with nothing sent. A case
    // with extras is run a second time against a server that drops the
    // connection: the extras must be in that answer too.
    void runCases(const std::vector<MethodCase>& cases);
    // Calls and waits for the one answer.
    HeardAnswer callAndWait(const std::function<void(TRVServiceManager&)>& call);
    // Calls `call` with each code and checks the text the server received in
    // `field`; with `echoed`, also the answer's "type".
    void checkCodes(const std::function<void(TRVServiceManager&, int)>& call, const QString& field,
                    const std::vector<std::pair<int, QString>>& codes, bool echoed);

    static devserver::ServerConfig seededConfig();

    devserver::DevServerThread server{seededConfig()};
    std::unique_ptr<ServerRootGuard> root;
    TRVServiceManager manager;
    RecordingServiceObserver observer;

private:
    void checkSent(const MethodCase& c, const HeardAnswer& heard, const QString& regionCode);
    void checkRefused(const MethodCase& c, const HeardAnswer& heard, const QString& regionCode);
    void checkDroppedConnection(const MethodCase& c, const QString& method, const QString& regionCode);
};
