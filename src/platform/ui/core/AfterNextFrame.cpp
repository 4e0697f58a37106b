#include "core/AfterNextFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

// Hears every paint until the view's window paints: the window is painted
// first in a frame, so the work is posted behind the frame's own handling.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget* view, std::function<void()> work) : QObject(view), m_view(view), m_work(std::move(work))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_posted && m_view && watched == m_view->window()) {
            m_posted = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                const std::function<void()> work = std::move(m_work);
                deleteLater();
                work();
            });
        }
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
    if (view && QCoreApplication::instance())
        new FrameWatch(view, std::move(work));
}

} // namespace ui
