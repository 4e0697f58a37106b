#include "UI/Common/Base/TRVPageUtility.h"

#include "UI/Common/Base/TRVBaseViewController.h"

#include "Scheduler.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"

#include <QPointer>

void TRVPageUtility::pushViewController(TRVBaseViewController* screen, ui::ViewController* from,
                                        bool animated)
{
    if (!screen)
        return;
    if (!screen->backBarButtonTitle() && from)
        screen->setBackBarButtonTitle(from->navigationItem()->title());
    screen->addBackBarButton();
    screen->setHidesBottomBarWhenPushed(true);
    if (ui::NavigationController* navigation = from ? from->navigationController() : nullptr)
        navigation->pushViewController(screen, animated);
}

void TRVPageUtility::popViewController(ui::NavigationController* navigation, bool animated)
{
    if (!navigation)
        return;
    QPointer<ui::NavigationController> kept(navigation);
    platform::after(DelayMs, [kept, animated] {
        if (kept)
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
    QPointer<ui::ViewController> presented(screen);
    QPointer<ui::ViewController> presenter(from);
    platform::after(DelayMs, [presented, presenter, animated, completion = std::move(completion)] {
        if (!presented)
            return;
        if (!presenter) {
            // Nobody took it: a screen without an owner would be lost.
            if (!presented->parent())
                delete presented.data();
            return;
        }
        presenter->presentViewController(presented, animated, completion);
        // Refused (the presenter shows another screen already): nobody took it either.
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
