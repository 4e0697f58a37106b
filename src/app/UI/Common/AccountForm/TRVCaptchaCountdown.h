#pragma once

#include "Scheduler.h"

#include <functional>

// The 60 s resend countdown of an account form's SMS-code button, on the
// platform scheduler: a tick every second with the whole seconds left (59 on
// the first tick, 1 on the last), then the end. A failed code request does not
// stop it; the form's owner stops it by going away.
class TRVCaptchaCountdown
{
public:
    static constexpr int TickMs = 1000;

    TRVCaptchaCountdown() = default;
    TRVCaptchaCountdown(const TRVCaptchaCountdown&) = delete;
    TRVCaptchaCountdown& operator=(const TRVCaptchaCountdown&) = delete;

    void setOnTick(std::function<void(int secondsLeft)> onTick) { m_onTick = std::move(onTick); }
    void setOnFinished(std::function<void()> onFinished) { m_onFinished = std::move(onFinished); }

    // Starts again from now; a running countdown is dropped first.
    void start();
    void stop() { m_timer.stop(); }
    bool isRunning() const { return m_timer.isActive(); }

private:
    void tick();

    platform::Timer m_timer;
    qint64 m_startMs = 0;
    std::function<void(int)> m_onTick;
    std::function<void()> m_onFinished;
};
