/*
 * Asks for a password reset by e-mail and, once the server agrees, replaces the form with a
 * sentence naming the address. pressFindPW checks the field, remembers the address and sends the
 * request; the answer arrives later in TRVDataController_ResetPasswordByMailDidFinished. A second
 * button leads back to the page for resetting by phone.
 */
#include "UI/Mainland/Authorization/TRVFindPWByMailViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVAccountInputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"
#include "text/Keyboard.h"
#include "text/TextField.h"

using namespace TRVAccountFormViews;

void TRVFindPWByMailViewController::viewDidLoad()
{
    TRVUserInfoViewController::viewDidLoad();
    setTitle(TRVLocalizedString("邮箱找回密码"));
    QWidget* root = view();
    const int width = root->width();
    // Holds the input row and the submit button, so hiding this one widget takes both away after a
    // success. The phone button and the sentence sit on the root view, outside it, and are shown
    // or hidden separately.
    m_content = new QWidget(root);
    m_content->setGeometry(0, 0, width, 130);
    auto* row = new ui::View(m_content);
    row->setBackgroundColor(Qt::white);
    row->setGeometry(0, 15, width, 45);
    separator(row, QRect(0, 0, width, 1));
    separator(row, QRect(0, 44, width, 1));
    fieldLabel(row, TRVLocalizedString("邮箱"), QRect(15, 1, 60, 43));
    m_txfUserMail = field(row, QStringLiteral("m_txfUserMail"), TRVLocalizedString("请输入已绑定邮箱"),
                          QRect(80, 1, width - 95, 43));
    m_txfUserMail->setKeyboardType(ui::TextField::KeyboardType::EmailAddress);
    m_btnSubmit = button(m_content, QStringLiteral("m_btnSubmit"), TRVLocalizedString("找回密码"), kSubmitRed,
                         QRect(15, 80, width - 30, 40));
    m_btnSubmit->setTitle(TRVLocalizedString("找回密码"), ui::Button::State::Highlighted);
    m_btnFindByPhone = new ui::Button(ui::Button::Type::Custom, root);
    m_btnFindByPhone->setObjectName(QStringLiteral("m_btnFindByPhone"));
    m_btnFindByPhone->setTitle(TRVLocalizedString("通过手机号码找回密码"));
    m_btnFindByPhone->setTitleColor(kCodeAgainBlue);
    m_btnFindByPhone->setFont(ui::Font::system(14));
    m_btnFindByPhone->setGeometry(15, 135, width - 30, 30);
    const int country = DCManager().countryCode();
    // For other country codes the button is still built and connected, but stays hidden.
    m_btnFindByPhone->setVisible(country == 0 || country == 1);
    m_lblSendedMail = new ui::Label(root);
    m_lblSendedMail->setObjectName(QStringLiteral("m_lblSendedMail"));
    m_lblSendedMail->setNumberOfLines(0);
    // Broken at blanks, so that English keeps its words whole; an address
    // wider than a line, having none, still breaks where it must.
    m_lblSendedMail->setLineBreak(ui::Label::LineBreak::WordWrap);
    m_lblSendedMail->setFont(ui::Font::system(15));
    m_lblSendedMail->setGeometry(15, 30, width - 30, 80);
    m_lblSendedMail->hide();
    connect(m_btnSubmit, &ui::Button::clicked, this, &TRVFindPWByMailViewController::pressFindPW);
    connect(m_btnFindByPhone, &ui::Button::clicked, this, &TRVFindPWByMailViewController::pressFindPWByPhone);
}

void TRVFindPWByMailViewController::pressFindPW()
{
    // Only an empty field is stopped here; the form of the address is not examined before sending.
    if (m_txfUserMail->text().isEmpty()) {
        showNotice(this, TRVLocalizedString("电子邮件必填"));
        return;
    }
    ui::Keyboard::shared().resignWithin(view());
    // Kept apart from the field so that the later sentence names the address that was sent,
    // whatever the field holds by then.
    m_sentAddress = m_txfUserMail->text();
    TRVResetPasswordInputUIData data;
    data.setUsermail(m_sentAddress);
    showLoadingView(true);
    // data is a local object, so the pointer is good only during this call. The ticket it returns
    // is held for the answer to come.
    answerTickets().hold(DCManager().resetPasswordByMail(&data));
}

void TRVFindPWByMailViewController::TRVDataController_ResetPasswordByMailDidFinished(const TRVOutputUIData* data)
{
    // An answer that is not taken must change nothing on the screen.
    if (!takeAnswer(data))
        return;
    if (succeeded(data)) {
        // The text has to be set before the height is measured. A sentence needing 110 makes the
        // label 110 high, while one needing 40 leaves it at 80.
        m_lblSendedMail->setText(TRVAccountFormRules::mailSentText(m_sentAddress));
        // As tall as the sentence needs: a long address takes more lines.
        m_lblSendedMail->resize(m_lblSendedMail->width(),
                                qMax(80, m_lblSendedMail->heightForWidth(m_lblSendedMail->width())));
        m_content->hide();
        m_btnFindByPhone->hide();
        m_lblSendedMail->show();
    }
    // Runs after success and failure alike. After a failure the form is still visible, so the
    // address can be corrected and sent again.
    showAnswer(this, QString(), data);
}

void TRVFindPWByMailViewController::pressFindPWByPhone()
{
    // Popping reaches the phone page only if that page pushed this one, which is what the flag
    // records; with the flag false the press does nothing.
    if (m_fromFindPWByPhone)
        TRVPageUtility::popViewController(navigationController(), true);
}
