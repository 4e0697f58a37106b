// trelvo-devserver: the stand-in for the company's server, on 127.0.0.1.
#include "server/DevServer.h"
#include "server/ServerOptions.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Global because a signal handler receives nothing but the signal's number. The handler writes to
// [1], the notifier watches [0].
int signalPipe[2] = {-1, -1};

// A handler may interrupt any code, so it calls just write(), which is async-signal-safe; quit()
// runs later, from the event loop.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// SIGINT and SIGTERM end the event loop, so that a temporary data folder is removed.
void quitOnSignals(QCoreApplication& app)
{
    // Without the sockets no handler is installed, and the signals keep the action they had.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("trelvo-devserver"));

    const devserver::ServerOptions options = devserver::ServerOptions::parse(QCoreApplication::arguments());
    // Requested help goes to stdout with code 0; a bad option prints its error and the usage to
    // stderr with code 2.
    if (options.help || !options.error.isEmpty()) {
        if (!options.error.isEmpty())
            std::fprintf(stderr, "trelvo-devserver: %s\n", qPrintable(options.error));
        std::fputs(qPrintable(devserver::ServerOptions::usage()), options.help ? stdout : stderr);
        return options.help ? 0 : 2;
    }

    devserver::ServerConfig config;
    config.dataDir = options.dataDir;
    config.seed = options.seed;
    config.logRequests = !options.quiet;
    devserver::DevServer server(config);
    // Faults are set before the server starts, so the first request already meets them.
    for (const QString& fault : options.faults)
        server.faults().apply(fault);
    if (!server.start(options.port)) {
        std::fprintf(stderr, "trelvo-devserver: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    // Before the address is announced: whoever reads it may stop the server at once.
    quitOnSignals(app);
    std::printf("listening on %s\n", qPrintable(server.rootUrl()));
    // Into a pipe, stdout is buffered in blocks, and a program waiting for this line would not see
    // it without the flush.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
