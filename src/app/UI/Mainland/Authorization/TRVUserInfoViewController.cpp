#include "UI/Mainland/Authorization/TRVUserInfoViewController.h"

#include "UI/Common/AccountForm/TRVAccountFormRules.h"

bool TRVUserInfoViewController::checkCaptchaLen(const QString& text) { return TRVAccountFormRules::hasCaptchaLength(text); }
