#pragma once

#include "UI/Common/AccountForm/TRVCaptchaCountdown.h"

#include <QPointer>

namespace ui {
class Button;
class TextField;
} // namespace ui

// An account form's send-code button with its 60 s resend countdown. A code
// request greys the button and starts the countdown; each tick puts the
// seconds left on the button ("59秒后重发") and keeps it disabled; at the end
// it reads "发送验证码" again and, while a number is typed, can be used (in a
// lighter blue). In between, the form's refresh paints it from the number
// field. A failed request does not stop the countdown; the form going does.
class TRVCaptchaButtonCountdown
{
public:
    TRVCaptchaButtonCountdown();
    TRVCaptchaButtonCountdown(const TRVCaptchaButtonCountdown&) = delete;
    TRVCaptchaButtonCountdown& operator=(const TRVCaptchaButtonCountdown&) = delete;

    // The button, and the field with the number the code goes to.
    void setViews(ui::Button* button, ui::TextField* numberField);

    // A code request went out.
    void start();
    void stop() { m_countdown.stop(); }
    bool isRunning() const { return m_countdown.isRunning(); }
    // Usable (code blue) while a number is typed and nothing counts down; light grey otherwise.
    void refresh() const;

private:
    void ticked(int secondsLeft);
    void finished();

    TRVCaptchaCountdown m_countdown;
    QPointer<ui::Button> m_button;
    QPointer<ui::TextField> m_numberField;
};
