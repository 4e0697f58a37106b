#include "ScreenOpening.h"

#include "RatioReporter.h"

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVNavigationController.h"

#include "controllers/Window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStackedWidget>
#include <QStandardItemModel>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TRV_CALLGRIND_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
#define TRV_CALLGRIND_TOGGLE()
#endif

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace screen_open {

namespace {

// Which openings callgrind counts: the timed ones, or with TRELVO_BENCH_COUNT=first
// each case's first opening alone (what a process pays once for a page).
const bool kCountFirstOpenings = qgetenv("TRELVO_BENCH_COUNT") == "first";

std::map<std::string, double> residentMegabytes;

double residentNow()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Marks the first paint of a widget or of anything inside it.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget* root)
        : m_root(root)
    {
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    // Runs the event loop until the frame with the first paint has been drawn.
    void wait()
    {
        while (!m_painted)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Runs the event loop until `ready` holds, then until the window has painted again.
    void waitUntil(const std::function<bool()>& ready)
    {
        while (!ready())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        m_painted = false;
        m_root->update();
        wait();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(watched);
            if (widget == m_root || m_root->isAncestorOf(widget))
                m_painted = true;
        }
        return false;
    }

private:
    QWidget* m_root;
    bool m_painted = false;
};

// A blank screen under the measured one, so that the push is a push.
class BlankScreen : public TRVBaseViewController
{
};

std::vector<std::string>& ratioNames()
{
    static std::vector<std::string> names;
    return names;
}
std::vector<std::string>& growthNames()
{
    static std::vector<std::string> names;
    return names;
}

std::map<std::string, double> firstOpeningMs;

// Times `open` (which puts a new page into the shown window) up to the first
// painted frame of the window after it, in a fresh window each run.
// With `ready`, the clock runs on until it holds and the window has painted again.
// A first opening, before the timed ones, pays what a process pays once (the
// fonts of the page's sizes, its pictures and string tables read); it is timed
// alone and reported beside the ratio, which compares the openings after it.
void timeOpening(benchmark::State& state, const std::string& name,
                 const std::function<std::unique_ptr<QWidget>()>& shownWindow,
                 const std::function<void(QWidget& window)>& open,
                 const std::function<void(QWidget& window)>& check = {},
                 const std::function<bool(QWidget& window)>& ready = {})
{
    const auto openOnce = [&](const std::function<void()>& started, const std::function<void()>& painted) {
        std::unique_ptr<QWidget> window = shownWindow();
        QApplication::processEvents();
        FirstPaint paint(window.get());
        started();
        open(*window);
        if (ready)
            paint.waitUntil([&ready, &window] { return ready(*window); });
        else
            paint.wait();
        painted();
        if (check)
            check(*window);
        window.reset();
        QApplication::processEvents();
        // The application's event loop deletes what was let go with deleteLater
        // at its next turn; processEvents alone never does, and every opening
        // would then walk a queue that grows with the openings before it.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    if (!firstOpeningMs.count(name)) {
        QElapsedTimer clock;
        double elapsed = 0;
        openOnce(
            [&clock] {
                if (kCountFirstOpenings)
                    TRV_CALLGRIND_TOGGLE();
                clock.start();
            },
            [&clock, &elapsed] {
                elapsed = clock.nsecsElapsed() / 1e6;
                if (kCountFirstOpenings)
                    TRV_CALLGRIND_TOGGLE();
            });
        firstOpeningMs[name] = elapsed;
    }
    for (auto _ : state) {
        state.PauseTiming();
        openOnce(
            [&state] {
                state.ResumeTiming();
                if (!kCountFirstOpenings)
                    TRV_CALLGRIND_TOGGLE();
            },
            [&state] {
                if (!kCountFirstOpenings)
                    TRV_CALLGRIND_TOGGLE();
                state.PauseTiming();
            });
        state.ResumeTiming();
    }
    residentMegabytes[name] = residentNow();
}

} // namespace

