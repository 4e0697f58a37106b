// How long the application takes to show its first frame compared with a bare
// Qt window program started the same way.
//
// Each run starts a program as a new process and measures from just before the
// process is made to the moment its window has been painted once:
//   app   build's trelvo with --home a fresh folder and --server the stand-in
//         server this program runs. The folder holds what a returning mainland
//         user has stored: the region chosen and the guide seen (written through
//         the application's store), and whatever the application itself stored
//         on its launch in the warm-up round (settings defaults, the device
//         identifier, the local databases), copied afresh for every run. The
//         first frame is then the mainland home with the start-up picture over
//         it. With --settings-only the folder holds the two settings alone, so
//         every run also pays for what a first launch in a new folder stores;
//   bare  cold_start_bare_window: a QWidget of the same size, with the same
//         application attribute (shared GL contexts, which the web pages need);
//   linked cold_start_linked_window: the same bare window, linked besides with
//         the libraries the application links beyond Qt Widgets (Qt Sql; Qt
//         Network, Qt Multimedia and zxing-cpp are modules the application
//         loads only when it first sends, plays a sound or reads a code) and
//         using none of them. A second
//         baseline, not the goal: what a program of the application's libraries
//         pays for loading them before any of its own work (the dynamic loader,
//         and the GL driver's symbols looked up among more libraries).
// All learn when they have painted through the same hook
// (ui::reportFirstFrameWhenAsked): they write the monotonic clock to the file
// descriptor that TRELVO_FIRST_FRAME_FD names, then quit. The runs take turns
// (each run starts with the next program of the three), after one warm-up round
// that is not counted, so all see the same page cache and the same load. At the
// end the program prints each one's median, app / bare and app / linked.
//
// The windows go to an X server of their own (Xvfb, started here on a free
// display), the way a user's display gets them: the xcb platform's connection,
// its GL set-up for the shared contexts, and the frame put on the server are
// part of a real start. `--offscreen` uses Qt's offscreen platform instead,
// which leaves all of that out.
//
//   cmake --preset bench && cmake --build --preset bench --target cold_start_bench
//   build/bench/bench/cold_start_bench [--runs N] [--settings-only] [--offscreen]
#include "Persistence/TRVPersistentManager.h"

#include "Folders.h"
#include "UserDefaults.h"
#include "server/DevServerThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kProbeFd = 3;
constexpr int kFrameTimeoutMs = 60'000;
constexpr int kExitTimeoutMs = 30'000;

qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readLine()).section(QLatin1Char(' '), 0, 2);
}

// An X server of our own, so that no other window or client shares it.
class Xvfb
{
public:
    bool start()
    {
        m_process.setProgram(QStringLiteral("Xvfb"));
        m_process.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                QStringLiteral("tcp")});
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start();
        if (!m_process.waitForStarted(10'000))
            return false;
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10'000))
                return false;
        }
        const QByteArray number = m_process.readLine().trimmed();
        if (number.isEmpty())
            return false;
        m_display = QStringLiteral(":") + QString::fromLatin1(number);
        return true;
    }
    ~Xvfb()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5'000))
            m_process.kill();
        m_process.waitForFinished(5'000);
    }
    QString display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

struct Program
{
    const char* label;
    QString path;
    bool returningUser; // its home gets what a returning mainland user has stored
};

// The settings a mainland user has after the region choice and the guide pages,
// written through the application's own store.
bool writeReturningUserSettings(const QString& home)
{
    platform::Folders::setHome(home);
    TRVPersistentManager::getInstance().setM_countryCode(0);
    TRVPersistentManager::getInstance().setM_isFirstStartUp(false);
    return platform::UserDefaults::standard().synchronize();
}

bool copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() ? !copyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

void printLog(const QString& path)
{
    QFile log(path);
    if (log.open(QIODevice::ReadOnly))
        std::fprintf(stderr, "%s\n", log.readAll().right(4000).constData());
}

