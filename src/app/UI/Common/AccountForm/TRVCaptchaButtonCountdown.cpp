#include "UI/Common/AccountForm/TRVCaptchaButtonCountdown.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"

#include "controls/Button.h"
#include "text/TextField.h"

TRVCaptchaButtonCountdown::TRVCaptchaButtonCountdown()
{
    m_countdown.setOnTick([this](int left) { ticked(left); });
    m_countdown.setOnFinished([this] { finished(); });
}

void TRVCaptchaButtonCountdown::setViews(ui::Button* button, ui::TextField* numberField)
{
    m_button = button;
    m_numberField = numberField;
}

// The grey of a pressed button holds until the first tick: the title keeps
// "发送验证码" for that second.
void TRVCaptchaButtonCountdown::start()
{
    if (m_button) {
        m_button->setEnabled(false);
        m_button->setBackgroundColor(TRVAccountFormViews::kGrey);
    }
    m_countdown.start();
}

void TRVCaptchaButtonCountdown::refresh() const
{
    if (m_button && m_numberField)
        TRVAccountFormViews::paint(m_button, !m_numberField->text().isEmpty() && !isRunning(),
                                   TRVAccountFormViews::kCodeBlue);
}

void TRVCaptchaButtonCountdown::ticked(int secondsLeft)
{
    if (!m_button)
        return;
    m_button->setTitle(TRVAccountFormRules::countdownTitle(secondsLeft));
    m_button->setEnabled(false);
}

// Without a number the button stays as the last refresh left it, disabled.
void TRVCaptchaButtonCountdown::finished()
{
    if (!m_button)
        return;
    if (m_numberField && !m_numberField->text().isEmpty()) {
        m_button->setEnabled(true);
        m_button->setBackgroundColor(TRVAccountFormViews::kCodeAgainBlue);
    }
    m_button->setTitle(TRVLocalizedString("发送验证码"));
}
