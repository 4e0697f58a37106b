#include "testing/UserInput.h"

#include "controls/CheckBox.h"
#include "controls/SegmentedControl.h"
#include "controls/Switch.h"
#include "overlays/ChoiceView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QLineEdit>
#include <QTextEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <utility>

// QtGui's entry for a mouse event as the window system reports it (exported
// for tests; Qt's own test library declares it the same way).
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace ui::user {

namespace {

// The finger on the glass: the window it touches and where.
struct Touch
{
    QPointer<QWidget> top;
    QPoint windowPos;
};

Touch& current()
{
    static Touch touch;
    return touch;
}

FailureReporter& reporter()
{
    static FailureReporter installed;
    return installed;
}

QString describe(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(widget->objectName());
    return text;
}

void fail(const QString& message, const CallerPlace& where)
{
    if (reporter())
        reporter()({message, where});
    else
        qWarning("%s:%u: %s", where.file, where.line, qPrintable(message));
}

// Notes whether the first widget an event of one type is delivered to (the
// one the window's hit-testing chose; ancestors only hear it after) is
// `intended` or lies inside it. Judged on delivery: the widget may be gone
// once the event has been handled (a tapped alert button closes its alert).
class FirstReceiver : public QObject
{
public:
    FirstReceiver(QEvent::Type type, const QWidget* intended) : m_type(type), m_intended(intended)
    {
        qApp->installEventFilter(this);
    }
    ~FirstReceiver() override { qApp->removeEventFilter(this); }
    bool reachedIntended() const { return m_reached; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == m_type && watched->isWidgetType()) {
            m_seen = true;
            auto* widget = static_cast<QWidget*>(watched);
            m_reached = m_intended && (widget == m_intended || m_intended->isAncestorOf(widget));
        }
        return false;
    }

private:
    QEvent::Type m_type;
    QPointer<const QWidget> m_intended;
    bool m_seen = false;
    bool m_reached = false;
};

// Mouse events carry increasing times, so that two taps on one spot are two touches.
ulong nextTimestamp()
{
    static ulong time = 0;
    return time += 16;
}

// Hands a mouse event to the window itself, as the window system does: the
// window finds the widget under the point (or the one holding the touch),
// gives focus by the widgets' focus policies and sends the event there.
// Answers whether the event's first receiver was `intended` or inside it.
bool deliver(QWidget* top, QEvent::Type type, QPoint windowPos, Qt::MouseButton button, Qt::MouseButtons buttons,
             const QWidget* intended = nullptr)
{
    QWindow* window = top ? top->windowHandle() : nullptr;
    if (!window || !top->isVisible())
        return false;
    const QPointF global(top->mapToGlobal(windowPos));
    QMouseEvent event(type, QPointF(windowPos), QPointF(windowPos), global, button, buttons, Qt::NoModifier);
    event.setTimestamp(nextTimestamp());
    FirstReceiver receiver(type, intended);
    QApplication::sendEvent(window, &event);
    return receiver.reachedIntended();
}

// A click on a window, or typing at it, finds it active (the window manager's
// part on a desktop; the phone has one window, always in front).
void activate(QWidget* top)
{
    if (QApplication::activeWindow() != top)
        QApplication::setActiveWindow(top);
}

bool begin(QWidget* widget, std::optional<QPoint> pos)
{
    current() = {};
    if (!widget)
        return false;
    QWidget* top = widget->window();
    if (!top->isVisible() || !top->windowHandle())
        return false; // not on screen: there is nothing to touch
    activate(top);
    const QPoint windowPos = widget->mapTo(top, pos.value_or(widget->rect().center()));
    current() = {top, windowPos};
    return deliver(top, QEvent::MouseButtonPress, windowPos, Qt::LeftButton, Qt::LeftButton, widget);
}

// Sends a key press and its release where a real keyboard's keys go, if that
// is where the test means them to go.
void key(QWidget* widget, Qt::Key code, Qt::KeyboardModifiers modifiers, const QString& text,
         const CallerPlace& where)
{
    if (!widget) {
        fail(QStringLiteral("keys typed for no widget"), where);
        return;
    }
    // The phone's one window is always in front; on this machine, the window shown.
    if (widget->window()->isVisible() && widget->window()->windowHandle())
        activate(widget->window());
    if (!hasKeyboard(widget)) {
        const QWidget* active = QApplication::activeWindow();
        QString why;
        if (!widget->window()->isVisible())
            why = QStringLiteral("its window is not on screen");
        else if (active != widget->window())
            why = QStringLiteral("its window is not the active one");
        else
            why = QStringLiteral("the keyboard is in %1").arg(describe(keyboardFocus()));
        fail(QStringLiteral("Typed into %1, which does not have the keyboard (%2): a person cannot type there. "
                            "Give it the keyboard as a person does, with ASSERT_TRUE(ui::user::tap(field)).")
                 .arg(describe(widget), why),
             where);
        return;
    }
    QWindow* window = widget->window()->windowHandle();
    QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
    QApplication::sendEvent(window, &press);
    QKeyEvent releaseEvent(QEvent::KeyRelease, code, modifiers, text);
    QApplication::sendEvent(window, &releaseEvent);
}

} // namespace

bool tap(QWidget* widget, std::optional<QPoint> pos)
{
    const bool reached = begin(widget, pos);
    release();
    return reached;
}

bool touchDown(QWidget* widget, std::optional<QPoint> pos) { return begin(widget, pos); }

