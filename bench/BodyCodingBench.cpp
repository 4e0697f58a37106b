// What the body coding costs compared with merely moving the same bytes.
//
// Each size runs three benchmarks over one JSON text: Copy (a plain copy of the
// text's UTF-8 bytes, the baseline), Encode (the whole request body: "params=",
// UTF-8, TEA, Base64, percent escapes) and Decode (the whole reply: unescape,
// Base64, TEA, padding, UTF-8). All report bytes_per_second over the JSON
// text's size, so the cost of the coding reads as a ratio:
//
//   Copy bytes_per_second / Encode bytes_per_second
//     = how many times longer a request body takes to code than to copy.
//
// Compare ratios, not absolute numbers: they hold across machines far better.
//
//   cmake --preset bench && cmake --build --preset bench
//   build/bench/bench/body_coding_bench
#include "Service/details/utils/TRVBodyCoding.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstring>

namespace {

// A reply-like JSON text of about `size` bytes: ASCII keys with Chinese values,
// as waybill routes are.
QString jsonText(qsizetype size)
{
    QString json = QStringLiteral("{\"status\":\"1\",\"result\":{\"results\":[");
    qsizetype bytes = json.toUtf8().size();
    for (int index = 0; bytes < size; ++index) {
        const QString item =
            QStringLiteral("{\"bno\":\"SF%1\",\"route\":\"").arg(index, 10, 10, QChar(u'0')) +
            QString::fromUtf8("快件已签收，签收人：前台 ~!*()") + QStringLiteral("\"},");
        json += item;
        bytes += item.toUtf8().size();
    }
    json.chop(1);
    return json + QStringLiteral("]}}");
}

void Copy(benchmark::State& state)
{
    const QByteArray bytes = jsonText(state.range(0)).toUtf8();
    for (auto _ : state) {
        QByteArray copy(bytes.size(), Qt::Uninitialized);
        std::memcpy(copy.data(), bytes.constData(), static_cast<size_t>(bytes.size()));
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void Encode(benchmark::State& state)
{
    const QString json = jsonText(state.range(0));
    for (auto _ : state) {
        std::optional<QByteArray> body = TRVBodyCoding::requestBody(json, true);
        benchmark::DoNotOptimize(body);
    }
    state.SetBytesProcessed(state.iterations() * json.toUtf8().size());
}

void Decode(benchmark::State& state)
{
    const QString json = jsonText(state.range(0));
    const QByteArray reply = TRVBodyCoding::percentEscape(*TRVBodyCoding::encodeData(json, true));
    for (auto _ : state) {
        std::optional<QString> text = TRVBodyCoding::decodeData(reply, true);
        benchmark::DoNotOptimize(text);
    }
    if (TRVBodyCoding::decodeData(reply, true) != json)
        state.SkipWithError("the reply did not decode to its text");
    state.SetBytesProcessed(state.iterations() * json.toUtf8().size());
}

constexpr int64_t kKilobyte = 1024;
constexpr int64_t kMegabyte = 1024 * 1024;

} // namespace

BENCHMARK(Copy)->Arg(kKilobyte)->Arg(kMegabyte);
BENCHMARK(Encode)->Arg(kKilobyte)->Arg(kMegabyte);
BENCHMARK(Decode)->Arg(kKilobyte)->Arg(kMegabyte);

BENCHMARK_MAIN();
