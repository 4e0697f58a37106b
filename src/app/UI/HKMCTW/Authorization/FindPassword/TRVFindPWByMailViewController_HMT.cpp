/*
 * Sends the typed e-mail address to the server for a password reset and shows the message that
 * comes back. viewDidLoad builds the field and two buttons; pressFindPW checks the field, brings
 * up the loading view and stores the request's ticket in answerTickets(). The reply handler asks
 * takeAnswer whether the reply belongs to this form before it shows anything.
 */
#include "UI/HKMCTW/Authorization/FindPassword/TRVFindPWByMailViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVAccountInputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"

#include "controls/Button.h"
#include "core/Font.h"
#include "core/View.h"
#include "text/TextField.h"

using namespace TRVAccountFormViews;

TRVFindPWByMailViewController_HMT::~TRVFindPWByMailViewController_HMT()
{
    // Listening ends while this object is still whole: once this body is done the members go, and
    // a virtual call no longer reaches the overrides of this class.
    resignDataControllerListener();
}

void TRVFindPWByMailViewController_HMT::viewDidLoad()
{
    TRVUserInfoViewController_HMT::viewDidLoad();
    setTitle(TRVLocalizedString("邮箱找回密码"));
    QWidget* root = view();
    const int width = root->width();
    const LabelledRows rows =
        labelledRows(root, {{TRVLocalizedString("邮箱"), QStringLiteral("m_txfUserMail"),
                             TRVLocalizedString("请输入已绑定邮箱")}});
    m_mail = rows.fields[0];
    m_submit =
        actionButtonBelow(root, rows.panel, QStringLiteral("m_btnSubmit"), TRVLocalizedString("找回密码"));
    m_byPhone = new ui::Button(ui::Button::Type::Custom, root);
    m_byPhone->setObjectName(QStringLiteral("m_btnFindByPhone"));
    m_byPhone->setTitle(TRVLocalizedString("通过手机号码找回密码"));
    m_byPhone->setTitleColor(kCodeAgainBlue);
    m_byPhone->setFont(ui::Font::system(14));
    m_byPhone->setContentAlignment(ui::Button::Alignment::Right);
    // The button is 200 wide and ends 15 short of the right edge: on a width of 320 it runs from
    // 105 to 305.
    m_byPhone->setGeometry(width - 215, 130, 200, 30);
    connect(m_submit, &ui::Button::clicked, this, &TRVFindPWByMailViewController_HMT::pressFindPW);
    connect(m_byPhone, &ui::Button::clicked, this, &TRVFindPWByMailViewController_HMT::pressFindPWByPhone);
}

void TRVFindPWByMailViewController_HMT::pressFindPW()
{
    // Only an empty field stops here, and it does so before the loading view comes up, so the
    // early return has nothing to take down.
    if (m_mail->text().isEmpty()) {
        showNotice(this, TRVLocalizedString("电子邮件必填"));
        return;
    }
    showLoadingView(true);
    TRVResetPasswordInputUIData data;
    data.setUsermail(m_mail->text());
    answerTickets().hold(DCManager().resetPasswordByMail(&data));
}

// The user learns what the server did: its message, success or failure.
void TRVFindPWByMailViewController_HMT::TRVDataController_ResetPasswordByMailDidFinished(
    const TRVOutputUIData* data)
{
    // A reply that does not match a held ticket is dropped without an alert.
    if (takeAnswer(data))
        showAnswer(this, QString(), data);
}

void TRVFindPWByMailViewController_HMT::pressFindPWByPhone()
{
    // The flag says that the SMS form lies below, so one pop reaches it. It starts as true, and
    // the SMS form also sets it before pushing this screen.
    if (m_fromPhone)
        TRVPageUtility::popViewController(navigationController(), true);
}
