/*
 * An application-wide event filter that turns a left-button press and its moves into a drag of a
 * scroll view. The press records the touched widget and the scroll views around it, innermost
 * first; the first move past the slop fixes the axis and picks the first of them that accepts it.
 * From then on the moves and the release are swallowed here and reach the view through
 * dragStarted, dragMoved and dragEnded. When no view accepts, the touch is left to the widgets.
 */
#include "scroll/DragTracker.h"

#include "core/MousePress.h"
#include "scroll/ScrollView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace ui {

void DragTracker::install()
{
    static DragTracker* tracker = nullptr;
    // ScrollView's constructor calls this for each view, so repeated calls do nothing. A call
    // before the application object exists leaves tracker null, and a later one tries again.
    if (tracker || !QCoreApplication::instance())
        return;
    tracker = new DragTracker;
    tracker->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(tracker);
}

// Every object of the application passes here, Qt's own hidden classes too (the web
// engine's items), whose type information the sanitizer's vptr check cannot see.
__attribute__((no_sanitize("vptr"))) bool DragTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (m_synthesizing || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (isPress(event)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // A press nobody took travels up to the ancestors of the touched widget:
        // the same press, already tracked.
        if (m_pressed && widget != m_pressed && widget->isAncestorOf(m_pressed) && mouse->timestamp() == m_pressTime
            && mouse->globalPosition().toPoint() == m_start)
            return false;
        m_pressTime = mouse->timestamp();
        m_chain.clear();
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            if (auto* scroll = qobject_cast<ScrollView*>(w))
                m_chain.append(scroll);
        }
        m_active = !m_chain.isEmpty();
        m_undecided = m_active;
        m_pressed = widget;
        m_claimed = nullptr;
        m_start = mouse->globalPosition().toPoint();
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_active || !(mouse->buttons() & Qt::LeftButton))
            return false;
        // Measured from the press, not from the last move: dragMoved takes the whole distance.
        const QPoint delta = mouse->globalPosition().toPoint() - m_start;
        if (m_undecided) {
            // With a slop of 6, a delta of (5, 3) still waits, while (4, -9) decides and is
            // vertical. Equal distances count as vertical too.
            if (qMax(qAbs(delta.x()), qAbs(delta.y())) < Slop)
                return false;
            m_undecided = false;
            const Qt::Orientation orientation = qAbs(delta.x()) > qAbs(delta.y()) ? Qt::Horizontal : Qt::Vertical;
            for (const auto& scroll : std::as_const(m_chain)) {
                if (scroll && scroll->canDrag(orientation, scroll->mapFromGlobal(m_start))) {
                    m_claimed = scroll;
                    break;
                }
            }
            if (!m_claimed) {
                m_active = false;
                return false;
            }
            cancelPress();
            m_claimed->dragStarted(orientation, m_claimed->mapFromGlobal(m_start));
        }
        if (m_claimed)
            m_claimed->dragMoved(delta);
        return m_claimed != nullptr;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_active)
            return false;
        m_active = false;
        // The member is cleared before dragEnded runs delegate and refresh code. The real release
        // is swallowed, as the control already got one from cancelPress.
        if (QPointer<ScrollView> claimed = m_claimed) {
            m_claimed = nullptr;
            claimed->dragEnded();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void DragTracker::cancelPress()
{
    // The touched control hears its touch end far away, so it does not act on it.
    QWidget* pressed = m_pressed;
    if (!pressed)
        return;
    // sendEvent brings this release back through eventFilter; without the flag it would be taken
    // for the end of the drag just claimed and never reach the control.
    m_synthesizing = true;
    const QPointF far(-100000, -100000);
    QMouseEvent release(QEvent::MouseButtonRelease, far, far, far, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pressed, &release);
    m_synthesizing = false;
}

} // namespace ui
