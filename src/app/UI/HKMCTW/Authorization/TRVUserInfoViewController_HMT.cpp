/*
 * Carries the two requests that the region's account forms share: asking for a member's SMS code
 * and binding or changing a number. Both go through the same gates in the same order, typed fields
 * and then region, and only after that end editing, bring up the loading view and send. Code
 * tickets are held in m_codeTickets and binding tickets in answerTickets(), so takeCodeAnswer and
 * answerBinding each accept only their own replies.
 */
#include "UI/HKMCTW/Authorization/TRVUserInfoViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVAccountInputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"

#include "text/Keyboard.h"

void TRVUserInfoViewController_HMT::askMemberCode(const QString& phone, const QString& newPhone,
                                                  int operationType)
{
    // The number checked is the one the code goes to. With type 1 and an empty new number the
    // request stops even if the old number is filled; with types 0 and 2 only `phone` counts.
    if ((operationType == 1 ? newPhone : phone).isEmpty()) {
        TRVAccountFormViews::showNotice(this, TRVLocalizedString("手机号必填"));
        return;
    }
    // Without a region nothing is sent. The return comes before the loading view, which would
    // otherwise stay up with no reply to take it down.
    const auto region = mobileRegionOrSay();
    if (!region)
        return;
    ui::Keyboard::shared().resignWithin(view());
    showLoadingView(true);
    TRVSecretCaptchaInputUIData data;
    data.setUserphone(phone);
    data.setUserNewPhone(newPhone);
    data.setMobileRegion(*region);
    data.setOperationType(operationType);
    m_codeTickets.hold(DCManager().getSecretCaptchaWithData(&data));
}

bool TRVUserInfoViewController_HMT::takeCodeAnswer(const TRVOutputUIData* data)
{
    return takeAnswer(data, m_codeTickets);
}

void TRVUserInfoViewController_HMT::sendBinding(const QString& phone, const QString& newPhone,
                                                const QString& captcha, int bindType,
                                                const QList<QPair<QString, QString>>& required)
{
    QList<TRVAccountFormRules::RequiredField> fields;
    for (const auto& [name, text] : required)
        fields.append({name, text});
    // The names keep the caller's order. With the number filled and the code empty, only the
    // code's name appears, with "必填".
    const QString missing = TRVAccountFormRules::missingFieldsMessage(fields, TRVLocalizedString("必填"));
    if (!missing.isEmpty()) {
        TRVAccountFormViews::showNotice(this, missing);
        return;
    }
    const auto region = mobileRegionOrSay();
    if (!region)
        return;
    ui::Keyboard::shared().resignWithin(view());
    showLoadingView(true);
    TRVPhoneBindInputUIData data;
    data.setUserPhone(phone);
    data.setUserNewPhone(newPhone);
    data.setCaptcha(captcha);
    data.setMobileRegion(*region);
    data.setBindType(bindType);
    answerTickets().hold(DCManager().bindPhoneWithData(&data));
}

bool TRVUserInfoViewController_HMT::answerBinding(const TRVOutputUIData* data, const QString& successTitle,
                                                  const QString& failureTitle,
                                                  const std::function<void()>& onSuccess)
{
    // The result tells whether the reply was this form's, not whether the binding worked: a failed
    // binding also returns true. On false neither `onSuccess` nor an alert runs.
    if (!takeAnswer(data))
        return false;
    if (TRVAccountFormViews::succeeded(data)) {
        // Runs before the screen is left, so the callback still finds the form and its fields in
        // place.
        onSuccess();
        TRVAccountFormViews::leaveWithAnswer(this, successTitle, data);
        return true;
    }
    TRVAccountFormViews::showAnswer(this, failureTitle, data);
    return true;
}
