/*
 * Runs the popup that confirms the sender's mobile with an SMS code before an order is sent again.
 * The mobile is copied into the fields on each appearance. Pressing the code button locks it,
 * starts a one-second countdown and requests the code; either the countdown's end or a failed
 * answer unlocks it. Pressing submit only notifies the delegate, since the order itself belongs to
 * the form, which later reports back through showWrongCode() and enableSubmit(). The countdown
 * value and the code button's state change together, so stopCountdown() and
 * giveCaptchaButtonBack() are the places to touch when that behaviour changes.
 */
#include "UI/Mainland/Home/FillOrder/TRVSpiteOrderVerifyViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Order/DataModel/UI/TRVOrderRequestInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/FillOrder/TRVFillOrderRules.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"
#include "overlays/AlertView.h"

namespace {

using TRVColors::kRed;
const QColor kLightGrey(170, 170, 170);

ui::Label* verifyLabel(QWidget* parent, const QString& name, const QRect& frame, int size)
{
    auto* verifyLabel = new ui::Label(parent);
    verifyLabel->setObjectName(name);
    verifyLabel->setGeometry(frame);
    verifyLabel->setFont(ui::Font::system(size));
    verifyLabel->setTextColor(QColor(80, 80, 80));
    return verifyLabel;
}

ui::Button* button(QWidget* parent, const QString& name, const QRect& frame)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, parent);
    button->setObjectName(name);
    button->setGeometry(frame);
    button->setCornerRadius(5);
    button->setTitleColor(Qt::white);
    // The disabled state gets its own white title, because these buttons spend much of their time
    // disabled and still have to be readable.
    button->setTitleColor(Qt::white, ui::Button::State::Disabled);
    button->setFont(ui::Font::system(14));
    return button;
}

} // namespace

TRVSpiteOrderVerifyViewController::TRVSpiteOrderVerifyViewController(QObject* parent)
    : TRVBaseViewController(parent)
{
}

TRVSpiteOrderVerifyViewController::~TRVSpiteOrderVerifyViewController()
{
    // The timer's callback captures this object, so it has to stop before the object goes.
    m_countDownTimer.stop();
    resignDataControllerListener();
}

void TRVSpiteOrderVerifyViewController::loadView()
{
    auto* root = new ui::View;
    root->resize(PopupWidth, PopupHeight);
    root->setBackgroundColor(Qt::white);
    root->setCornerRadius(5);
    setView(root);
}

void TRVSpiteOrderVerifyViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    QWidget* root = view();
    m_desLbl = verifyLabel(root, QStringLiteral("desLbl"), QRect(15, 12, PopupWidth - 30, 66), 13);
    m_desLbl->setNumberOfLines(0);
    m_mobileLbl = verifyLabel(root, QStringLiteral("mobileLbl"), QRect(15, 86, 80, 30), 14);
    m_mobileLbl->setText(TRVLocalizedString("手机号"));
    m_mobileTF = new ui::TextField(root);
    m_mobileTF->setObjectName(QStringLiteral("mobileTF"));
    m_mobileTF->setGeometry(95, 86, PopupWidth - 110, 30);
    // The number is shown but cannot be edited: the code must go to the mobile the form supplied,
    // and captchaBtnPressed() reads it from this field.
    m_mobileTF->setEnabled(false);
    m_captchaLbl = verifyLabel(root, QStringLiteral("captchaLbl"), QRect(15, 126, 80, 30), 14);
    m_captchaLbl->setText(TRVLocalizedString("短信验证码"));
    m_captchaTF = new ui::TextField(root);
    m_captchaTF->setObjectName(QStringLiteral("captchaTF"));
    m_captchaTF->setGeometry(95, 126, 85, 30);
    m_captchaTF->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    m_captchaTF->setBorder(1, QColor(200, 199, 204));
    // Makes each edit of the code pass through shouldChangeCharacters(), which switches the submit
    // button on and off.
    m_captchaTF->setDelegate(this);
    m_captchaBtn = button(root, QStringLiteral("captchaBtn"), QRect(186, 126, 90, 30));
    m_captchaBtn->setTitle(TRVLocalizedString("发送验证码"));
    m_captchaBtn->setFont(ui::Font::system(13));
    connect(m_captchaBtn, &ui::Button::clicked, this, [this] { captchaBtnPressed(); });
    m_errorLbl = verifyLabel(root, QStringLiteral("errorLbl"), QRect(15, 162, PopupWidth - 30, 40), 12);
    m_errorLbl->setTextColor(kRed);
    m_errorLbl->setNumberOfLines(0);
    m_errorLbl->hide();
    m_submitBtn = button(root, QStringLiteral("submitBtn"), QRect(15, 208, PopupWidth - 30, 36));
    m_submitBtn->setTitle(TRVLocalizedString("提交"));
    // There is no code yet, so submitting starts out disabled.
    TRVAccountFormViews::paint(m_submitBtn, false, kRed);
    connect(m_submitBtn, &ui::Button::clicked, this, [this] { submitBtnPressed(); });
    m_cancelBtn = button(root, QStringLiteral("cancelBtn"), QRect(15, 252, PopupWidth - 30, 36));
    m_cancelBtn->setTitle(TRVLocalizedString("取消下单"));
    m_cancelBtn->setBackgroundColor(QColor(109, 109, 114));
    connect(m_cancelBtn, &ui::Button::clicked, this, [this] { cancelBtnPressed(); });
    // Listening starts only once the widgets exist, because the answer to a code request writes to
    // the error line and the code button without checking them for null.
    registDataControllerListener();
}

void TRVSpiteOrderVerifyViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    if (auto* plain = qobject_cast<ui::View*>(view()))
        plain->setBackgroundColor(Qt::white);
    // The text is filled in on appearance, so setMobileStr() has to be called before the popup is
    // shown. A later call shows only at the next appearance.
    m_desLbl->setText(
        TRVLocalizedString("尊敬的用户您好，您的手机%@今日下单超过5次，继续下单，需验证一次寄件人手机号。")
            .replace(QStringLiteral("%@"), m_mobileStr));
    m_mobileTF->setText(m_mobileStr);
    m_captchaBtn->setTitle(TRVLocalizedString("发送验证码"));
    TRVAccountFormViews::paint(m_captchaBtn, true, kRed);
}

// However the popup leaves (its cancel button, the form after a success, a
// tap on the backdrop), its countdown ends with it.
void TRVSpiteOrderVerifyViewController::viewDidDisappear(bool animated)
{
    TRVBaseViewController::viewDidDisappear(animated);
    stopCountdown();
}

// Puts the count back to its full value as well, so an idle popup never reports a half-used
// countdown. The button is left alone; giveCaptchaButtonBack() does that part.
void TRVSpiteOrderVerifyViewController::stopCountdown()
{
    m_countDownTimer.stop();
    m_secondsCountDown = TRVFillOrderRules::kCountdownSeconds;
}

void TRVSpiteOrderVerifyViewController::captchaBtnPressed()
{
    // Locked before the request goes out, so a second tap cannot ask for another code during the
    // countdown.
    TRVAccountFormViews::paint(m_captchaBtn, false, kRed);
    m_secondsCountDown = TRVFillOrderRules::kCountdownSeconds;
    m_countDownTimer.start(
        1000, [this] { timeFireMethod(); }, true);
    TRVOrderCaptchaInputUIData request;
    request.setCaptchaType(QStringLiteral("7"));
    request.setSenderMobile(m_mobileTF->text());
    // The ticket kept here is what lets the answer handler tell this popup's request from those of
    // other open forms.
    answerTickets().hold(DCManager().getOrderCaptchaWithData(&request));
}

void TRVSpiteOrderVerifyViewController::timeFireMethod()
{
    // The text goes to the disabled state because the button is disabled for as long as the
    // countdown runs.
    m_captchaBtn->setTitle(TRVLocalizedString("%d秒后重发").replace(QStringLiteral("%d"),
                                                                  QString::number(m_secondsCountDown)),
                           ui::Button::State::Disabled);
    // The test uses the value from before the decrement. With 2 left, three more ticks follow,
    // showing 2, 1 and 0, and the one that shows 0 gives the button back.
    const int before = m_secondsCountDown--;
    if (before > 0)
        return;
    giveCaptchaButtonBack();
}

