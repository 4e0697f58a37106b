/*
 * Moves screens on and off stacks and presents or dismisses them. A push runs directly, while the
 * other changes capture their screens in QPointers and go through platform::after(), so what was
 * deleted during the wait reads as null and is skipped. Both presenting methods share
 * presentLater(), which finds the presenting screen only when the delay is over.
 */
#include "UI/Common/Base/TRVPageUtility.h"

#include "UI/Common/Base/TRVBaseViewController.h"

#include "Scheduler.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controllers/Window.h"

#include <QPointer>

void TRVPageUtility::pushViewController(TRVBaseViewController* screen, ui::ViewController* from,
                                        bool animated)
{
    if (!screen)
        return;
    // A title the screen already has wins. This is settled before addBackBarButton(), and both
    // come before the push.
    if (!screen->backBarButtonTitle() && from)
        screen->setBackBarButtonTitle(from->navigationItem()->title());
    screen->addBackBarButton();
    screen->setHidesBottomBarWhenPushed(true);
    // With no `from`, or one outside a stack, the screen is prepared but not pushed, and it is not
    // deleted here.
    if (ui::NavigationController* navigation = from ? from->navigationController() : nullptr)
        navigation->pushViewController(screen, animated);
}

void TRVPageUtility::popViewController(ui::NavigationController* navigation, bool animated)
{
    if (!navigation)
        return;
    QPointer<ui::NavigationController> kept(navigation);
    // Takes off whatever is on top when the delay ends, so two quick requests can pop two screens.
    // popViewControllerOnTop() ties the pop to one screen.
    platform::after(DelayMs, [kept, animated] {
        if (kept)
            kept->popViewController(animated);
    });
}

void TRVPageUtility::popViewControllerOnTop(ui::ViewController* screen, bool animated)
{
    ui::NavigationController* navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation)
        return;
    QPointer<ui::NavigationController> kept(navigation);
    QPointer<ui::ViewController> popped(screen);
    platform::after(DelayMs, [kept, popped, animated] {
        // Compared at the end of the delay, not at the request: once the screen has left the top,
        // a second request for it does nothing.
        if (kept && popped && kept->topViewController() == popped)
            kept->popViewController(animated);
    });
}

void TRVPageUtility::popRootViewController(ui::NavigationController* navigation, bool animated)
{
    if (!navigation)
        return;
    QPointer<ui::NavigationController> kept(navigation);
    platform::after(DelayMs, [kept, animated] {
        if (kept)
            kept->popToRootViewController(animated);
    });
}

void TRVPageUtility::popViewController(ui::NavigationController* navigation,
                                       ui::ViewController* toViewController, bool animated)
{
    // Null arguments need no early return: the null pointers are kept and the test in the lambda
    // skips the pop.
    QPointer<ui::NavigationController> kept(navigation);
    QPointer<ui::ViewController> target(toViewController);
    platform::after(DelayMs, [kept, target, animated] {
        if (kept && target)
            kept->popToViewController(target, animated);
    });
}

void TRVPageUtility::presentModalViewController(ui::ViewController* screen, ui::ViewController* from,
                                                bool animated, std::function<void()> completion)
{
    presentLater(screen, from, false, animated, std::move(completion));
}

void TRVPageUtility::presentOverTopViewController(ui::ViewController* screen, bool animated,
                                                  std::function<void()> completion)
{
    presentLater(screen, nullptr, true, animated, std::move(completion));
}

ui::ViewController* TRVPageUtility::topPresentedViewController(ui::ViewController* root)
{
    ui::ViewController* top = root;
    // Follows the chain to its end: if A presents B and B presents C, the answer for A is C. A
    // null root gives null.
    while (top && top->presentedViewController())
        top = top->presentedViewController();
    return top;
}

void TRVPageUtility::presentLater(ui::ViewController* screen, ui::ViewController* from, bool overTop,
                                  bool animated, std::function<void()> completion)
{
    QPointer<ui::ViewController> presented(screen);
    QPointer<ui::ViewController> presenter(from);
    platform::after(DelayMs, [presented, presenter, overTop, animated, completion = std::move(completion)] {
        if (!presented)
            return;
        ui::Window* window = ui::Window::keyWindow();
        ui::ViewController* root = window ? window->rootViewController() : nullptr;
        // Looked up after the delay, so a screen presented during the wait counts as the top.
        // Without a key window or a living presenter the host is null, and `completion` is not
        // called from here.
        ui::ViewController* host = overTop ? topPresentedViewController(root) : presenter.data();
        if (host)
            host->presentViewController(presented, animated, completion);
        // Refused, or nobody left to present it: a screen without an owner would be lost.
        if (presented && !presented->isPresented() && !presented->parent())
            delete presented.data();
    });
}

void TRVPageUtility::dismissModalViewController(ui::ViewController* screen, bool animated,
                                                std::function<void()> completion)
{
    QPointer<ui::ViewController> dismissed(screen);
    platform::after(DelayMs, [dismissed, animated, completion = std::move(completion)] {
        if (dismissed)
            dismissed->dismissViewController(animated, completion);
    });
}
