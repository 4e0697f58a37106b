#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace ui {

class NavigationController;
class NavigationItem;
class PopupPresentation;
class TabBarController;
class TabBarItem;
class Window;

enum class PopupAnimation { None, Fade, SlideFromBottom };

// A screen: it owns a view, made on first use, and hears its life cycle.
//
// Ownership follows one rule across the kit: a container (a navigation stack,
// a tab set, a presentation, a window) adopts a screen handed to it without a
// QObject parent and deletes it (later) when it lets it go; a screen with a
// parent belongs to that parent and is only detached. A screen that is kept
// and shown again and again (a popup made once) is given a parent by its owner.
class ViewController : public QObject
{
    Q_OBJECT
public:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    explicit ViewController(QObject* parent = nullptr);
    ~ViewController() override;

    // The screen's view, loaded (loadView, then viewDidLoad) on first access.
    QWidget* view();
    bool isViewLoaded() const { return !m_view.isNull(); }

    QString title() const { return m_title; }
    // Also the navigation item's title, and the tab item's when it has none.
    void setTitle(const QString& title);
    NavigationItem* navigationItem();
    virtual TabBarItem* tabBarItem();

    // Containment.
    ViewController* parentViewController() const { return m_parent; }
    // Adds a child screen; its view is placed by the caller. The child hears
    // willMoveToParent before and the caller calls didMoveToParent after.
    void addChildViewController(ViewController* child);
    void removeFromParentViewController();
    // The child screens added to this one, in the order they were added.
    QList<ViewController*> childViewControllers() const;
    NavigationController* navigationController() const;
    TabBarController* tabBarController() const;
    // The window the screen is shown in, through its containers and presenters.
    Window* window() const;

    // Full-screen presentation above the whole window. Presenting while this
    // screen's stack already presents something does nothing (as on the phone).
    // The presented screen is drawn from this screen's top-most container, but
    // belongs to this screen: when this screen leaves (popped, taken off its
    // tabs, dismissed or destroyed), the presented screen leaves with it, with
    // everything presented above it.
    void presentViewController(ViewController* screen, bool animated, std::function<void()> completion = {});
    // Dismisses what this screen presents, or, on a presented screen, itself
    // (with everything presented above it). Completion runs when it is done.
    void dismissViewController(bool animated, std::function<void()> completion = {});
    ViewController* presentedViewController() const;
    ViewController* presentingViewController() const;
    // The screen that asked to present this one (it may lie inside
    // presentingViewController()); null when this one is not presented.
    ViewController* presentedBy() const { return m_presenting ? m_owner.data() : nullptr; }
    bool isPresented() const { return presentingViewController() != nullptr; }
    // What this screen's root presents, then what that one presents, and so
    // on to the top: every level of presentation above this screen, nearest first.
    QList<ViewController*> presentedViewControllers() const;
    // Takes this presented screen away with everything presented above it,
    // whatever it presents itself (dismissViewController, called on a screen
    // that presents another, takes only what is above it). Nothing when it is
    // not presented.
    void dismissWithPresented(bool animated);

    // A popup over this screen's view, on a dimmed backdrop; a tap on the
    // backdrop closes it with the animation it came in with. The popup's view
    // keeps its size and is centred. Completion runs when it is on screen.
    void presentPopup(ViewController* popup, PopupAnimation animation, std::function<void()> completion = {});
    void dismissPopup(PopupAnimation animation, std::function<void()> completion = {});
    ViewController* popupViewController() const;
    // Sets the dim colour of the next popups (black at 0.4 by default).
    void setPopupBackdropAlpha(qreal alpha) { m_popupBackdropAlpha = alpha; }

    // Puts `overlay` (a popover, a sheet, a chooser, a note, a wheel) over
    // every screen of this screen's window. It belongs to this screen: when
    // the screen leaves (popped, taken off its tabs, dismissed with what
    // presented it, destroyed), the overlay is taken away, as what the screen
    // presents is. An overlay closes itself as before (a choice, a touch
    // outside); this only makes sure it never outlives its screen. A screen
    // that is in no window (it left, or is not shown yet) raises nothing: the
    // overlay is taken away at once, and false is answered.
    bool raiseOverlay(QWidget* overlay);
    // The same, for the screen that holds `raisedFrom` (a row, a button, a
    // screen's view): the nearest screen whose view contains it. False, and
    // the overlay taken away, when no screen holds it.
    static bool raiseOverlayFrom(const QWidget* raisedFrom, QWidget* overlay);
    // The screen whose view is `widget` or holds it, the nearest one; null
    // when no screen's view holds it.
    static ViewController* holding(const QWidget* widget);
    // Takes away, at once, the overlays this screen raised that are still up:
    // for a screen that stays but forgets what it showed (a list that resets
    // for the next member).
    void withdrawOverlays();