void TRVSpiteOrderVerifyViewController::giveCaptchaButtonBack()
{
    stopCountdown();
    m_captchaBtn->setTitle(TRVLocalizedString("发送验证码"));
    // The disabled title still holds the last countdown text. Without this reset, the next press
    // would show that old text for a second, until the first tick replaces it.
    m_captchaBtn->setTitle(TRVLocalizedString("发送验证码"), ui::Button::State::Disabled);
    TRVAccountFormViews::paint(m_captchaBtn, true, kRed);
}

// A refused or failed request sent no code: the button serves again at once,
// as on every form with a code button.
void TRVSpiteOrderVerifyViewController::TRVDataController_GetOrderCaptchaDidFinished(const TRVOutputUIData* data)
{
    // Every open form has its popup: only the one that asked tells the answer.
    if (!answerTickets().take(data))
        return;
    // After a success the countdown simply runs on and the button stays locked; only a failure
    // cuts it short.
    const bool sent = TRVAccountFormViews::succeeded(data);
    if (!sent)
        giveCaptchaButtonBack();
    // The line under the fields says what became of the request, not what was hoped.
    m_errorLbl->setText(sent ? TRVLocalizedString("短信验证码已发往您的手机，请注意查收！")
                             : TRVAccountFormViews::messageOf(data));
    m_errorLbl->show();
    TRVAccountFormViews::showAnswer(this, sent ? TRVLocalizedString("验证码获取成功") : TRVLocalizedString("验证码获取失败"),
                                    data);
}

// Asked before the field changes, so the text is worked out in advance to set the submit button.
// Deleting the only digit gives an empty result: submit is disabled, and the edit is allowed
// because its replacement is empty. Once the field has reached the limit, an edit that brings in
// text is refused, while deleting still works.
bool TRVSpiteOrderVerifyViewController::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                                const QString& replacement)
{
    const QString after = TRVFillOrderRules::textAfterChange(field->text(), location, length, replacement);
    TRVAccountFormViews::paint(m_submitBtn, !after.isEmpty(), kRed);
    return field->text().size() < TRVFillOrderRules::kSmsCodeLimit || replacement.isEmpty();
}

// Hands over to the form, which clears the error line and submits the order again with the code.
// The button then shows that checking is under way, in both states, until enableSubmit() restores
// it.
void TRVSpiteOrderVerifyViewController::submitBtnPressed()
{
    if (m_delegate)
        m_delegate->submitButtonClicked(this);
    TRVAccountFormViews::paint(m_submitBtn, false, kRed);
    m_submitBtn->setTitle(TRVLocalizedString("验证中..."));
    m_submitBtn->setTitle(TRVLocalizedString("验证中..."), ui::Button::State::Disabled);
}

void TRVSpiteOrderVerifyViewController::cancelBtnPressed()
{
    stopCountdown();
    // The form empties the code field when it handles the cancel, so submit goes back to the
    // disabled state that fits an empty code.
    TRVAccountFormViews::paint(m_submitBtn, false, kRed);
    if (m_delegate)
        m_delegate->cancelButtonClicked(this);
}

// Changes only the error line. The submit button comes back through enableSubmit(), which the form
// calls separately.
void TRVSpiteOrderVerifyViewController::showWrongCode()
{
    m_errorLbl->setText(TRVLocalizedString("您输入的验证码错误，请重新验证！"));
    m_errorLbl->show();
}

void TRVSpiteOrderVerifyViewController::enableSubmit()
{
    TRVAccountFormViews::paint(m_submitBtn, true, kRed);
    m_submitBtn->setTitle(TRVLocalizedString("提交"));
    // submitBtnPressed() changed the title of both states, so both have to be put back.
    m_submitBtn->setTitle(TRVLocalizedString("提交"), ui::Button::State::Disabled);
}
