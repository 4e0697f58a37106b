/*
 * Binds a first phone number to an account with an SMS code. pressGetCaptcha asks for the code and
 * pressSubmitBtn sends the number, code and region; both hold a ticket whose answer arrives in the
 * matching handler. The code's answer is shown and the form stays, while a successful bind passes
 * the number to the delegate and leaves. There is no old number here, so one phone field serves
 * both requests.
 */
#include "UI/Mainland/MyLanx/Account/TRVUserCreatePhoneViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVAccountInputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/AccountForm/TRVMobileRegionPicker.h"

#include "controls/Button.h"
#include "core/Font.h"
#include "core/View.h"
#include "text/Keyboard.h"
#include "text/TextField.h"

using namespace TRVAccountFormViews;

void TRVUserCreatePhoneViewController::viewDidLoad()
{
    TRVUserInfoViewController::viewDidLoad();
    setTitle(TRVLocalizedString("绑定手机号"));
    QWidget* root = view();
    const int width = root->width();
    // Three rows, 44 apart: region at 1, number at 45, code at 89.
    ui::View* rows = rowsPanel(root, 3);
    fieldLabel(rows, TRVLocalizedString("所在地区"), QRect(15, 1, 70, 43));
    fieldLabel(rows, TRVLocalizedString("手机号"), QRect(15, 45, 70, 43));
    fieldLabel(rows, TRVLocalizedString("验证码"), QRect(15, 89, 70, 43));
    m_txfPhone = field(rows, QStringLiteral("m_txfPhone"), TRVLocalizedString("请输入需要绑定的手机号码"),
                       QRect(90, 45, width - 105, 43));
    m_txfPhone->setKeyboardType(ui::TextField::KeyboardType::PhonePad);
    m_txfCaptcha = field(rows, QStringLiteral("m_txfCaptcha"), TRVLocalizedString("请输入短信验证码"),
                         QRect(90, 89, width - 205, 43));
    m_txfCaptcha->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    // The 30-high button sits 7 below the top of the 43-high code row, 89 + 7 = 96, which centres
    // it to within a pixel.
    m_btnCaptcha = codeButton(rows, QStringLiteral("m_btnCaptcha"), QRect(width - 110, 96, 95, 30));
    m_btnCaptcha->setTitle(TRVLocalizedString("发送验证码"), ui::Button::State::Highlighted);
    m_btnSubmit = button(root, QStringLiteral("m_btnSubmit"), TRVLocalizedString("提交"), kSubmitRed,
                         QRect(15, 168, width - 30, 40));
    m_btnSubmit->setTitle(TRVLocalizedString("提交"), ui::Button::State::Highlighted);
    // The region row is the first one here, so both rectangles lie 44 higher than in the form that
    // changes a number.
    m_regionPicker =
        new TRVMobileRegionPicker(rows, QRect(90, 1, width - 105, 43), root, QRect(90, 59, width - 105, 0));
    connect(m_btnCaptcha, &ui::Button::clicked, this, &TRVUserCreatePhoneViewController::pressGetCaptcha);
    connect(m_btnSubmit, &ui::Button::clicked, this, &TRVUserCreatePhoneViewController::pressSubmitBtn);
}

// Nothing is checked here: the facade refuses what is missing, and the answer says so.
void TRVUserCreatePhoneViewController::pressGetCaptcha()
{
    TRVSecretCaptchaInputUIData data;
    data.setUserphone(m_txfPhone->text());
    data.setMobileRegion(m_regionPicker->mobileRegion());
    // Marks a code for a first binding; changing a number sends 1, along with the old number.
    data.setOperationType(0);
    showLoadingView(true);
    ui::Keyboard::shared().resignWithin(view());
    answerTickets().hold(DCManager().getSecretCaptchaWithData(&data));
}

// Like the code request, this sends the fields as they stand, and an empty one goes out as an
// empty string.
void TRVUserCreatePhoneViewController::pressSubmitBtn()
{
    TRVPhoneBindInputUIData data;
    data.setUserPhone(m_txfPhone->text());
    data.setCaptcha(m_txfCaptcha->text());
    // The same number fills both phone fields of the request, since there is no earlier one to
    // name.
    data.setUserNewPhone(m_txfPhone->text());
    data.setMobileRegion(m_regionPicker->mobileRegion());
    // A first binding is type 1; replacing a bound number is type 2.
    data.setBindType(1);
    showLoadingView(true);
    ui::Keyboard::shared().resignWithin(view());
    answerTickets().hold(DCManager().bindPhoneWithData(&data));
}

void TRVUserCreatePhoneViewController::TRVDataController_GetSecretCaptchaDidFinished(const TRVOutputUIData* data)
{
    if (!takeAnswer(data))
        return;
    // With an empty title and no branch on success, both outcomes are told by the answer itself.
    showAnswer(this, QString(), data);
}

void TRVUserCreatePhoneViewController::TRVDataController_BindPhoneDidFinished(const TRVOutputUIData* data)
{
    if (!takeAnswer(data))
        return;
    // The delegate, if there is one, is told before the screen leaves. A failed bind shows its
    // answer and does not call the delegate.
    if (succeeded(data)) {
        if (m_delegate)
            m_delegate->userCreatePhoneDidSuccess(m_txfPhone->text());
        leaveWithAnswer(this, TRVLocalizedString("获取绑定成功"), data);
        return;
    }
    showAnswer(this, TRVLocalizedString("获取绑定失败"), data);
}
