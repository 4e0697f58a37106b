#include "core/AfterNextFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <future>

#include <sys/resource.h>
#include <unistd.h>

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

namespace {

// Waits for the first paint of a widget, then starts the work once that paint's handling has
// returned (a posted event), on a thread of low priority.
class DeferredPreparation : public QObject, public BackgroundPreparation
{
public:
    explicit DeferredPreparation(std::function<void()> work) : m_work(std::move(work))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~DeferredPreparation() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
        // The future of std::async waits for its thread as it goes; said here, as it is the point.
        if (m_running.valid())
            m_running.wait();
    }
    bool started() const override { return m_running.valid(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_painted = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
        }
        return false;
    }
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        QCoreApplication::instance()->removeEventFilter(this);
        m_running = std::async(std::launch::async, [work = std::move(m_work)] {
            // Linux gives each thread its own niceness: this one yields to the screens' threads, yet
            // is never starved, as a screen that needs the work meanwhile waits for it.
            [[maybe_unused]] const int niced = setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
            work();
        });
        return true;
    }

private:
    std::function<void()> m_work;
    bool m_painted = false;
    std::future<void> m_running;
};

} // namespace

std::unique_ptr<BackgroundPreparation> prepareAfterFirstPaint(std::function<void()> work)
{
    return std::make_unique<DeferredPreparation>(std::move(work));
}

} // namespace ui
