/*
 * Runs a callback from an event filter that is a child of the watched view, so no caller has to
 * hold or delete it.
 */
#include "core/LayoutOnResize.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace ui {

namespace {

class ResizeWatch : public QObject
{
public:
    ResizeWatch(QWidget* view, std::function<void()> layout) : QObject(view), m_layout(std::move(layout))
    {
        view->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The view already has its new size here, though its own resizeEvent has not run yet.
        if (event->type() == QEvent::Resize)
            m_layout();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_layout;
};

} // namespace

void layoutOnResize(QWidget* view, std::function<void()> layout)
{
    new ResizeWatch(view, std::move(layout));
}

} // namespace ui
