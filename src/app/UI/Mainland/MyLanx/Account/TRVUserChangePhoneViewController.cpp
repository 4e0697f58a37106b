/*
 * Moves an account from its bound number to a new one in two requests. pressCaptchaBtn asks for a
 * code for the new number, and pressSubmit sends that code with both numbers and the region. Each
 * request has its own answer handler: the code's answer is shown and the form stays, while a
 * successful bind tells the delegate and leaves. The old number in both requests comes from
 * m_userOldPhone, which must be set before the view loads.
 */
#include "UI/Mainland/MyLanx/Account/TRVUserChangePhoneViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVStringUtils.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVAccountInputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/AccountForm/TRVMobileRegionPicker.h"

#include "controls/Button.h"
#include "core/Font.h"
#include "core/View.h"
#include "text/Keyboard.h"
#include "text/TextField.h"

using namespace TRVAccountFormViews;

void TRVUserChangePhoneViewController::viewDidLoad()
{
    TRVUserInfoViewController::viewDidLoad();
    setTitle(TRVLocalizedString("更改绑定手机号"));
    QWidget* root = view();
    const int width = root->width();
    // Four rows, 44 apart: old number at 1, region at 45, new number at 89, code at 133.
    ui::View* rows = rowsPanel(root, 4);
    fieldLabel(rows, TRVLocalizedString("旧手机号"), QRect(15, 1, 70, 43));
    fieldLabel(rows, TRVLocalizedString("所在地区"), QRect(15, 45, 70, 43));
    fieldLabel(rows, TRVLocalizedString("新手机号"), QRect(15, 89, 70, 43));
    fieldLabel(rows, TRVLocalizedString("验证码"), QRect(15, 133, 70, 43));
    m_txfPhone = field(rows, QStringLiteral("m_txfPhone"), TRVLocalizedString("请输入已绑定的手机号码"),
                       QRect(90, 1, width - 105, 43));
    // What stringLeaveOut returns is for display; editing this field does not change the number
    // sent, though pressSubmit still checks its text.
    m_txfPhone->setText(TRVStringUtils::stringLeaveOut(m_userOldPhone));
    m_txfBindPhone = field(rows, QStringLiteral("m_txfBindPhone"), TRVLocalizedString("请输入需要绑定的手机号码"),
                           QRect(90, 89, width - 105, 43));
    m_txfBindPhone->setKeyboardType(ui::TextField::KeyboardType::PhonePad);
    // Narrower than the other fields to leave room for the code button: on 320 it ends at 90 + 115
    // = 205 and the button starts at 210.
    m_txfCaptcha = field(rows, QStringLiteral("m_txfCaptcha"), TRVLocalizedString("请输入短信验证码"),
                         QRect(90, 133, width - 205, 43));
    m_txfCaptcha->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    m_btnCaptcha = codeButton(rows, QStringLiteral("m_btnCaptcha"), QRect(width - 110, 140, 95, 30));
    m_btnCaptcha->setTitle(TRVLocalizedString("发送验证码"), ui::Button::State::Highlighted);
    m_btnSubmit = button(root, QStringLiteral("m_btnSubmit"), TRVLocalizedString("提交"), kSubmitRed,
                         QRect(15, 212, width - 30, 40));
    m_btnSubmit->setTitle(TRVLocalizedString("提交"), ui::Button::State::Highlighted);
    // The picker takes two parents, each with a rectangle in that parent's coordinates: the region
    // row inside the panel, and an area of the root view that starts with no height.
    m_regionPicker =
        new TRVMobileRegionPicker(rows, QRect(90, 45, width - 105, 43), root, QRect(90, 103, width - 105, 0));
    connect(m_btnCaptcha, &ui::Button::clicked, this, &TRVUserChangePhoneViewController::pressCaptchaBtn);
    connect(m_btnSubmit, &ui::Button::clicked, this, &TRVUserChangePhoneViewController::pressSubmit);
}

void TRVUserChangePhoneViewController::pressCaptchaBtn()
{
    // Without a new number there is nowhere to send a code, so nothing is asked for.
    if (m_txfBindPhone->text().isEmpty()) {
        showNotice(this, TRVLocalizedString("手机号必填"));
        return;
    }
    checkPhone(m_txfBindPhone->text());
    ui::Keyboard::shared().resignWithin(view());
    showLoadingView(true);
    TRVSecretCaptchaInputUIData data;
    data.setUserphone(m_userOldPhone);
    data.setUserNewPhone(m_txfBindPhone->text());
    data.setMobileRegion(m_regionPicker->mobileRegion());
    // The form that binds a first number sends 0 here.
    data.setOperationType(1);
    answerTickets().hold(DCManager().getSecretCaptchaWithData(&data));
}

void TRVUserChangePhoneViewController::pressSubmit()
{
    // Empty fields are gathered into one alert in the order listed, which is not the order on
    // screen: the new number comes first and the old one last.
    const QString missing =
        TRVAccountFormRules::missingFieldsMessage({{TRVLocalizedString("新手机号"), m_txfBindPhone->text()},
                                                   {TRVLocalizedString("验证码"), m_txfCaptcha->text()},
                                                   {TRVLocalizedString("旧手机号"), m_txfPhone->text()}},
                                                  TRVLocalizedString("必填"));
    if (!missing.isEmpty()) {
        showNotice(this, missing);
        return;
    }
    // The old number is checked first, and if it fails the new one is not looked at, so a single
    // press reports on one number at most.
    if (!checkPhone(m_txfPhone->text()) || !checkPhone(m_txfBindPhone->text()))
        return;
    // Comes last, so the code is judged after both numbers have passed.
    if (!checkCaptchaLen(m_txfCaptcha->text()))
        return;
    ui::Keyboard::shared().resignWithin(view());
    showLoadingView(true);
    TRVPhoneBindInputUIData data;
    data.setUserPhone(m_userOldPhone);
    data.setUserNewPhone(m_txfBindPhone->text());
    data.setCaptcha(m_txfCaptcha->text());
    data.setMobileRegion(m_regionPicker->mobileRegion());
    // Tells this change apart from a first binding, which sends 1 through the same
    // bindPhoneWithData call.
    data.setBindType(2);
    answerTickets().hold(DCManager().bindPhoneWithData(&data));
}

// Success and failure differ in the title alone; either way the form stays, as the code still has
// to be typed in.
void TRVUserChangePhoneViewController::TRVDataController_GetSecretCaptchaDidFinished(const TRVOutputUIData* data)
{
    if (!takeAnswer(data))
        return;
    const bool ok = succeeded(data);
    showAnswer(this, ok ? TRVLocalizedString("验证码获取成功") : TRVLocalizedString("验证码获取失败"), data);
}

void TRVUserChangePhoneViewController::TRVDataController_BindPhoneDidFinished(const TRVOutputUIData* data)
{
    if (!takeAnswer(data))
        return;
    // The delegate is optional and hears the new number before the screen leaves. On failure the
    // fields are not cleared here, so the member can correct them and submit again.
    if (succeeded(data)) {
        if (m_delegate)
            m_delegate->userChangePhoneDidSuccess(m_txfBindPhone->text());
        leaveWithAnswer(this, TRVLocalizedString("修改绑手机号码成功"), data);
        return;
    }
    showAnswer(this, TRVLocalizedString("修改绑手机号码失败"), data);
}
