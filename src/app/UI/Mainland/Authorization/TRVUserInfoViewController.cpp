/*
 * Checks the length of a typed code and, when it is wrong, shows the alert before returning false.
 */
#include "UI/Mainland/Authorization/TRVUserInfoViewController.h"

#include "UI/Common/AccountForm/TRVAccountFormRules.h"

#include "Common/TRVLocalizedString.h"

bool TRVUserInfoViewController::checkCaptchaLen(const QString& text)
{
    if (TRVAccountFormRules::hasCaptchaLength(text))
        return true;
    showMessage(TRVLocalizedString("请重新输入验证码"));
    return false;
}
