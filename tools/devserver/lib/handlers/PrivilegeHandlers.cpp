// The privilege and card family: points, check-in, coupons and monthly-settlement
// cards, all the store's (the coupons sample data every member holds).
#include "handlers/Envelope.h"
#include "handlers/HandlerSupport.h"
#include "handlers/MemberSupport.h"
#include "handlers/MethodTable.h"
#include "handlers/ShipmentSupport.h"
#include "store/Store.h"

#include <QCryptographicHash>
#include <QDate>
#include <QHash>
#include <QJsonArray>

namespace devserver {

namespace {

// The balance as text, for the replies that carry it in that form; userPoint sends the same column
// as a number. It comes from the member row the handler was given, so it does not follow a change
// made during the call. currentPoints is there for that.
QString points(const QVariantMap& member)
{
    return member.value(QStringLiteral("pointVal")).toString();
}

QJsonObject userPoint(const Call&, Store&, const QVariantMap& member)
{
    // Both point values go out as JSON numbers, and a null column as 0.
    return Envelope::success(QJsonObject{
        {QStringLiteral("totalPointVal"), member.value(QStringLiteral("totalPointVal")).toLongLong()},
        {QStringLiteral("pointVal"), member.value(QStringLiteral("pointVal")).toLongLong()},
        {QStringLiteral("gradeName"), member.value(QStringLiteral("gradeName")).toString()},
        {QStringLiteral("gradeCode"), member.value(QStringLiteral("gradeCode")).toString()},
    });
}

QJsonObject pointDetail(const Call& call, Store&, const QVariantMap& member)
{
    const QString type = call.param(QStringLiteral("type"));
    // An absent type is an empty string and is refused with the unknown ones.
    if (type != QLatin1String("ADD") && type != QLatin1String("SUB") && type != QLatin1String("ALL"))
        return Envelope::failure(QStringLiteral("参数错误"), Envelope::kBadParameter);
    QJsonArray data;
    // The one sample entry is a gain, so "ADD" and "ALL" show it and "SUB" gets an empty list. Its
    // curTotalPoint is the member's present balance, not one worked out for the entry's date.
    if (type != QLatin1String("SUB"))
        data.append(QJsonObject{{QStringLiteral("keyWord"), QStringLiteral("612345678901")},
                                {QStringLiteral("thisPoint"), QStringLiteral("10")},
                                {QStringLiteral("sourceCode"), QStringLiteral("SEND")},
                                {QStringLiteral("createTm"), QStringLiteral("2026-12-08 09:12:40")},
                                {QStringLiteral("detailDesc"), QStringLiteral("寄件奖励")},
                                {QStringLiteral("curTotalPoint"), points(member)},
                                {QStringLiteral("type"), QStringLiteral("ADD")}});
    // The page number and size are echoed as they came and do not cut the list. totalNum follows
    // the list, "1" or "0", while totalPage stays "1".
    return Envelope::success(QJsonObject{
        {QStringLiteral("currentPage"), call.param(QStringLiteral("currentPage"))},
        {QStringLiteral("pageSize"), call.param(QStringLiteral("pageSize"))},
        {QStringLiteral("totalPage"), QStringLiteral("1")},
        {QStringLiteral("totalNum"), QString::number(data.size())},
        {QStringLiteral("curPoint"), points(member)},
        {QStringLiteral("data"), data},
    });
}

// The days a member checked in, kept so that the status follows the check-in.
QString today() { return QDate::currentDate().toString(Qt::ISODate); }

bool checkedInToday(Store& store, const QString& memberNo)
{
    // The table is made on first use, so that the select below and the insert in checkin both find
    // it; checkin therefore has to call this function before it inserts. The primary key allows
    // one row for a member and day.
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS member_checkin (memNo TEXT NOT NULL, day TEXT NOT NULL,"
                              " PRIMARY KEY (memNo, day))"));
    // checkin writes the day through the same today(), so both sides have the same ISO text, such
    // as "2026-03-05". It is the machine's date; a day fixed in Call::today has no effect here.
    const auto rows = store.select(QStringLiteral("SELECT day FROM member_checkin WHERE memNo = :memNo AND day = :day"),
                                   {{QStringLiteral("memNo"), memberNo}, {QStringLiteral("day"), today()}});
    return rows && !rows->isEmpty();
}

// Reads the balance from the table, because the member row a handler receives was loaded before
// checkin's update. A missing row or a failed read gives "0".
QString currentPoints(Store& store, const QString& memberNo)
{
    const auto rows = store.select(QStringLiteral("SELECT pointVal FROM member WHERE memNo = :memNo"),
                                   {{QStringLiteral("memNo"), memberNo}});
    return rows && !rows->isEmpty() ? rows->first().value(QStringLiteral("pointVal")).toString() : QStringLiteral("0");
}

QJsonObject checkinStatus(const Call&, Store& store, const QVariantMap& member)
{
    const QString memberNo = member.value(QStringLiteral("memNo")).toString();
    const bool done = checkedInToday(store, memberNo);
    // The balance and the status follow the store, while the other three figures are fixed.
    // signInPoint names the amount that checkin adds in its SQL, so this reply, checkin's reply
    // and that statement have to change together.
    return Envelope::success(QJsonObject{{QStringLiteral("curPoint"), currentPoints(store, memberNo)},
                                         {QStringLiteral("signInStatus"), done ? QStringLiteral("1") : QStringLiteral("0")},
                                         {QStringLiteral("signInPoint"), QStringLiteral("5")},
                                         {QStringLiteral("tomorrowPoint"), QStringLiteral("10")},
                                         {QStringLiteral("maxPoint"), QStringLiteral("30")}});
}

// One check-in a day, worth 5 points.
QJsonObject checkin(const Call&, Store& store, const QVariantMap& member)
{
    const QString memberNo = member.value(QStringLiteral("memNo")).toString();
    // This comes first for two reasons: it refuses a second check-in on the same day, and it
    // creates the table that the insert below writes to.
    if (checkedInToday(store, memberNo))
        return Envelope::failure(QStringLiteral("今日已签到"), Envelope::kBadParameter);
    store.exec(QStringLiteral("INSERT INTO member_checkin (memNo, day) VALUES (:memNo, :day)"),
               {{QStringLiteral("memNo"), memberNo}, {QStringLiteral("day"), today()}});
    // The database adds to the stored value, not to the one in the member row, which may be older.
    store.exec(QStringLiteral("UPDATE member SET pointVal = pointVal + 5 WHERE memNo = :memNo"),
               {{QStringLiteral("memNo"), memberNo}});
    // The balance is read after the update, so a member who had 120 points is answered "125".
    return Envelope::success(QJsonObject{{QStringLiteral("curPoint"), currentPoints(store, memberNo)},
                                         {QStringLiteral("signInPoint"), QStringLiteral("5")},
                                         {QStringLiteral("tomorrowPoint"), QStringLiteral("10")},
                                         {QStringLiteral("maxPoint"), QStringLiteral("30")}},
                             QStringLiteral("签到成功"));
}

// The rules are given only to a caller that signed the time stamp as the application does.
QJsonObject pointRule(const Call& call, Store&)
{
    const QString timestamp = call.param(QStringLiteral("timestamp"));
    // The MD5 digest is taken over the time stamp's text followed by a fixed suffix, both as
    // UTF-8. toHex writes lower-case letters and the comparison below minds case, so a digest sent
    // in upper case is refused.
    const QByteArray expected =
        QCryptographicHash::hash((timestamp + QStringLiteral("qvj")).toUtf8(), QCryptographicHash::Md5)
            .toHex();
    // An empty time stamp needs its own test, since the suffix alone has a digest too and a caller
    // could send that.
    if (timestamp.isEmpty() || call.param(QStringLiteral("encrypt")) != QString::fromLatin1(expected))
        return Envelope::failure(QStringLiteral("签名错误"), Envelope::kBadParameter);
    return Envelope::success(QJsonObject{
        {QStringLiteral("rule"),
         QStringLiteral(
             "1. 每寄件一次可获得10积分；<br>2. 每日签到可获得5至30积分；<br>3. 积分可兑换优惠券。")}});
}

// The coupon status a list asks for ("1" new, "0" used, "2" expired, "3" in
// effect), as a coupon carries it; none for another.
QString couponStatus(const QString& asked)
{
    // Built once, on the first call. An unknown key yields an empty string, which couponList takes
    // as a bad parameter. A call asking for "1" gets "NEW", the text that is then compared with
    // the status column of the coupon rows.
    static const QHash<QString, QString> names{{QStringLiteral("1"), QStringLiteral("NEW")},
                                               {QStringLiteral("0"), QStringLiteral("USED")},
                                               {QStringLiteral("2"), QStringLiteral("EXPI")},
                                               {QStringLiteral("3"), QStringLiteral("EFFE")}};
    return names.value(asked);
}

// The rows of `table` (the coupons or the partners' privileges, by their
// number) the member holds, with the sample ones every member holds.
QList<QVariantMap> heldBy(Store& store, const QVariantMap& member, const char* table, const char* number)
{
    // Names of tables and columns cannot be bound as parameters, so they are put into the text.
    // Both callers pass literals, and it has to stay that way: a value from a request belongs
    // among the bound ones, like the member number. Sample rows carry an empty memNo, which is why
    // the IN lists '' as well. A failed read gives an empty list.
    return store
        .select(QStringLiteral("SELECT * FROM %1 WHERE memNo IN ('', :memNo) ORDER BY %2")
                    .arg(QLatin1String(table), QLatin1String(number)),
                {{QStringLiteral("memNo"), member.value(QStringLiteral("memNo")).toString()}})
        .value_or(QList<QVariantMap>());
}

QList<QVariantMap> couponsOf(Store& store, const QVariantMap& member)
{
    return heldBy(store, member, "coupon", "couponNo");
}

QJsonObject couponList(const Call& call, Store& store, const QVariantMap& member)
{
    const QString status = couponStatus(call.param(QStringLiteral("status")));
    // No status in the table above is an empty string, so an empty result stands for an unknown or
    // absent one.
    if (status.isEmpty())
        return Envelope::failure(QStringLiteral("参数错误"), Envelope::kBadParameter);
    QJsonArray coupons;
    for (const QVariantMap& row : couponsOf(store, member)) {
        // The filter is applied here because couponsOf returns coupons of every status, as
        // couponUsage needs them.
        if (row.value(QStringLiteral("status")).toString() != status)
            continue;
        QJsonObject coupon = textFields(row, {QStringLiteral("couponNo"), QStringLiteral("type"),
                                              QStringLiteral("status"), QStringLiteral("couponType"),
                                              QStringLiteral("createTm"), QStringLiteral("effectTm"),
                                              QStringLiteral("invalidTm"), QStringLiteral("checkCode")});
        // The amount is handled apart from the text fields so that it goes out as a whole number
        // in text; a null amount becomes "0".
        coupon.insert(QStringLiteral("amt"), QString::number(row.value(QStringLiteral("amt")).toLongLong()));
        coupons.append(coupon);
    }
    return Envelope::success(QJsonObject{{QStringLiteral("coupons"), coupons}});
}

// All the coupons, and those used, expired and in effect, counted and summed.
QJsonObject couponUsage(const Call&, Store& store, const QVariantMap& member)
{
    const QList<QVariantMap> coupons = couponsOf(store, member);
    qint64 sumAmt = 0;
    for (const QVariantMap& coupon : coupons)
        sumAmt += coupon.value(QStringLiteral("amt")).toLongLong();
    // These two totals are JSON numbers and take in the new coupons. The groups below are text and
    // leave "NEW" out, so together they can come to less than the totals.
    QJsonObject usage{{QStringLiteral("sumAmt"), sumAmt}, {QStringLiteral("allCount"), int(coupons.size())}};
    // With a new coupon of 10, a used one of 5 and an expired one of 20, sumAmt is 35 and allCount
    // 3, usedCount is "1" with usedAmt "5", and expiCount is "1" with expiAmt "20". No coupon is
    // in effect, yet effeCount and effeAmt are still sent, both "0".
    for (const QLatin1String name : {QLatin1String("USED"), QLatin1String("EXPI"), QLatin1String("EFFE")}) {
        int count = 0;
        qint64 amount = 0;
        for (const QVariantMap& coupon : coupons) {
            if (coupon.value(QStringLiteral("status")).toString() == name) {
                ++count;
                amount += coupon.value(QStringLiteral("amt")).toLongLong();
            }
        }
        // The reply keys are derived from the status: "USED" gives usedCount and usedAmt. A status
        // added to the list above names its own keys in the same way.
        const QString key = QString(name).toLower();
        usage.insert(key + QStringLiteral("Count"), QString::number(count));
        usage.insert(key + QStringLiteral("Amt"), QString::number(amount));
    }
    return Envelope::success(usage);
}

// Shared by userCoupons and myCoupons, so that a privilege looks the same alone and in the list.
// The descriptive fields come from the row, while the image and the two pages are the same for
// each privilege.
QJsonObject partnerPrivilege(const QVariantMap& row)
{
    QJsonObject privilege = textFields(row, {QStringLiteral("activeDesc"), QStringLiteral("activeResource"),
                                             QStringLiteral("activeTimeDesc"), QStringLiteral("companyName"),
                                             QStringLiteral("couponsNo"), QStringLiteral("couponsType"),
                                             QStringLiteral("couponsValue")});
    privilege.insert(QStringLiteral("activeImgUrl"), QStringLiteral("http://127.0.0.1/img/privilege.png"));
    privilege.insert(QStringLiteral("activeInfoUrl"), QStringLiteral("http://127.0.0.1/privilege/info"));
    privilege.insert(QStringLiteral("couponsValueUrl"), QStringLiteral("http://127.0.0.1/privilege/use"));
    return privilege;
}

QList<QVariantMap> partnerPrivilegesOf(Store& store, const QVariantMap& member)
{
    return heldBy(store, member, "partner_coupon", "couponsNo");
}

// The privilege of the number asked; a number the store does not know names
// the first one the member holds (sample data answers every number).
QJsonObject userCoupons(const Call& call, Store& store, const QVariantMap& member)
{
    const QString number = call.param(QStringLiteral("couponsNo"));
    if (number.isEmpty())
        return Envelope::failure(QStringLiteral("参数错误"), Envelope::kBadParameter);
    const QList<QVariantMap> held = partnerPrivilegesOf(store, member);
    // A failed read ends here too, as heldBy returns an empty list for it. Past this point there
    // is at least one row, which first() below needs.
    if (held.isEmpty())
        return Envelope::failure(QStringLiteral("优惠券不存在"), Envelope::kNotFound);
    QVariantMap privilege = held.first();
    for (const QVariantMap& row : held)
        if (row.value(QStringLiteral("couponsNo")).toString() == number)
            privilege = row;
    // Puts the number asked for over the row's own, so that the fallback row also answers under
    // the number the client sent. When a row matched, this changes nothing.
    privilege.insert(QStringLiteral("couponsNo"), number);
    return Envelope::success(partnerPrivilege(privilege));
}

QJsonObject myCoupons(const Call&, Store& store, const QVariantMap& member)
{
    QJsonArray results;
    for (const QVariantMap& row : partnerPrivilegesOf(store, member))
        results.append(partnerPrivilege(row));
    // All the rows go out as one page and no paging is read from the call. Of the paging fields
    // only totalRecord follows the data.
    return Envelope::success(QJsonObject{{QStringLiteral("pageNo"), QStringLiteral("1")},
                                         {QStringLiteral("pageSize"), QStringLiteral("10")},
                                         {QStringLiteral("totalPage"), QStringLiteral("1")},
                                         {QStringLiteral("totalRecord"), QString::number(results.size())},
                                         {QStringLiteral("results"), results}});
}

// The id goes out as text, the form in which changeCard and deleteCard read it back from a call.
QJsonObject cardOf(const QString& memberNo, const QVariantMap& row)
{
    return QJsonObject{{QStringLiteral("memNo"), memberNo},
                       {QStringLiteral("cardNumber"), row.value(QStringLiteral("cardNumber")).toString()},
                       {QStringLiteral("id"), QString::number(row.value(QStringLiteral("id")).toLongLong())},
                       {QStringLiteral("note"), row.value(QStringLiteral("note")).toString()},
                       {QStringLiteral("isDefault"), row.value(QStringLiteral("isDefault")).toString()}};
}

// A card without an id is added; one with an id changes that card of the
// member's, or is refused when the member has no such card. A card made the
// default is the member's only default.
QJsonObject changeCard(const Call& call, Store& store, const QVariantMap& member)
{
    // Required for a change as well as for a new card, since the update writes the number, the
    // note and the default flag together.
    if (call.param(QStringLiteral("cardNumber")).isEmpty())
        return Envelope::failure(QStringLiteral("请输入月结卡号"), Envelope::kBadParameter);
    const QString id = call.param(QStringLiteral("id"));
    // Values other than "1" mean not the default. Saving the present default card without the flag
    // leaves the member with no default card.
    const bool isDefault = call.param(QStringLiteral("isDefault")) == QLatin1String("1");
    const QVariantMap binds{{QStringLiteral("memNo"), member.value(QStringLiteral("memNo")).toString()},
                            {QStringLiteral("id"), id},
                            {QStringLiteral("cardNumber"), given(call, QStringLiteral("cardNumber"))},
                            {QStringLiteral("note"), given(call, QStringLiteral("note"))},
                            {QStringLiteral("isDefault"), isDefault ? QStringLiteral("1") : QStringLiteral("0")}};
    // Tells an unknown card from a failed write once the transaction is over. It can turn false
    // only at the lookup below, so a failure in clearing the old default or in adding a card is
    // answered as a failed save.
    bool known = true;
    const bool changed = store.transaction([&] {
        // The old default is cleared before the card is written; the other way round, this
        // statement would take the flag from the new default too. It also runs before the card is
        // looked up, so a refused id has to make the lambda return false for the clearing to fail
        // with the rest.
        if (isDefault && !store.exec(QStringLiteral("UPDATE monthly_card SET isDefault = '0' WHERE memNo = :memNo"),
                                     {{QStringLiteral("memNo"), binds.value(QStringLiteral("memNo"))}}))
            return false;
        // An empty id marks a new card. The insert names no id, so the table supplies the one that
        // cardOf later reports.
        if (id.isEmpty())
            return store.exec(QStringLiteral("INSERT INTO monthly_card (memNo, cardNumber, note, isDefault)"
                                             " VALUES (:memNo, :cardNumber, :note, :isDefault)"),
                              binds);
        // An update that matches no row is no error to the database, so without this lookup an
        // unknown id would pass for a saved card. A failed read sets known to false as well and is
        // answered as not found.
        const auto existing =
            store.select(QStringLiteral("SELECT id FROM monthly_card WHERE id = :id AND memNo = :memNo"), binds);
        known = existing && !existing->isEmpty();
        return known && store.exec(QStringLiteral("UPDATE monthly_card SET cardNumber = :cardNumber, note = :note,"
                                                  " isDefault = :isDefault WHERE id = :id AND memNo = :memNo"),
                                   binds);
    });
    // Tested ahead of the other flag, because an unknown card makes both false and would otherwise
    // be reported as a failed save.
    if (!known)
        return Envelope::failure(QStringLiteral("月结卡号不存在"), Envelope::kNotFound);
    if (!changed)
        return Envelope::failure(QStringLiteral("保存失败"), Envelope::kServerError);
    return Envelope::success(QJsonObject{});
}

QJsonObject deleteCard(const Call& call, Store& store, const QVariantMap& member)
{
    const QString id = call.param(QStringLiteral("id"));
    if (id.isEmpty())
        return Envelope::failure(QStringLiteral("参数错误"), Envelope::kBadParameter);
    const QVariantMap binds{{QStringLiteral("id"), id},
                            {QStringLiteral("memNo"), member.value(QStringLiteral("memNo")).toString()}};
    // A DELETE that matches no row succeeds too, so this lookup is what lets an unknown id be
    // answered as not found. The memNo condition in both statements keeps the id of another
    // member's card from matching.
    const auto existing =
        store.select(QStringLiteral("SELECT id FROM monthly_card WHERE id = :id AND memNo = :memNo"), binds);
    if (!existing || existing->isEmpty())
        return Envelope::failure(QStringLiteral("月结卡号不存在"), Envelope::kNotFound);
    // Removing the default card promotes no other one, so the member has no default until
    // changeCard sets it again.
    if (!store.exec(QStringLiteral("DELETE FROM monthly_card WHERE id = :id AND memNo = :memNo"), binds))
        return Envelope::failure(QStringLiteral("删除失败"), Envelope::kServerError);
    return Envelope::success(QJsonObject{});
}

QJsonObject cardList(const Call&, Store& store, const QVariantMap& member)
{
    const QString memberNo = member.value(QStringLiteral("memNo")).toString();
    QJsonArray cards;
    // Ordering by id keeps the cards in the same sequence when one of them is changed, since an
    // update leaves the id alone. A failed read is listed as no cards.
    const auto stored = store.select(QStringLiteral("SELECT * FROM monthly_card WHERE memNo = :memNo ORDER BY id"),
                                     {{QStringLiteral("memNo"), memberNo}});
    for (const QVariantMap& row : stored.value_or(QList<QVariantMap>()))
        cards.append(cardOf(memberNo, row));
    return Envelope::success(QJsonObject{{QStringLiteral("results"), cards}});
}

} // namespace

// pointRule works without a member and is added directly, while the other handlers take one and go
// through forMember. qubix.addMonthlyCard serves for adding and for changing a card, which
// changeCard tells apart by the id.
void addPrivilegeMethods(MethodTable& table)
{
    table.add(QStringLiteral("userPoint"), forMember(userPoint));
    table.add(QStringLiteral("user.getPointDetail"), forMember(pointDetail));
    table.add(QStringLiteral("user.getsignInStatus"), forMember(checkinStatus));
    table.add(QStringLiteral("user.signIn"), forMember(checkin));
    table.add(QStringLiteral("pointRule"), pointRule);
    table.add(QStringLiteral("coupon.couponList"), forMember(couponList));
    table.add(QStringLiteral("coupon.couponUseDetail"), forMember(couponUsage));
    table.add(QStringLiteral("coupons.userCoupons"), forMember(userCoupons));
    table.add(QStringLiteral("coupons.myCoupons"), forMember(myCoupons));
    table.add(QStringLiteral("qubix.addMonthlyCard"), forMember(changeCard));
    table.add(QStringLiteral("qubix.deleteMonthlyCard"), forMember(deleteCard));
    table.add(QStringLiteral("qubix.monthlyCardList"), forMember(cardList));
}

} // namespace devserver
