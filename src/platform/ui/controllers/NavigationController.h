#pragma once

#include "controllers/ViewController.h"
#include "core/Delegate.h"

namespace ui {

class NavigationBar;
class NavigationController;

// Told around every change of the screen on top of a stack.
class NavigationControllerDelegate
{
public:
    virtual ~NavigationControllerDelegate() = default;
    virtual void willShowViewController(NavigationController* navigation, ViewController* screen, bool animated)
    {
        Q_UNUSED(navigation);
        Q_UNUSED(screen);
        Q_UNUSED(animated);
    }
    virtual void didShowViewController(NavigationController* navigation, ViewController* screen, bool animated)
    {
        Q_UNUSED(navigation);
        Q_UNUSED(screen);
        Q_UNUSED(animated);
    }
};

// A stack of screens under a navigation bar. Changes of the stack take effect
// at once: the screens' life cycle runs within the call, so what a test reads
// right after a push or a pop is what the user sees.
class NavigationController : public ViewController
{
    Q_OBJECT
public:
    explicit NavigationController(ViewController* root = nullptr, QObject* parent = nullptr);
    ~NavigationController() override;

    void pushViewController(ViewController* screen, bool animated);
    // Pops the top screen (never the root); answers it, or nullptr.
    ViewController* popViewController(bool animated);
    QList<ViewController*> popToRootViewController(bool animated);
    // Pops the screens above `screen`; nothing when it is not in the stack.
    QList<ViewController*> popToViewController(ViewController* screen, bool animated);
    void setViewControllers(const QList<ViewController*>& screens, bool animated = false);
    QList<ViewController*> viewControllers() const;
    ViewController* topViewController() const;
    // The top screen, or what it presents.
    ViewController* visibleViewController() const;

    // The stack's tab is its root screen's unless the stack was given one of its own.
    TabBarItem* tabBarItem() override;

    NavigationBar* navigationBar();
    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden, bool animated = false);

    void setDelegate(NavigationControllerDelegate* delegate) { m_delegate = delegate; }
    NavigationControllerDelegate* delegate() const { return m_delegate.get(); }

protected:
    void loadView() override;
    QList<ViewController*> childrenOnScreen() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Replaces the stack; `from` is the screen that was on top.
    void transition(ViewController* from, const QList<ViewController*>& stack, bool animated);
    void layoutContent();
    void updateBar();
    QRect contentFrame() const;

    QList<QPointer<ViewController>> m_stack;
    NavigationBar* m_bar = nullptr;
    bool m_barHidden = false;
    Delegate<NavigationControllerDelegate> m_delegate;
};

} // namespace ui
