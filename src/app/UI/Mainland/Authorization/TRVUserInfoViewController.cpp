#include "UI/Mainland/Authorization/TRVUserInfoViewController.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"

#include "overlays/AlertView.h"

void TRVUserInfoViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    registDataControllerListener();
}

void TRVUserInfoViewController::showMessage(const QString& message)
{
    auto* alert = new ui::AlertView(TRVLocalizedString("输入错误"), message, TRVLocalizedString("确定"));
    alert->show();
}

bool TRVUserInfoViewController::checkUserName(const QString& text)
{
    if (TRVAccountFormRules::isFilled(text))
        return true;
    showMessage(TRVLocalizedString("用户名为空"));
    return false;
}

bool TRVUserInfoViewController::checkPW(const QString& text)
{
    if (TRVAccountFormRules::isFilled(text))
        return true;
    showMessage(TRVLocalizedString("密码不能为空"));
    return false;
}

bool TRVUserInfoViewController::checkUserNameAndPW(const QString& userName, const QString& pw)
{
    return checkUserName(userName) && checkPW(pw);
}

bool TRVUserInfoViewController::checkCaptchaLen(const QString& text)
{
    if (TRVAccountFormRules::hasCaptchaLength(text))
        return true;
    showMessage(TRVLocalizedString("请重新输入验证码"));
    return false;
}
