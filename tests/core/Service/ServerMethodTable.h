#pragma once

#include "RecordingServiceObserver.h"
#include "ServerRootGuard.h"

#include "Service/TRVServiceManager.h"
#include "server/DevServer.h"

#include <gtest/gtest.h>

#include <QDebug>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The member the method tables' requests are made for.
inline const QString kTableMember = QStringLiteral("M20001");

// Readable failure messages for the Qt values these tables compare.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QVariant& value, std::ostream* os)
{
    QString text;
    QDebug(&text).noquote() << value;
    *os << text.toStdString();
}

// One call of a request method of the service manager, and what must follow:
// the request the stand-in server received and the answer the observers heard.
struct ServerMethodCase
{
    std::string label;
    std::function<void(TRVServiceManager&)> call;
    QString answer;     // the observers' method that hears it, without "TRVHttpService_"
    QString method;     // the server method sent; empty when the call is refused and nothing may be sent
    QVariantMap params; // the whole "requstParams" the server received; none at all when empty
    // Keys of the result beyond the server's reply, "method" and "region_code"
    // (for a refusal: beyond "region_code"), with their values.
    QVariantMap echoes;
    // The country stored while it is called (4 "US"); some checks depend on it.
    qint64 country = 4;
};

// Runs tables of such cases against an in-process stand-in server, each with
// its country code stored. A sent case whose answer carries echoes is also
// run with the server putting other values under those keys, and with the
// connection closed: the echoes are what was sent, whatever the server did.
class ServerMethodTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void runCases(const std::vector<ServerMethodCase>& cases);

    devserver::DevServer& server() { return *m_server; }
    TRVServiceManager& manager() { return m_manager; }
    RecordingServiceObserver& observer() { return m_observer; }
    // Calls and waits for the one answer it brings; fails the test when none comes.
    HeardAnswer hear(const std::function<void(TRVServiceManager&)>& call);

private:
    void checkSent(const ServerMethodCase& c);
    void checkRefused(const ServerMethodCase& c);
    void checkEchoesOverrideTheServer(const ServerMethodCase& c);
    void checkEchoesOnTransportFailure(const ServerMethodCase& c);

    std::unique_ptr<devserver::DevServer> m_server;
    std::unique_ptr<ServerRootGuard> m_root;
    TRVServiceManager m_manager;
    RecordingServiceObserver m_observer;
};

// The sample member of the stand-in server's member store.
inline const QString kSampleMember = QStringLiteral("100000001");

// What a call that echoes the code it sent adds to its answer.
inline QVariantMap typed(const QString& type)
{
    return {{QStringLiteral("type"), type}};
}
