#pragma once

#include "http/HttpParser.h"
#include "server/Outcome.h"

#include <QByteArray>
#include <QObject>

class QTcpSocket;

namespace devserver {

class DevServer;

// One client connection: reads requests in order (a pipelined request waits
// for the one before it, a delayed one included), writes their outcomes and
// keeps the connection open as HTTP/1.1 asks. Deletes itself when the socket goes.
class Connection : public QObject
{
    Q_OBJECT

public:
    Connection(QTcpSocket* socket, DevServer* server);
    ~Connection() override;

private:
    void readMore();
    void processNext();
    void perform(const Outcome& outcome, bool keepAlive);
    void closeSoon();

    QTcpSocket* m_socket;
    DevServer* m_server;
    HttpParser m_parser;
    QByteArray m_buffer;
    bool m_busy = false;    // an outcome is held back by a delay
    bool m_closing = false; // nothing more is read or written
    int m_held = 0;
};

} // namespace devserver
