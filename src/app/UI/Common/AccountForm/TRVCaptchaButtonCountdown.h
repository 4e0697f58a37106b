#pragma once

#include "UI/Common/AccountForm/TRVAccountFormRules.h"

#include "Scheduler.h"

#include <QPointer>

#include <functional>

class TRVOutputUIData;

namespace ui {
class Button;
class TextField;
} // namespace ui

// An account form's send-code button and its 60 s resend countdown on the
// platform scheduler, as the form's policy wants it. With a countdown, a code
// request greys the button; a tick every second (59 on the first, 1 on the
// last) puts the policy's title on it and keeps it disabled; at the end it
// reads "发送验证码" again in a lighter blue and can be used (on the mainland
// only while a number is typed). Without a countdown the button keeps its
// title and stays usable. A failed request ends the countdown at once, as
// the form going does: no code is on its way, so the member may ask again;
// unless the policy keeps the minute after every press, failed or not.
class TRVCaptchaButtonCountdown
{
public:
    static constexpr int TickMs = 1000;

    explicit TRVCaptchaButtonCountdown(
        TRVAccountFormRules::CodeButtonPolicy policy = TRVAccountFormRules::CodeButtonPolicy::mainland());
    TRVCaptchaButtonCountdown(const TRVCaptchaButtonCountdown&) = delete;
    TRVCaptchaButtonCountdown& operator=(const TRVCaptchaButtonCountdown&) = delete;

    const TRVAccountFormRules::CodeButtonPolicy& policy() const { return m_policy; }
    // The button, and the field with the number the code goes to (none when the policy does not follow it).
    void setViews(ui::Button* button, ui::TextField* numberField);
    // Who else hears the ticks (the seconds left) and the end.
    void setOnTick(std::function<void(int secondsLeft)> onTick) { m_onTick = std::move(onTick); }
    void setOnFinished(std::function<void()> onFinished) { m_onFinished = std::move(onFinished); }

    // A code request went out; a running countdown starts again from now.
    void start();
    void stop() { m_timer.stop(); }
    // The code request was refused or failed: the countdown ends and the button is usable again.
    void requestFailed();
    // The answer to the code request, on every form with a code button: a
    // code sent lets the countdown run, a refusal or a failure ends it at
    // once where the policy says so. Answers whether the code was sent.
    bool codeAnswered(const TRVOutputUIData* answer);
    bool isRunning() const { return m_timer.isActive(); }
    // Paints the button at rest: usable (code blue) unless it counts down or,
    // where the policy follows the number, no number is typed.
    void refresh() const;

private:
    void tick();
    void finished();

    TRVAccountFormRules::CodeButtonPolicy m_policy;
    platform::Timer m_timer;
    qint64 m_startMs = 0;
    bool m_ranOnce = false;
    std::function<void(int)> m_onTick;
    std::function<void()> m_onFinished;
    QPointer<ui::Button> m_button;
    QPointer<ui::TextField> m_numberField;
};
