#pragma once

#include "Scheduler.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/View.h"
#include "text/TextField.h"

#include <QPointer>
#include <QWidget>

#include <functional>

// The form that unlocks a signature picture with an SMS code: the mobile
// number printed on the waybill, the code sent to it, and a line that says
// why an entry was refused. The form only checks lengths and runs the code
// button's countdown; the host makes the requests through the two blocks and
// reads the fields' texts.
//
// The code button may be used with exactly 11 characters of number; once
// used it counts 90 s down ("89秒后重发" .. "00秒后重发") and comes back one
// tick after 00, or at once when either field changes, when the host resets
// it, or when the form is taken off the screen. Submit needs 11 and 6.
class TRVSearchWaybillImageAuthorizeView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MobileLength = 11;
    static constexpr int CodeLength = 6;
    static constexpr int CountdownSeconds = 90;
    static constexpr int TickMs = 1000;
    static constexpr int FormHeight = 226;

    static TRVSearchWaybillImageAuthorizeView* waybillImageAuthorizeView(QWidget* parent = nullptr);
    ~TRVSearchWaybillImageAuthorizeView() override;

    // The code button's title while `second` seconds are left: two digits.
    static QString countdownTitle(int second);

    QSize sizeThatFits(QSize size) const;

    ui::Label* noteLabel() const { return m_noteLabel; }
    ui::Label* mobileTitleLabel() const { return m_mobileTitleLabel; }
    ui::Label* codeTitleLabel() const { return m_codeTitleLabel; }
    ui::TextField* mobileTextField() const { return m_mobileTextField; }
    ui::TextField* codeTextField() const { return m_codeTextField; }
    ui::View* mobileTextFieldBackgroundView() const { return m_mobileTextFieldBackgroundView; }
    ui::View* codeTextFieldBackgroundView() const { return m_codeTextFieldBackgroundView; }
    ui::Button* codeButton() const { return m_codeButton; }
    ui::Button* submitButton() const { return m_submitButton; }
    ui::Label* errorLabel() const { return m_errorLabel; }

    void setCodeBlock(std::function<void()> block) { m_codeBlock = std::move(block); }
    void setSubmitBlock(std::function<void()> block) { m_submitBlock = std::move(block); }

    // Idle again: the countdown stops, the button reads "发送验证码" and may be
    // used exactly when the number is complete. The host calls it when the
    // code request was refused.
    void resetCodeButton();
    // Seconds left on the countdown; CountdownSeconds while idle.
    int second() const { return m_second; }
    bool isCountingDown() const { return m_scheduledTimer.isActive(); }

    void codeButtonTouched();
    void submitButtonTouched();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    explicit TRVSearchWaybillImageAuthorizeView(QWidget* parent);
    void setStyle();
    void textFieldTextDidChange();
    void updateCodeButton();
    void leftTheScreen();
    void endEditing();

    int m_second = CountdownSeconds;
    platform::Timer m_scheduledTimer;
    std::function<void()> m_codeBlock;
    std::function<void()> m_submitBlock;

    QPointer<ui::Label> m_noteLabel;
    QPointer<QWidget> m_line;
    QPointer<ui::Label> m_mobileTitleLabel;
    QPointer<ui::Label> m_codeTitleLabel;
    QPointer<ui::TextField> m_mobileTextField;
    QPointer<ui::TextField> m_codeTextField;
    QPointer<ui::View> m_mobileTextFieldBackgroundView;
    QPointer<ui::View> m_codeTextFieldBackgroundView;
    QPointer<ui::Button> m_codeButton;
    QPointer<ui::Button> m_submitButton;
    QPointer<ui::Label> m_errorLabel;
};
