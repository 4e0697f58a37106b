/*
 * Shows a one-row nickname form and sends the name typed in it. The bar button runs submitName,
 * which holds the request's ticket; the answer comes back to
 * TRVDataController_UpdateNickNameDidFinished. Success tells the delegate and leaves the screen,
 * while failure shows the answer and leaves the typed name in the field.
 */
#include "UI/Mainland/MyLanx/Account/TRVUserChangeNameViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVAccountInputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVColors.h"

#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"
#include "text/Keyboard.h"
#include "text/TextField.h"

using namespace TRVAccountFormViews;

void TRVUserChangeNameViewController::viewDidLoad()
{
    TRVUserInfoViewController::viewDidLoad();
    setTitle(TRVLocalizedString("修改姓名"));
    QWidget* root = view();
    const int width = root->width();
    auto* row = new ui::View(root);
    row->setBackgroundColor(Qt::white);
    // The row is 45 high with separators at 0 and 44, which leaves the 43 between them for the
    // label and the field.
    row->setGeometry(0, 15, width, 45);
    separator(row, QRect(0, 0, width, 1));
    separator(row, QRect(0, 44, width, 1));
    m_lbName = fieldLabel(row, TRVLocalizedString("姓名") + QLatin1Char(':'), QRect(15, 1, 60, 43));
    addRightBarButton(TRVLocalizedString("完成"), this, [this] { submitName(); });
    // Starting at 80, a width of width - 95 keeps 15 free on the right: on 320 the field is 225
    // wide and ends at 305.
    m_txfName = field(row, QStringLiteral("m_txfName"), QString(), QRect(80, 1, width - 95, 43));
    m_txfName->setText(m_userOldName);
    m_lbMessage = new ui::Label(TRVLocalizedString("限4-16个字符，一个汉字为2个字符"), root);
    m_lbMessage->setFont(ui::Font::system(13));
    m_lbMessage->setTextColor(TRVColors::kPaleText);
    m_lbMessage->setGeometry(15, 66, width - 30, 20);
}

void TRVUserChangeNameViewController::submitName()
{
    // Stops before the loading view is put up, since no answer would follow to end the wait.
    if (m_txfName->text().isEmpty()) {
        showNotice(this, TRVLocalizedString("昵称必填"));
        return;
    }
    TRVNickNameInputDataUIData data;
    data.setNickName(m_txfName->text());
    ui::Keyboard::shared().resignWithin(view());
    showLoadingView(true);
    answerTickets().hold(DCManager().updateNickNameWithData(&data));
}

void TRVUserChangeNameViewController::TRVDataController_UpdateNickNameDidFinished(const TRVOutputUIData* data)
{
    // An answer that takeAnswer turns down must touch neither the delegate nor the screen.
    if (!takeAnswer(data))
        return;
    if (succeeded(data)) {
        if (m_delegate)
            m_delegate->userChangeNameSuccess(m_txfName->text());
        leaveWithAnswer(this, TRVLocalizedString("修改昵称成功"), data);
        return;
    }
    showAnswer(this, TRVLocalizedString("修改昵称失败"), data);
}
