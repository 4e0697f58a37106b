// The built trelvo-devserver program, run as a child process as the scripts and other tests run it.
#include "ServerTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>

#include <csignal>
#include <memory>
#include <sys/types.h>

namespace {

class Program
{
public:
    explicit Program(const QStringList& arguments, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(TRV_DEVSERVER_PROGRAM), arguments);
    }
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // The first line of standard output (empty when the program ended without one).
    QString firstLine()
    {
        testing_support::waitUntil([&] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; },
                                   10000);
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    bool stop()
    {
        m_process.terminate();
        return finish();
    }
    bool finish()
    {
        return testing_support::waitUntil([&] { return m_process.state() == QProcess::NotRunning; }, 10000);
    }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

// Starts the application on the offscreen platform. With `quitAfterFirstFrame` it writes the
// time of its first frame to standard output and quits (as the start-up benchmark has it do).
void startApplication(QProcess& app, const QStringList& arguments, bool quitAfterFirstFrame)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (quitAfterFirstFrame)
        environment.insert(QStringLiteral("TRELVO_FIRST_FRAME_FD"), QStringLiteral("1"));
    app.setProcessEnvironment(environment);
    app.start(QStringLiteral(TRV_APP_PROGRAM), arguments);
}

// The application's arguments for a home and the stand-in server on `port`.
QStringList applicationArguments(const QString& home, quint16 port)
{
    return {QStringLiteral("--home"), home, QStringLiteral("--server"), QStringLiteral("http://127.0.0.1:%1/").arg(port)};
}

// Whether an application started to quit after its first frame wrote that frame's time.
bool paintedFirstFrame(QProcess& app)
{
    bool painted = false;
    QString::fromUtf8(app.readAllStandardOutput()).trimmed().toLongLong(&painted);
    return painted;
}

quint16 portFrom(const QString& line)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^listening on http://127\\.0\\.0\\.1:([0-9]+)/$")).match(line);
    return match.hasMatch() ? static_cast<quint16>(match.captured(1).toUInt()) : 0;
}

// The stand-in server program holding every answer, its store under the test's home.
std::unique_ptr<Program> startHeldServer()
{
    return std::make_unique<Program>(QStringList{
        QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"),
        testing_support::homeFolder() + QStringLiteral("/devserver-held"), QStringLiteral("--seed"),
        QStringLiteral("--quiet"), QStringLiteral("--fault"), QStringLiteral("*=hold")});
}

} // namespace

TEST(Program, SaysWhereItListensServesAndStopsCleanly)
{
    const QString data = testing_support::homeFolder() + QStringLiteral("/devserver");
    Program program({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), data,
                     QStringLiteral("--seed"), QStringLiteral("--fault"), QStringLiteral("qubix.getSystemUrl=close")});
    const QString line = program.firstLine();
    const quint16 port = portFrom(line);
    ASSERT_NE(port, 0) << line.toStdString();

    const QByteArray query = rawhttp::post(codedBody(kQueryJson));
    const rawhttp::Reply reply = rawhttp::exchange(port, query);
    EXPECT_EQ(envelopeOf(reply).value(QStringLiteral("status")), QStringLiteral("1"));
    const QByteArray urls = rawhttp::post(codedBody(QStringLiteral(R"({"method":"qubix.getSystemUrl"})")));
    EXPECT_TRUE(rawhttp::exchange(port, urls).closed);

    const QJsonArray received =
        QJsonDocument::fromJson(rawhttp::exchange(port, rawhttp::request("GET", "/_debug/requests")).body).array();
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0].toObject().value(QStringLiteral("json")), kQueryJson);

    rawhttp::exchange(port, rawhttp::post("%%%"));
    ASSERT_TRUE(program.stop());
    EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.process().exitCode(), 0);
    const QString log = QString::fromUtf8(program.process().readAllStandardError());
    EXPECT_TRUE(log.contains(QStringLiteral("waybill.querywaybill"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("400"))) << log.toStdString();
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("/devserver.sqlite3")));
}

