#pragma once

#include "server/ServerConfig.h"

#include <QString>
#include <QThread>

namespace devserver {

class DevServer;
class FaultPlan;
class RequestLog;

// Runs a DevServer on a thread of its own, for callers that block their own
// thread while a request is out (benchmarks, synchronous clients).
class DevServerThread
{
public:
    explicit DevServerThread(ServerConfig config = {});
    ~DevServerThread();
    DevServerThread(const DevServerThread&) = delete;
    DevServerThread& operator=(const DevServerThread&) = delete;

    bool start(quint16 port = 0);
    void stop();
    bool isRunning() const { return m_server != nullptr; }
    QString errorString() const { return m_error; }
    quint16 port() const { return m_port; }
    QString rootUrl() const;

    // Valid while the server runs; both are safe to use from this thread.
    RequestLog& requestLog();
    FaultPlan& faults();

private:
    ServerConfig m_config;
    QThread m_thread;
    QObject* m_anchor = nullptr; // lives on m_thread: calls are queued to it
    DevServer* m_server = nullptr;
    quint16 m_port = 0;
    QString m_error;
};

} // namespace devserver
