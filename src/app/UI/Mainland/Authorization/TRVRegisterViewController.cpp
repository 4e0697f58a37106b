/*
 * Builds a registration form for a mobile number and an SMS code, and runs its two requests. Each
 * request checks its fields, shows the loading view, puts the keyboard away and holds the returned
 * ticket; its callback goes on only when takeAnswer accepts the answer. A successful registration
 * carries the number and code on to the success page. Edits come through the delegate methods and
 * end in refreshButton, which repaints both buttons.
 */
#include "UI/Mainland/Authorization/TRVRegisterViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVRegistInputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/Authorization/TRVAgreementViewController.h"
#include "UI/Mainland/Authorization/TRVRegisterSuccessfullyViewController.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"
#include "text/Keyboard.h"

using namespace TRVAccountFormViews;
namespace Rules = TRVAccountFormRules;

TRVRegisterViewController::TRVRegisterViewController(QObject* parent) : TRVAccountFormViewController(parent) {}

void TRVRegisterViewController::viewDidLoad()
{
    TRVAccountFormViewController::viewDidLoad();
    setTitle(TRVLocalizedString("注册"));
    QWidget* root = view();
    const int width = root->width();
    // Two rows 44 apart: their contents start at 1 and 45 and are 43 high, which leaves 1 between
    // them.
    ui::View* inputs = rowsPanel(root, 2);
    m_inputFieldView = inputs;
    m_mobileLabel = fieldLabel(inputs, TRVLocalizedString("手机号"), QRect(15, 1, 70, 43));
    m_mobileTextField = field(inputs, QStringLiteral("mobileTextField"), TRVLocalizedString("请输入手机号码"),
                              QRect(90, 1, width - 105, 43));
    m_mobileTextField->setKeyboardType(ui::TextField::KeyboardType::PhonePad);
    m_captchaLabel = fieldLabel(inputs, TRVLocalizedString("短信验证"), QRect(15, 45, 70, 43));
    // Shorter than the mobile field by 100 to make room for the code button: it ends at width -
    // 115, and the button starts at width - 110.
    m_captchaTextField = field(inputs, QStringLiteral("captchaTextField"), TRVLocalizedString("请输入短信验证码"),
                               QRect(90, 45, width - 205, 43));
    m_captchaTextField->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    m_captchaButton = codeButton(inputs, QStringLiteral("captchaButton"), QRect(width - 110, 52, 95, 30));
    // Must come before the refreshButton call at the end of this method, which calls the
    // countdown's refresh() straight away.
    m_countdown.setViews(m_captchaButton, m_mobileTextField);
    m_registerButton = button(root, QStringLiteral("registerButton"), TRVLocalizedString("注册"), kConfirmPink,
                              QRect(15, 124, width - 30, 40));
    m_agreementLabel = new ui::Label(TRVLocalizedString("注册即视为同意"), root);
    m_agreementLabel->setFont(ui::Font::system(13));
    m_agreementLabel->setTextColor(QColor(109, 109, 114));
    // Right-aligned text ending at 160 meets the left-aligned button starting at 162, so the label
    // and the agreement's name read as one sentence.
    m_agreementLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_agreementLabel->setGeometry(15, 174, 145, 24);
    m_agreementButton = new ui::Button(ui::Button::Type::Custom, root);
    m_agreementButton->setObjectName(QStringLiteral("agreementButton"));
    m_agreementButton->setFont(ui::Font::system(13));
    m_agreementButton->setTitleColor(kCodeAgainBlue);
    m_agreementButton->setTitle(TRVLocalizedString("澜迅用户协议"));
    m_agreementButton->setContentAlignment(ui::Button::Alignment::Left);
    m_agreementButton->setGeometry(162, 174, 140, 24);
    addRightBarButton(TRVLocalizedString("登录"), this, [this] { loginButtonTouchDown(); });

    // Set for both fields, so that edits, clears and Return reach the delegate methods below.
    for (ui::TextField* textField : {m_mobileTextField.data(), m_captchaTextField.data()})
        textField->setDelegate(this);
    connect(m_captchaButton, &ui::Button::clicked, this, &TRVRegisterViewController::captchaButtonTouchDown);
    connect(m_registerButton, &ui::Button::clicked, this, &TRVRegisterViewController::registerButtonTouchDown);
    connect(m_agreementButton, &ui::Button::clicked, this, &TRVRegisterViewController::agreementButtonTouchDown);
    // Paints the buttons for the empty form, as no edit has done so yet.
    refreshButton();
}

