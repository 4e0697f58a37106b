/*
 * Keeps a DevServer on a thread of its own while start() and stop() look synchronous to the
 * caller. Both run a lambda through an anchor object that lives on that thread and wait for it, so
 * the server is created and deleted on the thread whose event loop serves it. The port and the
 * error text are written inside that wait and can be read once start() returns.
 */
#include "server/DevServerThread.h"

#include "server/DevServer.h"

namespace devserver {

DevServerThread::DevServerThread(ServerConfig config) : m_config(std::move(config)) {}

DevServerThread::~DevServerThread() { stop(); }

bool DevServerThread::start(quint16 port)
{
    if (m_server)
        return true;
    m_thread.start();
    m_anchor = new QObject;
    m_anchor->moveToThread(&m_thread);
    // The blocking call lets the lambda write m_server, m_port and m_error without a lock, since
    // the caller reads them only after it has finished.
    QMetaObject::invokeMethod(
        m_anchor,
        [this, port] {
            auto* server = new DevServer(m_config);
            if (server->start(port)) {
                m_server = server;
                m_port = server->port();
            } else {
                m_error = server->errorString();
                delete server;
            }
        },
        Qt::BlockingQueuedConnection);
    // After a failed start the thread is still running and the anchor still allocated; stop() ends
    // both, and its delete of a null m_server does nothing.
    if (!m_server)
        stop();
    return m_server != nullptr;
}

void DevServerThread::stop()
{
    if (!m_thread.isRunning())
        return;
    // Must not be reached from the server's own thread: a blocking queued call to the current
    // thread deadlocks.
    QMetaObject::invokeMethod(
        m_anchor,
        [this] {
            delete m_server;
            m_server = nullptr;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    // Deleted only after wait(), when the thread it lives on can no longer deliver events to it.
    delete m_anchor;
    m_anchor = nullptr;
}

QString DevServerThread::rootUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }

RequestLog& DevServerThread::requestLog() { return m_server->requestLog(); }

FaultPlan& DevServerThread::faults() { return m_server->faults(); }

} // namespace devserver
