#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for the network tests, on the main
// thread: it answers each path as told (a reply, silence, a closed connection,
// a body cut short, a body in timed chunks) and records what it received.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Received
    {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    enum class Behaviour { Reply, Silent, Close, HalfBody, Chunks };
    struct Answer
    {
        Behaviour behaviour = Behaviour::Reply;
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/plain";
        int chunkCount = 0;    // Chunks: the body is sent in this many parts...
        int chunkGapMs = 0;    // ...this far apart
        bool keepAlive = false; // Reply: the connection stays open for the next request
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer() override;

    QString url(const QString& path = QStringLiteral("/")) const;
    quint16 port() const { return m_server.serverPort(); }

    void answer(const QString& path, Answer answer) { m_answers[path.toUtf8()] = std::move(answer); }
    void reply(const QString& path, const QByteArray& body, int status = 200) { answer(path, {Behaviour::Reply, status, body}); }

    const QList<Received>& received() const { return m_received; }
    // Connections accepted so far.
    int connectionCount() const { return m_connectionCount; }
    // Connections that sent a request and have not been answered or closed.
    int openRequestCount() const;
    // Answers the oldest unanswered request with an empty 200 reply.
    void releaseOneOpenRequest();
    // Hangs up every connection, the idle kept-alive ones included.
    void dropConnections();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const Received& request);
    void sendChunks(QPointer<QTcpSocket> socket, QByteArray rest, int chunkSize, int gapMs);

    QTcpServer m_server;
    QMap<QByteArray, Answer> m_answers;
    QList<Received> m_received;
    QMap<QTcpSocket*, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_open;
    int m_connectionCount = 0;
};
