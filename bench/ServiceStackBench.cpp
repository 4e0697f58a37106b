// What the whole service stack costs compared with a bare HTTP post.
//
// Against the stand-in server on loopback, each benchmark runs a batch of 1,000
// waybill queries:
//   Stack      through TRVServiceManager: checks, header fields, a request on
//              the queue, its own event loop and network access manager on a
//              worker, the coding both ways, the answer posted to the main
//              thread and fanned out to an observer;
//   BarePost   the same body bytes and header fields posted with one plain
//              QNetworkAccessManager on the main thread, the reply read and dropped;
//   WorkerPost the bare post as the design runs requests: from a worker of a
//              pool as wide as the stack's, in the worker's own event loop and
//              network access manager, its end posted to the main thread.
// Each comes sequentially (one at a time) and with 8 in flight. The service
// manager lives for the whole program, as the application's does, so that its
// workers keep their connections from batch to batch.
//
// The machine this runs on is often shared, so every batch is repeated and the
// repetitions of all six run in random order: every side meets the same load.
// At the end the program prints, from the medians, Stack / BarePost per form
// (how many times longer a query takes through the stack), and splits it into
// WorkerPost / BarePost (the price of the threads) and Stack / WorkerPost (the
// stack's own work), each in real time and in processor time (all threads of
// the process, the stand-in server's included). Compare the ratios, not
// absolute numbers.
//
//   cmake --preset bench && cmake --build --preset bench
//   build/bench/bench/service_stack_bench
#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "Persistence/TRVPersistentManager.h"
#include "Service/TRVServiceManager.h"
#include "Service/details/utils/TRVBodyCoding.h"

#include "Folders.h"
#include "StartupEnvironment.h"
#include "server/DevServerThread.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QThreadStorage>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TRV_UNDER_VALGRIND() RUNNING_ON_VALGRIND
#define TRV_CALLGRIND_ZERO() CALLGRIND_ZERO_STATS
#define TRV_CALLGRIND_DUMP(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define TRV_UNDER_VALGRIND() 0
#define TRV_CALLGRIND_ZERO()
#define TRV_CALLGRIND_DUMP(name)
#endif

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kQueries = 1000;
// Under callgrind two batches a form: the first makes the workers and their
// connections, the second is the one to read.
int repetitions()
{
    return TRV_UNDER_VALGRIND() ? 2 : 9;
}
TRVServiceManager* stackManager = nullptr;
const QString kWaybill = QStringLiteral("612345678901");

// The loop the main thread turns while it waits for answers; each answer
// counted ends its turn, so that the waiting side looks at its counts again.
QEventLoop* waitingLoop = nullptr;

void answerCounted()
{
    if (waitingLoop)
        waitingLoop->quit();
}

// Turns the main thread's loop until `done` holds. Not processEvents with
// WaitForMoreEvents: Qt's own loop (the application's) hands out the events
// posted so far and then sleeps until another comes, so a wait whose answer
// was among them would sleep past it, until some later event or for ever.
void waitFor(const std::function<bool()>& done)
{
    QEventLoop loop;
    waitingLoop = &loop;
    while (!done())
        loop.exec();
    waitingLoop = nullptr;
}

// Counts the answers on the main thread.
struct CountingObserver : TRVServiceDelegate
{
    int answers = 0;
    int failures = 0;
    void TRVHttpService_OnTrackShipment(const platform::Error& error, const QVariantMap& result) override
    {
        ++answers;
        failures += error.isError() || result.value(QStringLiteral("status")) != QStringLiteral("1") ? 1 : 0;
        answerCounted();
    }
};

// Under callgrind, the counts of one batch (all threads) are written apart,
// named after the form: run with --separate-threads=yes to tell the main
// thread's share from the workers', the HTTP threads' and the server's.
class CountedBatch
{
public:
    CountedBatch(const char* form, int inFlight) : m_name(std::string(form) + "/" + std::to_string(inFlight))
    {
        TRV_CALLGRIND_ZERO();
    }
    ~CountedBatch()
    {
        TRV_CALLGRIND_DUMP(m_name.c_str());
        (void)m_name;
    }
    CountedBatch(const CountedBatch&) = delete;
    CountedBatch& operator=(const CountedBatch&) = delete;

private:
    std::string m_name;
};

