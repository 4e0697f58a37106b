/*
 * Answers HTTP requests on the local machine with prepared replies, including late, broken and
 * missing ones. Bytes from a connection gather in a buffer per socket until a request is complete;
 * it is then recorded and answered by the entry for its path. Requests left without an answer wait
 * in m_open, where they can be counted or released later. Everything runs on Qt signals and
 * timers, so the thread needs a running event loop.
 */
#include "LoopbackHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

LoopbackHttpServer::LoopbackHttpServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::onNewConnection);
    // Port 0 lets the system pick a free one; url() reads the number back.
    m_server.listen(QHostAddress::LocalHost, 0);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // Before the members go: a socket's last signals must not reach them.
    const QList<QTcpSocket*> sockets = m_server.findChildren<QTcpSocket*>();
    for (QTcpSocket* socket : sockets) {
        // abort() can emit disconnected, and deleting emits destroyed, whose handler reaches into
        // m_buffers.
        socket->disconnect();
        socket->abort();
        delete socket;
    }
}

QString LoopbackHttpServer::url(const QString& path) const
{
    // The path has to bring its own leading slash. It is filled in last, so a percent sign with a
    // digit in it is not taken for a placeholder.
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

// Counts only unanswered requests whose client is still there. One that gave up leaves an entry in
// m_open that is null or no longer connected, and it adds nothing.
int LoopbackHttpServer::openRequestCount() const
{
    int count = 0;
    for (const QPointer<QTcpSocket>& socket : m_open)
        count += socket && socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
    return count;
}

// Answers the oldest waiting request with an empty 200. Entries whose client has gone are thrown
// away on the way, so they do not use up the call; with nobody waiting nothing happens.
void LoopbackHttpServer::releaseOneOpenRequest()
{
    while (!m_open.isEmpty()) {
        QPointer<QTcpSocket> socket = m_open.takeFirst();
        if (socket && socket->state() == QAbstractSocket::ConnectedState) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
    }
}

// Ends every connection, also those kept alive between requests. Unlike abort(),
// disconnectFromHost() first sends what is still waiting to be written.
void LoopbackHttpServer::dropConnections()
{
    const QList<QTcpSocket*> sockets = m_server.findChildren<QTcpSocket*>();
    for (QTcpSocket* socket : sockets)
        socket->disconnectFromHost();
}

void LoopbackHttpServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // Counts connections, not requests: two requests over one kept-alive connection add 1.
        ++m_connectionCount;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The pointer serves only as a key here. Without the removal a later socket at the same
        // address would start with the old one's leftover bytes.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
    }
}

void LoopbackHttpServer::onReadyRead(QTcpSocket* socket)
{
    // A request may arrive in pieces, so each call adds to the buffer and returns until the head
    // and body are whole.
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    Received request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Names are stored in lower case, as HTTP ignores their case; the content-length lookup
        // below relies on it.
        if (colon > 0)
            request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
    }
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    // With the head ending at 100 and a body of 20 bytes, 124 are needed: the blank line takes 4.
    if (buffer.size() < headerEnd + 4 + length)
        return;
    request.body = buffer.mid(headerEnd + 4, length);
    // The next request on a kept-alive connection must start from an empty buffer.
    buffer.clear();
    m_received.append(request);
    respond(socket, request);
}

void LoopbackHttpServer::respond(QTcpSocket* socket, const Received& request)
{
    // The query is dropped for the lookup only: /a?b=1 is answered as /a, while the recorded
    // request keeps the full path.
    const QByteArray path = request.path.left(request.path.indexOf('?') < 0 ? request.path.size() : request.path.indexOf('?'));
    const Answer answer = m_answers.value(path, Answer{Behaviour::Reply, 404, "not found"});
    // The length is a parameter so that a reply can announce more than it sends.
    const auto head = [&](qsizetype length) -> QByteArray {
        return "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\nContent-Type: " + answer.contentType
            + "\r\nContent-Length: " + QByteArray::number(length) + "\r\nConnection: "
            + (answer.keepAlive ? "keep-alive" : "close") + "\r\n\r\n";
    };
    switch (answer.behaviour) {
    case Behaviour::Reply:
        socket->write(head(answer.body.size()) + answer.body);
        if (!answer.keepAlive)
            socket->disconnectFromHost();
        break;
    case Behaviour::Silent:
        m_open.append(socket);
        break;
    case Behaviour::Close:
        socket->abort();
        break;
    case Behaviour::HalfBody:
        // Promises twice the bytes it sends, then hangs up.
        socket->write(head(answer.body.size() * 2) + answer.body);
        socket->disconnectFromHost();
        break;
    case Behaviour::Chunks: {
        socket->write(head(answer.body.size()));
        // Rounded up, so chunkCount is an upper limit: 10 bytes in 3 chunks go out as 4, 4 and 2.
        const int chunkSize = static_cast<int>((answer.body.size() + answer.chunkCount - 1) / std::max(1, answer.chunkCount));
        sendChunks(socket, answer.body, std::max(1, chunkSize), answer.chunkGapMs);
        break;
    }
    }
}

// Sends one piece per timer shot and closes after the last; the first piece also waits for the
// gap. The client may hang up in between, which the QPointer reveals, and with this as the timer's
// context nothing fires once the server is gone.
void LoopbackHttpServer::sendChunks(QPointer<QTcpSocket> socket, QByteArray rest, int chunkSize, int gapMs)
{
    QTimer::singleShot(gapMs, this, [this, socket, rest, chunkSize, gapMs] {
        if (!socket)
            return;
        socket->write(rest.left(chunkSize));
        // Pushes the piece out now, so that it does not wait and merge with the next.
        socket->flush();
        if (rest.size() > chunkSize)
            sendChunks(socket, rest.mid(chunkSize), chunkSize, gapMs);
        else
            socket->disconnectFromHost();
    });
}
