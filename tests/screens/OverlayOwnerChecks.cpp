#include "OverlayOwnerChecks.h"

#include "controllers/StatusBar.h"
#include "controllers/ViewController.h"
#include "controllers/Window.h"
#include "overlays/AlertView.h"
#include "overlays/LoadingView.h"
#include "overlays/Overlay.h"

namespace {

QString overlayName(const QWidget* overlay)
{
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(overlay->metaObject()->className()), overlay->objectName());
}

QString screenName(const ui::ViewController* screen)
{
    return QString::fromLatin1(screen->metaObject()->className());
}

// The views the kit lays on the window itself: the root screen's, the
// presented screens', the overlays, the input dock, the strip, a root transition.
QList<const QWidget*> kitLayers(ui::Window* window)
{
    QList<const QWidget*> layers{window->rootView(), window->inputDock(), window->statusBar()};
    if (ui::ViewController* root = window->rootViewController())
        for (ui::ViewController* presented : root->presentedViewControllers())
            if (presented->isViewLoaded())
                layers.append(presented->view());
    for (QWidget* overlay : window->overlays())
        layers.append(overlay);
    return layers;
}

} // namespace

QStringList overlaysWithoutAShownOwner(QWidget* topLevel)
{
    auto* window = qobject_cast<ui::Window*>(topLevel);
    if (!window)
        return {};
    QStringList faults;
    const QList<ui::ViewController*> screens = ui::screensWithin(window->rootViewController());
    for (QWidget* overlay : window->overlays()) {
        if (!window->ownerWasGiven(overlay)) {
            // The application's own are alerts (a notice, or a push about the
            // member's parcel); nothing else is laid without a screen.
            if (!window->applicationKind(overlay) || !qobject_cast<ui::AlertView*>(overlay))
                faults << QStringLiteral("%1 lies over the window, raised by no screen").arg(overlayName(overlay));
            continue;
        }
        ui::ViewController* owner = window->overlayOwner(overlay);
        if (!owner)
            faults << QStringLiteral("%1 lies over the window after the screen that raised it was destroyed")
                          .arg(overlayName(overlay));
        else if (!screens.contains(owner))
            faults << QStringLiteral("%1 lies over the window after %2 left it").arg(overlayName(overlay), screenName(owner));
        else if (!owner->isViewLoaded() || !owner->view()->isVisible())
            faults << QStringLiteral("%1 lies over the window while %2 is not shown")
                          .arg(overlayName(overlay), screenName(owner));
    }
    const QList<const QWidget*> layers = kitLayers(window);
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A loading cover lies over whatever host it is shown in.
        if (!child->isVisible() || layers.contains(child) || child->objectName() == QStringLiteral("rootTransition")
            || qobject_cast<ui::LoadingView*>(child))
            continue;
        faults << QStringLiteral("%1 lies on the window outside the kit's layers").arg(overlayName(child));
    }
    // A popover laid over the root screen's view, where no screen takes it away.
    if (QWidget* root = window->rootView())
        for (ui::Overlay* overlay : root->findChildren<ui::Overlay*>(Qt::FindDirectChildrenOnly))
            if (overlay->isVisible())
                faults << QStringLiteral("%1 lies over the root screen's view").arg(overlayName(overlay));
    return faults;
}
