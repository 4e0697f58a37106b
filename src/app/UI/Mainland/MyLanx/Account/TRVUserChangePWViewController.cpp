/*
 * Shows the old and new password fields, checks that both are filled and sends them. pressChangePW
 * goes through checkPassword, then holds the ticket of the update request, whose answer ends in
 * TRVDataController_UpdatePasswordDidFinished. Success leaves the screen; failure shows the answer
 * and stays. The eye button flips m_PWVisible through setPWVisible, which affects the new password
 * alone.
 */
#include "UI/Mainland/MyLanx/Account/TRVUserChangePWViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVAccountInputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"

#include "controls/Button.h"
#include "core/View.h"
#include "text/Keyboard.h"

using namespace TRVAccountFormViews;

void TRVUserChangePWViewController::viewDidLoad()
{
    TRVUserInfoViewController::viewDidLoad();
    setTitle(TRVLocalizedString("修改密码"));
    QWidget* root = view();
    const int width = root->width();
    ui::View* rows = rowsPanel(root, 2);
    fieldLabel(rows, TRVLocalizedString("旧密码"), QRect(15, 1, 70, 43));
    // Rows are 44 apart, so the second row's content starts at 1 + 44 = 45.
    fieldLabel(rows, TRVLocalizedString("新密码"), QRect(15, 45, 70, 43));
    m_txfOldPW = field(rows, QStringLiteral("m_txfOldPW"), TRVLocalizedString("请输入旧密码"),
                       QRect(90, 1, width - 105, 43));
    m_txfOldPW->setSecureTextEntry(true);
    // This field is 40 narrower than the one above to make room for the eye button: on 320 it ends
    // at 90 + 175 = 265 and the button starts at 270.
    m_txfNewPW = field(rows, QStringLiteral("m_txfNewPW"), TRVLocalizedString("请输入新密码"),
                       QRect(90, 45, width - 145, 43));
    m_btnPWVisible = new ui::Button(ui::Button::Type::Custom, rows);
    m_btnPWVisible->setObjectName(QStringLiteral("m_btnPWVisible"));
    m_btnPWVisible->setGeometry(width - 50, 52, 36, 30);
    m_btnSubmit = button(root, QStringLiteral("m_btnSubmit"), TRVLocalizedString("更改密码"), kSubmitRed,
                         QRect(15, 124, width - 30, 40));
    m_btnSubmit->setTitle(TRVLocalizedString("更改密码"), ui::Button::State::Highlighted);
    // Has to come after the new password field and the eye button are made, since it hands both to
    // showPassword to match the hidden state.
    setPWVisible(false);
    // Brings the Return key of both fields to shouldReturn.
    m_txfOldPW->setDelegate(this);
    m_txfNewPW->setDelegate(this);
    connect(m_btnPWVisible, &ui::Button::clicked, this, &TRVUserChangePWViewController::pressChangePWVisible);
    connect(m_btnSubmit, &ui::Button::clicked, this, &TRVUserChangePWViewController::pressChangePW);
}

// The flag and the widgets change together here, so change the visibility through this method and
// not through m_PWVisible.
void TRVUserChangePWViewController::setPWVisible(bool visible)
{
    m_PWVisible = visible;
    showPassword(m_txfNewPW, m_btnPWVisible, visible);
}

// Both fields go into one call, so two empty ones are named in a single alert. An empty message
// means nothing is missing.
bool TRVUserChangePWViewController::checkPassword()
{
    const QString missing =
        TRVAccountFormRules::missingFieldsMessage({{TRVLocalizedString("旧密码"), m_txfOldPW->text()},
                                                   {TRVLocalizedString("新密码"), m_txfNewPW->text()}},
                                                  TRVLocalizedString("必填"));
    if (missing.isEmpty())
        return true;
    showNotice(this, missing);
    return false;
}

// The check comes first, so a form with a gap never puts up the loading view or sends a request.
void TRVUserChangePWViewController::pressChangePW()
{
    if (!checkPassword())
        return;
    showLoadingView(true);
    ui::Keyboard::shared().resignWithin(view());
    TRVUpdatePasswordInputUIData data;
    data.setOldPassword(m_txfOldPW->text());
    data.setPassword(m_txfNewPW->text());
    answerTickets().hold(DCManager().updatePasswordWithData(&data));
}

void TRVUserChangePWViewController::TRVDataController_UpdatePasswordDidFinished(const TRVOutputUIData* data)
{
    if (!takeAnswer(data))
        return;
    if (succeeded(data)) {
        leaveWithAnswer(this, TRVLocalizedString("修改密码成功"), data);
        return;
    }
    showAnswer(this, TRVLocalizedString("修改密码失败"), data);
}

// Return just puts the keyboard away; it neither submits nor moves to the other field.
bool TRVUserChangePWViewController::shouldReturn(ui::TextField* field)
{
    field->resignFirstResponder();
    return true;
}
