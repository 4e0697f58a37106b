#pragma once

#include <QList>
#include <QString>

#include <optional>

class TRVUserInfoOutputUIData;
class TRVLoginOutputUIData;
class TRVPrivilegeUsageOfCouponOutputUIData;

// The widget-free rules of the member tab: its menu and the member summary
// that the facade's answers fill.
namespace TRVMyLanxRules {

// What the tab shows of the member (texts as shown, except gradeCode, a table key).
struct Member
{
    QString username;
    QString userlevel;
    QString gradeCode;
    QString phone;
    QString score = QStringLiteral("0");
    QString discount = QStringLiteral("0");
};

// One menu row: the icon while disabled and while enabled, the title and the operation it runs.
struct Row
{
    QString image;
    QString highlightImage;
    QString title;
    QString selector;
};

// Section 1 (followed points, sender book, cards for card members) and section 2 (the hotline).
QList<QList<Row>> menu(bool monthlyCards, const QString& hotline);

// "网络不给力啊，亲!": what stands in for a figure the server did not give.
QString networkFailureText();

// A summary answer, on every region's tab; answers whether the member's
// mobile is validated. A failure changes only the figures: who the member
// is stays as it was.
void applyUserInfo(Member& member, const TRVUserInfoOutputUIData& info, bool& mobileValidated);
void applyCouponUsage(Member& member, const TRVPrivilegeUsageOfCouponOutputUIData& usage);
// A successful login starts a new summary without a grade, so the next appearance fetches it.
Member memberAfterLogin(const TRVLoginOutputUIData& login);

// The name row shows the nickname, else the masked phone, else nothing.
QString displayName(const Member& member);

// The member tabs outside the mainland. Their menu: my orders, the sender
// address book and, in Hong Kong, Macau and Taiwan (region type 1), the
// followed service points; then the hotline.
QList<QList<Row>> regionalMenu(int regionType, const QString& hotline);
// The regional name row: Hong Kong, Macau and Taiwan show the nickname masked
// (a masked name of one to three characters is empty); overseas the nickname
// as it is, else the masked phone. With neither the row is empty: the row's
// cell is reused, and must not go on showing an earlier member's name.
QString regionalDisplayName(const Member& member, bool maskNickname);

} // namespace TRVMyLanxRules
