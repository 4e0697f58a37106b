#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>

// A tiny HTTP server on loopback for the kits that fetch over HTTP: it answers
// every request the same way and remembers the request targets it saw.
class LoopbackHttpServer : public QObject
{
public:
    enum Mode
    {
        Answer,
        Silent,
        Close
    };

    LoopbackHttpServer();

    void answer(int status, const QByteArray& body)
    {
        m_mode = Answer;
        m_status = status;
        m_body = body;
    }
    void setMode(Mode mode) { m_mode = mode; }

    QString root() const;
    // The request targets ("/maps/api/...?...") exactly as they came over the wire.
    const QList<QByteArray>& targets() const { return m_targets; }

private:
    void serve(QTcpSocket* socket);

    QTcpServer m_server;
    Mode m_mode = Answer;
    int m_status = 200;
    QByteArray m_body;
    QList<QByteArray> m_targets;
};
