/*
 * Shows one screen of a set above a tab bar, inside a host view it builds itself. A touch comes in
 * through touchTab, which asks the delegate and then uses setSelectedIndex like any direct caller;
 * that swaps the screens and has layoutContent place their views. m_selected is an index while
 * m_shown is the screen last put up, so the outgoing screen is still known when the set under the
 * index changes. The swap sends appearance calls just while this controller is appearing or
 * appeared.
 */
#include "controllers/TabBarController.h"

#include "controllers/NavigationController.h"
#include "controllers/TabBar.h"
#include "controllers/TabBarItem.h"
#include "core/Alive.h"
#include "core/Screen.h"
#include "core/View.h"
#include "text/Keyboard.h"

#include <QEvent>

namespace ui {

TabBarController::TabBarController(QObject* parent) : ViewController(parent) {}

void TabBarController::loadView()
{
    auto* view = new View;
    view->setGeometry(Screen::bounds());
    view->setBackgroundColor(Qt::white);
    view->installEventFilter(this);
    setView(view);
    m_tabBar = new TabBar(view);
    QList<TabBarItem*> items;
    for (ViewController* screen : viewControllers())
        items.append(screen->tabBarItem());
    m_tabBar->setItems(items);
    m_tabBar->setSelectedIndex(m_selected);
    connect(m_tabBar, &TabBar::tabTouched, this, &TabBarController::touchTab);
    layoutContent();
}

TabBar* TabBarController::tabBar()
{
    // The bar is made in loadView, so asking for it loads the view.
    view();
    return m_tabBar;
}

QList<ViewController*> TabBarController::viewControllers() const { return alive(m_screens); }

ViewController* TabBarController::selectedViewController() const
{
    const QList<ViewController*> list = viewControllers();
    return m_selected >= 0 && m_selected < list.size() ? list[m_selected] : nullptr;
}

QList<ViewController*> TabBarController::childrenOnScreen() const
{
    // Forwarded appearance calls go by this list, so the screens behind other tabs hear nothing
    // when the whole set comes or goes.
    ViewController* selected = selectedViewController();
    return selected ? QList<ViewController*>{selected} : QList<ViewController*>{};
}

void TabBarController::setViewControllers(const QList<ViewController*>& screens)
{
    const QList<ViewController*> old = viewControllers();
    ViewController* from = m_shown;
    const bool onScreen = appearance() == Appearance::Appeared || appearance() == Appearance::Appearing;

    QList<ViewController*> fresh;
    // Nulls and repeats are dropped: A, null, A, B becomes A, B.
    for (ViewController* screen : screens) {
        if (screen && !fresh.contains(screen))
            fresh.append(screen);
    }
    for (ViewController* screen : fresh) {
        // Screens that stay are already connected; connecting them again would lay out twice for
        // one change.
        if (!old.contains(screen)) {
            adopt(screen, this);
            addChildViewController(screen);
            connect(screen, &ViewController::contentChanged, this, &TabBarController::layoutContent);
        }
    }
    if (from && !fresh.contains(from) && onScreen)
        from->beginAppearanceTransition(false, false);
    if (from && !fresh.contains(from) && from->isViewLoaded()) {
        Keyboard::shared().resignWithin(from->view());
        from->view()->hide();
    }
    m_screens.clear();
    for (ViewController* screen : fresh)
        m_screens.append(screen);
    // Clearing m_shown keeps setSelectedIndex below from treating the departed screen as the
    // outgoing one again.
    if (from && !fresh.contains(from)) {
        m_shown = nullptr;
        if (onScreen)
            from->endAppearanceTransition();
    }

    if (m_tabBar) {
        QList<TabBarItem*> items;
        for (ViewController* screen : fresh)
            items.append(screen->tabBarItem());
        m_tabBar->setItems(items);
    }
    // The selection is kept when it still names a tab; the screen there may be a new one.
    setSelectedIndex(m_selected >= 0 && m_selected < fresh.size() ? m_selected : 0);

    QList<ViewController*> leaving;
    for (ViewController* screen : old)
        if (!fresh.contains(screen))
            leaving.append(screen);
    // Must come before the screens are removed: it finds the presented chain through the first
    // leaving screen's top-most container, which it could no longer reach afterwards.
    dismissPresentedBy(leaving);
    for (ViewController* screen : old) {
        if (!fresh.contains(screen)) {
            disconnect(screen, &ViewController::contentChanged, this, &TabBarController::layoutContent);
            if (screen->isViewLoaded()) {
                screen->view()->hide();
                // Taken out of the host even when release leaves the screen alone, as it does with
                // one that another object owns.
                screen->view()->setParent(nullptr);
            }
            screen->removeFromParentViewController();
            release(screen, this);
        }
    }
}

void TabBarController::setSelectedIndex(int index)
{
    const QList<ViewController*> list = viewControllers();
    // An index out of range changes nothing, except that an empty set puts the selection back to
    // 0.
    if (index < 0 || index >= list.size()) {
        if (list.isEmpty())
            m_selected = 0;
        return;
    }
    ViewController* from = m_shown;
    ViewController* to = list[index];
    const bool onScreen = appearance() == Appearance::Appeared || appearance() == Appearance::Appearing;
    m_selected = index;
    m_shown = to;
    // The incoming screen's view is made before anyone hears of the change.
    if (isViewLoaded())
        to->view();
    if (m_tabBar)
        m_tabBar->setSelectedIndex(index);
    // Both screens hear that the change begins before any view moves, and that it ended after the
    // new layout stands.
    if (onScreen && from != to) {
        if (from)
            from->beginAppearanceTransition(false, false);
        to->beginAppearanceTransition(true, false);
    }
    if (from && from != to && from->isViewLoaded()) {
        Keyboard::shared().resignWithin(from->view());
        from->view()->hide();
    }
    if (isViewLoaded())
        layoutContent();
    if (onScreen) {
        if (from && from != to)
            from->endAppearanceTransition();
        // When the same tab is chosen again and its screen has already appeared, this finds no
        // open transition and returns.
        to->endAppearanceTransition();
    }
}

void TabBarController::touchTab(int index)
{
    const QList<ViewController*> list = viewControllers();
    if (index < 0 || index >= list.size())
        return;
    // No delegate means yes. A touch on the tab already selected is asked about and reported too.
    if (m_delegate && !m_delegate->shouldSelectViewController(this, list[index]))
        return;
    setSelectedIndex(index);
    if (m_delegate)
        m_delegate->didSelectViewController(this, list[index]);
}

void TabBarController::setTabBarHeight(int height)
{
    m_tabBarHeight = qMax(0, height);
    if (isViewLoaded())
        layoutContent();
}

bool TabBarController::isTabBarHidden() const
{
    auto* navigation = qobject_cast<NavigationController*>(selectedViewController());
    if (!navigation)
        return false;
    const QList<ViewController*> stack = navigation->viewControllers();
    // Starts at 1 because the root was not pushed. One hiding screen anywhere above it is enough,
    // even when the top screen does not ask for it.
    for (int i = 1; i < stack.size(); ++i) {
        if (stack[i]->hidesBottomBarWhenPushed())
            return true;
    }
    return false;
}

void TabBarController::layoutContent()
{
    if (!isViewLoaded() || !m_tabBar)
        return;
    QWidget* host = view();
    const bool barHidden = isTabBarHidden();
    m_tabBar->setGeometry(0, host->height() - m_tabBarHeight, host->width(), m_tabBarHeight);
    m_tabBar->setVisible(!barHidden);
    if (ViewController* selected = selectedViewController()) {
        QWidget* content = selected->view();
        // A screen's view joins the host the first time its tab is laid out.
        if (content->parentWidget() != host)
            content->setParent(host);
        // With a host 480 high and a bar of 49 the content gets 431, or the full 480 while the bar
        // is hidden.
        content->setGeometry(0, 0, host->width(), host->height() - (barHidden ? 0 : m_tabBarHeight));
        content->show();
    }
    // A newly parented view is stacked above its siblings and could cover the bar.
    m_tabBar->raise();
}

bool TabBarController::eventFilter(QObject* watched, QEvent* event)
{
    // isViewLoaded is asked first because view() would load the view just to compare it.
    if (isViewLoaded() && watched == view() && event->type() == QEvent::Resize)
        layoutContent();
    return ViewController::eventFilter(watched, event);
}

} // namespace ui
