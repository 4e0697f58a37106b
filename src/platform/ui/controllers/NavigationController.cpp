/*
 * Keeps a stack of screens and shows the last one below a navigation bar. Pushing, popping and
 * replacing each work out the wanted stack and hand it to transition(), which adopts new screens,
 * runs the appearance and delegate calls, swaps the views and lets go of the screens that left.
 * layoutContent() places the top screen's view and updateBar() gives the bar that screen's item;
 * both do nothing until loadView() has made the bar. A stack can therefore be filled before its
 * view exists.
 */
#include "controllers/NavigationController.h"

#include "controllers/NavigationBar.h"
#include "controllers/NavigationItem.h"
#include "core/Alive.h"
#include "core/Screen.h"
#include "core/View.h"
#include "text/Keyboard.h"

#include <QEvent>

namespace ui {

NavigationController::NavigationController(ViewController* root, QObject* parent) : ViewController(parent)
{
    if (root)
        setViewControllers({root});
}

NavigationController::~NavigationController()
{
    // Screens the stack adopted are children of this object and go with it.
}

void NavigationController::loadView()
{
    auto* view = new View;
    view->setGeometry(Screen::bounds());
    view->setBackgroundColor(Qt::white);
    // eventFilter() uses this to lay the content out again when the view is resized.
    view->installEventFilter(this);
    setView(view);
    m_bar = new NavigationBar(view);
    m_bar->setGeometry(0, 0, view->width(), Screen::statusBarHeight + Screen::navigationBarHeight);
    m_bar->setVisible(!m_barHidden);
    // These two come last because they return early without m_bar, and layoutContent() also asks
    // for the view set above. They catch up with a stack that was filled before the view was
    // loaded.
    layoutContent();
    updateBar();
}

TabBarItem* NavigationController::tabBarItem()
{
    const QList<ViewController*> stack = viewControllers();
    // An empty stack has no root to ask, so it falls back to its own item.
    if (hasOwnTabBarItem() || stack.isEmpty())
        return ViewController::tabBarItem();
    return stack.first()->tabBarItem();
}

NavigationBar* NavigationController::navigationBar()
{
    // Called for its side effect: the bar is made in loadView(), so m_bar would still be null
    // before the view is loaded.
    view();
    return m_bar;
}

QList<ViewController*> NavigationController::viewControllers() const { return alive(m_stack); }

ViewController* NavigationController::topViewController() const
{
    const QList<ViewController*> list = viewControllers();
    return list.isEmpty() ? nullptr : list.last();
}

ViewController* NavigationController::visibleViewController() const
{
    ViewController* top = topViewController();
    if (!top)
        return nullptr;
    ViewController* presented = top->presentedViewController();
    return presented ? presented : top;
}

QList<ViewController*> NavigationController::childrenOnScreen() const
{
    ViewController* top = topViewController();
    return top ? QList<ViewController*>{top} : QList<ViewController*>{};
}

void NavigationController::pushViewController(ViewController* screen, bool animated)
{
    QList<ViewController*> stack = viewControllers();
    // A screen may stand in the stack only once; pushing it again changes nothing.
    if (!screen || stack.contains(screen))
        return;
    stack.append(screen);
    transition(topViewController(), stack, animated);
}

ViewController* NavigationController::popViewController(bool animated)
{
    QList<ViewController*> stack = viewControllers();
    if (stack.size() < 2)
        return nullptr;
    ViewController* popped = stack.takeLast();
    transition(popped, stack, animated);
    return popped;
}

QList<ViewController*> NavigationController::popToRootViewController(bool animated)
{
    QList<ViewController*> stack = viewControllers();
    if (stack.size() < 2)
        return {};
    return popToViewController(stack.first(), animated);
}

QList<ViewController*> NavigationController::popToViewController(ViewController* screen, bool animated)
{
    QList<ViewController*> stack = viewControllers();
    const int index = stack.indexOf(screen);
    // Nothing lies above the screen when it is already on top, and -1 means it is not in the
    // stack.
    if (index < 0 || index == stack.size() - 1)
        return {};
    // With A, B, C, D and a pop to B, index is 1: C and D are answered and A, B remain.
    const QList<ViewController*> popped = stack.mid(index + 1);
    transition(stack.last(), stack.mid(0, index + 1), animated);
    return popped;
}

void NavigationController::setViewControllers(const QList<ViewController*>& screens, bool animated)
{
    QList<ViewController*> stack;
    for (ViewController* screen : screens) {
        // Keeps the first of any duplicates: A, B, A becomes A, B, with B on top.
        if (screen && !stack.contains(screen))
            stack.append(screen);
    }
    transition(topViewController(), stack, animated);
}

void NavigationController::transition(ViewController* from, const QList<ViewController*>& stack, bool animated)
{
    // Taken before m_stack is rewritten, as both the adopting here and the releasing at the end
    // compare against it.
    const QList<ViewController*> old = viewControllers();
    ViewController* to = stack.isEmpty() ? nullptr : stack.last();
    for (ViewController* screen : stack) {
        if (!old.contains(screen)) {
            adopt(screen, this);
            addChildViewController(screen);
        }
    }
    // Replaced before the delegate and the screens are called, so topViewController() already
    // answers the new top to them.
    m_stack.clear();
    for (ViewController* screen : stack)
        m_stack.append(screen);

    const bool onScreen = appearance() == Appearance::Appeared || appearance() == Appearance::Appearing;
    // Only a different top counts. Swapping screens underneath it skips the appearance and
    // delegate calls, but the bar is still updated, since the back title may differ.
    const bool changes = from != to;
    // The incoming screen's view is made before anyone hears of the change.
    if (to && isViewLoaded())
        to->view();
    if (changes && m_delegate && to)
        m_delegate->willShowViewController(this, to, animated);
    // The begin calls come before the views are swapped and the end calls after, with the outgoing
    // screen first in both pairs. They are skipped while the stack itself is off screen.
    if (changes && onScreen) {
        if (from)
            from->beginAppearanceTransition(false, animated);
        if (to)
            to->beginAppearanceTransition(true, animated);
    }
    if (from && changes && from->isViewLoaded()) {
        // Done while the outgoing view is still visible, before hide().
        Keyboard::shared().resignWithin(from->view());
        from->view()->hide();
    }
    if (isViewLoaded()) {
        layoutContent();
        updateBar();
    }
    if (changes && onScreen) {
        if (from)
            from->endAppearanceTransition();
        if (to)
            to->endAppearanceTransition();
    }
    QList<ViewController*> leaving;
    for (ViewController* screen : old)
        if (!stack.contains(screen))
            leaving.append(screen);
    // Once the stack shows its new top: what the leaving screens presented goes with them.
    dismissPresentedBy(leaving);
    for (ViewController* screen : old) {
        if (!stack.contains(screen)) {
            // Asking view() of a screen that never loaded one would create it just to hide it.
            if (screen->isViewLoaded()) {
                screen->view()->hide();
                // Detached from the stack's view, because Qt deletes child widgets together with
                // their parent.
                screen->view()->setParent(nullptr);
            }
            screen->removeFromParentViewController();
            release(screen, this);
        }
    }
    if (changes && m_delegate && to)
        m_delegate->didShowViewController(this, to, animated);
    // Sent even when the top stayed the same, as the screens below it may have changed.
    Q_EMIT contentChanged();
}

QRect NavigationController::contentFrame() const
{
    QWidget* host = const_cast<NavigationController*>(this)->view();
    // A hidden bar gives its room to the content. With a bar 64 high on a view 667 high, the
    // content starts at 64 and is 603 high, or takes the full 667 without the bar.
    const int top = m_barHidden ? 0 : Screen::statusBarHeight + Screen::navigationBarHeight;
    return QRect(0, top, host->width(), qMax(0, host->height() - top));
}

void NavigationController::layoutContent()
{
    ViewController* top = topViewController();
    if (!top || !m_bar)
        return;
    QWidget* host = view();
    QWidget* content = top->view();
    // Reparenting hides a widget, so show() has to follow.
    if (content->parentWidget() != host)
        content->setParent(host);
    content->setGeometry(contentFrame());
    content->show();
    m_bar->setGeometry(0, 0, host->width(), Screen::statusBarHeight + Screen::navigationBarHeight);
    // The bar covers the screens it leads, and nothing the application laid
    // over the whole stack (the status strip's ground, brought to the front).
    content->stackUnder(m_bar);
}

void NavigationController::updateBar()
{
    if (!m_bar)
        return;
    const QList<ViewController*> stack = viewControllers();
    // Passing nullptr makes the bar let go of the last screen's item and back action.
    if (stack.isEmpty()) {
        m_bar->showItem(nullptr, std::nullopt, {});
        return;
    }
    std::optional<QString> backTitle;
    // For A, B, C the back title is B's. A lone root leaves it unset, which means no back button,
    // whereas an empty title still offers one.
    if (stack.size() > 1)
        backTitle = stack[stack.size() - 2]->navigationItem()->title();
    m_bar->showItem(stack.last()->navigationItem(), backTitle, [this] { popViewController(true); });
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated)
{
    Q_UNUSED(animated);
    if (m_barHidden == hidden)
        return;
    m_barHidden = hidden;
    if (m_bar)
        m_bar->setVisible(!hidden);
    if (isViewLoaded())
        layoutContent();
}

bool NavigationController::eventFilter(QObject* watched, QEvent* event)
{
    // isViewLoaded() is tested first so that comparing with view() cannot load it. The event is
    // passed on, not consumed.
    if (isViewLoaded() && watched == view() && event->type() == QEvent::Resize)
        layoutContent();
    return ViewController::eventFilter(watched, event);
}

} // namespace ui
