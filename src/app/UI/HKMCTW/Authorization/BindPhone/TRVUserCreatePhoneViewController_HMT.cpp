#include "UI/HKMCTW/Authorization/BindPhone/TRVUserCreatePhoneViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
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

TRVUserCreatePhoneViewController_HMT::~TRVUserCreatePhoneViewController_HMT() { resignDataControllerListener(); }

void TRVUserCreatePhoneViewController_HMT::viewDidLoad()
{
    TRVUserInfoViewController_HMT::viewDidLoad();
    setTitle(TRVLocalizedString("绑定手机号"));
    QWidget* root = view();
    const int width = root->width();
    ui::View* rows = rowsPanel(root, 2);
    fieldLabel(rows, TRVLocalizedString("手机号"), QRect(15, 1, 70, 43));
    fieldLabel(rows, TRVLocalizedString("验证码"), QRect(15, 45, 70, 43));
    m_phone = field(rows, QStringLiteral("m_txfPhone"), TRVLocalizedString("请输入需要绑定的手机号码"),
                    QRect(90, 1, width - 105, 43));
    m_captcha = field(rows, QStringLiteral("m_txfCaptcha"), TRVLocalizedString("请输入短信验证码"),
                      QRect(90, 45, width - 205, 43));
    m_captchaButton = codeButton(rows, QStringLiteral("m_btnCaptcha"), QRect(width - 110, 52, 95, 30));
    m_captchaButton->setTitle(TRVLocalizedString("发送验证码"), ui::Button::State::Highlighted);
    m_submit = button(root, QStringLiteral("m_btnSubmit"), TRVLocalizedString("提交"), kSubmitRed,
                      QRect(15, 124, width - 30, 40));
    m_submit->setTitle(TRVLocalizedString("提交"), ui::Button::State::Highlighted);
    connect(m_captchaButton, &ui::Button::clicked, this, &TRVUserCreatePhoneViewController_HMT::pressGetCaptcha);
    connect(m_submit, &ui::Button::clicked, this, &TRVUserCreatePhoneViewController_HMT::pressSubmitBtn);
}

// A missing number is said as such, never sent to come back as a network failure.
void TRVUserCreatePhoneViewController_HMT::pressGetCaptcha()
{
    if (m_phone->text().isEmpty()) {
        showNotice(TRVLocalizedString("手机号必填"));
        return;
    }
    const auto region = mobileRegionOrSay();
    if (!region)
        return;
    TRVSecretCaptchaInputUIData data;
    data.setUserphone(m_phone->text());
    data.setOperationType(0);
    data.setMobileRegion(*region);
    showLoadingView(true);
    ui::Keyboard::shared().resignWithin(view());
    m_codeTickets.hold(DCManager().getSecretCaptchaWithData(&data));
}

void TRVUserCreatePhoneViewController_HMT::TRVDataController_GetSecretCaptchaDidFinished(const TRVOutputUIData* data)
{
    if (!m_codeTickets.take(data))
        return;
    showLoadingView(false);
    showAnswer(QString(), data);
}

void TRVUserCreatePhoneViewController_HMT::pressSubmitBtn()
{
    const QString missing = TRVAccountFormRules::missingFieldsMessage(
        {{TRVLocalizedString("手机号"), m_phone->text()}, {TRVLocalizedString("验证码"), m_captcha->text()}},
        TRVLocalizedString("必填"));
    if (!missing.isEmpty()) {
        showNotice(missing);
        return;
    }
    const auto region = mobileRegionOrSay();
    if (!region)
        return;
    TRVPhoneBindInputUIData data;
    data.setUserPhone(m_phone->text());
    data.setUserNewPhone(m_phone->text());
    data.setCaptcha(m_captcha->text());
    data.setMobileRegion(*region);
    data.setBindType(1);
    showLoadingView(true);
    ui::Keyboard::shared().resignWithin(view());
    answerTickets().hold(DCManager().bindPhoneWithData(&data));
}

void TRVUserCreatePhoneViewController_HMT::TRVDataController_BindPhoneDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    const bool ok = succeeded(data);
    if (ok) {
        if (m_delegate)
            m_delegate->userCreatePhoneDidSuccess(m_phone->text());
        TRVPageUtility::popViewController(navigationController(), true);
    }
    showAnswer(ok ? TRVLocalizedString("获取绑定成功") : TRVLocalizedString("获取绑定失败"), data);
}
