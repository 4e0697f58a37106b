/*
 * Resets a password with a code sent by text message, in two requests: pressCaptchaBtn asks for
 * the code, and pressSubmit sends phone, code, new password and region together. Each request
 * leaves a ticket, and its answer comes back in the matching DidFinished method, which first has
 * takeAnswer accept it. The result of the reset is shown in an alert whose buttons decide whether
 * the page closes. The countdown governs the code button, and refreshButton keeps both buttons in
 * step with the fields. A link opens the e-mail way instead.
 */
#include "UI/Mainland/Authorization/TRVFindPWByPhoneViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVAccountInputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/AccountForm/TRVMobileRegionPicker.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/Authorization/TRVFindPWByMailViewController.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"
#include "text/Keyboard.h"

using namespace TRVAccountFormViews;
namespace Rules = TRVAccountFormRules;

TRVFindPWByPhoneViewController::TRVFindPWByPhoneViewController(QObject* parent)
    : TRVUserInfoViewController(parent)
{
}

void TRVFindPWByPhoneViewController::viewDidLoad()
{
    TRVUserInfoViewController::viewDidLoad();
    setTitle(TRVLocalizedString("重置密码"));
    QWidget* root = view();
    const int width = root->width();
    // The four rows are 44 apart, so labels and fields sit at 1, 45, 89 and 133. A further row
    // would also mean moving the submit and e-mail buttons, which are placed by fixed numbers.
    ui::View* rows = rowsPanel(root, 4);
    fieldLabel(rows, TRVLocalizedString("所在地区"), QRect(15, 1, 70, 43));
    fieldLabel(rows, TRVLocalizedString("手机号"), QRect(15, 45, 70, 43));
    fieldLabel(rows, TRVLocalizedString("短信验证"), QRect(15, 89, 70, 43));
    fieldLabel(rows, TRVLocalizedString("新密码"), QRect(15, 133, 70, 43));
    m_txfUserPhone = field(rows, QStringLiteral("m_txfUserPhone"), TRVLocalizedString("请输入已绑定的手机号码"),
                           QRect(90, 45, width - 105, 43));
    m_txfUserPhone->setKeyboardType(ui::TextField::KeyboardType::PhonePad);
    // Ends at width - 115, which leaves 5 before the code button at width - 110.
    m_txfCaptcha = field(rows, QStringLiteral("m_txfCaptcha"), TRVLocalizedString("请输入短信验证码"),
                         QRect(90, 89, width - 205, 43));
    m_txfCaptcha->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    m_btnCaptcha = codeButton(rows, QStringLiteral("m_btnCaptcha"), QRect(width - 110, 96, 95, 30));
    m_btnCaptcha->setTitle(TRVLocalizedString("发送验证码"), ui::Button::State::Highlighted);
    // The countdown works on these two views, so it must get them after both are made and before
    // refreshButton first calls it below.
    m_countdown.setViews(m_btnCaptcha, m_txfUserPhone);
    m_txfPWNew = field(rows, QStringLiteral("m_txfPWNew"), TRVLocalizedString("请输入新密码"),
                       QRect(90, 133, width - 145, 43));
    m_btnPWVisible = new ui::Button(ui::Button::Type::Custom, rows);
    m_btnPWVisible->setObjectName(QStringLiteral("m_btnPWVisible"));
    m_btnPWVisible->setGeometry(width - 50, 140, 36, 30);
    m_btnSubmit = button(root, QStringLiteral("m_btnSubmit"), TRVLocalizedString("提交"), kSubmitRed,
                         QRect(15, 212, width - 30, 40));
    m_btnSubmit->setTitle(TRVLocalizedString("提交"), ui::Button::State::Highlighted);
    m_btnFPWMail = new ui::Button(ui::Button::Type::Custom, root);
    m_btnFPWMail->setObjectName(QStringLiteral("m_btnFPWMail"));
    m_btnFPWMail->setTitle(TRVLocalizedString("通过邮箱找回密码"));
    m_btnFPWMail->setTitle(TRVLocalizedString("通过邮箱找回密码"), ui::Button::State::Highlighted);
    m_btnFPWMail->setTitleColor(kCodeAgainBlue);
    m_btnFPWMail->setFont(ui::Font::system(14));
    m_btnFPWMail->setGeometry(15, 262, width - 30, 30);
    // Built after the buttons on root: Qt stacks a later child above its earlier siblings, so
    // whatever the picker adds to root at this point lies over them.
    m_regionPicker =
        new TRVMobileRegionPicker(rows, QRect(90, 1, width - 105, 43), root, QRect(90, 59, width - 105, 0));

    // Brings the field, the eye button and the flag to the same hidden state, so the field and the
    // button must both exist already.
    setPWVisible(false);
    // Edits reach shouldChangeCharacters only from fields that have this delegate; a field left
    // out would not refresh the buttons as it is typed in.
    for (ui::TextField* textField : {m_txfUserPhone.data(), m_txfCaptcha.data(), m_txfPWNew.data()})
        textField->setDelegate(this);
    connect(m_btnPWVisible, &ui::Button::clicked, this, &TRVFindPWByPhoneViewController::pressChangePWVisible);
    connect(m_btnCaptcha, &ui::Button::clicked, this, &TRVFindPWByPhoneViewController::pressCaptchaBtn);
    connect(m_btnSubmit, &ui::Button::clicked, this, &TRVFindPWByPhoneViewController::pressSubmit);
    connect(m_btnFPWMail, &ui::Button::clicked, this, &TRVFindPWByPhoneViewController::pressFindByMail);
    // Comes last because it reads all three fields and the countdown's views. With the fields
    // still empty, the submit button starts in its unfilled look.
    refreshButton();
}

