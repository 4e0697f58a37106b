#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <Qt>

#include <optional>

class QWidget;

namespace ui {

class ChoiceView;

// Drives the screens as a user does, for tests: touches land on whatever lies
// on top at that point of the window (a button under an alert is not reached),
// typing goes through the same key handling as real keys.
namespace user {

// Taps `widget` at its centre, or at `pos` in its coordinates. Answers whether
// the touch reached the widget or one of its subviews.
bool tap(QWidget* widget, std::optional<QPoint> pos = std::nullopt);
// A touch that goes down and stays (the up comes with release()).
bool touchDown(QWidget* widget, std::optional<QPoint> pos = std::nullopt);
void release();
// Drags from `from` to `to` (in the widget's coordinates) in small moves, then lifts.
bool drag(QWidget* widget, QPoint from, QPoint to, int steps = 10);
// A horizontal swipe across the widget's middle; negative `dx` is to the left.
bool swipe(QWidget* widget, int dx);

// Types `text` into the widget that has (or would take) the keyboard.
void type(QWidget* widget, const QString& text);
void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Runs what is posted now, including deletions queued with deleteLater.
void settle();

// The alerts and action sheets on screen, oldest first.
QList<ChoiceView*> choicesOnScreen();
// Taps the button of that title on the top-most alert or sheet; false when none has it.
bool pressChoiceButton(const QString& title);

} // namespace user
} // namespace ui
