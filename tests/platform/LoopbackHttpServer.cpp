/*
 * Answers HTTP requests on a loopback port for tests: a new connection is wired to serve, which
 * gathers bytes until the head is complete, notes the target and then acts by the mode.
 */
#include "LoopbackHttpServer.h"

#include <QTcpSocket>

LoopbackHttpServer::LoopbackHttpServer()
{
    // No port is given, so the system picks a free one; root has to read it back.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LoopbackHttpServer::root() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void LoopbackHttpServer::serve(QTcpSocket* socket)
{
    // Requests without a body: the head ends the request.
    const QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    socket->setProperty("received", received);
    if (!received.contains("\r\n\r\n"))
        return;
    socket->setProperty("received", QByteArray());
    const QList<QByteArray> requestLine = received.left(received.indexOf("\r\n")).split(' ');
    // Recorded before the mode is looked at, so requests left silent or closed are counted too.
    m_targets.append(requestLine.value(1));
    switch (m_mode) {
    case Silent:
        return;
    case Close:
        socket->disconnectFromHost();
        return;
    case Answer:
        break;
    }
    socket->write(
        "HTTP/1.1 " + QByteArray::number(m_status) + " Status\r\nContent-Type: application/json\r\n" +
        "Content-Length: " + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
    socket->disconnectFromHost();
}
