#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Popup/TRVSecondPopupDelegate.h"

#include "Scheduler.h"
#include "core/Delegate.h"
#include "text/TextField.h"

namespace ui {
class Button;
class Label;
} // namespace ui

// The repeat-order check: when the server asks for an SMS check of the
// sender's mobile, the order form shows this popup; it sends the code to that
// mobile (90 s before it can be sent again), takes the code and hands the
// submission back to the form.
class TRVSpiteOrderVerifyViewController : public TRVBaseViewController, public ui::TextFieldDelegate
{
    Q_OBJECT
public:
    static constexpr int PopupWidth = 290;
    static constexpr int PopupHeight = 300;

    explicit TRVSpiteOrderVerifyViewController(QObject* parent = nullptr);
    ~TRVSpiteOrderVerifyViewController() override;

    void setDelegate(TRVSecondPopupDelegate* delegate) { m_delegate = delegate; }
    QString mobileStr() const { return m_mobileStr; }
    void setMobileStr(const QString& mobile) { m_mobileStr = mobile; }

    ui::Label* desLbl() const { return m_desLbl; }
    ui::TextField* mobileTF() const { return m_mobileTF; }
    ui::TextField* captchaTF() const { return m_captchaTF; }
    ui::Label* errorLbl() const { return m_errorLbl; }
    ui::Button* captchaBtn() const { return m_captchaBtn; }
    ui::Button* submitBtn() const { return m_submitBtn; }
    ui::Button* cancelBtn() const { return m_cancelBtn; }
    // The code typed so far; empty before the popup was ever shown.
    QString code() const { return m_captchaTF ? m_captchaTF->text() : QString(); }
    int secondsCountDown() const { return m_secondsCountDown; }
    bool isCountingDown() const { return m_countDownTimer.isActive(); }

    void captchaBtnPressed();
    void submitBtnPressed();
    void cancelBtnPressed();
    void timeFireMethod();
    // The form's answer to a resubmission: the error line for a wrong code,
    // and the submit button usable again in every case.
    void showWrongCode();
    void enableSubmit();

    void TRVDataController_GetOrderCaptchaDidFinished(const TRVOutputUIData* data) override;
    bool shouldChangeCharacters(ui::TextField* field, int location, int length, const QString& replacement) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void stopCountdown();
    // Ends the countdown and makes the code button usable, red, "发送验证码".
    void giveCaptchaButtonBack();

    ui::Delegate<TRVSecondPopupDelegate> m_delegate;
    QString m_mobileStr;
    ui::Label* m_desLbl = nullptr;
    ui::Label* m_mobileLbl = nullptr;
    ui::TextField* m_mobileTF = nullptr;
    ui::Label* m_captchaLbl = nullptr;
    ui::TextField* m_captchaTF = nullptr;
    ui::Label* m_errorLbl = nullptr;
    ui::Button* m_captchaBtn = nullptr;
    ui::Button* m_submitBtn = nullptr;
    ui::Button* m_cancelBtn = nullptr;
    // One timer object: a new countdown replaces the running one.
    platform::Timer m_countDownTimer;
    int m_secondsCountDown = 90;
};