// Starts the program, waits for its first-frame line and for its exit; the
// seconds from just before the process was made to its first frame.
std::optional<double> launch(const Program& program, const QStringList& arguments,
                             const std::vector<QByteArray>& environment, const QString& logPath)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return std::nullopt;
    // Above the probe's number, so that the child's dup2 always makes a fresh,
    // inheritable descriptor.
    const int readFd = ::fcntl(pipeFds[0], F_DUPFD_CLOEXEC, 10);
    const int writeFd = ::fcntl(pipeFds[1], F_DUPFD_CLOEXEC, 10);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);

    const QByteArray log = QFile::encodeName(logPath);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writeFd, kProbeFd);

    const QByteArray path = QFile::encodeName(program.path);
    std::vector<QByteArray> argumentBytes{path};
    for (const QString& argument : arguments)
        argumentBytes.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : argumentBytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const QByteArray& entry : environment)
        envp.push_back(const_cast<char*>(entry.constData()));
    envp.push_back(nullptr);

    pid_t pid = 0;
    const qint64 started = monotonicNs();
    const int spawned = posix_spawn(&pid, path.constData(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(writeFd);
    if (spawned != 0) {
        ::close(readFd);
        std::fprintf(stderr, "%s did not start (error %d)\n", program.label, spawned);
        return std::nullopt;
    }

    QByteArray line;
    pollfd waiting{readFd, POLLIN, 0};
    while (!line.contains('\n') && ::poll(&waiting, 1, kFrameTimeoutMs) > 0) {
        char buffer[64];
        const ssize_t got = ::read(readFd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        line.append(buffer, got);
    }
    ::close(readFd);

    // The next run starts only once this process is gone.
    int status = 0;
    const qint64 deadline = monotonicNs() + qint64(kExitTimeoutMs) * 1'000'000;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (monotonicNs() > deadline) {
            std::fprintf(stderr, "%s did not quit after its first frame; killed\n", program.label);
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    bool isNumber = false;
    const qint64 painted = line.trimmed().toLongLong(&isNumber);
    if (!isNumber || painted < started) {
        std::fprintf(stderr, "%s reported no first frame; its output:\n", program.label);
        printLog(logPath);
        return std::nullopt;
    }
    return static_cast<double>(painted - started) / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 15;
    bool offscreen = false;
    bool settingsOnly = false;
    const QStringList options = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < options.size(); ++i) {
        if (options[i] == QLatin1String("--runs") && i + 1 < options.size())
            runs = std::max(1, options[++i].toInt());
        else if (options[i] == QLatin1String("--offscreen"))
            offscreen = true;
        else if (options[i] == QLatin1String("--settings-only"))
            settingsOnly = true;
        else {
            std::fprintf(stderr, "usage: cold_start_bench [--runs N] [--settings-only] [--offscreen]\n");
            return 2;
        }
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::optional<Xvfb> xvfb;
    if (offscreen) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        xvfb.emplace();
        if (!xvfb->start()) {
            std::fprintf(stderr, "Xvfb did not start (Debian's xvfb package; or run with --offscreen)\n");
            return 1;
        }
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), xvfb->display());
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    environment.insert(QStringLiteral("TRELVO_FIRST_FRAME_FD"), QString::number(kProbeFd));
    std::vector<QByteArray> environmentBytes;
    for (const QString& entry : environment.toStringList())
        environmentBytes.push_back(entry.toLocal8Bit());

    devserver::ServerConfig config;
    config.seed = true;
    devserver::DevServerThread server(config);
    if (!server.start()) {
        std::fprintf(stderr, "the stand-in server did not start: %s\n", qPrintable(server.errorString()));
        return 1;
    }

    const Program programs[] = {{"app", QStringLiteral(TRV_APP_PROGRAM), true},
                                {"bare", QStringLiteral(TRV_BARE_WINDOW_PROGRAM), false},
                                {"linked", QStringLiteral(TRV_LINKED_WINDOW_PROGRAM), false}};
    constexpr int kPrograms = 3;
    QTemporaryDir logs;
    // Kept by the warm-up launch; copied into each run's home unless --settings-only.
    QTemporaryDir returningHome;
    if (!writeReturningUserSettings(returningHome.path())) {
        std::fprintf(stderr, "the settings of the application's home could not be written\n");
        return 1;
    }
    std::vector<double> seconds[kPrograms];
    const QString loadBefore = loadAverage();
    std::printf("cold start on %s, %s, %d runs each after one warm-up round, taking turns; load %s\n",
                offscreen ? "the offscreen platform" : qPrintable(QStringLiteral("Xvfb ") + xvfb->display()),
                settingsOnly ? "the app's home with the two settings only" : "the app's home as its warm-up left it",
                runs, qPrintable(loadBefore));

    for (int run = -1; run < runs; ++run) {
        const bool warmUp = run < 0;
        double measured[kPrograms] = {0, 0, 0};
        for (int turn = 0; turn < kPrograms; ++turn) {
            const int index = (std::max(run, 0) + turn) % kPrograms;
            const Program& program = programs[index];
            QTemporaryDir fresh;
            QString home = fresh.path();
            if (program.returningUser && warmUp) {
                home = returningHome.path();
            } else if (program.returningUser) {
                const bool filled = settingsOnly ? writeReturningUserSettings(home)
                                                 : copyFolder(returningHome.path(), home);
                if (!filled) {
                    std::fprintf(stderr, "the application's home could not be prepared\n");
                    return 1;
                }
            }
            const QStringList arguments{QStringLiteral("--home"), home, QStringLiteral("--server"),
                                        server.rootUrl()};
            const auto took = launch(program, arguments, environmentBytes,
                                     logs.filePath(QString::fromLatin1(program.label) + QStringLiteral(".log")));
            if (!took)
                return 1;
            measured[index] = *took;
        }
        if (warmUp)
            continue;
        for (int index = 0; index < kPrograms; ++index)
            seconds[index].push_back(measured[index]);
        std::printf("  run %2d: app %.3f s, bare %.3f s, linked %.3f s\n", run + 1, measured[0], measured[1],
                    measured[2]);
        std::fflush(stdout);
    }

    const double appMedian = median(seconds[0]);
    const double bareMedian = median(seconds[1]);
    const double linkedMedian = median(seconds[2]);
    std::printf("median to the first painted frame: app %.3f s, bare window %.3f s, linked window %.3f s; load %s\n",
                appMedian, bareMedian, linkedMedian, qPrintable(loadAverage()));
    std::printf("cold start: app / bare window = %.2f\n", appMedian / bareMedian);
    std::printf("cold start: app / window linked like the app = %.2f\n", appMedian / linkedMedian);
    return 0;
}
