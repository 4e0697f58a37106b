/*
 * Turns the flags of a login answer into at most two alerts, first for the phone and then for the
 * password. The two tests are independent, so one login can raise both, either or neither.
 */
#include "UI/Common/MyLanx/TRVLoginPrompts.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginOutputUIData.h"
#include "UI/Common/Base/TRVMemberAlerts.h"
#include "UI/Common/Base/TRVMessageAlert.h"

#include "overlays/AlertView.h"

void TRVShowLoginPrompts(const TRVLoginOutputUIData& login, ui::AlertViewDelegate* delegate, int bindPhoneTag,
                         int weakPasswordTag)
{
    // Only the exact text "0" raises the prompt; with any other value the member is not asked.
    if (login.mobileIsValidation() == QStringLiteral("0")) {
        auto* alert = new ui::AlertView(
            QString(), TRVLocalizedString("您还未绑定手机号，现在就去绑定手机号，可以收到更多推送消息！"),
            TRVLocalizedString("取消"), {TRVLocalizedString("确定")}, delegate);
        // Both alerts report to the same delegate, which tells them apart by tag, so the two tags
        // must differ.
        alert->setTag(bindPhoneTag);
        alert->show(TRVMemberAlerts::owner());
    }
    if (login.isStrongPass() == QStringLiteral("0")) {
        // A weak password the server names without words is told by the password rule.
        const QString rule = TRVLocalizedString("密码要求：大写字母、小写字母、符号（不能有空格），至少包含三种，总长度6-16位");
        TRVMessageAlert::show(TRVMemberAlerts::owner(), login.loginMessage().value_or(QString()), TRVLocalizedString("取消"),
                              {TRVLocalizedString("确定")}, delegate, rule)
            ->setTag(weakPasswordTag);
    }
}
