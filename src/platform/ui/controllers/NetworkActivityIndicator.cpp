#include "controllers/NetworkActivityIndicator.h"

#include "controllers/StatusBar.h"

#include <QApplication>
#include <QWidget>

namespace ui {

namespace {
bool g_visible = false;
}

void NetworkActivityIndicator::setVisible(bool visible)
{
    if (g_visible == visible)
        return;
    g_visible = visible;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (StatusBar* bar : window->findChildren<StatusBar*>())
            bar->update();
    }
}

bool NetworkActivityIndicator::isVisible() { return g_visible; }

} // namespace ui
