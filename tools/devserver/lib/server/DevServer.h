#pragma once

#include "handlers/MethodTable.h"
#include "server/FaultPlan.h"
#include "server/Outcome.h"
#include "server/RequestLog.h"
#include "server/ServerConfig.h"

#include <QAtomicInt>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>

#include <functional>

#include <memory>

class QTcpServer;
class QTemporaryDir;

namespace devserver {

class Store;
struct DecodedCall;

// The stand-in for the company's server: HTTP/1.1 on 127.0.0.1, the
// protocol's body coding and envelope, answers from its own store. It lives
// on the thread that created it; its request log and fault plan may be used
// from any thread.
class DevServer : public QObject
{
    Q_OBJECT

public:
    explicit DevServer(ServerConfig config = {}, QObject* parent = nullptr);
    ~DevServer() override;

    // Opens the store (seeding it when asked) and listens; port 0 picks a free one.
    bool start(quint16 port = 0);
    QString errorString() const { return m_error; }
    quint16 port() const;
    QString rootUrl() const; // "http://127.0.0.1:PORT/"
    QString dataDir() const;

    RequestLog& requestLog() { return m_log; }
    FaultPlan& faults() { return m_faults; }
    MethodTable& methods() { return m_methods; }
    Store& store() { return *m_store; }
    const ServerConfig& config() const { return m_config; }

    int openConnections() const { return m_connections.loadRelaxed(); }
    // Replies that wait out a delay or hold fault right now.
    int heldReplies() const { return m_held.loadRelaxed(); }
    // Sends every reply a hold fault keeps back, in the order they came; from
    // any thread (they go out on the server's).
    void releaseHeld();

    // Decides the answer to one parsed request (called by the connections).
    Outcome respond(const HttpRequest& request);
    // Logs a request that was refused before or while it was read.
    void refuse(const QByteArray& path, int status, const QString& reason);

private:
    friend class Connection;

    void acceptConnections();
    void holdUntilReleased(QObject* holder, std::function<void()> send);
    Outcome answerCall(const HttpRequest& request, const DecodedCall& call);
    QString serverRootFor(const HttpRequest& request) const;

    ServerConfig m_config;
    QString m_error;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    std::unique_ptr<Store> m_store;
    QTcpServer* m_listener = nullptr;
    MethodTable m_methods;
    FaultPlan m_faults;
    RequestLog m_log;
    QAtomicInt m_connections;
    QAtomicInt m_held;
    QList<QPair<QPointer<QObject>, std::function<void()>>> m_releases; // the server's thread only
};

} // namespace devserver
