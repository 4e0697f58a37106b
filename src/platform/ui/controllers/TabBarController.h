#pragma once

#include "controllers/ViewController.h"
#include "core/Delegate.h"

namespace ui {

class TabBar;
class TabBarController;

// Asked before a touch on a tab selects it, told after.
class TabBarControllerDelegate
{
public:
    virtual ~TabBarControllerDelegate() = default;
    virtual bool shouldSelectViewController(TabBarController* tabs, ViewController* screen)
    {
        Q_UNUSED(tabs);
        Q_UNUSED(screen);
        return true;
    }
    virtual void didSelectViewController(TabBarController* tabs, ViewController* screen)
    {
        Q_UNUSED(tabs);
        Q_UNUSED(screen);
    }
};

// A set of screens, one shown at a time above a tab bar. The bar hides while
// the shown stack holds a pushed screen that hides the bottom bar.
class TabBarController : public ViewController
{
    Q_OBJECT
public:
    explicit TabBarController(QObject* parent = nullptr);

    // Replaces the set; the selection stays where it was when that tab still
    // exists, else it goes to the first tab. Screens no longer in the set are let go.
    virtual void setViewControllers(const QList<ViewController*>& screens);
    QList<ViewController*> viewControllers() const;
    int selectedIndex() const { return m_selected; }
    // Shows the tab (no delegate question: that is for touches).
    virtual void setSelectedIndex(int index);
    ViewController* selectedViewController() const;

    TabBar* tabBar();
    int tabBarHeight() const { return m_tabBarHeight; }
    void setTabBarHeight(int height);
    bool isTabBarHidden() const;

    void setDelegate(TabBarControllerDelegate* delegate) { m_delegate = delegate; }
    TabBarControllerDelegate* delegate() const { return m_delegate.get(); }

    // What a touch on tab `index` does: asks the delegate, selects, tells the delegate.
    void touchTab(int index);

protected:
    void loadView() override;
    QList<ViewController*> childrenOnScreen() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void layoutContent();

private:
    QList<QPointer<ViewController>> m_screens;
    int m_selected = 0;
    // The screen whose view is up, which may differ from the selection while the set changes.
    QPointer<ViewController> m_shown;
    int m_tabBarHeight = 49;
    TabBar* m_tabBar = nullptr;
    Delegate<TabBarControllerDelegate> m_delegate;
};

} // namespace ui
