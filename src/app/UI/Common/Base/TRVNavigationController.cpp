/*
 * Styles a navigation stack's bar and blocks touches while its top screen changes. The two setters
 * store their value and call applyBarStyle(), which returns at once while the view is not loaded;
 * loadView() calls it again, so values given early reach the bar then. The controller is its own
 * delegate, and its will and did callbacks switch mouse events off and on for the whole view.
 */
#include "UI/Common/Base/TRVNavigationController.h"

#include "UI/Common/Base/TRVNavigationBarCustom.h"

#include <QWidget>

TRVNavigationController::TRVNavigationController(ui::ViewController* root, QObject* parent)
    : ui::NavigationController(root, parent)
{
    TRVNavigationBarCustom::customInitialize();
    // Without this the two show callbacks below would not be wired to this stack.
    setDelegate(this);
}

TRVNavigationController* TRVNavigationController::withStandardBar(ui::ViewController* root)
{
    auto* navigation = new TRVNavigationController(root);
    navigation->setBarFrontColor(Qt::white);
    navigation->setBarBackgroundImage(ui::Image::named(standardBarImageName()));
    return navigation;
}

void TRVNavigationController::setBarBackgroundImage(const ui::Image& image)
{
    m_barImage = image;
    applyBarStyle();
}

void TRVNavigationController::setBarFrontColor(const QColor& color)
{
    m_frontColor = color;
    applyBarStyle();
}

void TRVNavigationController::loadView()
{
    ui::NavigationController::loadView();
    applyBarStyle();
}

// In the order the creators give them: the front colour, then the picture.
void TRVNavigationController::applyBarStyle()
{
    if (!isViewLoaded())
        return;
    if (m_frontColor)
        TRVNavigationBarCustom::setFrontColor(navigationBar(), *m_frontColor);
    if (m_barImage)
        TRVNavigationBarCustom::setBackgroundImage(navigationBar(), *m_barImage);
}

void TRVNavigationController::setBarHeight(qreal height)
{
    // No bar is passed, so this needs no stack and no loaded view.
    TRVNavigationBarCustom::setHeight(height);
}

void TRVNavigationController::willShowViewController(ui::NavigationController*, ui::ViewController*, bool)
{
    if (isViewLoaded())
        view()->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void TRVNavigationController::didShowViewController(ui::NavigationController*, ui::ViewController*, bool)
{
    if (isViewLoaded())
        view()->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}
