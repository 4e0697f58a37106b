#pragma once

#include <QList>
#include <QStringList>
#include <QPoint>
#include <QString>
#include <Qt>

#include <functional>
#include <optional>

class QWidget;

namespace ui {

class ChoiceView;

namespace user {

// The file and line of a test's call, which the compiler fills in as a default
// argument (`CallerPlace where = CallerPlace::here()`), so that a failure names the
// test's line. std::source_location would do the same, but clang 14 (the sanitizer
// build's compiler) lacks the builtin GCC 12's standard library makes it of.
struct CallerPlace
{
    const char* file = "";
    unsigned line = 0;
    static constexpr CallerPlace here(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE())
    {
        return {file, line};
    }
};

} // namespace user

// Drives the screens as a user does, for tests. Touches go to the window, at a
// point of it, and the window's own hit-testing decides who gets them: a
// button under an alert is not reached, a field inside a view that lets no
// touch through is not reached, and a touch on a field gives it the keyboard
// as a real click does. Keys go where a real keyboard's keys go: to the widget
// that has the keyboard in the active window, never straight to a widget.
namespace user {

// Taps `widget` at its centre, or at `pos` in its coordinates. Answers whether
// the touch reached the widget or one of its subviews; a test checks it.
bool tap(QWidget* widget, std::optional<QPoint> pos = std::nullopt);
// A mouse's double click at the widget's centre (or `pos`), reported as a
// desktop's window system does, so that Qt itself hands the second press to
// widgets as a double-click event. Two tap() calls are two touches of a
// finger; this is what a mouse gives. Answers whether the double click
// reached the widget or one of its subviews.
// `between` runs after the first click (a test moves the manual clock there:
// Qt pairs the clicks by the events' own times, which the clock does not
// move); the second press moves by `secondDrag` before it lets go.
struct DoubleClick
{
    std::function<void()> between;
    QPoint secondDrag;
};
bool doubleClick(QWidget* widget, std::optional<QPoint> pos = std::nullopt, const DoubleClick& how = {});
// A touch that goes down and stays (the up comes with release()).
bool touchDown(QWidget* widget, std::optional<QPoint> pos = std::nullopt);
void release();
// Drags from `from` to `to` (in the widget's coordinates) in small moves, then lifts.
bool drag(QWidget* widget, QPoint from, QPoint to, int steps = 10);
// A horizontal swipe across the widget's middle; negative `dx` is to the left.
bool swipe(QWidget* widget, int dx);

// Whether a touch at the widget's centre (or `pos`) would land on it or one of
// its subviews, by the window's own hit-testing; nothing is touched.
bool isReachable(const QWidget* widget, std::optional<QPoint> pos = std::nullopt);
// The controls shown in `root`'s window below `root` (buttons, text fields, text
// views, switches, segmented controls, check boxes) that a tap at their centre
// would not reach, each named with its class, object name and window position.
// Controls scrolled or clipped out of sight and controls made untouchable on
// purpose are left out. Empty when a person can reach every one.
QStringList controlsOutOfReach(QWidget* root);

// The widget the keys go to now: the focus widget of the active window; null when none.
QWidget* keyboardFocus();
// Whether keys typed now reach `widget`: it or one of its subviews has the keyboard.
bool hasKeyboard(const QWidget* widget);

// Types `text` as key presses, "\n" as the return key. `widget` names where the
// test means the keys to land: when it does not have the keyboard (no tap gave
// it), nothing is typed and the failure is reported at the caller's line.
void type(QWidget* widget, const QString& text, CallerPlace where = CallerPlace::here());
void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              CallerPlace where = CallerPlace::here());

// Input a person could not have given (keys for a widget without the keyboard).
struct Failure
{
    QString message;
    CallerPlace where;
};
using FailureReporter = std::function<void(const Failure&)>;
// Who hears of such input (the tests' main makes them test failures; by default
// a warning is printed). Answers the reporter it replaces.
FailureReporter setFailureReporter(FailureReporter reporter);

// Runs what is posted now, including deletions queued with deleteLater, then
// tells the settled watcher: the test harness looks at the screens there.
void settle();
using SettledWatcher = std::function<void()>;
// Answers the watcher it replaces.
SettledWatcher setSettledWatcher(SettledWatcher watcher);

// The alerts and action sheets on screen, oldest first.
QList<ChoiceView*> choicesOnScreen();
// Taps the button of that title on the top-most alert or sheet; false when none has it
// or the tap does not reach it.
bool pressChoiceButton(const QString& title);

} // namespace user
} // namespace ui
