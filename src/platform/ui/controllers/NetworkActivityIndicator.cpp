/*
 * Keeps one process-wide flag and asks the status strips to repaint when a call really changes it.
 */
#include "controllers/NetworkActivityIndicator.h"

#include "controllers/StatusBar.h"

namespace ui {

namespace {
bool g_visible = false;
}

void NetworkActivityIndicator::setVisible(bool visible)
{
    if (g_visible == visible)
        return;
    g_visible = visible;
    StatusBar::updateAll();
}

bool NetworkActivityIndicator::isVisible() { return g_visible; }

} // namespace ui
