/*
 * Connects the account forms' input checks and answers to alerts and the loading view. Once its
 * view is loaded, a form listens to the facade, and takeAnswer() then sorts out which answers are
 * its own. The checks return false as soon as they have shown their alert, so a caller can simply
 * stop there.
 */
#include "UI/Common/AccountForm/TRVAccountFormViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"

#include "overlays/AlertView.h"

void TRVAccountFormViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    registDataControllerListener();
}

void TRVAccountFormViewController::showMessage(const QString& message)
{
    auto* alert = new ui::AlertView(TRVLocalizedString("输入错误"), message, TRVLocalizedString("确定"));
    alert->show(this);
}

bool TRVAccountFormViewController::checkUserName(const QString& text)
{
    if (TRVAccountFormRules::isFilled(text))
        return true;
    showMessage(TRVLocalizedString("用户名为空"));
    return false;
}

bool TRVAccountFormViewController::checkPW(const QString& text)
{
    if (TRVAccountFormRules::isFilled(text))
        return true;
    showMessage(TRVLocalizedString("密码不能为空"));
    return false;
}

bool TRVAccountFormViewController::checkUserNameAndPW(const QString& userName, const QString& pw)
{
    // The && stops at an empty user name, so with both fields empty the password check never runs
    // and its alert does not appear.
    return checkUserName(userName) && checkPW(pw);
}

std::optional<QString> TRVAccountFormViewController::mobileRegionOrSay()
{
    const auto region = TRVAccountFormRules::mobileRegionOfCountry(DCManager().countryCode());
    if (!region)
        TRVAccountFormViews::showNotice(this, TRVAccountFormRules::noMobileRegionMessage());
    return region;
}

bool TRVAccountFormViewController::takeAnswer(const TRVOutputUIData* data)
{
    return takeAnswer(data, answerTickets());
}

bool TRVAccountFormViewController::takeAnswer(const TRVOutputUIData* data, TRVAnswerTickets& tickets)
{
    // An answer that is not held in the tickets leaves here before the loading view is touched, so
    // another screen's answer cannot hide it while this form still waits.
    if (!tickets.take(data))
        return false;
    showLoadingView(false);
    return true;
}