void timeScreen(benchmark::State& state, const std::string& name, const std::function<TRVBaseViewController*()>& make,
                const std::function<int(ui::ViewController*)>& rows, const std::function<void(ui::ViewController*)>& shown,
                const std::function<bool(ui::ViewController*)>& ready)
{
    const auto topOf = [](QWidget& window) {
        return static_cast<TRVNavigationController*>(static_cast<ui::Window&>(window).rootViewController())
            ->topViewController();
    };
    timeOpening(
        state, name,
        [] {
            auto window = std::make_unique<ui::Window>();
            window->resize(kWindow);
            window->setRootViewController(new TRVNavigationController(new BlankScreen));
            window->makeKeyAndVisible();
            return std::unique_ptr<QWidget>(std::move(window));
        },
        [&make, &shown](QWidget& window) {
            auto* stack = static_cast<TRVNavigationController*>(static_cast<ui::Window&>(window).rootViewController());
            TRVBaseViewController* screen = make();
            stack->pushViewController(screen, false);
            if (shown)
                shown(screen);
        },
        [&state, &rows, &topOf](QWidget& window) {
            if (rows)
                state.counters["rows"] = rows(topOf(window));
        },
        ready ? std::function<bool(QWidget&)>([&ready, &topOf](QWidget& window) { return ready(topOf(window)); })
              : std::function<bool(QWidget&)>());
}

void timePlainPage(benchmark::State& state, const std::string& name, const std::function<QWidget*()>& make,
                   const std::function<bool(QWidget* page)>& ready)
{
    timeOpening(
        state, name,
        [] {
            auto window = std::make_unique<QStackedWidget>();
            window->resize(kWindow);
            window->addWidget(new QWidget);
            window->show();
            return std::unique_ptr<QWidget>(std::move(window));
        },
        [&make](QWidget& window) {
            auto& stack = static_cast<QStackedWidget&>(window);
            QWidget* page = make();
            stack.addWidget(page);
            stack.setCurrentWidget(page);
        },
        {},
        ready ? std::function<bool(QWidget&)>([&ready](QWidget& window) {
            return ready(static_cast<QStackedWidget&>(window).currentWidget());
        })
              : std::function<bool(QWidget&)>());
}

QWidget* listOfRows(int rows, QListView::ViewMode mode)
{
    auto* list = new QListView;
    auto* model = new QStandardItemModel(list);
    for (int i = 0; i < rows; ++i)
        model->appendRow(new QStandardItem(QStringLiteral("612300%1\n快件已到达 深圳南山营业部").arg(i, 6, 10, QLatin1Char('0'))));
    list->setModel(model);
    list->setViewMode(mode);
    list->setUniformItemSizes(true);
    return list;
}

int runs()
{
    static const int count = [] {
        const int given = qEnvironmentVariableIntValue("TRELVO_BENCH_RUNS");
        return given > 0 ? given : 15;
    }();
    return count;
}

bool reportRatio(const char* name)
{
    ratioNames().emplace_back(name);
    return true;
}
bool reportGrowth(const char* name)
{
    growthNames().emplace_back(name);
    return true;
}

void printReport(const RatioReporter& reporter)
{
    const std::string iterations = "/iterations:" + std::to_string(runs()) + "/real_time";
    std::printf("\nfrom the push to the first painted frame, screen / plain Qt page, after a first opening of each"
                "\n(timed alone, beside it; resident memory after the runs):\n");
    for (const std::string& name : ratioNames()) {
        const std::string screen = name + iterations;
        const std::string plain = name + "Plain" + iterations;
        if (const auto ratio = reporter.ratio(screen, plain))
            std::printf("  %-22s %5.2f   first opening %6.1f ms, plain page %6.1f ms   (%.0f MB; plain page %.0f MB)\n",
                        name.c_str(), *ratio, firstOpeningMs[name], firstOpeningMs[name + "Plain"],
                        residentMegabytes[name], residentMegabytes[name + "Plain"]);
    }
    std::printf("\ngrowth with the rows held, %d rows / %d rows (first openings beside it):\n", kManyRows, kFewRows);
    for (const std::string& name : growthNames()) {
        const auto run = [&name, &iterations](int rows) { return name + "/" + std::to_string(rows) + iterations; };
        const std::string many = name + "/" + std::to_string(kManyRows);
        if (const auto ratio = reporter.ratio(run(kManyRows), run(kFewRows)))
            std::printf("  %-24s %5.2f   first opening %6.1f ms at %d rows, %6.1f ms at %d   (%.0f MB after the long list)\n",
                        name.c_str(), *ratio, firstOpeningMs[name + "/" + std::to_string(kFewRows)], kFewRows,
                        firstOpeningMs[many], kManyRows, residentMegabytes[many]);
    }
}

} // namespace screen_open
