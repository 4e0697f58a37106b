/*
 * Runs a form's send-code button through its resend countdown. A request starts a repeating timer,
 * each tick works out the seconds left from the stored start time, and the end, whether reached by
 * time or forced by a failed request, goes through finished(), which restores the button and tells
 * the listener. The policy decides whether there is a countdown at all, whether the button depends
 * on the number field and whether a failed answer cuts the wait short.
 */
#include "UI/Common/AccountForm/TRVCaptchaButtonCountdown.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Common/TRVOutputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"

#include "controls/Button.h"
#include "text/TextField.h"

using Policy = TRVAccountFormRules::CodeButtonPolicy;

TRVCaptchaButtonCountdown::TRVCaptchaButtonCountdown(Policy policy) : m_policy(policy) {}

void TRVCaptchaButtonCountdown::setViews(ui::Button* button, ui::TextField* numberField)
{
    m_button = button;
    m_numberField = numberField;
}

// The grey of a pressed button holds until the first tick: the title keeps
// "发送验证码" for that second.
void TRVCaptchaButtonCountdown::start()
{
    if (m_policy.countdown == Policy::Countdown::None)
        return;
    if (m_button) {
        m_button->setEnabled(false);
        m_button->setBackgroundColor(TRVAccountFormViews::kGrey);
    }
    m_timer.stop();
    m_startMs = platform::Scheduler::current().now();
    m_timer.start(TickMs, [this] { tick(); }, true);
}

void TRVCaptchaButtonCountdown::requestFailed()
{
    // Without this test a failure under a policy with no countdown would still set m_ranOnce and
    // call m_onFinished.
    if (isRunning())
        finished();
}

bool TRVCaptchaButtonCountdown::codeAnswered(const TRVOutputUIData* answer)
{
    const bool sent = TRVAccountFormViews::succeeded(answer);
    if (!sent && m_policy.failureEndsCountdown)
        requestFailed();
    return sent;
}

void TRVCaptchaButtonCountdown::tick()
{
    // Taken from the clock, not by counting ticks, so a late tick skips numbers instead of
    // lengthening the wait.
    const int left = TRVAccountFormRules::secondsLeft(platform::Scheduler::current().now() - m_startMs);
    if (left <= 0) {
        finished();
        return;
    }
    if (m_button) {
        m_button->setTitle(m_policy.title(left));
        m_button->setEnabled(false);
    }
    if (m_onTick)
        m_onTick(left);
}

void TRVCaptchaButtonCountdown::refresh() const
{
    if (!m_button)
        return;
    if (m_policy.followsNumber) {
        // A number field that was never set, or is already destroyed, counts as empty and disables
        // the button.
        TRVAccountFormViews::paint(m_button, m_numberField && !m_numberField->text().isEmpty() && !isRunning(),
                                   TRVAccountFormViews::kCodeBlue);
        return;
    }
    // Painting the button at rest now would enable it in the middle of the countdown.
    if (isRunning())
        return;
    m_button->setEnabled(true);
    m_button->setBackgroundColor(m_ranOnce ? TRVAccountFormViews::kCodeAgainBlue
                                           : TRVAccountFormViews::kCodeSetUpBlue);
}

// On the mainland, without a number the button stays as the last refresh left it, disabled.
void TRVCaptchaButtonCountdown::finished()
{
    // Stopped first, so that isRunning() is already false for a listener that calls refresh() from
    // m_onFinished.
    m_timer.stop();
    m_ranOnce = true;
    if (m_button) {
        if (!m_policy.followsNumber || (m_numberField && !m_numberField->text().isEmpty())) {
            m_button->setEnabled(true);
            m_button->setBackgroundColor(TRVAccountFormViews::kCodeAgainBlue);
        }
        m_button->setTitle(TRVLocalizedString("发送验证码"));
    }
    if (m_onFinished)
        m_onFinished();
}