TEST(Program, RemovesItsTemporaryDataFolderWhenStopped)
{
    const QString temp = testing_support::homeFolder() + QStringLiteral("/tmp");
    QDir().mkpath(temp);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temp);
    Program program({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--quiet")}, environment);
    ASSERT_NE(portFrom(program.firstLine()), 0);
    EXPECT_FALSE(QDir(temp).isEmpty());
    ASSERT_TRUE(program.stop());
    EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit) << "stopped at once after its first line";
    EXPECT_EQ(program.process().exitCode(), 0);
    EXPECT_TRUE(QDir(temp).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
}

TEST(Program, RefusesBadArgumentsAndATakenPort)
{
    QTcpServer occupant;
    ASSERT_TRUE(occupant.listen(QHostAddress::LocalHost, 0));
    struct Case
    {
        QStringList arguments;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {{QStringLiteral("--port"), QStringLiteral("x")}, 2, "--port"},
        {{QStringLiteral("--bogus")}, 2, "usage:"},
        {{QStringLiteral("--fault"), QStringLiteral("m=slow")}, 2, "bad fault"},
        {{QStringLiteral("--port"), QString::number(occupant.serverPort())}, 1, "cannot listen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        Program program(c.arguments);
        EXPECT_TRUE(program.firstLine().isEmpty());
        ASSERT_TRUE(program.finish());
        EXPECT_EQ(program.process().exitCode(), c.exitCode);
        EXPECT_TRUE(program.process().readAllStandardError().contains(c.says));
    }
}

// ./scripts/run starts the application only against a server of its own. With
// its port taken (another run still open) the start fails and says why: the
// application would talk to that run's server and lose it when that run ends.
// The log the other server may still be writing is kept.
TEST(Program, TheRunScriptsStartWaitsForItsOwnServerAndStopsOnATakenPort)
{
    const QString data = testing_support::homeFolder() + QStringLiteral("/devserver");
    ASSERT_TRUE(QDir().mkpath(data));
    QFile log(data + QStringLiteral("/log.txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("what the other run's server said\n");
    log.close();
    const auto start = [&data](quint16 port) {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(TRV_START_DEVSERVER_SCRIPT),
                       {QStringLiteral(TRV_DEVSERVER_PROGRAM), data, QString::number(port)});
        EXPECT_TRUE(process->waitForFinished(30000));
        return process;
    };
    const auto logText = [&log] {
        EXPECT_TRUE(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        log.close();
        return text;
    };

    QTcpServer occupant;
    ASSERT_TRUE(occupant.listen(QHostAddress::LocalHost, 0));
    const std::unique_ptr<QProcess> refused = start(occupant.serverPort());
    EXPECT_EQ(refused->exitCode(), 1);
    EXPECT_TRUE(refused->readAllStandardOutput().isEmpty()) << "no server to point the application at";
    const QByteArray says = refused->readAllStandardError();
    EXPECT_TRUE(says.contains("cannot listen")) << says.toStdString();
    EXPECT_TRUE(says.contains("TRV_DEVSERVER_PORT")) << says.toStdString();
    EXPECT_TRUE(logText().startsWith(QStringLiteral("what the other run's server said\n")));

    const std::unique_ptr<QProcess> started = start(0);
    EXPECT_EQ(started->exitCode(), 0);
    const qint64 pid = started->readAllStandardOutput().trimmed().toLongLong();
    ASSERT_GT(pid, 0);
    const QRegularExpressionMatch announced =
        QRegularExpression(QStringLiteral("listening on http://127\\.0\\.0\\.1:([0-9]+)/")).match(logText());
    EXPECT_TRUE(announced.hasMatch()) << "it listens once the start has returned";
    const auto port = static_cast<quint16>(announced.captured(1).toUInt());
    const rawhttp::Reply reply = rawhttp::exchange(port, rawhttp::post(codedBody(kQueryJson)));
    EXPECT_EQ(envelopeOf(reply).value(QStringLiteral("status")), QStringLiteral("1"));
    EXPECT_EQ(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
    EXPECT_TRUE(logText().startsWith(QStringLiteral("what the other run's server said\n")));
}

// The application, started against the program with every answer held, quits
// once its first frame is painted (as the start-up benchmark has it do) while
// what its launch sent is unanswered: its workers are broken off and waited
// for, and it ends cleanly, not by a crash as its libraries go.
TEST(Program, TheApplicationQuitsCleanlyWhileItsLaunchRequestsAreUnanswered)
{
    const std::unique_ptr<Program> server = startHeldServer();
    const quint16 port = portFrom(server->firstLine());
    ASSERT_NE(port, 0);

    QProcess app;
    startApplication(app, applicationArguments(testing_support::homeFolder() + QStringLiteral("/app-home"), port), true);
    ASSERT_TRUE(testing_support::waitUntil([&] { return app.state() == QProcess::NotRunning; }, 60'000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << app.readAllStandardError().toStdString();
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_TRUE(paintedFirstFrame(app)) << "the first frame was painted before the end";
}

// A home belongs to one running program. A second start on a home in use says
// so, naming the home, and ends without a frame while the first runs on; once
// the first is killed (no chance to clean up), the next start takes the home.
TEST(Program, ASecondApplicationOnAHomeInUseEndsAndAKilledOnesHomeIsFree)
{
    const std::unique_ptr<Program> server = startHeldServer();
    const quint16 port = portFrom(server->firstLine());
    ASSERT_NE(port, 0);
    const QString home = testing_support::homeFolder() + QStringLiteral("/app-home");
    const QStringList arguments = applicationArguments(home, port);
    const auto start = [&arguments](QProcess& app, bool quitAfterFirstFrame) {
        startApplication(app, arguments, quitAfterFirstFrame);
    };
    const auto ended = [](QProcess& app) {
        return testing_support::waitUntil([&] { return app.state() == QProcess::NotRunning; }, 60'000);
    };

    QProcess first;
    start(first, false);
    ASSERT_TRUE(first.waitForStarted(10'000));
    QFile lockFile(home + QStringLiteral("/Library/program.lock"));
    const QByteArray firstPid = QByteArray::number(first.processId());
    ASSERT_TRUE(testing_support::waitUntil(
        [&] {
            if (!lockFile.open(QIODevice::ReadOnly))
                return false;
            const QByteArray written = lockFile.readAll().trimmed();
            lockFile.close();
            return written == firstPid;
        },
        60'000))
        << "the first program holds the home";

    QProcess second;
    start(second, true);
    ASSERT_TRUE(ended(second));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(second.readAllStandardError());
    EXPECT_TRUE(said.contains(QStringLiteral("in use"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QDir(home).absolutePath())) << said.toStdString();
    EXPECT_TRUE(said.contains(QString::fromLatin1(firstPid))) << said.toStdString();
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty()) << "no frame painted";
    EXPECT_EQ(first.state(), QProcess::Running) << "the first runs on";

    ASSERT_EQ(::kill(static_cast<pid_t>(first.processId()), SIGKILL), 0);
    ASSERT_TRUE(ended(first));
    EXPECT_TRUE(QFile::exists(lockFile.fileName())) << "the killed program's lock file is left behind";

    QProcess third;
    start(third, true);
    ASSERT_TRUE(ended(third));
    EXPECT_EQ(third.exitStatus(), QProcess::NormalExit) << third.readAllStandardError().toStdString();
    EXPECT_EQ(third.exitCode(), 0) << third.readAllStandardError().toStdString();
    EXPECT_TRUE(paintedFirstFrame(third)) << "the next start took the home and painted its first frame";
}
