#pragma once

#include <optional>

class QWidget;

namespace ui {

class ViewController;

// What an alert that no screen raised holds: nothing of the person using the
// application (a notice: a network failure, an update offer), or that
// person's data (a push about their parcel, their courier), which goes,
// unanswered, when the person changes (Window::withdrawPersonalOverlays).
enum class ApplicationAlert { Notice, Personal };

// Whom an alert belongs to: the screen that raises it, which takes it away,
// unanswered, when it leaves, or the application. There is no third kind:
// an alert nobody owns is not shown.
class AlertOwner
{
public:
    // The screen that raises it.
    AlertOwner(ViewController* screen) : m_screen(screen) {}
    // The nearest screen whose view holds `raisedFrom` (a row, a button, the
    // screen's view); none when no screen holds it.
    AlertOwner(const QWidget* raisedFrom);
    // The application's own.
    AlertOwner(ApplicationAlert kind) : m_application(kind) {}

    // An answer a screen waited for that holds nothing of the member's: the
    // screen's while it is shown, else the application's notice (told while
    // another screen covers the one that asked, as the phone tells it).
    static AlertOwner forAnswerOf(ViewController* screen);
    // An answer told as `screen` leaves its stack (a saved change, then the
    // pop): the screen the person is left on, the one below it, which keeps
    // it until it is answered (an alert shown again with it passes to it as
    // the pop uncovers it). A screen with nothing below it stays, and the
    // answer is its own as `forAnswerOf` gives it.
    static AlertOwner forAnswerAsItLeaves(ViewController* screen);

    ViewController* screen() const { return m_screen; }
    std::optional<ApplicationAlert> application() const { return m_application; }

private:
    ViewController* m_screen = nullptr;
    std::optional<ApplicationAlert> m_application;
};

} // namespace ui