// Seconds per query, printed with an SI prefix ("85u" is 85 microseconds).
void countQueries(benchmark::State& state)
{
    state.counters["per_query"] = benchmark::Counter(static_cast<double>(state.iterations()) * kQueries,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Stack(benchmark::State& state)
{
    const int inFlight = static_cast<int>(state.range(0));
    TRVServiceManager& manager = *stackManager;
    CountingObserver observer;
    manager.addObserver(&observer);
    for (auto _ : state) {
        const CountedBatch counted("Stack", inFlight);
        observer.answers = 0;
        int sent = 0;
        for (; sent < inFlight; ++sent)
            manager.trackShipmentWithWaybillID(kWaybill, QString());
        waitFor([&] {
            // Keep `inFlight` queries out until the batch is sent.
            while (sent < kQueries && sent - observer.answers < inFlight) {
                manager.trackShipmentWithWaybillID(kWaybill, QString());
                ++sent;
            }
            return observer.answers == kQueries;
        });
    }
    manager.removeObserver(&observer);
    if (observer.failures > 0)
        state.SkipWithError("some queries failed");
    countQueries(state);
}

// The request and body of the bare posts: the stack's own bytes and header fields.
QNetworkRequest bareRequest()
{
    QNetworkRequest request(QUrl(TRVPersistentManager::getInstance().QUBIXUrl()));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    const TRVHeaderFields fields = TRVServiceManager::createHeadField();
    // As the stack sends them: a field without a value goes out empty (a null
    // value would drop the field, and the bare post would send less).
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().isEmpty() ? QByteArray("") : it.value().toUtf8());
    return request;
}

QByteArray bareBody()
{
    const QString json = QStringLiteral(R"({"method":"waybill.querywaybill","requstParams":{"memNo":"","waybillNo":"%1"}})")
                             .arg(kWaybill);
    return TRVBodyCoding::requestBody(json, true).value();
}

void BarePost(benchmark::State& state)
{
    const int inFlight = static_cast<int>(state.range(0));
    const QNetworkRequest request = bareRequest();
    const QByteArray body = bareBody();
    QNetworkAccessManager network;
    int failures = 0;
    for (auto _ : state) {
        const CountedBatch counted("BarePost", inFlight);
        int sent = 0;
        int answered = 0;
        const auto post = [&] {
            QNetworkReply* reply = network.post(request, body);
            QObject::connect(reply, &QNetworkReply::finished, reply, [&, reply] {
                failures += reply->readAll().isEmpty() ? 1 : 0;
                ++answered;
                reply->deleteLater();
                answerCounted();
            });
            ++sent;
        };
        waitFor([&] {
            while (sent < kQueries && sent - answered < inFlight)
                post();
            return answered == kQueries;
        });
    }
    if (failures > 0)
        state.SkipWithError("some posts failed");
    countQueries(state);
}

// A worker thread's own network access manager, deleted when the thread ends.
QNetworkAccessManager* workerNetwork()
{
    static QThreadStorage<QNetworkAccessManager*> networks;
    if (!networks.hasLocalData())
        networks.setLocalData(new QNetworkAccessManager);
    return networks.localData();
}

// The floor the design itself sets. No checks, no coding, no JSON, no observers.
void WorkerPost(benchmark::State& state)
{
    const int inFlight = static_cast<int>(state.range(0));
    const QNetworkRequest request = bareRequest();
    const QByteArray body = bareBody();
    QThreadPool pool;
    pool.setMaxThreadCount(2 * QThread::idealThreadCount());
    int failures = 0;
    for (auto _ : state) {
        const CountedBatch counted("WorkerPost", inFlight);
        int sent = 0;
        int answered = 0;
        const auto post = [&] {
            pool.start([&] {
                QEventLoop loop;
                QNetworkReply* reply = workerNetwork()->post(request, body);
                QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
                if (!reply->isFinished())
                    loop.exec();
                const bool failed = reply->readAll().isEmpty();
                delete reply;
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [&, failed] {
                        failures += failed ? 1 : 0;
                        ++answered;
                        answerCounted();
                    },
                    Qt::QueuedConnection);
            });
            ++sent;
        };
        waitFor([&] {
            while (sent < kQueries && sent - answered < inFlight)
                post();
            return answered == kQueries;
        });
    }
    pool.waitForDone();
    if (failures > 0)
        state.SkipWithError("some posts failed");
    countQueries(state);
}

} // namespace

void repeated(benchmark::internal::Benchmark* batch)
{
    batch->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
    batch->Iterations(1)->Repetitions(repetitions())->ReportAggregatesOnly();
}

BENCHMARK(Stack)->Apply(repeated);
BENCHMARK(BarePost)->Apply(repeated);
BENCHMARK(WorkerPost)->Apply(repeated);

int main(int argc, char** argv)
{
    // The application's environment: every thread on Qt's own event loop.
    platform::StartupEnvironment::apply();
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    platform::Folders::setHome(home.path());
    devserver::ServerConfig config;
    config.seed = true;
    devserver::DevServerThread devServer(config);
    if (!devServer.start()) {
        std::fprintf(stderr, "the stand-in server did not start: %s\n", qPrintable(devServer.errorString()));
        return 1;
    }
    TRVSystemURLPersistentData::setBuiltInServerRoot(devServer.rootUrl());
    TRVServiceManager manager;
    stackManager = &manager;

    // Repetitions in random order unless the command line says otherwise.
    std::vector<char*> arguments(argv, argv + argc);
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaving);
    int argumentCount = static_cast<int>(arguments.size());
    benchmark::Initialize(&argumentCount, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const struct
    {
        const char* name;
        const char* baseline;
        const char* label;
    } comparisons[] = {
        {"Stack", "BarePost", "whole stack / bare post"},
        {"WorkerPost", "BarePost", "bare post on a worker / bare post"},
        {"Stack", "WorkerPost", "whole stack / bare post on a worker"},
    };
    for (const char* form : {"1", "8"}) {
        const std::string suffix = std::string("/") + form;
        for (const auto& c : comparisons) {
            if (const auto ratios = reporter.medianRatios(c.name + suffix, c.baseline + suffix))
                std::printf("%s in flight: %s = %.2f (processor time %.2f)\n", form, c.label, ratios->real,
                            ratios->cpu);
        }
    }
    return 0;
}
