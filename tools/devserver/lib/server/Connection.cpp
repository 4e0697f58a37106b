/*
 * Turns the bytes of a socket into requests and writes back what DevServer::respond decides for
 * each. Incoming data gathers in m_buffer, and processNext takes requests from it until one is
 * incomplete, held back or ends the connection. A held or delayed outcome sets m_busy, and its
 * callback clears the flag and restarts the loop, which keeps replies in request order. The
 * server's connection and held counters are kept in step from here.
 */
#include "server/Connection.h"

#include "server/DevServer.h"

#include <QTcpSocket>
#include <QTimer>

namespace devserver {

// The server becomes the QObject parent, which is how its destructor finds the connections still
// open.
Connection::Connection(QTcpSocket* socket, DevServer* server)
    : QObject(server), m_socket(socket), m_server(server), m_parser(server->config().limits)
{
    // With the connection as parent, the socket is deleted along with it.
    m_socket->setParent(this);
    m_server->m_connections.ref();
    connect(m_socket, &QTcpSocket::readyRead, this, &Connection::readMore);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // Covers an error that leaves the socket unconnected. If disconnected fires too, the second
    // deleteLater does no harm.
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
        if (m_socket->state() == QAbstractSocket::UnconnectedState)
            deleteLater();
    });
}

// Outcomes still pending will never run their callback once this object is gone, so their share is
// taken off the server's counter here: with one reply held, m_held is 1 and the server's count
// drops by 1.
Connection::~Connection()
{
    m_server->m_held.fetchAndSubRelaxed(m_held);
    m_server->m_connections.deref();
}

void Connection::readMore()
{
    if (m_closing) {
        m_socket->readAll();
        return;
    }
    m_buffer += m_socket->readAll();
    processNext();
}

void Connection::processNext()
{
    while (!m_busy && !m_closing) {
        HttpParser::Result parsed = m_parser.take(m_buffer);
        if (parsed.state == HttpParser::State::NeedMore)
            return;
        if (parsed.state == HttpParser::State::Failed) {
            // No path can be named for a request that did not parse, hence the empty one. The
            // reply closes the connection, as the start of a next request can no longer be told.
            m_server->refuse(QByteArray(), parsed.status, parsed.reason);
            Outcome refusal;
            refusal.response = HttpResponse::text(parsed.status, "bad request: " + parsed.reason.toUtf8() + '\n');
            perform(refusal, false);
            return;
        }
        const Outcome outcome = m_server->respond(parsed.request);
        const bool keepAlive = parsed.request.keepAlive() && !outcome.closeAfter;
        if (outcome.delayMs <= 0 && !outcome.held) {
            perform(outcome, keepAlive);
            continue;
        }
        // Ends the loop after this request; bytes that arrive meanwhile only pile up in m_buffer.
        m_busy = true;
        ++m_held;
        m_server->m_held.ref();
        // The outcome is captured by copy because the local is gone when this runs. m_busy must be
        // cleared before processNext, or requests already buffered would stay unanswered.
        auto send = [this, outcome, keepAlive] {
            --m_held;
            m_server->m_held.deref();
            m_busy = false;
            perform(outcome, keepAlive);
            processNext();
        };
        if (outcome.held)
            m_server->holdUntilReleased(this, std::move(send));
        else
            QTimer::singleShot(outcome.delayMs, this, std::move(send));
    }
}

void Connection::perform(const Outcome& outcome, bool keepAlive)
{
    if (m_closing)
        return;
    switch (outcome.action) {
    case Outcome::Action::Reply:
        m_socket->write(outcome.response.serialize(keepAlive));
        if (!keepAlive)
            closeSoon();
        return;
    case Outcome::Action::Close:
        closeSoon();
        return;
    case Outcome::Action::HalfThenClose:
        // The body is cut by integer division: of 101 bytes the first 50 are sent.
        m_socket->write(outcome.response.head(false) + outcome.response.body.left(outcome.response.body.size() / 2));
        closeSoon();
        return;
    }
}

void Connection::closeSoon()
{
    // Queued bytes still go out before the FIN; nothing further is read.
    m_closing = true;
    m_buffer.clear();
    m_socket->disconnectFromHost();
}

} // namespace devserver
