/*
 * Declares the panel with its child widgets, its timer and the seconds left. Instances come from
 * the static factory, as the constructor is private. The handlers for the two buttons and for the
 * tick are public, so they can also be called directly.
 */
#pragma once

#include "Scheduler.h"
#include "core/View.h"

namespace ui {
class Button;
class Label;
class TextField;
} // namespace ui

// A phone-verification panel: the mobile number, the SMS code with its
// "获取验证码" button and a ten-second resend countdown, and "确认", which
// takes the panel away.
class TRVVerificationCodeView : public ui::View
{
    Q_OBJECT
public:
    static constexpr int CountdownSeconds = 10;
    static constexpr int TickMs = 1000;

    // A panel made without a parent belongs to the caller until submitButtonTouched() schedules
    // its deletion.
    static TRVVerificationCodeView* verificationCodeView(QWidget* parent = nullptr);

    ui::Label* titleLabel() const { return m_titleLabel; }
    ui::Label* mobileNameLabel() const { return m_mobileNameLabel; }
    ui::TextField* mobileTextfield() const { return m_mobileTextfield; }
    ui::Label* codeNameLabel() const { return m_codeNameLabel; }
    ui::TextField* codeTextfield() const { return m_codeTextfield; }
    ui::Button* codeButton() const { return m_codeButton; }
    ui::Button* submitButton() const { return m_submitButton; }
    ui::Label* tipLabel() const { return m_tipLabel; }

    // Goes from 10 down to 0 during a countdown, and is 10 at rest.
    int second() const { return m_second; }
    // True from the tap on the code button until the tick that finds no seconds left.
    bool isCountingDown() const { return m_scheduledTimer.isActive(); }

    void codeButtonTouched();
    void submitButtonTouched();
    void updateViewReplayButton();

private:
    explicit TRVVerificationCodeView(QWidget* parent);
    void paintCodeButton(bool countingDown);

    // The widgets are children of the panel and are destroyed with it, so pointers taken from the
    // accessors must not outlive it.
    ui::Label* m_titleLabel = nullptr;
    ui::Label* m_mobileNameLabel = nullptr;
    ui::TextField* m_mobileTextfield = nullptr;
    ui::Label* m_codeNameLabel = nullptr;
    ui::TextField* m_codeTextfield = nullptr;
    ui::Button* m_codeButton = nullptr;
    ui::Button* m_submitButton = nullptr;
    ui::Label* m_tipLabel = nullptr;
    platform::Timer m_scheduledTimer;
    int m_second = CountdownSeconds;
};
