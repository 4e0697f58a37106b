#pragma once

#include "UI/Common/AccountForm/TRVAccountFormViewController.h"

#include <QList>
#include <QPair>

#include <functional>

// The base of the Hong Kong, Macau and Taiwan account forms: the shared
// account-form base (facade listener from the view's loading on, the input
// checks and their alert) under the region's name, and the member's SMS code
// that the password reset and the phone forms ask for.
class TRVUserInfoViewController_HMT : public TRVAccountFormViewController
{
    Q_OBJECT
public:
    using TRVAccountFormViewController::TRVAccountFormViewController;

protected:
    // Asks for a member code (`operationType` 0 a first number, 1 a move from
    // `phone` to `newPhone`, 2 a password reset) with the mobile region of the
    // device's country. The number the code goes to must be typed ("手机号必填")
    // and the country must have a region; only then editing ends, the loading
    // view comes up and the request goes.
    void askMemberCode(const QString& phone, const QString& newPhone, int operationType);
    // Binds `phone` as a first number (`bindType` 1) or moves the member from
    // `phone` to `newPhone` (2) with `captcha`, in the country's mobile region,
    // once every field of `required` is filled (else their names and "必填").
    void sendBinding(const QString& phone, const QString& newPhone, const QString& captcha, int bindType,
                     const QList<QPair<QString, QString>>& required);
    // A binding's answer: false when it is not this form's; on success the
    // screen goes back, after `onSuccess`. The alert takes the (looked-up) title.
    bool answerBinding(const TRVOutputUIData* data, const QString& successTitle, const QString& failureTitle,
                       const std::function<void()>& onSuccess);
    // Whether `data` answers this form's code request (the loading view goes then).
    bool takeCodeAnswer(const TRVOutputUIData* data);

private:
    TRVAnswerTickets m_codeTickets;
};
