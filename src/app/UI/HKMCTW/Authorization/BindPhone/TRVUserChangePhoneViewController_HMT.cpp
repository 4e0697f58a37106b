#include "UI/HKMCTW/Authorization/BindPhone/TRVUserChangePhoneViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVStringUtils.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVAccountInputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"

#include "controls/Button.h"
#include "core/View.h"
#include "text/Keyboard.h"
#include "text/TextField.h"

using namespace TRVAccountFormViews;

TRVUserChangePhoneViewController_HMT::~TRVUserChangePhoneViewController_HMT() { resignDataControllerListener(); }

void TRVUserChangePhoneViewController_HMT::viewDidLoad()
{
    TRVUserInfoViewController_HMT::viewDidLoad();
    setTitle(TRVLocalizedString("更改绑定手机号"));
    QWidget* root = view();
    const int width = root->width();
    ui::View* rows = rowsPanel(root, 3);
    fieldLabel(rows, TRVLocalizedString("旧手机号"), QRect(15, 1, 70, 43));
    fieldLabel(rows, TRVLocalizedString("新手机号"), QRect(15, 45, 70, 43));
    fieldLabel(rows, TRVLocalizedString("验证码"), QRect(15, 89, 70, 43));
    m_phone = field(rows, QStringLiteral("m_txfPhone"), TRVLocalizedString("请输入已绑定的手机号码"),
                    QRect(90, 1, width - 105, 43));
    m_phone->setText(TRVStringUtils::stringLeaveOut(m_userOldPhone));
    m_phone->setEnabled(false);
    m_bindPhone = field(rows, QStringLiteral("m_txfBindPhone"), TRVLocalizedString("请输入需要绑定的手机号码"),
                        QRect(90, 45, width - 105, 43));
    m_captcha = field(rows, QStringLiteral("m_txfCaptcha"), TRVLocalizedString("请输入短信验证码"),
                      QRect(90, 89, width - 205, 43));
    m_captchaButton = codeButton(rows, QStringLiteral("m_btnCaptcha"), QRect(width - 110, 96, 95, 30));
    m_captchaButton->setTitle(TRVLocalizedString("发送验证码"), ui::Button::State::Highlighted);
    m_submit = button(root, QStringLiteral("m_btnSubmit"), TRVLocalizedString("提交"), kSubmitRed,
                      QRect(15, 168, width - 30, 40));
    m_submit->setTitle(TRVLocalizedString("提交"), ui::Button::State::Highlighted);
    connect(m_captchaButton, &ui::Button::clicked, this, &TRVUserChangePhoneViewController_HMT::pressCaptchaBtn);
    connect(m_submit, &ui::Button::clicked, this, &TRVUserChangePhoneViewController_HMT::pressSubmit);
}

void TRVUserChangePhoneViewController_HMT::pressCaptchaBtn()
{
    if (m_bindPhone->text().isEmpty()) {
        showNotice(TRVLocalizedString("手机号必填"));
        return;
    }
    const auto region = mobileRegionOrSay();
    if (!region)
        return;
    ui::Keyboard::shared().resignWithin(view());
    showLoadingView(true);
    TRVSecretCaptchaInputUIData data;
    data.setUserphone(m_userOldPhone);
    data.setUserNewPhone(m_bindPhone->text());
    data.setMobileRegion(*region);
    data.setOperationType(1);
    m_codeTickets.hold(DCManager().getSecretCaptchaWithData(&data));
}

void TRVUserChangePhoneViewController_HMT::TRVDataController_GetSecretCaptchaDidFinished(const TRVOutputUIData* data)
{
    if (!m_codeTickets.take(data))
        return;
    showLoadingView(false);
    showAnswer(succeeded(data) ? TRVLocalizedString("验证码获取成功") : TRVLocalizedString("验证码获取失败"), data);
}

// The number sent is the bound one in full: a number too short to show masked still goes.
void TRVUserChangePhoneViewController_HMT::pressSubmit()
{
    const QString missing = TRVAccountFormRules::missingFieldsMessage(
        {{TRVLocalizedString("新手机号"), m_bindPhone->text()},
         {TRVLocalizedString("验证码"), m_captcha->text()},
         {TRVLocalizedString("旧手机号"), m_userOldPhone}},
        TRVLocalizedString("必填"));
    if (!missing.isEmpty()) {
        showNotice(missing);
        return;
    }
    const auto region = mobileRegionOrSay();
    if (!region)
        return;
    ui::Keyboard::shared().resignWithin(view());
    showLoadingView(true);
    TRVPhoneBindInputUIData data;
    data.setUserPhone(m_userOldPhone);
    data.setUserNewPhone(m_bindPhone->text());
    data.setCaptcha(m_captcha->text());
    data.setMobileRegion(*region);
    data.setBindType(2);
    answerTickets().hold(DCManager().bindPhoneWithData(&data));
}

void TRVUserChangePhoneViewController_HMT::TRVDataController_BindPhoneDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    const bool ok = succeeded(data);
    if (ok) {
        if (m_delegate)
            m_delegate->userChangePhoneDidSuccess(m_bindPhone->text());
        TRVPageUtility::popViewController(navigationController(), true);
    }
    showAnswer(ok ? TRVLocalizedString("修改绑手机号码成功") : TRVLocalizedString("修改绑手机号码失败"), data);
}
