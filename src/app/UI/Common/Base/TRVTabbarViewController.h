#pragma once

#include "UI/Common/Base/TRVTabbarViewControllerDelegate.h"

#include "core/Delegate.h"
#include "core/Image.h"

#include "controllers/TabBarController.h"

#include <QList>
#include <QPointer>

class TRVTabbarBadgeView;

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

// The application's tab set. It keeps the kit's switching of screens but
// draws its own bar: for every tab a button (selected on touch-down) with a
// 24-point picture, a label beneath, and a number badge; the delegate gives
// the pictures, styles the labels, places the buttons and may refuse a switch.
// The views are rebuilt as a whole by reloadTabbar(), after every change of
// the set.
class TRVTabbarViewController : public ui::TabBarController
{
    Q_OBJECT
public:
    // Tags of the two views a rebuild keeps in the bar.
    static constexpr int BackgroundViewTag = 15648793;
    static constexpr int BackgroundImageTag = 15648794;
    static QColor backgroundColor() { return QColor(252, 250, 250); }

    explicit TRVTabbarViewController(QObject* parent = nullptr);

    qreal tabHeight() const { return m_tabHeight; }
    // Lays the bar and the content out again and rebuilds the tabs.
    void setTabHeight(qreal height);
    qreal transOffset() const { return m_transOffset; }
    void setTransOffset(qreal offset);

    TRVTabbarViewControllerDelegate* trvDelegate() const { return m_trvDelegate.get(); }
    void setTrvDelegate(TRVTabbarViewControllerDelegate* delegate) { m_trvDelegate = delegate; }

    // False while the set of screens is being replaced.
    bool initFinished() const { return m_initFinished; }
    void setViewControllers(const QList<ui::ViewController*>& screens) override;
    void setViewControllers(const QList<ui::ViewController*>& screens, bool animated);
    // Asks the delegate, switches, and redraws the tabs.
    void setSelectedIndex(int index) override;
    int numberOfViewControllers() const { return static_cast<int>(viewControllers().size()); }

    // Shows `count` on the tab (hidden when 0 or less); false for a tab beyond
    // the set or before the first rebuild.
    bool setBadge(int count, int index);
    // A null image removes the picture behind the bar.
    void setBackgroundImage(const ui::Image& image);

    void reSizeSubView();
    void reLayoutBackground();
    void setBackgroundView();
    void clearTabBarSystemItems();
    void reloadTabbar();
    void reloadTabbarImages();
    void reloadTabbarLabels();
    void didSelectTabbar(ui::Button* button);
    void didSelectTabbarAtIndex(int index);

    // The views of the last rebuild, in tab order.
    QList<ui::Button*> tabBarButtons() const;
    QList<ui::ImageView*> tabBarImages() const;
    QList<ui::Label*> tabBarLabels() const;
    QList<TRVTabbarBadgeView*> tabBarBadgeViews() const;

protected:
    void viewDidLoad() override;

private:
    qreal m_tabHeight = 0;
    qreal m_transOffset = 0;
    ui::Delegate<TRVTabbarViewControllerDelegate> m_trvDelegate;
    bool m_initFinished = true;
    QList<QPointer<TRVTabbarBadgeView>> m_tabBarBadgeViewArray;
    QList<QPointer<ui::Button>> m_tabBarButtonsArray;
    QList<QPointer<ui::ImageView>> m_tabBarImagesArray;
    QList<QPointer<ui::Label>> m_tabBarLabelsArray;
};
