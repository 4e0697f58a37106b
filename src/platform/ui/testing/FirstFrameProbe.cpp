#include "testing/FirstFrameProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <unistd.h>

namespace ui {

namespace {

constexpr char kVariable[] = "TRELVO_FIRST_FRAME_FD";

// Watches every event until a widget gets its first paint event: the window's
// own, or where opaque views cover the window whole, the first of theirs. It
// comes first in a frame, before the other views' and before the frame is
// flushed to the screen, all within one handling of the expose or update;
// the reading is therefore taken in an event posted ahead of every other,
// which runs as soon as that handling has returned.
class Probe : public QObject
{
public:
    explicit Probe(int fd) : QObject(QCoreApplication::instance()), m_fd(fd) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_painted = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        const QByteArray line =
            QByteArray::number(static_cast<qint64>(std::chrono::nanoseconds(now).count())) + '\n';
        // The reader only needs the line; a failed write shows there as no line.
        [[maybe_unused]] const ssize_t written = ::write(m_fd, line.constData(), static_cast<size_t>(line.size()));
        QCoreApplication::instance()->removeEventFilter(this);
        QCoreApplication::exit(0);
        return true;
    }

private:
    int m_fd;
    bool m_painted = false;
};

} // namespace

void reportFirstFrameWhenAsked()
{
    bool isNumber = false;
    const int fd = qEnvironmentVariableIntValue(kVariable, &isNumber);
    if (!isNumber || fd < 0 || !QCoreApplication::instance())
        return;
    QCoreApplication::instance()->installEventFilter(new Probe(fd));
}

} // namespace ui
