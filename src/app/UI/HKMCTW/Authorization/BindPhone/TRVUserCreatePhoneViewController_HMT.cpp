/*
 * Builds the form that binds a first phone number, with one number field and one code field. Both
 * buttons read the fields at the moment they are pressed and hand the text to the inherited
 * askMemberCode and sendBinding. The answers return through the two DidFinished overrides, and the
 * callback given to answerBinding passes the number to the delegate.
 */
#include "UI/HKMCTW/Authorization/BindPhone/TRVUserCreatePhoneViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/UserInfo/DataModel/UI/TRVAccountInputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"

#include "controls/Button.h"
#include "core/View.h"
#include "text/Keyboard.h"
#include "text/TextField.h"

using namespace TRVAccountFormViews;

TRVUserCreatePhoneViewController_HMT::~TRVUserCreatePhoneViewController_HMT()
{
    // Resigned before the base destructors run, while the DidFinished overrides of this class can
    // still be called.
    resignDataControllerListener();
}

void TRVUserCreatePhoneViewController_HMT::viewDidLoad()
{
    TRVUserInfoViewController_HMT::viewDidLoad();
    setTitle(TRVLocalizedString("绑定手机号"));
    const LabelledRows rows = labelledRows(view(),
                                           {{TRVLocalizedString("手机号"), QStringLiteral("m_txfPhone"),
                                             TRVLocalizedString("请输入需要绑定的手机号码")},
                                            {TRVLocalizedString("验证码"), QStringLiteral("m_txfCaptcha"),
                                             TRVLocalizedString("请输入短信验证码")}},
                                           1);
    // Field 0 is the number and field 1 the code, following the list above, so the two must be
    // changed together.
    m_phone = rows.fields[0];
    m_captcha = rows.fields[1];
    m_captchaButton = rows.codeButton;
    m_submit =
        actionButtonBelow(view(), rows.panel, QStringLiteral("m_btnSubmit"), TRVLocalizedString("提交"));
    connect(m_captchaButton, &ui::Button::clicked, this,
            &TRVUserCreatePhoneViewController_HMT::pressGetCaptcha);
    connect(m_submit, &ui::Button::clicked, this, &TRVUserCreatePhoneViewController_HMT::pressSubmitBtn);
}

// A missing number is said as such, never sent to come back as a network failure.
void TRVUserCreatePhoneViewController_HMT::pressGetCaptcha()
{
    // With no earlier number to name, the typed one goes first and the second argument stays
    // empty; the change form passes the bound number there and the new one second.
    askMemberCode(m_phone->text(), QString(), 0);
}

void TRVUserCreatePhoneViewController_HMT::TRVDataController_GetSecretCaptchaDidFinished(
    const TRVOutputUIData* data)
{
    // No title is given for either outcome, so data is all that showAnswer has to tell them apart.
    if (takeCodeAnswer(data))
        showAnswer(this, QString(), data);
}

void TRVUserCreatePhoneViewController_HMT::pressSubmitBtn()
{
    // The one field fills both number arguments, where the change form passes the old and the new
    // number.
    sendBinding(
        m_phone->text(), m_phone->text(), m_captcha->text(), 1,
        {{TRVLocalizedString("手机号"), m_phone->text()}, {TRVLocalizedString("验证码"), m_captcha->text()}});
}

void TRVUserCreatePhoneViewController_HMT::TRVDataController_BindPhoneDidFinished(const TRVOutputUIData* data)
{
    answerBinding(data, TRVLocalizedString("获取绑定成功"), TRVLocalizedString("获取绑定失败"), [this] {
        if (m_delegate)
            m_delegate->userCreatePhoneDidSuccess(m_phone->text());
    });
}
