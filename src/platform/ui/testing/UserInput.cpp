#include "testing/UserInput.h"

#include "controls/Button.h"
#include "overlays/ChoiceView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace ui::user {

namespace {

struct Touch
{
    QPointer<QWidget> target;
    QPointer<QWidget> top;
    QPoint windowPos;
};

Touch& current()
{
    static Touch touch;
    return touch;
}

// The widget a finger at `windowPos` lands on: the top-most one there that takes touches.
QWidget* hitTest(QWidget* top, QPoint windowPos)
{
    if (!top->isVisible())
        return nullptr;
    QWidget* target = top->childAt(windowPos);
    return target ? target : top;
}

void send(QWidget* target, QEvent::Type type, QWidget* top, QPoint windowPos, Qt::MouseButtons buttons)
{
    if (!target)
        return;
    // Through global coordinates: the target may have left the window meanwhile.
    const QPointF local = target->mapFromGlobal(QPointF(top->mapToGlobal(windowPos)));
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, QPointF(windowPos), QPointF(top->mapToGlobal(windowPos)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

bool begin(QWidget* widget, std::optional<QPoint> pos)
{
    if (!widget)
        return false;
    QWidget* top = widget->window();
    const QPoint local = pos.value_or(widget->rect().center());
    const QPoint windowPos = widget->mapTo(top, local);
    QWidget* target = hitTest(top, windowPos);
    if (!target)
        target = widget; // not on screen: the touch goes to the widget itself
    current() = {target, top, windowPos};
    send(target, QEvent::MouseButtonPress, top, windowPos, Qt::LeftButton);
    return target == widget || widget->isAncestorOf(target);
}

} // namespace

bool tap(QWidget* widget, std::optional<QPoint> pos)
{
    const bool reached = begin(widget, pos);
    release();
    return reached;
}

bool touchDown(QWidget* widget, std::optional<QPoint> pos) { return begin(widget, pos); }

void release()
{
    Touch touch = current();
    current() = {};
    if (touch.target && touch.top)
        send(touch.target, QEvent::MouseButtonRelease, touch.top, touch.windowPos, Qt::NoButton);
}

bool drag(QWidget* widget, QPoint from, QPoint to, int steps)
{
    if (!widget)
        return false;
    // The finger moves over the window, whatever the dragged content does under it.
    const QPoint start = widget->mapTo(widget->window(), from);
    const QPoint end = widget->mapTo(widget->window(), to);
    const bool reached = begin(widget, from);
    Touch& touch = current();
    steps = qMax(1, steps);
    for (int i = 1; i <= steps; ++i) {
        if (!touch.target || !touch.top)
            break;
        touch.windowPos = start + (end - start) * i / steps;
        send(touch.target, QEvent::MouseMove, touch.top, touch.windowPos, Qt::LeftButton);
    }
    release();
    return reached;
}

bool swipe(QWidget* widget, int dx)
{
    if (!widget)
        return false;
    const QPoint middle(dx < 0 ? widget->width() - 20 : 20, widget->height() / 2);
    return drag(widget, middle, middle + QPoint(dx, 0));
}

void type(QWidget* widget, const QString& text)
{
    if (!widget)
        return;
    QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget;
    for (int i = 0; i < text.size(); ++i) {
        QString unit(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size())
            unit += text[++i];
        const Qt::Key key = unit == QLatin1String("\n") ? Qt::Key_Return : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, unit);
        QApplication::sendEvent(target, &press);
        QKeyEvent releaseEvent(QEvent::KeyRelease, key, Qt::NoModifier, unit);
        QApplication::sendEvent(target, &releaseEvent);
    }
}

void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (!widget)
        return;
    QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget;
    QString text;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        text = QStringLiteral("\r");
    else if (key == Qt::Key_Backspace)
        text = QStringLiteral("\b");
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent releaseEvent(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &releaseEvent);
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QList<ChoiceView*> choicesOnScreen() { return ChoiceView::visibleChoices(); }

bool pressChoiceButton(const QString& title)
{
    const QList<ChoiceView*> choices = choicesOnScreen();
    for (auto it = choices.rbegin(); it != choices.rend(); ++it) {
        const int index = (*it)->buttonTitles().indexOf(title);
        if (index >= 0)
            return tap((*it)->buttonWidget(index));
    }
    return false;
}

} // namespace ui::user