bool doubleClick(QWidget* widget, std::optional<QPoint> pos, const DoubleClick& how)
{
    if (!widget)
        return false;
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    if (!window || !top->isVisible())
        return false;
    activate(top);
    // Through the window system's own entry, so that Qt itself makes the
    // second press a double click. Each double click starts well after the
    // last one ended, so that it never pairs with an earlier click.
    static int time = 0;
    time += 10 * QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const QPointF at(widget->mapTo(top, pos.value_or(widget->rect().center())));
    const QPointF global(top->mapToGlobal(at));
    const auto send = [&](QEvent::Type type, const QPointF& offset, Qt::MouseButtons state) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        qt_handleMouseEvent(window, at + offset, global + offset, state, button, type, Qt::NoModifier,
                            time += 16);
    };
    send(QEvent::MouseButtonPress, {}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {}, Qt::NoButton);
    if (how.between)
        how.between();
    FirstReceiver receiver(QEvent::MouseButtonDblClick, widget);
    send(QEvent::MouseButtonPress, {}, Qt::LeftButton);
    const int moves = how.secondDrag.isNull() ? 0 : 10;
    for (int i = 1; i <= moves; ++i)
        send(QEvent::MouseMove, QPointF(how.secondDrag * i / moves), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPointF(how.secondDrag), Qt::NoButton);
    return receiver.reachedIntended();
}

void release()
{
    const Touch touch = current();
    current() = {};
    if (touch.top)
        deliver(touch.top, QEvent::MouseButtonRelease, touch.windowPos, Qt::LeftButton, Qt::NoButton);
}

bool drag(QWidget* widget, QPoint from, QPoint to, int steps)
{
    if (!widget)
        return false;
    // The finger moves over the window, whatever the dragged content does under it.
    const QPoint start = widget->mapTo(widget->window(), from);
    const QPoint end = widget->mapTo(widget->window(), to);
    const bool reached = begin(widget, from);
    steps = qMax(1, steps);
    for (int i = 1; i <= steps; ++i) {
        Touch& touch = current();
        if (!touch.top)
            break;
        touch.windowPos = start + (end - start) * i / steps;
        deliver(touch.top, QEvent::MouseMove, touch.windowPos, Qt::NoButton, Qt::LeftButton);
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

bool isReachable(const QWidget* widget, std::optional<QPoint> pos)
{
    if (!widget || !widget->isVisible())
        return false;
    const QWidget* top = widget->window();
    const QPoint windowPos = widget->mapTo(top, pos.value_or(widget->rect().center()));
    const QWidget* hit = top->childAt(windowPos);
    return hit && (hit == widget || widget->isAncestorOf(hit));
}

namespace {

bool isControl(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget)
           || qobject_cast<const QTextEdit*>(widget) || qobject_cast<const Switch*>(widget)
           || qobject_cast<const SegmentedControl*>(widget) || qobject_cast<const CheckBox*>(widget);
}

// Whether the widget's centre is in sight: inside the window and inside every
// view that holds it (a scroll view shows only part of its content).
bool centreInSight(const QWidget* widget)
{
    const QPoint centre = widget->rect().center();
    for (const QWidget* view = widget; view; view = view->parentWidget()) {
        if (!view->rect().contains(widget->mapTo(view, centre)))
            return false;
        if (view->isWindow())
            break;
    }
    return true;
}

} // namespace

QStringList controlsOutOfReach(QWidget* root)
{
    QStringList out;
    if (!root || !root->isVisible())
        return out;
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        if (!isControl(widget) || !widget->isVisible() || widget->testAttribute(Qt::WA_TransparentForMouseEvents)
            || !centreInSight(widget))
            continue;
        if (!isReachable(widget)) {
            const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
            out << QStringLiteral("%1 at (%2, %3) gets no touch: it reaches %4")
                       .arg(describe(widget))
                       .arg(at.x())
                       .arg(at.y())
                       .arg(describe(widget->window()->childAt(at)));
        }
    }
    return out;
}

QWidget* keyboardFocus()
{
    QWidget* active = QApplication::activeWindow();
    if (!active || !active->isVisible())
        return nullptr;
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == active ? focus : nullptr;
}

bool hasKeyboard(const QWidget* widget)
{
    QWidget* focus = keyboardFocus();
    return widget && focus && (focus == widget || widget->isAncestorOf(focus));
}

void type(QWidget* widget, const QString& text, CallerPlace where)
{
    for (int i = 0; i < text.size(); ++i) {
        QString unit(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size())
            unit += text[++i];
        const Qt::Key code = unit == QLatin1String("\n") ? Qt::Key_Return : Qt::Key_unknown;
        const bool before = hasKeyboard(widget);
        key(widget, code, Qt::NoModifier, unit, where);
        if (!before)
            return; // reported once, not for every character
    }
}

void pressKey(QWidget* widget, Qt::Key code, Qt::KeyboardModifiers modifiers, CallerPlace where)
{
    QString text;
    if (code == Qt::Key_Return || code == Qt::Key_Enter)
        text = QStringLiteral("\r");
    else if (code == Qt::Key_Backspace)
        text = QStringLiteral("\b");
    key(widget, code, modifiers, text, where);
}

FailureReporter setFailureReporter(FailureReporter replacement)
{
    FailureReporter previous = std::move(reporter());
    reporter() = std::move(replacement);
    return previous;
}

namespace {

SettledWatcher& settledWatcher()
{
    static SettledWatcher watcher;
    return watcher;
}

} // namespace

SettledWatcher setSettledWatcher(SettledWatcher watcher) { return std::exchange(settledWatcher(), std::move(watcher)); }

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (settledWatcher())
        settledWatcher()();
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
