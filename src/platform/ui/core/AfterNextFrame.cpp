#include "core/AfterNextFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

// Hears every event of the application until the view's window is painted. A
// window gets its paint event first in a frame, before its children's and
// before the frame is flushed, all within one handling; the work is therefore
// posted then, and runs once that handling has returned.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget* view, std::function<void()> work) : QObject(view), m_view(view), m_work(std::move(work))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window itself or any view in it: a window its opaque views cover
        // whole is not painted itself, only they are, in the same frame.
        if (event->type() != QEvent::Paint || m_posted || !m_view || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != m_view->window())
            return false;
        m_posted = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // Queued on this watch: a view gone meanwhile takes the work with it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const std::function<void()> work = std::move(m_work);
                deleteLater();
                if (work)
                    work();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QPointer<QWidget> m_view;
    std::function<void()> m_work;
    bool m_posted = false;
};

} // namespace

void afterNextFrame(QWidget* view, std::function<void()> work)
{
    if (view && work && QCoreApplication::instance())
        new FrameWatch(view, std::move(work));
}

} // namespace ui
