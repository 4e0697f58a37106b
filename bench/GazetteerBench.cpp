// What a look-up in the map-search kit's gazetteer costs, against a baseline of
// the same points through a great-circle distance (the work the hand-written
// table of a dozen places did per place).
//
//   Distance:    one distance per point, the baseline;
//   PlaceAt:     reverse geocoding: the district (or country) a point lies in;
//   PlaceNamed:  geocoding: the most particular place an address names;
//   Load:        reading the bundled file and indexing it (once per process).
//
// Points and addresses go round a list across the mainland, Hong Kong, Macau,
// Taiwan, abroad, by borders and coasts and the open sea, so that no one cell of
// the index is measured.
//
// What it costs (processor time, medians of five runs, on the shared development
// machine with some 37 jobs waiting, where a Distance takes 0.1 us):
//
//   before: 1:50m countries, districts by cells, countries' rings read whole:
//           PlaceAt 2.2 to 3.1 us, Load 72 ms, 1.53 MB;
//   the same file through the grid below: PlaceAt 0.31 us, Load 109 ms;
//   1:10m countries through the grid: PlaceAt 0.33 us, Load 139 ms, 2.79 MB;
//   OpenStreetMap's countries and territories (to 100 m, simplified to some 200 m;
//   2.16 million outline points, three in four of them countries' shores):
//           PlaceAt 0.15 us against 0.10 to 0.16 us before, Load 586 ms against
//           139 to 160 ms, 7.20 MB against 2.74 MB (one to three runs each, load 13 to 16);
//   the same with the 1:10m land it lacks (6.71 MB, 2.00 million points): Load 273 to 293 ms;
//   its shores, away from other countries' land, simplified to some 2 km and the islets beside
//   their own country's land left to its shore (3.38 MB, 0.88 million points): PlaceAt
//   0.067 to 0.069 us, Load 74 to 110 ms, against 0.089 to 0.092 us and 103 to 120 ms for the
//   1:10m file in the same runs (three alternated runs, pinned to two cores, load 9 to 12);
//   the mainland's districts within some 4 km of another country's land no coarser than that land
//   (3.48 MB, 0.91 million points): PlaceAt 0.068 to 0.069 us, Load 80 to 85 ms, against 0.065 to
//   0.069 us and 121 to 164 ms for the file before in the same runs (three alternated runs, pinned
//   to two cores, load 8).
//
// The grid: half-degree cells each listing the rings within 5 km of it, naming
// the outline that holds it whole where no line enters it, and a long ring's
// edges by strips at its latitude; a point reads a few dozen edges where it read
// a country's whole coast. Its making is most of what Load added; the file is
// read once, on a thread, after the first paint.
//
//   cmake --preset bench && cmake --build --preset bench
//   build/bench/bench/gazetteer_bench
#include "location/Gazetteer.h"
#include "location/GeoCoordinate.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

namespace {

const platform::GeoCoordinate kGazetteerBenchPoints[] = {
    {31.2304, 121.4737}, {39.9042, 116.4074}, {22.5431, 114.0579}, {32.0590, 118.7700}, {29.5570, 106.5770},
    {43.8256, 87.6168},  {22.3193, 114.1694}, {22.3817, 114.1881}, {22.1987, 113.5439}, {25.0330, 121.5654},
    {22.6200, 120.3100}, {35.6812, 139.7671}, {40.7128, -74.0060}, {48.8566, 2.3522},   {20.0000, 130.0000},
    // By the finer borders and coasts, and inside the largest countries' land.
    {43.7750, 7.5000},   {42.5420, 1.7330},   {21.5250, 107.9660}, {24.4680, 123.0000}, {55.0300, 82.9200},
    {55.7558, 37.6173},  {-23.5505, -46.6333},
};

const char* const kGazetteerBenchAddresses[] = {
    "南京市鼓楼区中山路1号", "上海市浦东新区世纪大道100号", "沙田區", "澳門 氹仔", "高雄市",
    "重庆渝中区解放碑",     "台北市信义区松仁路",         "昆山市", "Xi'an Bell Tower",
};

void Distance(benchmark::State& state)
{
    std::size_t i = 0;
    const platform::GeoCoordinate centre{31.2304, 121.4737};
    for (auto _ : state) {
        const auto& p = kGazetteerBenchPoints[i++ % std::size(kGazetteerBenchPoints)];
        benchmark::DoNotOptimize(platform::distanceInMeters(p, centre));
    }
}

void PlaceAt(benchmark::State& state)
{
    const platform::Gazetteer& gazetteer = platform::Gazetteer::bundled();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& p = kGazetteerBenchPoints[i++ % std::size(kGazetteerBenchPoints)];
        benchmark::DoNotOptimize(gazetteer.placeAt(p.latitude, p.longitude));
    }
}

void PlaceNamed(benchmark::State& state)
{
    const platform::Gazetteer& gazetteer = platform::Gazetteer::bundled();
    QStringList addresses;
    for (const char* address : kGazetteerBenchAddresses)
        addresses << QString::fromUtf8(address);
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(gazetteer.placeNamedIn(addresses[i++ % addresses.size()]));
}

void Load(benchmark::State& state)
{
    QFile file(QStringLiteral(":/gazetteer/gazetteer.bin"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no bundled gazetteer");
        return;
    }
    const QByteArray data = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::Gazetteer::fromData(data));
    state.counters["bytes"] = static_cast<double>(data.size());
}

BENCHMARK(Distance);
BENCHMARK(PlaceAt);
BENCHMARK(PlaceNamed);
BENCHMARK(Load)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
