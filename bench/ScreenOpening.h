#pragma once

// What every case of screen_open_bench shares: the phone-sized window, the
// clock from a push (or a plain page made current) to the first painted frame,
// the plain list page, and the lines the program prints at its end. Each file
// of cases registers its screens' ratios and growths here, beside its own
// BENCHMARK lines.

#include <benchmark/benchmark.h>

#include <QListView>
#include <QSize>

#include <functional>
#include <string>

class QWidget;
class RatioReporter;
class TRVBaseViewController;

namespace ui {
class ViewController;
}

namespace screen_open {

inline const QSize kWindow(320, 568);
// The rows of a list case, and the two sizes its growth compares.
constexpr int kListRows = 200;
constexpr int kFewRows = 50;
constexpr int kManyRows = 5000;

// Runs per case; TRELVO_BENCH_RUNS gives more, for a profiler to see the openings.
int runs();

// A new screen pushed without animation onto a navigation stack with a blank screen.
// `rows` (if given) tells how many rows the opened screen holds, shown as a counter.
// `shown` (if given) runs right after the push, as a tap on the new screen would.
// `ready` (if given) tells when the screen has what the clock waits for.
void timeScreen(benchmark::State& state, const std::string& name, const std::function<TRVBaseViewController*()>& make,
                const std::function<int(ui::ViewController*)>& rows = {},
                const std::function<void(ui::ViewController*)>& shown = {},
                const std::function<bool(ui::ViewController*)>& ready = {});

// A new plain page made the current one of a stacked widget of the same size.
void timePlainPage(benchmark::State& state, const std::string& name, const std::function<QWidget*()>& make,
                   const std::function<bool(QWidget* page)>& ready = {});

// A QListView of `rows` two-line rows: the plain page of a list.
QWidget* listOfRows(int rows, QListView::ViewMode mode = QListView::ListMode);

// What the program prints at its end: `name` against `name`Plain, and
// `name`/5000 against `name`/50. Returns true, to be kept in a static.
bool reportRatio(const char* name);
bool reportGrowth(const char* name);
// Prints them, with each case's first opening and the resident memory after its runs.
void printReport(const RatioReporter& reporter);

// Registers a screen case with its plain page, and a growth case at 50 and 5,000 rows.
#define TRV_SCREEN_BENCH(name)                                                                                 \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(screen_open::runs());            \
    BENCHMARK(name##Plain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(screen_open::runs());     \
    static const bool name##Reported = screen_open::reportRatio(#name)
#define TRV_GROWTH_BENCH(name)                                                                                 \
    BENCHMARK(name)                                                                                            \
        ->Arg(screen_open::kFewRows)                                                                           \
        ->Arg(screen_open::kManyRows)                                                                          \
        ->Unit(benchmark::kMillisecond)                                                                        \
        ->UseRealTime()                                                                                        \
        ->Iterations(screen_open::runs());                                                                     \
    static const bool name##Reported = screen_open::reportGrowth(#name)

} // namespace screen_open
