/*
 * Runs the server on a thread of its own and talks to it through blocking sockets from the test's
 * thread. The request log and the fault plan are used from the test's thread while the server is
 * running, and a fault set there governs the next exchange. The second test covers the start
 * failing on an occupied port.
 */
#include "ServerTestSupport.h"
#include "TestSupport.h"
#include "server/DevServerThread.h"
#include "server/FaultPlan.h"
#include "server/RequestLog.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

using devserver::DevServerThread;

namespace {

// A blocking exchange: possible only because the server runs on its own thread.
QByteArray blockingExchange(quint16 port, const QByteArray& body)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // No connection gives an empty answer, which then fails the caller's check of the status line.
    if (!socket.waitForConnected(5000))
        return {};
    // The request asks the server to close afterwards. The loop below stops when the connection
    // ends; on a connection kept open it would sit out the full five seconds after the last byte.
    socket.write("POST /appTrv HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray received;
    while (socket.waitForReadyRead(5000))
        received += socket.readAll();
    // Picks up whatever is still buffered when the wait ends.
    return received + socket.readAll();
}

} // namespace

TEST(DevServerThread, ServesBlockingClientsFromItsOwnThread)
{
    devserver::ServerConfig config;
    config.seed = true;
    DevServerThread server(config);
    // Port 0 lets the system choose a free one, so test runs do not collide. The chosen number is
    // then read back through port().
    ASSERT_TRUE(server.start(0)) << server.errorString().toStdString();
    EXPECT_EQ(server.rootUrl(), QStringLiteral("http://127.0.0.1:%1/").arg(server.port()));

    const QString json = QStringLiteral(R"({"method":"qubix.getSystemUrl"})");
    const QByteArray reply = blockingExchange(server.port(), codedBody(json));
    EXPECT_TRUE(reply.startsWith("HTTP/1.1 200 OK\r\n"));
    ASSERT_EQ(server.requestLog().requests().size(), 1);
    EXPECT_EQ(server.requestLog().requests().first().json, json);

    // Set while the server is running, and without a restart: the very next request must be
    // answered with the fault.
    server.faults().apply(QStringLiteral("*=status:503"));
    EXPECT_TRUE(blockingExchange(server.port(), codedBody(json)).startsWith("HTTP/1.1 503"));

    server.stop();
    EXPECT_FALSE(server.isRunning());
}

TEST(DevServerThread, ReportsAPortThatIsTaken)
{
    // Takes a free port and keeps it for the whole test, so the server's attempt to listen on the
    // same address has to fail. The error text must name the port.
    QTcpServer occupant;
    ASSERT_TRUE(occupant.listen(QHostAddress::LocalHost, 0));
    DevServerThread server;
    EXPECT_FALSE(server.start(occupant.serverPort()));
    EXPECT_FALSE(server.isRunning());
    EXPECT_TRUE(server.errorString().contains(QString::number(occupant.serverPort())));
}
