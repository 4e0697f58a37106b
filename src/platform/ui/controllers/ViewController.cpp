/*
 * Runs the life of a screen: it loads the view on first need, keeps a tree of child screens and
 * passes appearance changes down it as a begin and a later end. Presentation links the top-most
 * containers of two trees through m_presented and m_presenting, while m_owner remembers which
 * screen asked. Popups hang on m_popup, and overlays are given to a Window. The helpers at the end
 * gather a screen with what it holds, so that overlays and presentations can leave together with
 * their screens.
 */
#include "controllers/ViewController.h"

#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controllers/PopupPresentation.h"
#include "controllers/TabBarController.h"
#include "controllers/TabBarItem.h"
#include "controllers/Window.h"
#include "core/Alive.h"
#include "core/MousePress.h"
#include "core/Screen.h"
#include "core/View.h"
#include "text/Keyboard.h"

#include <QDebug>
#include <QMouseEvent>
#include <QVariant>

namespace ui {

namespace {
// Holds the address of the container that took ownership, as a number: it is compared in release
// and not followed as a pointer.
const char* const AdoptedByProperty = "ui_adoptedBy";
// On a screen's view: the screen, so that what a widget raises finds its owner.
const char* const ScreenProperty = "ui_screen";
}

ViewController::ViewController(QObject* parent) : QObject(parent) {}

ViewController::~ViewController()
{
    // From here on it raises nothing: what its view's widgets raise while they
    // are destroyed would outlive it on the window.
    m_destroying = true;
    // What it presented leaves with it; not from inside a destructor, where
    // the screens it is drawn over may be going too.
    for (const QPointer<ViewController>& presented : std::as_const(m_ownPresentations)) {
        // The list can still name a screen dismissed since then, whose owner was cleared or is now
        // another screen.
        if (presented && presented->m_owner == this)
            QMetaObject::invokeMethod(
                presented.data(),
                [presented] {
                    // Checked again when the queued call arrives, as the screen may have been
                    // destroyed or dismissed in between.
                    if (presented && presented->m_presenting)
                        presented->m_presenting->finishDismissal(false);
                },
                Qt::QueuedConnection);
    }
    // The backdrop lies inside m_view. Deleting it first lets its destructor take the popup's view
    // out, which would otherwise be deleted along with m_view below.
    if (m_popup)
        delete m_popup.data();
    Window::withdrawOverlaysOf({this});
    if (m_presenting && m_presenting->m_presented == this)
        m_presenting->m_presented = nullptr;
    if (m_presented)
        m_presented->m_presenting = nullptr;
    if (m_parent)
        m_parent->m_children.removeAll(this);
    for (const auto& child : std::as_const(m_children)) {
        if (!child)
            continue;
        // Cut here so that a child's own destructor, which may run later, finds no parent to
        // remove itself from.
        child->m_parent = nullptr;
        // A screen another object keeps (the one shared scanner) outlives its
        // stack: it leaves the screen with it, letting go of what it holds while
        // shown, and its next showing is an appearance again, not skipped as
        // one it is still in.
        if (child->parent() != this)
            child->leaveTheScreen();
    }
    // The view may sit in a container's or a window's widgets: it goes with its screen.
    delete m_view.data();
}

QWidget* ViewController::view()
{
    // m_loading stops a loadView that calls view() from starting a second load; such a call gets
    // whatever view is set so far, possibly null.
    if (!m_view && !m_loading) {
        m_loading = true;
        loadView();
        // An override of loadView that sets no view gets an empty one.
        if (!m_view)
            setView(new View);
        m_loading = false;
        // Called with the view set and the loading flag cleared, so viewDidLoad can use view()
        // freely.
        viewDidLoad();
    }
    return m_view;
}

void ViewController::loadView()
{
    auto* view = new View;
    view->setGeometry(Screen::bounds());
    view->setBackgroundColor(Qt::white);
    setView(view);
}

void ViewController::setView(QWidget* view)
{
    // The old view loses its link to this screen but is not deleted here.
    if (m_view) {
        m_view->removeEventFilter(this);
        m_view->setProperty(ScreenProperty, QVariant());
    }
    m_view = view;
    if (view) {
        view->installEventFilter(this);
        view->setProperty(ScreenProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    }
    // A view without a name is called after the screen's class, as in "ui::TabBarController.view".
    if (view && view->objectName().isEmpty())
        view->setObjectName(QString::fromLatin1(metaObject()->className()) + QStringLiteral(".view"));
}

bool ViewController::eventFilter(QObject* watched, QEvent* event)
{
    // The press is just observed: the event is passed on, so the view handles it as well.
    if (watched == m_view && isPress(event))
        touchesBegan(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QObject::eventFilter(watched, event);
}

void ViewController::setTitle(const QString& title)
{
    m_title = title;
    navigationItem()->setTitle(title);
    // Fills an empty tab title and leaves any other: after setTitle("A") and then setTitle("B")
    // the navigation item says B while an existing tab item still says A.
    if (m_tabBarItem && m_tabBarItem->title().isEmpty())
        m_tabBarItem->setTitle(title);
}

NavigationItem* ViewController::navigationItem()
{
    if (!m_navigationItem)
        m_navigationItem = new NavigationItem(this);
    return m_navigationItem;
}

TabBarItem* ViewController::tabBarItem()
{
    if (!m_tabBarItem) {
        m_tabBarItem = new TabBarItem(this);
        m_tabBarItem->setTitle(m_title);
    }
    return m_tabBarItem;
}

void ViewController::addChildViewController(ViewController* child)
{
    if (!child || child == this || m_children.contains(child))
        return;
    // A screen has one parent at a time, so it leaves the old one, with its didMove call, before
    // it joins here.
    if (child->m_parent)
        child->removeFromParentViewController();
    // The child hears of the move while its parent link is still empty.
    child->willMoveToParentViewController(this);
    child->m_parent = this;
    m_children.append(child);
}

void ViewController::removeFromParentViewController()
{
    if (!m_parent)
        return;
    // This changes the screen tree alone. QObject ownership is separate and ends through release.
    m_parent->m_children.removeAll(this);
    m_parent = nullptr;
    didMoveToParentViewController(nullptr);
}

NavigationController* ViewController::navigationController() const
{
    // The search starts at the parent, so a navigation controller asked for its own gets the one
    // around it, or null.
    for (ViewController* p = m_parent; p; p = p->m_parent) {
        if (auto* nav = qobject_cast<NavigationController*>(p))
            return nav;
    }
    return nullptr;
}

TabBarController* ViewController::tabBarController() const
{
    for (ViewController* p = m_parent; p; p = p->m_parent) {
        if (auto* tabs = qobject_cast<TabBarController*>(p))
            return tabs;
    }
    return nullptr;
}

ViewController* ViewController::rootAncestor()
{
    ViewController* root = this;
    while (root->m_parent)
        root = root->m_parent;
    return root;
}

void ViewController::setWindow(Window* window) { m_window = window; }

Window* ViewController::window() const
{
    // The window is looked for at the root of the tree. A presented tree has none of its own there
    // and asks the screen that presents it, level by level, down to one that has.
    const ViewController* root = this;
    while (root->m_parent)
        root = root->m_parent;
    if (root->m_window)
        return root->m_window;
    if (root->m_presenting)
        return root->m_presenting->window();
    return nullptr;
}

// --- appearance ---

QList<ViewController*> ViewController::childrenOnScreen() const
{
    QList<ViewController*> list;
    if (!m_view)
        return list;
    for (const auto& child : m_children) {
        // A child counts when its view lies somewhere inside this one. The m_view fields are read
        // directly, as view() would load views merely to answer.
        if (child && child->m_view && m_view->isAncestorOf(child->m_view))
            list.append(child);
    }
    return list;
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    if (appearing) {
        // A repeated begin in the same direction is ignored, while the opposite direction may cut
        // in before the end: Appearing can turn straight into Disappearing.
        if (m_appearance == Appearance::Appearing || m_appearance == Appearance::Appeared)
            return;
        // The view is loaded first, so viewWillAppear can rely on it.
        view();
        m_appearance = Appearance::Appearing;
        // Kept for the closing call, so that viewDidAppear gets the same flag as viewWillAppear
        // did.
        m_lastAnimated = animated;
        viewWillAppear(animated);
    } else {
        if (m_appearance == Appearance::Disappearing || m_appearance == Appearance::Disappeared)
            return;
        m_appearance = Appearance::Disappearing;
        m_lastAnimated = animated;
        viewWillDisappear(animated);
    }
    forwardAppearance(true, appearing, animated);
}

void ViewController::leaveTheScreen()
{
    // Closes whatever is open: from Appeared or Appearing the screen gets both calls, from
    // Disappearing just the end.
    if (m_appearance == Appearance::Disappeared)
        return;
    if (m_appearance != Appearance::Disappearing)
        beginAppearanceTransition(false, false);
    endAppearanceTransition();
}

void ViewController::endAppearanceTransition()
{
    bool appeared = false;
    if (m_appearance == Appearance::Appearing) {
        m_appearance = Appearance::Appeared;
        appeared = true;
        viewDidAppear(m_lastAnimated);
    } else if (m_appearance == Appearance::Disappearing) {
        m_appearance = Appearance::Disappeared;
        viewDidDisappear(m_lastAnimated);
    } else {
        // No transition is open, so neither this screen nor its children hear anything.
        return;
    }
    forwardAppearance(false, appeared, m_lastAnimated);
}

void ViewController::forwardAppearance(bool begin, bool appearing, bool animated)
{
    if (begin) {
        // Remembers who was told of the beginning, since the children on screen may differ by the
        // time of the end.
        m_forwardedTo.clear();
        for (ViewController* child : childrenOnScreen()) {
            m_forwardedTo.append(child);
            child->beginAppearanceTransition(appearing, animated);
        }
        return;
    }
    // A child reached at the beginning is finished even if it left the screen meanwhile.
    QList<QPointer<ViewController>> targets = m_forwardedTo;
    // Children that came on screen meanwhile are ended too; one with no open transition returns at
    // once.
    for (ViewController* child : childrenOnScreen()) {
        if (!targets.contains(child))
            targets.append(child);
    }
    // Emptied before the calls, because a screen's code may begin a new transition that fills the
    // list again.
    m_forwardedTo.clear();
    for (const auto& child : targets) {
        if (child)
            child->endAppearanceTransition();
    }
}

// --- adoption ---

void ViewController::adopt(ViewController* screen, QObject* container)
{
    // A screen that already has a QObject parent stays with it and gets no mark, so release will
    // leave it alive.
    if (!screen || screen->parent())
        return;
    screen->setParent(container);
    screen->setProperty(AdoptedByProperty, QVariant::fromValue(reinterpret_cast<quintptr>(container)));
}

void ViewController::release(ViewController* screen, QObject* container)
{
    if (!screen)
        return;
    // Deletes a screen just when this container marked it and is still its parent; with any other,
    // its owner decides.
    const bool adopted = screen->property(AdoptedByProperty).value<quintptr>() == reinterpret_cast<quintptr>(container);
    if (!adopted || screen->parent() != container)
        return;
    screen->setProperty(AdoptedByProperty, QVariant());
    if (screen->m_view) {
        screen->m_view->hide();
        // The view is taken out of the container's widgets at once, since the screen itself goes
        // later.
        screen->m_view->setParent(nullptr);
    }
    // Deferred, because a screen can be let go from inside one of its own calls, as when it
    // dismisses itself.
    screen->deleteLater();
}

// --- presentation ---

void ViewController::presentViewController(ViewController* screen, bool animated, std::function<void()> completion)
{
    // The top-most container presents, not the screen asked: from a screen in a stack inside a tab
    // set, it is the tab set that is covered.
    ViewController* presenter = rootAncestor();
    if (!screen || screen == presenter || screen->m_presenting)
        return;
    if (presenter->m_presented) {
        qWarning() << "ui: a screen that already presents another cannot present" << screen;
        return;
    }
    adopt(screen, presenter);
    presenter->m_presented = screen;
    screen->m_presenting = presenter;
    // Remembers the screen that asked, so dismissPresentedBy can take the presentation away when
    // just that screen leaves its container.
    screen->m_owner = this;
    // Drops entries whose screens were destroyed, so the list does not grow with each
    // presentation.
    m_ownPresentations.removeAll(nullptr);
    m_ownPresentations.append(screen);
    // If the presenter is not on screen, the links are made but neither side gets appearance calls
    // here.
    const bool onScreen = presenter->m_appearance == Appearance::Appeared
                          || presenter->m_appearance == Appearance::Appearing;
    QWidget* view = screen->view();
    if (Window* window = presenter->window())
        window->showPresentedView(view);
    if (onScreen) {
        // The new screen begins before the presenter does, and its viewDidAppear comes last, once
        // the presenter has fully disappeared.
        screen->beginAppearanceTransition(true, animated);
        presenter->beginAppearanceTransition(false, animated);
        presenter->endAppearanceTransition();
        screen->endAppearanceTransition();
    }
    // Nothing here waits for an animation: the flag is passed to the appearance calls, and the
    // completion runs before this returns.
    if (completion)
        completion();
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion)
{
    ViewController* root = rootAncestor();
    // What lies above this tree goes first; with nothing above, the tree itself goes. If A
    // presents B and B presents C, a call on B removes C, and a second one removes B.
    ViewController* presenter = root->m_presented ? root : root->m_presenting.data();
    if (!presenter)
        return;
    presenter->finishDismissal(animated);
    if (completion)
        completion();
}

void ViewController::finishDismissal(bool animated)
{
    // Lists the levels from the lowest to the top. They are guarded because the calls below run
    // the screens' own code, which may destroy some of them.
    QList<QPointer<ViewController>> chain;
    for (ViewController* p = m_presented; p; p = p->m_presented)
        chain.append(p);
    if (chain.isEmpty())
        return;
    ViewController* top = chain.last();
    // Lower levels disappeared when they were covered, so the top one and this screen are the ones
    // told. With A, B and C stacked, dismissing from A sends C away and brings A back, and B hears
    // nothing.
    const bool visible = top->m_appearance == Appearance::Appeared || top->m_appearance == Appearance::Appearing;
    if (visible) {
        top->beginAppearanceTransition(false, animated);
        beginAppearanceTransition(true, animated);
    }
    // Views come off from the top down, between the opening and the closing appearance calls.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        ViewController* screen = *it;
        if (!screen)
            continue;
        Keyboard::shared().resignWithin(screen->m_view);
        if (screen->m_view) {
            screen->m_view->hide();
            screen->m_view->setParent(nullptr);
        }
    }
    if (visible) {
        top->endAppearanceTransition();
        endAppearanceTransition();
    }
    QList<ViewController*> leaving;
    // Gathered before the screens are released, together with their children and popups, whose
    // overlays must go as well.
    for (const QPointer<ViewController>& screen : std::as_const(chain))
        if (screen)
            leaving += screensHeldBy(screen);
    Window::withdrawOverlaysOf(leaving);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        ViewController* screen = *it;
        if (!screen)
            continue;
        // Read before the link is cut, because release needs the container that adopted the
        // screen.
        ViewController* presenting = screen->m_presenting;
        screen->m_presenting = nullptr;
        screen->m_owner = nullptr;
        if (presenting)
            presenting->m_presented = nullptr;
        release(screen, presenting);
    }
}

ViewController* ViewController::presentedViewController() const
{
    // The links sit on the top-most container, so any screen inside a tree gets the same answer.
    const ViewController* root = this;
    while (root->m_parent)
        root = root->m_parent;
    return root->m_presented;
}

ViewController* ViewController::presentingViewController() const
{
    const ViewController* root = this;
    while (root->m_parent)
        root = root->m_parent;
    return root->m_presenting;
}

QList<ViewController*> ViewController::childViewControllers() const
{
    QList<ViewController*> children;
    for (const QPointer<ViewController>& child : m_children)
        if (child)
            children.append(child);
    return children;
}

QList<ViewController*> ViewController::presentedViewControllers() const
{
    QList<ViewController*> chain;
    for (ViewController* above = presentedViewController(); above; above = above->m_presented)
        chain.append(above);
    return chain;
}

void ViewController::dismissPresentedBy(const QList<ViewController*>& leaving)
{
    // Takes in children and popups, as any of them may be the one that presented.
    QList<ViewController*> held;
    for (ViewController* screen : leaving)
        held += screensHeldBy(screen);
    if (held.isEmpty())
        return;
    // What they raised on the window goes with them too.
    Window::withdrawOverlaysOf(held);
    // A screen presents from its top-most container, so what the leaving
    // screens presented is on that container's chain; the lowest level they
    // own goes with everything above it. A level whose owner is gone is
    // nobody's any more and goes too.
    for (ViewController* level = leaving.first()->rootAncestor()->m_presented; level; level = level->m_presented) {
        if (!level->m_owner || held.contains(level->m_owner.data())) {
            if (ViewController* presenting = level->m_presenting)
                presenting->finishDismissal(false);
            // One call is enough: finishDismissal removes this level and those above it. If the
            // chain is B, C, D and a leaving screen owns C, then B stays.
            return;
        }
    }
}

void ViewController::dismissWithPresented(bool animated)
{
    // Unlike dismissViewController, this takes the screen's own tree away even while that tree
    // presents something, along with what lies above it.
    ViewController* root = rootAncestor();
    if (ViewController* presenting = root->m_presenting)
        presenting->finishDismissal(animated);
}

// --- popups ---

void ViewController::presentPopup(ViewController* popup, PopupAnimation animation, std::function<void()> completion)
{
    if (!popup || popup == this)
        return;
    if (m_popup) {
        qWarning() << "ui: a popup is on screen already over" << this;
        return;
    }
    // A popup without a parent becomes this screen's child. It gets no adoption mark, so it lives
    // on after its dismissal and can be presented again.
    if (!popup->parent())
        popup->setParent(this);
    m_popup = new PopupPresentation(this, popup, m_popupBackdropAlpha);
    m_popup->present(animation, std::move(completion));
}

void ViewController::dismissPopup(PopupAnimation animation, std::function<void()> completion)
{
    // With no popup the completion still runs, so a caller waiting on it goes on.
    if (!m_popup) {
        if (completion)
            completion();
        return;
    }
    PopupPresentation* presentation = m_popup;
    // Cleared before the dismissal starts, so code called on the way out can already present
    // another popup here.
    m_popup = nullptr;
    presentation->dismiss(animation, std::move(completion));
}

ViewController* ViewController::popupViewController() const { return m_popup ? m_popup->popup() : nullptr; }

// --- overlays ---

bool ViewController::raiseOverlay(QWidget* overlay)
{
    if (!overlay)
        return false;
    // A popup's view lies in its owner's, in no container of its own.
    Window* shownIn = m_destroying ? nullptr : window();
    if (!shownIn && isViewLoaded() && !m_destroying)
        shownIn = Window::forView(m_view);
    if (!shownIn) {
        // Its withdrawals are over: laid now, it would outlive the screen.
        Window::takeAway(overlay);
        return false;
    }
    shownIn->addOverlay(overlay, this);
    return true;
}

bool ViewController::raiseOverlayFrom(const QWidget* raisedFrom, QWidget* overlay)
{
    // The innermost screen around the widget becomes the overlay's owner, so the overlay is
    // withdrawn with that screen.
    if (ViewController* owner = holding(raisedFrom))
        return owner->raiseOverlay(overlay);
    if (overlay) {
        qWarning() << "ui: no screen holds" << raisedFrom << "so" << overlay << "is not raised";
        Window::takeAway(overlay);
    }
    return false;
}

ViewController* ViewController::holding(const QWidget* widget)
{
    // Climbs from the widget itself through its parents until one carries the mark that setView
    // puts on a screen's view.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* screen = qobject_cast<ViewController*>(w->property(ScreenProperty).value<QObject*>()))
            return screen;
    }
    return nullptr;
}

