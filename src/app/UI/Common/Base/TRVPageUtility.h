#pragma once

#include <functional>

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui
class TRVBaseViewController;

// The one way screens move between screens. A push happens at once; pops,
// presentations and dismissals run 0.1 s after the request, on the main
// queue, in the order they were asked for. A delayed change whose screens or
// stack are gone by then does nothing (a presented screen nobody took is deleted).
class TRVPageUtility
{
public:
    static constexpr int DelayMs = 100;

    TRVPageUtility() = delete;

    // The pushed screen gets the standard back button, keeps the pushing
    // screen's title as its back title when it has none, and hides the tab bar.
    static void pushViewController(TRVBaseViewController* screen, ui::ViewController* from, bool animated);
    static void popViewController(ui::NavigationController* navigation, bool animated);
    // Pops `screen` when it is still the top of its stack after the delay: when
    // the user has left it meanwhile, the screen under it stays.
    static void popViewControllerOnTop(ui::ViewController* screen, bool animated);
    static void popRootViewController(ui::NavigationController* navigation, bool animated);
    static void popViewController(ui::NavigationController* navigation, ui::ViewController* toViewController,
                                  bool animated);
    static void presentModalViewController(ui::ViewController* screen, ui::ViewController* from,
                                           bool animated, std::function<void()> completion = {});
    static void dismissModalViewController(ui::ViewController* screen, bool animated,
                                           std::function<void()> completion = {});

    // The screen on top of what `root` presents, through every level (root when it presents nothing).
    static ui::ViewController* topPresentedViewController(ui::ViewController* root);
    // Like presentModalViewController, but from the top of what the key window
    // shows when the 0.1 s are over: a screen shown above everything, which
    // dismisses only itself and what comes above it.
    static void presentOverTopViewController(ui::ViewController* screen, bool animated,
                                             std::function<void()> completion = {});

private:
    static void presentLater(ui::ViewController* screen, ui::ViewController* from, bool overTop,
                             bool animated, std::function<void()> completion);
};
