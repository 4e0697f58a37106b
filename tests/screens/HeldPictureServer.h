#pragma once

#include <QBuffer>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// Pictures on 127.0.0.1 that arrive when the test says so: every request is
// held until the test releases its path with a picture, sent as PNG. The
// downloads run on their own threads and this server on the test's, so the
// test lets events run (testing_support::waitUntil) for a request to be heard
// and for a released picture to reach the screen. Requests never released are
// hung up when the server goes.
class HeldPictureServer
{
public:
    HeldPictureServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        });
    }

    bool isListening() const { return m_server.isListening(); }
    // The address of a path ("media/a.png").
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(path);
    }
    // Requests for the path heard and not answered yet.
    int waiting(const QString& path) const
    {
        int count = 0;
        for (const Held& held : m_held)
            count += held.socket && held.path == path ? 1 : 0;
        return count;
    }
    // Answers every request held for the path with the picture.
    void release(const QString& path, const QImage& picture)
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                                QByteArray::number(png.size()) + "\r\nConnection: close\r\n\r\n";
        answer(path, head + png);
    }
    // Answers every request held for the path with "not found": its download fails
    // and gives its thread back (the downloads' pool has two threads on one core).
    // A request hung up on would be sent again.
    void refuse(const QString& path)
    {
        answer(path, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    }

private:
    struct Held
    {
        QPointer<QTcpSocket> socket;
        QString path;
    };

    void answer(const QString& path, const QByteArray& reply)
    {
        for (Held& held : m_held) {
            if (!held.socket || held.path != path)
                continue;
            held.socket->write(reply);
            held.socket->disconnectFromHost();
            held.socket = nullptr;
        }
    }

    // Only the request line matters: a picture is fetched with a GET and no body.
    void read(QTcpSocket* socket)
    {
        QByteArray& head = m_heads[socket];
        head += socket->readAll();
        if (!head.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
        m_heads.remove(socket);
        if (requestLine.size() >= 2)
            m_held.append({socket, QString::fromUtf8(requestLine.at(1).mid(1))});
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_heads;
    QList<Held> m_held;
};
