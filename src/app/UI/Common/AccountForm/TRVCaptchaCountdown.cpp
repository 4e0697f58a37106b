/*
 * Counts down from a stored start time on a repeating timer: each tick recomputes the seconds left
 * and reports them, and at zero the timer stops before m_onFinished runs.
 */
#include "UI/Common/AccountForm/TRVCaptchaCountdown.h"

#include "UI/Common/AccountForm/TRVAccountFormRules.h"

void TRVCaptchaCountdown::start()
{
    m_timer.stop();
    m_startMs = platform::Scheduler::current().now();
    m_timer.start(TickMs, [this] { tick(); }, true);
}

void TRVCaptchaCountdown::tick()
{
    const int left = TRVAccountFormRules::secondsLeft(platform::Scheduler::current().now() - m_startMs);
    if (left > 0) {
        if (m_onTick)
            m_onTick(left);
        return;
    }
    m_timer.stop();
    if (m_onFinished)
        m_onFinished();
}
