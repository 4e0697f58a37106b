// The every-settle check for what lies over the window without a screen that
// raised it and shows: each state it stands guard over is laid here by hand
// (the kit itself refuses to lay most of them) and read back, and what the
// rule allows reads clean. Nothing here settles while a fault is laid, so the
// harness's own run of the check never sees one.
#include "OverlayOwnerChecks.h"

#include "controllers/NavigationController.h"
#include "controllers/Window.h"
#include "core/View.h"
#include "overlays/AlertView.h"
#include "overlays/Overlay.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <functional>
#include <memory>

namespace {

struct LaidFault
{
    const char* name;
    // Lays the state over a window whose stack holds `under` and, on top, `top`;
    // `outside` is a screen in no window.
    std::function<void(ui::Window&, ui::ViewController& under, ui::ViewController& top, ui::ViewController& outside)> lay;
    // What the check says of it, or nothing when the state is allowed.
    const char* says;
};

QWidget* panel()
{
    auto* content = new ui::View;
    content->resize(200, 100);
    return content;
}

ui::AlertView* alert()
{
    return new ui::AlertView(QStringLiteral("提示"), QStringLiteral("确定删除?"), QStringLiteral("取消"));
}

const LaidFault kStates[] = {
    {"a popover of the screen on top", [](ui::Window&, ui::ViewController&, ui::ViewController& top,
                                          ui::ViewController&) { top.raiseOverlay(new ui::Overlay(panel())); },
     nullptr},
    {"a question of the screen on top",
     [](ui::Window&, ui::ViewController&, ui::ViewController& top, ui::ViewController&) { alert()->show(&top); },
     nullptr},
    {"the application's notice and a push alert",
     [](ui::Window&, ui::ViewController&, ui::ViewController&, ui::ViewController&) {
         alert()->show(ui::ApplicationAlert::Notice);
         alert()->show(ui::ApplicationAlert::Personal);
     },
     nullptr},
    {"an owner hidden under the screen pushed over it",
     [](ui::Window&, ui::ViewController& under, ui::ViewController&, ui::ViewController&) { alert()->show(&under); },
     "lies over the window while"},
    {"an owner gone from the window",
     [](ui::Window& window, ui::ViewController&, ui::ViewController&, ui::ViewController& outside) {
         window.addOverlay(new ui::Overlay(panel()), &outside);
     },
     "left it"},
    {"an alert with no owner, put on the window",
     [](ui::Window& window, ui::ViewController&, ui::ViewController&, ui::ViewController&) {
         ui::AlertView* orphan = alert();
         orphan->setParent(&window);
         orphan->setGeometry(window.rect());
         orphan->setVisible(true);
     },
     "outside the kit's layers"},
    {"a popover laid as the application's",
     [](ui::Window& window, ui::ViewController&, ui::ViewController&, ui::ViewController&) {
         window.addApplicationOverlay(new ui::Overlay(panel()), ui::ApplicationAlert::Notice);
     },
     "raised by no screen"},
};

} // namespace

TEST(OverlayOwnerChecksTest, EachOverlayWithoutAShownOwnerIsNamedAndWhatTheRuleAllowsIsNot)
{
    for (const LaidFault& state : kStates) {
        SCOPED_TRACE(state.name);
        auto window = std::make_unique<ui::Window>();
        auto* under = new ui::ViewController;
        under->setObjectName(QStringLiteral("under"));
        auto* stack = new ui::NavigationController(under);
        window->setRootViewController(stack);
        window->show();
        auto* top = new ui::ViewController;
        stack->pushViewController(top, false);
        ui::ViewController outside;
        ASSERT_TRUE(top->view()->isVisible());
        ASSERT_FALSE(under->view()->isVisible());

        state.lay(*window, *under, *top, outside);
        const QStringList faults = overlaysWithoutAShownOwner(window.get());
        if (!state.says) {
            EXPECT_EQ(faults, QStringList());
        } else {
            ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(faults.first().contains(QLatin1String(state.says))) << faults.first().toStdString();
        }
        // Gone before anything settles.
        for (QWidget* overlay : window->overlays())
            ui::Window::takeAway(overlay);
        window.reset();
    }
}
