/*
 * Turns server answers into the texts the member tab shows, and builds the tab's menus. The
 * functions hold no state: the caller owns the Member, the apply functions change it in place, and
 * the menus are built afresh on each call. Summary and coupon answers touch separate fields apart
 * from the shared failure text, so they may arrive in either order.
 */
#include "UI/Common/MyLanx/TRVMyLanxRules.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVStringUtils.h"
#include "DataController/Common/TRVDataController.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeScoreOutputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginOutputUIData.h"
#include "DataController/UserInfo/DataModel/UI/TRVUserInfoOutputUIData.h"

namespace TRVMyLanxRules {

QList<QList<Row>> menu(bool monthlyCards, const QString& hotline)
{
    QList<Row> group1{
        {QStringLiteral("myStore_unable"), QStringLiteral("myStore_enable"), TRVLocalizedString("我关注的服务点"),
         QStringLiteral("showMyServicePoint")},
        {QStringLiteral("senderAddressBook_unable"), QStringLiteral("senderAddressBook_enable"),
         TRVLocalizedString("我的地址簿"), QStringLiteral("showAddressBook")},
    };
    // The card row is appended, so the rows before it keep their positions whether or not it is
    // there.
    if (monthlyCards)
        group1.append({QStringLiteral("month_card_unable"), QStringLiteral("month_card_enable"),
                       TRVLocalizedString("我的月结卡号"), QStringLiteral("showCards")});
    const QList<Row> group2{{QStringLiteral("contectus_unable"), QStringLiteral("contectus_enable"), hotline,
                             QStringLiteral("showTelephone")}};
    return {group1, group2};
}

QString networkFailureText()
{
    return TRVLocalizedString("网络不给力啊，亲!");
}

void applyUserInfo(Member& member, const TRVUserInfoOutputUIData& info, bool& mobileValidated)
{
    // Name, phone, gradeCode and mobileValidated stay as they were. The name row takes its grade
    // from gradeCode, so clearing userlevel does not remove the grade on show.
    if (!info.isSuccess()) {
        member.score = networkFailureText();
        member.userlevel.clear();
        return;
    }
    member.score = QString::number(info.availableRecord());
    // On success a field missing from the answer becomes empty and does not keep its earlier
    // value.
    member.userlevel = info.gradeName().value_or(QString());
    member.gradeCode = info.gradeCode().value_or(QString());
    member.phone = info.mobile().value_or(QString());
    member.username = info.nickName().value_or(QString());
    // Anything but exactly "Y" counts as not validated.
    mobileValidated = info.mobileIsValidation() == QStringLiteral("Y");
}

void applyCouponUsage(Member& member, const TRVPrivilegeUsageOfCouponOutputUIData& usage)
{
    if (!usage.isSuccess()) {
        member.discount = networkFailureText();
        return;
    }
    // A missing or unreadable count becomes 0 through toInt, so "3" shows as "3张" and no value as
    // "0张". A translation has to keep the %1.
    member.discount = TRVLocalizedString("%1张").arg(usage.effeCount().value_or(QString()).toInt());
}

Member memberAfterLogin(const TRVLoginOutputUIData& login)
{
    // Starting from a fresh Member drops the previous member's grade and sets both figures back to
    // "0".
    Member member;
    member.username = login.nickName().value_or(QString());
    member.phone = login.mobilePhone().value_or(QString());
    return member;
}

QString displayName(const Member& member)
{
    if (!member.username.isEmpty())
        return member.username;
    return TRVStringUtils::stringLeaveOut(member.phone);
}

QList<QList<Row>> regionalMenu(int regionType, const QString& hotline)
{
    QList<Row> group1{
        {QStringLiteral("myOrderlist_unable"), QStringLiteral("myOrderlist_enable"), TRVLocalizedString("我的订单"),
         QStringLiteral("showMySend")},
        {QStringLiteral("senderAddressBook_unable"), QStringLiteral("senderAddressBook_enable"),
         TRVLocalizedString("我的地址簿"), QStringLiteral("showAddressBook")},
    };
    // Region type 1 gets three rows in the first group; any other value, 0 included, gets two.
    if (regionType == 1)
        group1.append({QStringLiteral("myStore_unable"), QStringLiteral("myStore_enable"),
                       TRVLocalizedString("我关注的服务点"), QStringLiteral("showMyServicePoint")});
    const QList<Row> group2{{QStringLiteral("contectus_unable"), QStringLiteral("contectus_enable"), hotline,
                             QStringLiteral("showTelephone")}};
    return {group1, group2};
}

QString regionalDisplayName(const Member& member, bool maskNickname)
{
    if (!maskNickname)
        return displayName(member);
    // This branch does not fall back on the phone: a member without a nickname gets no phone
    // number here, even when one is known.
    return TRVStringUtils::nameLeaveOut(member.username);
}

} // namespace TRVMyLanxRules
