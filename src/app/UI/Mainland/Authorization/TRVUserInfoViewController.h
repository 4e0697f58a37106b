#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include <QString>

// The base of the mainland forms that edit or recover an account (password
// resets, phone binding, nickname and password changes): it listens to the
// facade from the moment its view is loaded, and gives the input checks with
// their one error alert.
class TRVUserInfoViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;

    // The alert "输入错误" with `message` exactly as given and "确定".
    void showMessage(const QString& message);
    // Non-empty, or the alert "用户名为空".
    bool checkUserName(const QString& text);
    // Non-empty, or the alert "密码不能为空".
    bool checkPW(const QString& text);
    // The user name first: at most one alert.
    bool checkUserNameAndPW(const QString& userName, const QString& pw);
    // Exactly six characters of any kind, or the alert "请重新输入验证码".
    bool checkCaptchaLen(const QString& text);
    // Numbers are not checked for their form: whatever was typed is sent.
    static bool checkPhone(const QString& text)
    {
        Q_UNUSED(text);
        return true;
    }

protected:
    void viewDidLoad() override;
};
