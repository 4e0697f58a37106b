/*
 * Turns the shared registration form into one that takes an e-mail address and a password.
 * pressRegisterNow checks the fields, sends the request and holds its ticket; the answer arrives
 * in TRVDataController_OS_RegistDidFinished, which closes the form or shows the failure.
 */
#include "UI/Overseas/Authorization/Register/TRVRegisterViewController_OS.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVRegistInputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Overseas/Authorization/Login/TRVLoginViewController_OS.h"

#include "controls/Button.h"
#include "text/Keyboard.h"

using namespace TRVAccountFormViews;

TRVRegisterViewController_OS::~TRVRegisterViewController_OS()
{
    // Ends the listening before the object is gone, so that a late answer is not delivered to a
    // destroyed form.
    resignDataControllerListener();
}

QString TRVRegisterViewController_OS::accountLabel() const
{
    return TRVLocalizedString("邮箱");
}
QString TRVRegisterViewController_OS::accountPlaceholder() const
{
    return TRVLocalizedString("请输入您的邮箱");
}
// Login and registration each create the other anew, so nothing typed in one carries over through
// here.
TRVBaseViewController* TRVRegisterViewController_OS::newLogin() const
{
    return new TRVLoginViewController_OS;
}

void TRVRegisterViewController_OS::pressRegisterNow()
{
    // The inherited phone field holds the e-mail address in this form. If the check fails, no
    // request is sent.
    if (!checkFilled({{TRVLocalizedString("邮箱"), m_txfUserPhone()->text()},
                      {TRVLocalizedString("密码"), m_txfUserPW()->text()}}))
        return;
    showLoadingView(true);
    ui::Keyboard::shared().resignWithin(view());
    // A local object passed by address: it ends with this method, so it must not be relied on when
    // the answer arrives.
    TRVRegistInputUIData_OS data;
    data.setUsername(m_txfUserPhone()->text());
    data.setPassword(m_txfUserPW()->text());
    answerTickets().hold(DCManager().OS_registWithData(&data));
}

void TRVRegisterViewController_OS::TRVDataController_OS_RegistDidFinished(const TRVOutputUIData* data)
{
    if (!takeAnswer(data))
        return;
    if (succeeded(data)) {
        TRVPageUtility::dismissModalViewController(this, true);
        return;
    }
    showAnswer(this, QString(), data);
}