void TRVFindPWByPhoneViewController::setPWVisible(bool visible)
{
    m_PWVisible = visible;
    showPassword(m_txfPWNew, m_btnPWVisible, visible);
}

void TRVFindPWByPhoneViewController::refreshButton()
{
    m_countdown.refresh();
    // The submit button counts as ready only when all three texts are there: a phone and a code
    // without a password still give false. The region is not part of the test.
    paint(m_btnSubmit, Rules::allFilled({m_txfCaptcha->text(), m_txfUserPhone->text(), m_txfPWNew->text()}),
          kSubmitRed);
}

bool TRVFindPWByPhoneViewController::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                            const QString& replacement)
{
    // The code field is named separately so that acceptEdit can tell it from the others. The
    // refresh goes along as a callback because it reads the fields' texts, and so is of use only
    // once the edit is in them.
    return acceptEdit(field, location, length, replacement, m_txfCaptcha, [this] { refreshButton(); });
}

void TRVFindPWByPhoneViewController::pressCaptchaBtn()
{
    if (m_txfUserPhone->text().isEmpty()) {
        showNotice(this, TRVLocalizedString("手机号") + QLatin1Char(',') + TRVLocalizedString("必填"));
        return;
    }
    // Starts before the request is sent, not when the answer comes; codeAnswered later tells the
    // countdown how the request ended.
    m_countdown.start();
    showLoadingView(true);
    ui::Keyboard::shared().resignWithin(view());
    TRVSecretCaptchaInputUIData data;
    data.setUserphone(m_txfUserPhone->text());
    data.setUserNewPhone(QString());
    data.setMobileRegion(m_regionPicker->mobileRegion());
    data.setOperationType(2);
    // The request object is local and the pointer to it ends with this method, so what the answer
    // needs must be kept elsewhere.
    answerTickets().hold(DCManager().getSecretCaptchaWithData(&data));
}

void TRVFindPWByPhoneViewController::TRVDataController_GetSecretCaptchaDidFinished(const TRVOutputUIData* data)
{
    if (!takeAnswer(data))
        return;
    // Called for failures too, and only after takeAnswer, so an answer that was not accepted
    // leaves the countdown alone.
    m_countdown.codeAnswered(data);
    showAnswer(this, QString(), data);
}

void TRVFindPWByPhoneViewController::pressSubmit()
{
    // An empty message means that nothing is missing. With only the phone typed the message is not
    // empty, so the notice appears and no request goes out.
    const QString missing = Rules::missingFieldsMessage({{TRVLocalizedString("手机号"), m_txfUserPhone->text()},
                                                         {TRVLocalizedString("验证码"), m_txfCaptcha->text()},
                                                         {TRVLocalizedString("密码"), m_txfPWNew->text()}},
                                                        QString());
    if (!missing.isEmpty()) {
        showNotice(this, missing);
        return;
    }
    showLoadingView(true);
    ui::Keyboard::shared().resignWithin(view());
    TRVResetPasswordInputUIData data;
    // Phone and region are read afresh, not remembered from the code request. If the user changes
    // either after receiving the code, the changed value is what gets sent.
    data.setUserphone(m_txfUserPhone->text());
    data.setCaptcha(m_txfCaptcha->text());
    data.setUserNewPassword(m_txfPWNew->text());
    data.setMobileRegion(m_regionPicker->mobileRegion());
    answerTickets().hold(DCManager().resetPasswordByPhone(&data));
}

void TRVFindPWByPhoneViewController::TRVDataController_ResetPasswordByPhoneDidFinished(const TRVOutputUIData* data)
{
    if (!takeAnswer(data))
        return;
    const QString message = messageOf(data);
    // Both alerts carry the same tag, and in both the button at index 0 is the one that leaves:
    // the only button after a success, "取消" after a failure. Keep that order, for the handler does
    // not ask which alert it was.
    if (succeeded(data)) {
        TRVMessageAlert::show(answerOwner(this), message, this)->setTag(ResetAlertTag);
        return;
    }
    TRVMessageAlert::show(answerOwner(this), message, TRVLocalizedString("取消"), {TRVLocalizedString("确定")}, this)
        ->setTag(ResetAlertTag);
}

// After a success the only button leaves; after a failure "取消" gives up and "确定" stays for another try.
void TRVFindPWByPhoneViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    // Example: "确定" after a failure has index 1, so nothing is popped and the fields keep what was
    // typed. The tag keeps other alerts from closing the page.
    if (alert->tag() == ResetAlertTag && buttonIndex == 0)
        TRVPageUtility::popViewController(navigationController(), true);
}

void TRVFindPWByPhoneViewController::pressFindByMail()
{
    auto* byMail = new TRVFindPWByMailViewController;
    // Tells the mail page that this page lies beneath it, so its phone button pops back here.
    // Going to and fro therefore does not pile up pages.
    byMail->setM_bFromFindPWByPhone(true);
    TRVPageUtility::pushViewController(byMail, this, true);
}