void ViewController::withdrawOverlays() { Window::withdrawOverlaysOf({this}); }

void ViewController::endEditing()
{
    // Uses m_view, so ending the editing does not load a view that was not needed yet.
    if (m_view)
        Keyboard::shared().resignWithin(m_view);
}

namespace {

void addHeldScreens(ViewController* screen, QList<ViewController*>& screens)
{
    // A screen can be reached twice, as a child and through its container's own list. This check
    // keeps it once and ends the recursion.
    if (!screen || screens.contains(screen))
        return;
    // The screen comes before what it holds, which keeps the given screen first in the result.
    screens.append(screen);
    QList<ViewController*> held = screen->childViewControllers();
    if (auto* tabs = qobject_cast<TabBarController*>(screen))
        held += tabs->viewControllers();
    else if (auto* stack = qobject_cast<NavigationController*>(screen))
        held += stack->viewControllers();
    for (ViewController* child : held)
        addHeldScreens(child, screens);
    // A popup is not among the child screens, so it is followed separately, with whatever it holds
    // in turn.
    addHeldScreens(screen->popupViewController(), screens);
}

} // namespace

QList<ViewController*> screensHeldBy(ViewController* screen)
{
    // Screens presented over this one are not included; screensWithin adds those.
    QList<ViewController*> screens;
    addHeldScreens(screen, screens);
    return screens;
}

QList<ViewController*> screensWithin(ViewController* root)
{
    QList<ViewController*> screens;
    if (!root)
        return screens;
    addHeldScreens(root, screens);
    // The chain belongs to the root's top-most container, so for a screen inside a container it
    // also has what its neighbours presented.
    for (ViewController* presented : root->presentedViewControllers())
        addHeldScreens(presented, screens);
    return screens;
}

} // namespace ui