void TRVRegisterViewController::refreshButton()
{
    m_countdown.refresh();
    paint(m_registerButton, Rules::allFilled({m_captchaTextField->text(), m_mobileTextField->text()}), kConfirmPink);
}

bool TRVRegisterViewController::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                       const QString& replacement)
{
    // Names the code field to acceptEdit, so it can be told apart from the mobile field.
    return acceptEdit(field, location, length, replacement, m_captchaTextField, [this] { refreshButton(); });
}

bool TRVRegisterViewController::shouldClear(ui::TextField* field)
{
    return clearField(field, [this] { refreshButton(); });
}

// Return only puts the keyboard away; it neither moves to the next field nor sends the form.
bool TRVRegisterViewController::shouldReturn(ui::TextField* field)
{
    field->resignFirstResponder();
    return true;
}

void TRVRegisterViewController::captchaButtonTouchDown()
{
    if (m_mobileTextField->text().isEmpty()) {
        showNotice(this, TRVLocalizedString("手机号必填"));
        return;
    }
    // Started at the press and not at the answer; nothing starts when the number is empty, as the
    // check above has returned.
    m_countdown.start();
    showLoadingView(true);
    ui::Keyboard::shared().resignWithin(view());
    // Lives on the stack, so the pointer given to the data controller is good only for the length
    // of the call.
    TRVGetCaptchaWithoutPwdInputUIData data;
    data.setUserphone(m_mobileTextField->text());
    answerTickets().hold(DCManager().getRegistCaptchaWithoutPwdWithData(&data));
}

void TRVRegisterViewController::TRVDataController_GetRegistCaptchaWithoutPwdDidFinished(const TRVOutputUIData* data)
{
    if (!takeAnswer(data))
        return;
    // The countdown is told of success and failure alike, and its result picks the title of the
    // message.
    const bool ok = m_countdown.codeAnswered(data);
    showAnswer(this, ok ? TRVLocalizedString("验证码获取成功") : TRVLocalizedString("验证码获取失败"), data);
}

// Checks the number before the code, so a form with both empty shows just the notice about the
// number.
void TRVRegisterViewController::registerButtonTouchDown()
{
    if (m_mobileTextField->text().isEmpty()) {
        showNotice(this, TRVLocalizedString("手机号必填"));
        return;
    }
    if (m_captchaTextField->text().isEmpty()) {
        showNotice(this, TRVLocalizedString("短信验证码必填"));
        return;
    }
    showLoadingView(true);
    ui::Keyboard::shared().resignWithin(view());
    TRVRegisterByCaptchaInputUIData data;
    data.setUserphone(m_mobileTextField->text());
    data.setCaptcha(m_captchaTextField->text());
    // The ticket is held so that takeAnswer can match the answer to this form's request.
    answerTickets().hold(DCManager().registByCaptchaWithData(&data));
}

void TRVRegisterViewController::TRVDataController_RegistByCaptchaDidFinished(const TRVOutputUIData* data)
{
    if (!takeAnswer(data))
        return;
    if (succeeded(data)) {
        auto* success = new TRVRegisterSuccessfullyViewController;
        // The success page needs both values because its password button passes them on. They are
        // read from the fields here, when the answer arrives.
        success->setCaptcha(m_captchaTextField->text());
        success->setMobile(m_mobileTextField->text());
        TRVPageUtility::pushViewController(success, this, true);
        return;
    }
    // Reached only on failure. The title is left empty, unlike the code request's message, so this
    // form adds no words of its own to the answer.
    showAnswer(this, QString(), data);
}

void TRVRegisterViewController::agreementButtonTouchDown()
{
    TRVPageUtility::pushViewController(new TRVAgreementViewController, this, true);
}

void TRVRegisterViewController::loginButtonTouchDown()
{
    // The login sets this flag when it pushes the form, which means the page underneath is the
    // login and a single pop returns to it.
    if (m_fromLogin)
        TRVPageUtility::popViewController(navigationController(), true);
}
