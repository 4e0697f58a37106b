// Work a screen starts as it loads, that the frame does not show, waits until
// the window holding the screen has painted, runs right after that frame, and
// runs once.
#include "UiTestSupport.h"

#include "core/AfterNextFrame.h"
#include "core/View.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace {

// Writes "paint" into the log each time `window` is painted.
class PaintLog : public QObject
{
public:
    PaintLog(QWidget* window, QStringList* log) : m_window(window), m_log(log)
    {
        m_window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint)
            m_log->append(QStringLiteral("paint"));
        return false;
    }

private:
    QWidget* m_window;
    QStringList* m_log;
};

} // namespace

TEST(AfterNextFrameTest, TheWorkRunsOnceRightAfterTheFirstFrameOfTheWindowTheViewEnters)
{
    auto window = std::make_unique<QWidget>();
    window->resize(320, 568);
    QStringList log;
    PaintLog paints(window.get(), &log);
    // As a screen loads its view before the window takes it in.
    auto view = std::make_unique<QWidget>();
    ui::afterNextFrame(view.get(), [&] { log << QStringLiteral("work"); });
    ui::user::settle();
    EXPECT_TRUE(log.isEmpty()) << "a window not shown paints no frame";

    view.release()->setParent(window.get());
    window->show();
    ui::user::settle();
    EXPECT_EQ(log, QStringList{"paint"}) << "the frame comes first, in a turn of its own";
    ui::user::settle();
    EXPECT_EQ(log, (QStringList{"paint", "work"}));

    window->update();
    ui::user::settle();
    ui::user::settle();
    EXPECT_EQ(log.count(QStringLiteral("work")), 1) << "once";
}

TEST(AfterNextFrameTest, AClockAdvanceRunsTheWorkOfAFramePaintedMeanwhile)
{
    auto window = std::make_unique<QWidget>();
    window->resize(320, 568);
    int runs = 0;
    ui::afterNextFrame(window.get(), [&] { ++runs; });
    window->show();
    ui::user::settle();
    testing_support::clock().advance(0);
    EXPECT_EQ(runs, 1) << "posted work, like the scheduler's own";
}

TEST(AfterNextFrameTest, TheWorkGoesWithTheView)
{
    for (const bool goesBeforeTheFrame : {true, false}) {
        SCOPED_TRACE(goesBeforeTheFrame ? "view gone before the frame" : "view gone between frame and work");
        auto window = std::make_unique<QWidget>();
        window->resize(320, 568);
        auto* view = new QWidget(window.get());
        int runs = 0;
        ui::afterNextFrame(view, [&] { ++runs; });
        if (goesBeforeTheFrame)
            delete view;
        window->show();
        ui::user::settle();
        if (!goesBeforeTheFrame)
            delete view;
        ui::user::settle();
        EXPECT_EQ(runs, 0);
    }
}

// A window its opaque views cover whole is not painted itself: the frame is
// theirs, and the work still follows it.
TEST(AfterNextFrameTest, AWindowCoveredWholeByOpaqueViewsStillHasItsFrame)
{
    auto window = std::make_unique<QWidget>();
    window->resize(320, 568);
    QStringList log;
    PaintLog paints(window.get(), &log);
    auto* cover = new ui::View(QRect(0, 0, 320, 568), window.get());
    cover->setBackgroundColor(Qt::white);
    int runs = 0;
    ui::afterNextFrame(cover, [&] { ++runs; });
    window->show();
    ui::user::settle();
    ui::user::settle();
    EXPECT_TRUE(log.isEmpty()) << "the window itself is not painted under its cover";
    EXPECT_EQ(runs, 1);
}
