#pragma once

#include "TestSupport.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class QTcpSocket;

// A bare HTTP client over QTcpSocket for looking at exactly what the stand-in
// server writes, faults included. It turns the event loop while it waits, so
// the server may run on the same thread.
namespace rawhttp {

struct Reply
{
    bool complete = false; // a whole response (head and announced body) arrived
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QByteArray raw;     // every byte received
    bool closed = false; // the server closed the connection

    QByteArray header(const QByteArray& name) const;
};

// "POST /appTrv HTTP/1.1" with Host, Content-Length, the given extra header lines and body.
QByteArray post(const QByteArray& body, const QByteArray& path = "/appTrv",
                const QList<QPair<QByteArray, QByteArray>>& headers = {});
QByteArray request(const QByteArray& verb, const QByteArray& path, const QByteArray& body = {});

// One connection that may carry several exchanges.
class Client
{
public:
    explicit Client(quint16 port);
    ~Client();

    bool isConnected() const;
    void send(const QByteArray& bytes);
    // Waits for one whole response, or for the server to close (then `complete`
    // tells which). Every case the server is asked ends in one of the two, so
    // the limit only ends a run that would never see it; a test that waits for
    // silence gives its own.
    Reply receive(int timeoutMs = testing_support::kLongAnswerMs);
    // Turns the event loop a little and answers whether any byte arrived.
    bool hasPendingBytes();

private:
    std::unique_ptr<QTcpSocket> m_socket;
    QByteArray m_buffer;
    bool m_closed = false;
};

// Sends `bytes` on a fresh connection and waits for one response.
Reply exchange(quint16 port, const QByteArray& bytes, int timeoutMs = testing_support::kLongAnswerMs);

// Parses one response at the front of `buffer`; none while it is incomplete.
bool parseResponse(const QByteArray& buffer, Reply& reply, qsizetype* consumed);

} // namespace rawhttp
