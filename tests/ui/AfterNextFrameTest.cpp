// Work a screen starts as it loads but the frame does not show waits until the
// window holding the screen has painted, and runs once.
#include "UiTestSupport.h"

#include "core/AfterNextFrame.h"

#include <QWidget>

#include <memory>

TEST(AfterNextFrameTest, TheWorkRunsOnceRightAfterTheWindowHasPainted)
{
    auto window = std::make_unique<QWidget>();
    window->resize(320, 568);
    auto* view = new QWidget(window.get());
    int runs = 0;
    ui::afterNextFrame(view, [&] { ++runs; });
    ui::user::settle();
    EXPECT_EQ(runs, 0) << "a window not shown paints no frame";

    window->show();
    ui::user::settle();
    EXPECT_EQ(runs, 1) << "the window painted its first frame";
    window->update();
    ui::user::settle();
    EXPECT_EQ(runs, 1) << "once";
}

TEST(AfterNextFrameTest, TheWorkGoesWithTheView)
{
    auto window = std::make_unique<QWidget>();
    window->resize(320, 568);
    auto* view = new QWidget(window.get());
    int runs = 0;
    ui::afterNextFrame(view, [&] { ++runs; });
    delete view;
    window->show();
    ui::user::settle();
    EXPECT_EQ(runs, 0);
}
