#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include <QString>

#include <optional>

// The base of every account form of every region (login, registration,
// password resets, password and phone changes): it listens to the facade from
// the moment its view is loaded and gives the input checks with their one
// error alert. Regional bases are this class under their own names.
class TRVAccountFormViewController : public TRVBaseViewController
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
    // Numbers are not checked for their form: whatever was typed is sent.
    static bool checkPhone(const QString& text)
    {
        Q_UNUSED(text);
        return true;
    }
    // The mobile region of the device's country (Hong Kong, Macau, Taiwan);
    // elsewhere none, and the form has said so before anything is greyed or sent.
    std::optional<QString> mobileRegionOrSay();
    // Whether `data` answers an operation held in `tickets` (the form's own
    // by default); when it does, the loading view goes.
    bool takeAnswer(const TRVOutputUIData* data);
    bool takeAnswer(const TRVOutputUIData* data, TRVAnswerTickets& tickets);

protected:
    void viewDidLoad() override;
};