    bool hidesBottomBarWhenPushed() const { return m_hidesBottomBarWhenPushed; }
    void setHidesBottomBarWhenPushed(bool hides) { m_hidesBottomBarWhenPushed = hides; }

    Appearance appearance() const { return m_appearance; }
    bool isVisible() const { return m_appearance == Appearance::Appeared; }

    // Ends editing anywhere in the screen's view (the keyboard closes).
    void endEditing();

    // --- for containers ---
    // The appearance steps of a screen shown or hidden by a container; they
    // reach the screen once per change and pass on to the children on screen.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    // Adopts `screen` for a container that takes charge of it (see class comment).
    static void adopt(ViewController* screen, QObject* container);
    // Lets go of a screen the container adopted: deleted later if it owned it.
    static void release(ViewController* screen, QObject* container);
    // The top-most container of this screen (itself when it has no parent).
    ViewController* rootAncestor();
    // `leaving` leave their container: whatever they, or the screens they
    // hold, presented is dismissed at once, with everything above it.
    static void dismissPresentedBy(const QList<ViewController*>& leaving);
    void setWindow(Window* window);

Q_SIGNALS:
    // What this screen shows changed (a stack pushed or popped); a container
    // holding it lays itself out again.
    void contentChanged();

protected:
    // Makes the view; the default is a plain white view of the screen's size.
    virtual void loadView();
    void setView(QWidget* view);
    bool hasOwnTabBarItem() const { return m_tabBarItem != nullptr; }
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated); }
    // A touch that no subview took reached the screen's view (`pos` in the view).
    virtual void touchesBegan(QPoint pos) { Q_UNUSED(pos); }
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // Containment steps; addChildViewController calls the first, the caller the second.
    virtual void willMoveToParentViewController(ViewController* parent) { Q_UNUSED(parent); }
    virtual void didMoveToParentViewController(ViewController* parent) { Q_UNUSED(parent); }

protected:
    // The children that appear and disappear with this screen. By default the
    // children whose views lie inside this screen's view; containers name the
    // child they show.
    virtual QList<ViewController*> childrenOnScreen() const;

private:
    friend class PopupPresentation;
    void forwardAppearance(bool begin, bool appearing, bool animated);
    // Disappears at once from wherever its appearance stands.
    void leaveTheScreen();
    void finishDismissal(bool animated);

    QPointer<QWidget> m_view;
    QString m_title;
    NavigationItem* m_navigationItem = nullptr;
    TabBarItem* m_tabBarItem = nullptr;
    QPointer<ViewController> m_parent;
    QList<QPointer<ViewController>> m_children;
    QPointer<Window> m_window;
    QPointer<ViewController> m_presented;
    QPointer<ViewController> m_presenting;
    // The screen that asked for this presentation (null once it is gone).
    QPointer<ViewController> m_owner;
    // What this screen asked to present, for its destruction.
    QList<QPointer<ViewController>> m_ownPresentations;
    QPointer<PopupPresentation> m_popup;
    qreal m_popupBackdropAlpha = 0.4;
    bool m_hidesBottomBarWhenPushed = false;
    bool m_loading = false;
    bool m_destroying = false;
    Appearance m_appearance = Appearance::Disappeared;
    bool m_lastAnimated = false;
    QList<QPointer<ViewController>> m_forwardedTo;
};

// Every screen `root` shows or keeps ready, at any depth: `root` itself, its
// child screens, the screens of its tabs and navigation stacks, its popup, and, through every
// level of presentation above it, each presented screen with its own. A
// screen comes before the screens it holds; a container is listed too.
QList<ViewController*> screensWithin(ViewController* root);
// The screens `screen` holds, at any depth, without what is presented: itself,
// its child screens, the screens of its tabs and stacks, and its popup.
QList<ViewController*> screensHeldBy(ViewController* screen);

} // namespace ui
