// What the whole service stack costs compared with a bare HTTP post.
//
// Against the stand-in server on loopback, each benchmark runs a batch of 1,000
// waybill queries:
//   Stack    through TRVServiceManager: checks, header fields, a request on the
//            queue, its own event loop and network access manager on a worker,
//            the coding both ways, the answer posted to the main thread and
//            fanned out to an observer;
//   BarePost the same body bytes and header fields posted with one plain
//            QNetworkAccessManager on the main thread, the reply read and dropped.
// Each comes sequentially (one at a time) and with 8 in flight. At the end the
// program prints Stack / BarePost per form: how many times longer a query takes
// through the stack. Compare the ratios, not absolute numbers.
//
//   cmake --preset bench && cmake --build --preset bench
//   build/bench/bench/service_stack_bench
#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "Persistence/TRVPersistentManager.h"
#include "Service/TRVServiceManager.h"
#include "Service/details/utils/TRVBodyCoding.h"

#include "Folders.h"
#include "server/DevServerThread.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace {

constexpr int kQueries = 1000;
const QString kWaybill = QStringLiteral("612345678901");

// Counts the answers on the main thread.
struct CountingObserver : TRVServiceDelegate
{
    int answers = 0;
    int failures = 0;
    void TRVHttpService_OnTrackShipment(const platform::Error& error, const QVariantMap& result) override
    {
        ++answers;
        failures += error.isError() || result.value(QStringLiteral("status")) != QStringLiteral("1") ? 1 : 0;
    }
};

void waitFor(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Seconds per query, printed with an SI prefix ("85u" is 85 microseconds).
void countQueries(benchmark::State& state)
{
    state.counters["per_query"] = benchmark::Counter(static_cast<double>(state.iterations()) * kQueries,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Stack(benchmark::State& state)
{
    const int inFlight = static_cast<int>(state.range(0));
    TRVServiceManager manager;
    CountingObserver observer;
    manager.addObserver(&observer);
    for (auto _ : state) {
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
    if (observer.failures > 0)
        state.SkipWithError("some queries failed");
    countQueries(state);
}

void BarePost(benchmark::State& state)
{
    const int inFlight = static_cast<int>(state.range(0));
    const QString json = QStringLiteral(R"({"method":"waybill.querywaybill","requstParams":{"memNo":"","waybillNo":"%1"}})")
                             .arg(kWaybill);
    const QByteArray body = TRVBodyCoding::requestBody(json, true).value();
    QNetworkRequest request(QUrl(TRVPersistentManager::getInstance().QUBIXUrl()));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    const TRVHeaderFields fields = TRVServiceManager::createHeadField();
    // As the stack sends them: a field without a value goes out empty (a null
    // value would drop the field, and the bare post would send less).
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().isEmpty() ? QByteArray("") : it.value().toUtf8());

    QNetworkAccessManager network;
    int failures = 0;
    for (auto _ : state) {
        int sent = 0;
        int answered = 0;
        const auto post = [&] {
            QNetworkReply* reply = network.post(request, body);
            QObject::connect(reply, &QNetworkReply::finished, reply, [&, reply] {
                failures += reply->readAll().isEmpty() ? 1 : 0;
                ++answered;
                reply->deleteLater();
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

} // namespace

BENCHMARK(Stack)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BarePost)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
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

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    for (const char* form : {"1", "8"}) {
        const std::string suffix = std::string("/") + form + "/iterations:3/real_time";
        if (const auto ratio = reporter.ratio("Stack" + suffix, "BarePost" + suffix))
            std::printf("%s in flight: whole stack / bare post = %.2f\n", form, *ratio);
    }
    return 0;
}
