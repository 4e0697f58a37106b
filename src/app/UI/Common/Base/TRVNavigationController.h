#pragma once

#include "controllers/NavigationController.h"

#include "core/Image.h"

#include <QColor>

#include <optional>

// Every stack of screens of the application. Touches are off while it
// changes the screen on top, so nothing is tapped halfway through a push or pop.
class TRVNavigationController : public ui::NavigationController, public ui::NavigationControllerDelegate
{
    Q_OBJECT
public:
    explicit TRVNavigationController(ui::ViewController* root, QObject* parent = nullptr);

    // A stack with the look every creator gives it: white front colour on the
    // bar picture "dot_292f3c".
    static TRVNavigationController* withStandardBar(ui::ViewController* root);
    static QString standardBarImageName() { return QStringLiteral("dot_292f3c"); }

    // Kept until the bar exists: styling a stack does not load its screens.
    void setBarBackgroundImage(const ui::Image& image);
    void setBarFrontColor(const QColor& color);
    static void setBarHeight(qreal height);

    void willShowViewController(ui::NavigationController* navigation, ui::ViewController* screen,
                                bool animated) override;
    void didShowViewController(ui::NavigationController* navigation, ui::ViewController* screen,
                               bool animated) override;

protected:
    void loadView() override;

private:
    void applyBarStyle();

    std::optional<ui::Image> m_barImage;
    std::optional<QColor> m_frontColor;
};
