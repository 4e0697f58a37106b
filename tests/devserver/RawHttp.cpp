/*
 * Builds HTTP requests as plain bytes, sends them over a socket and parses what comes back. A
 * client gathers incoming bytes in one buffer, and the parser is tried on it again and again until
 * a whole response is there or the connection ends. Bytes beyond that response stay in the buffer
 * for the next receive, which lets one connection carry several exchanges.
 */
#include "RawHttp.h"

#include "TestSupport.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <algorithm>

namespace rawhttp {

// The first header of that name wins, in any letter case; an absent header and an empty one both
// give an empty array.
QByteArray Reply::header(const QByteArray& name) const
{
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

QByteArray post(const QByteArray& body, const QByteArray& path, const QList<QPair<QByteArray, QByteArray>>& headers)
{
    QByteArray bytes = "POST " + path + " HTTP/1.1\r\n";
    // The default Host is added only when the caller brings none, so a test can send its own.
    if (std::none_of(headers.begin(), headers.end(), [](const auto& h) { return h.first == "Host"; }))
        bytes += "Host: 127.0.0.1\r\n";
    for (const auto& h : headers)
        bytes += h.first + ": " + h.second + "\r\n";
    bytes += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    return bytes;
}

QByteArray request(const QByteArray& verb, const QByteArray& path, const QByteArray& body)
{
    return verb + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

bool parseResponse(const QByteArray& buffer, Reply& reply, qsizetype* consumed)
{
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return false;
    // Splitting at the line feed leaves a carriage return on each line, which the trimming below
    // removes.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
    reply.status = statusLine.size() >= 2 ? statusLine[1].toInt() : 0;
    // The same reply is parsed anew on each poll, so headers from an earlier try must go.
    reply.headers.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            reply.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    // Without a Content-Length this is 0, and the response counts as whole once its head ends.
    const qsizetype length = reply.header("Content-Length").toLongLong();
    // With the head ending at 60 and a length of 10, 70 bytes hold only 6 of the body; 74 are
    // needed. Status and headers are already filled in when this returns false.
    if (buffer.size() - headEnd - 4 < length)
        return false;
    reply.body = buffer.mid(headEnd + 4, length);
    *consumed = headEnd + 4 + length;
    return true;
}

Client::Client(quint16 port) : m_socket(std::make_unique<QTcpSocket>())
{
    m_socket->connectToHost(QHostAddress::LocalHost, port);
    // A server that refuses the connection at once may close it before it is seen as connected.
    testing_support::waitUntil([this] {
        const auto state = m_socket->state();
        return state != QAbstractSocket::HostLookupState && state != QAbstractSocket::ConnectingState;
    });
}

Client::~Client() = default;

bool Client::isConnected() const { return m_socket->state() == QAbstractSocket::ConnectedState; }

void Client::send(const QByteArray& bytes)
{
    m_socket->write(bytes);
    m_socket->flush();
}

Reply Client::receive(int timeoutMs)
{
    Reply reply;
    qsizetype consumed = 0;
    testing_support::waitUntil(
        [&] {
            m_buffer += m_socket->readAll();
            if (m_socket->state() == QAbstractSocket::UnconnectedState)
                m_closed = true;
            return parseResponse(m_buffer, reply, &consumed) || m_closed;
        },
        timeoutMs);
    // Picks up bytes that came with the close or after the last poll, then parses once more for
    // the final verdict.
    m_buffer += m_socket->readAll();
    reply.raw = m_buffer;
    reply.complete = parseResponse(m_buffer, reply, &consumed);
    if (reply.complete)
        m_buffer.remove(0, consumed);
    else
        m_buffer.clear();
    // A server that closes after answering has done so by now or very soon.
    if (reply.complete && reply.header("Connection") == "close")
        testing_support::waitUntil([this] { return m_socket->state() == QAbstractSocket::UnconnectedState; });
    reply.closed = m_closed || m_socket->state() == QAbstractSocket::UnconnectedState;
    return reply;
}

bool Client::hasPendingBytes()
{
    // Bytes found here stay buffered for the next receive.
    testing_support::processEvents();
    m_buffer += m_socket->readAll();
    return !m_buffer.isEmpty();
}

Reply exchange(quint16 port, const QByteArray& bytes, int timeoutMs)
{
    Client client(port);
    client.send(bytes);
    return client.receive(timeoutMs);
}

} // namespace rawhttp
