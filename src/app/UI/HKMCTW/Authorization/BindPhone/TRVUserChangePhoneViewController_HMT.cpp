/*
 * Builds the form that replaces a member's bound phone number and feeds its input to the inherited
 * askMemberCode and sendBinding. The old number has to be set before viewDidLoad, which writes it
 * into the form once; a later setUserOldPhone changes what is sent but not what is shown. Answers
 * come back through the two DidFinished overrides, and the callback given to answerBinding passes
 * the new number to the delegate.
 */
#include "UI/HKMCTW/Authorization/BindPhone/TRVUserChangePhoneViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVStringUtils.h"
#include "DataController/UserInfo/DataModel/UI/TRVAccountInputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"

#include "controls/Button.h"
#include "core/View.h"
#include "text/Keyboard.h"
#include "text/TextField.h"

using namespace TRVAccountFormViews;

TRVUserChangePhoneViewController_HMT::~TRVUserChangePhoneViewController_HMT()
{
    // Done here while this class's overrides are still in place; after this destructor body a
    // virtual call no longer reaches them.
    resignDataControllerListener();
}

void TRVUserChangePhoneViewController_HMT::viewDidLoad()
{
    TRVUserInfoViewController_HMT::viewDidLoad();
    setTitle(TRVLocalizedString("更改绑定手机号"));
    const LabelledRows rows = labelledRows(view(),
                                           {{TRVLocalizedString("旧手机号"), QStringLiteral("m_txfPhone"),
                                             TRVLocalizedString("请输入已绑定的手机号码")},
                                            {TRVLocalizedString("新手机号"), QStringLiteral("m_txfBindPhone"),
                                             TRVLocalizedString("请输入需要绑定的手机号码")},
                                            {TRVLocalizedString("验证码"), QStringLiteral("m_txfCaptcha"),
                                             TRVLocalizedString("请输入短信验证码")}},
                                           2);
    // The fields are picked by their position in the list above: 0 is the old number, 1 the new
    // one, 2 the code. Reordering the rows means changing these indexes too.
    m_phone = rows.fields[0];
    m_bindPhone = rows.fields[1];
    m_captcha = rows.fields[2];
    m_captchaButton = rows.codeButton;
    m_phone->setText(TRVStringUtils::stringLeaveOut(m_userOldPhone));
    // Locked because both requests take the old number from m_userOldPhone, so text typed here
    // would have no effect on them.
    m_phone->setEnabled(false);
    m_submit =
        actionButtonBelow(view(), rows.panel, QStringLiteral("m_btnSubmit"), TRVLocalizedString("提交"));
    connect(m_captchaButton, &ui::Button::clicked, this,
            &TRVUserChangePhoneViewController_HMT::pressCaptchaBtn);
    connect(m_submit, &ui::Button::clicked, this, &TRVUserChangePhoneViewController_HMT::pressSubmit);
}

void TRVUserChangePhoneViewController_HMT::pressCaptchaBtn()
{
    askMemberCode(m_userOldPhone, m_bindPhone->text(), 1);
}

void TRVUserChangePhoneViewController_HMT::TRVDataController_GetSecretCaptchaDidFinished(
    const TRVOutputUIData* data)
{
    // takeCodeAnswer decides whether anything is shown; only the title depends on the outcome,
    // while data is passed along in both cases.
    if (takeCodeAnswer(data))
        showAnswer(this, succeeded(data) ? TRVLocalizedString("验证码获取成功")
                                   : TRVLocalizedString("验证码获取失败"),
                   data);
}

// The number sent is the bound one in full: a number too short to show masked still goes.
void TRVUserChangePhoneViewController_HMT::pressSubmit()
{
    sendBinding(m_userOldPhone, m_bindPhone->text(), m_captcha->text(), 2,
                {{TRVLocalizedString("新手机号"), m_bindPhone->text()},
                 {TRVLocalizedString("验证码"), m_captcha->text()},
                 {TRVLocalizedString("旧手机号"), m_userOldPhone}});
}

void TRVUserChangePhoneViewController_HMT::TRVDataController_BindPhoneDidFinished(const TRVOutputUIData* data)
{
    // The delegate is optional, hence the check, and the number is read from the field when the
    // callback runs.
    answerBinding(data, TRVLocalizedString("修改绑手机号码成功"), TRVLocalizedString("修改绑手机号码失败"),
                  [this] {
                      if (m_delegate)
                          m_delegate->userChangePhoneDidSuccess(m_bindPhone->text());
                  });
}
