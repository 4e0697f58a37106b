/*
 * Classifies an event by its type alone; it must not be null.
 */
#include "core/MousePress.h"

#include <QEvent>

namespace ui {

bool isPress(const QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
}

} // namespace ui
