// The order family: the three submissions, the order SMS code, the member's
// order lists, changes, deletions and details from the store, and the pick-up
// time slots.
#include "handlers/Envelope.h"
#include "handlers/HandlerSupport.h"
#include "handlers/MemberSupport.h"
#include "handlers/MethodTable.h"
#include "handlers/ShipmentSupport.h"
#include "store/Store.h"
#include "store/StoreRows.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

namespace devserver {

namespace {

// Order fields kept as they came, by column (the columns are named after the request fields).
const char* const kOrderColumns[] = {"orderType",    "bookTag",     "bookDate",      "goodsName", "goodsNum",
                                     "weight",       "secureValue", "orderMemo",     "userType",  "payMethod",
                                     "monthAccount", "productType", "currencyValue", "userMobile",
                                     "currencyCode"};
// The contact fields an order detail gives back.
const char* const kDetailContactFields[] = {"provinceName", "contactName",  "contactTel",
                                            "cityName",     "districtName", "address"};

// sampleOrder spells both status values out again inside its SQL, so a change here has to be made
// there too. orderDetail derives cancelMark from the second one.
const QString kPlaced = QStringLiteral("2");    // orderStatus: the order was taken
const QString kCancelled = QStringLiteral("7"); // orderStatus: the order was cancelled

// An absent sendInfo turns into an empty map and so into an empty string, which the callers take
// as no telephone given.
QString contactTel(const Call& call)
{
    return call.params.value(QStringLiteral("sendInfo"))
        .toMap()
        .value(QStringLiteral("contactTel"))
        .toString();
}

// The code of `codeType` sent to the orderer's mobile, or to the sender's telephone.
bool hasOrderCode(const Call& call, Store& store, const QString& codeType)
{
    // One code field is compared under two numbers, because the code may have gone to either of
    // them. The type keeps the uses apart: submitForMember asks for "07", the type orderCode
    // sends, and submitWithoutLogin asks for "09".
    const QString code = call.param(QStringLiteral("orderValiCode"));
    return isSmsCode(store, call.param(QStringLiteral("userMobile")), codeType, code) ||
           isSmsCode(store, contactTel(call), codeType, code);
}

// Contacts are stored as compact JSON text in one column and parsed again by ordersTodayFor and
// contactJson. A value that is not a map is stored as "{}", so the later parse still finds an
// object.
QString jsonText(const QVariant& value)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject::fromVariantMap(value.toMap())).toJson(QJsonDocument::Compact));
}

// Stores the order the call describes for `memberNo`; answers its number, none when the store failed.
std::optional<QString> placeOrder(const Call& call, Store& store, const QString& memberNo)
{
    // The numbers are compared as integers, since as text "99" would rank above "100". Removed
    // orders are counted in, so their numbers are not given out again.
    const auto highest =
        store.select(QStringLiteral("SELECT MAX(CAST(orderNo AS INTEGER)) AS n FROM member_order"));
    if (!highest)
        return std::nullopt;
    // MAX over no rows is one row holding null, which reads as 0; the floor then makes the first
    // number 900000000001. With 900000000007 as the highest, the next is 900000000008.
    const QString orderNo = QString::number(
        qMax<qint64>(highest->first().value(QStringLiteral("n")).toLongLong(), 900000000000) + 1);
    // The request's columns go in first and the server's own values after them, so the server's
    // would win if a column were ever in both. The lists filter on finished and removed, which
    // this row leaves to the table's defaults.
    QVariantMap row;
    for (const char* column : kOrderColumns)
        row.insert(QLatin1String(column), given(call, QLatin1String(column)));
    row.insert(QStringLiteral("orderNo"), orderNo);
    row.insert(QStringLiteral("memNo"), memberNo);
    row.insert(QStringLiteral("orderStatus"), kPlaced);
    row.insert(QStringLiteral("orderTm"), serverNow());
    row.insert(QStringLiteral("sendInfo"), jsonText(call.params.value(QStringLiteral("sendInfo"))));
    row.insert(QStringLiteral("destInfo"), jsonText(call.params.value(QStringLiteral("destInfo"))));
    if (!insertRow(store, QStringLiteral("member_order"), row))
        return std::nullopt;
    return orderNo;
}

// The confirmation names the order number and what the sender does next, by
// the way the shipment is handed over (orderType 2 a terminal, 3 a store).
QString placedMessage(const Call& call, const QString& orderNo)
{
    const QString type = call.param(QStringLiteral("orderType"));
    // Any other type, an empty one included, is answered as a courier's visit.
    const QString next = type == QLatin1String("2")   ? QStringLiteral("请到附近澜迅智能终端扫码打印运单")
                         : type == QLatin1String("3") ? QStringLiteral("请到附近邻舍店打印运单寄件")
                                                      : QStringLiteral("快递员将尽快与您联系上门取件");
    return QStringLiteral("下单成功，订单号：%1，%2").arg(orderNo, next);
}

// The argument extra carries reply fields beyond the two common ones, such as memInfo for a
// guest's order. It is taken by value so that it can be filled in here; an orderNo or orderMessage
// already in it is overwritten.
QJsonObject placed(const Call& call, const QString& orderNo, QJsonObject extra = {})
{
    extra.insert(QStringLiteral("orderNo"), orderNo);
    extra.insert(QStringLiteral("orderMessage"), placedMessage(call, orderNo));
    return Envelope::success(extra);
}

// How many orders a sender mobile that is not the member's own may place in
// one day before the server asks for an SMS check of that mobile.
constexpr int kOrdersWithoutCheck = 5;

// The member's orders placed today for the sender telephone of the call.
int ordersTodayFor(const Call& call, Store& store, const QVariantMap& member)
{
    // The day is compared as text: a bare "2026-03-05" sorts before "2026-03-05 08:00:00" and
    // after the times of the day before, so orderTm has to begin with year, month and day in that
    // form. Cancelled and removed orders count as well, since the query does not filter them out.
    const auto rows = store.select(
        QStringLiteral("SELECT sendInfo FROM member_order WHERE memNo = :no AND orderTm >= :today"),
        {{QStringLiteral("no"), member.value(QStringLiteral("memNo"))},
         {QStringLiteral("today"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))}});
    int count = 0;
    // The sender's telephone sits inside the stored JSON text, so the match is made here after
    // parsing rather than in the query. A failed read yields an empty list and a count of 0.
    for (const QVariantMap& row : rows.value_or(QList<QVariantMap>())) {
        const QJsonObject sender = QJsonDocument::fromJson(row.value(QStringLiteral("sendInfo")).toString().toUtf8()).object();
        if (sender.value(QStringLiteral("contactTel")).toString() == contactTel(call))
            ++count;
    }
    return count;
}

// Status "3": the order goes through only with the code sent to the sender's mobile.
QJsonObject needsSenderCheck()
{
    // The failure envelope supplies the message, and the insert replaces whatever status it
    // carries, which lets a client tell this case from a plain failure.
    QJsonObject reply = Envelope::failure(QStringLiteral("寄件人手机今日下单次数过多，请验证寄件人手机号"));
    reply.insert(QStringLiteral("status"), QStringLiteral("3"));
    return reply;
}

// Common path of submit and submitByCode. Without a code, a sender number other than the member's
// own is held to the daily limit; with a code the limit is not consulted and the code has to match
// instead. The checks come before placeOrder, so a refused call stores no order.
QJsonObject submitForMember(const Call& call, Store& store, const QVariantMap& member, bool withCode)
{
    if (contactTel(call).isEmpty())
        return badParameter(QStringLiteral("请填写寄件人电话"));
    if (withCode && !hasOrderCode(call, store, QStringLiteral("07")))
        return badParameter(QStringLiteral("验证码错误或已过期"));
    // The count is taken before this order is stored: with 4 orders today for that sender the
    // fifth goes through, with 5 the sixth is answered by needsSenderCheck. The member's own
    // mobile is compared first, which spares the query for it.
    if (!withCode && contactTel(call) != member.value(QStringLiteral("mobile")).toString() &&
        ordersTodayFor(call, store, member) >= kOrdersWithoutCheck)
        return needsSenderCheck();
    // The reply needs the new number, so placeOrder hands it back; none means that reading the
    // highest number or inserting the row failed, and the store's error text is passed on.
    const auto orderNo = placeOrder(call, store, member.value(QStringLiteral("memNo")).toString());
    return orderNo ? placed(call, *orderNo) : storeFailure(call.method, store.errorString());
}

QJsonObject submit(const Call& call, Store& store, const QVariantMap& member)
{
    return submitForMember(call, store, member, false);
}

// The way on after status "3": orderCode sends a code of type "07", and this handler takes the
// same order again together with that code.
QJsonObject submitByCode(const Call& call, Store& store, const QVariantMap& member)
{
    return submitForMember(call, store, member, true);
}

// A guest's order belongs to the member of the guest's mobile number, who is
// registered (without a password) when there is none yet.
QJsonObject submitWithoutLogin(const Call& call, Store& store)
{
    // The number in userMobile comes first and the sender's telephone takes its place when that is
    // empty. The number chosen becomes both userName and mobile of a newly registered member, and
    // the userName is what later lookups go by.
    const QString mobile = call.param(QStringLiteral("userMobile")).isEmpty()
                               ? contactTel(call)
                               : call.param(QStringLiteral("userMobile"));
    if (mobile.isEmpty())
        return badParameter(QStringLiteral("请填写手机号码"));
    if (!hasOrderCode(call, store, QStringLiteral("09")))
        return badParameter(QStringLiteral("验证码错误或已过期"));
    // Looked up ahead of the transaction, so that the lambda registers a member only when none was
    // found. Both variables live outside the lambda because the reply below is built from them.
    std::optional<QVariantMap> member = findMemberByName(store, mobile);
    std::optional<QString> orderNo;
    // Registration and order share one transaction, and the lambda returns false when either
    // fails, so a failed order fails the registration with it.
    const bool done = store.transaction([&] {
        if (!member) {
            if (!insertRow(store, QStringLiteral("member"),
                           {{QStringLiteral("memNo"), nextMemberNo(store)},
                            {QStringLiteral("userName"), mobile},
                            {QStringLiteral("mobile"), mobile},
                            {QStringLiteral("mobileIsValidation"), QStringLiteral("1")},
                            {QStringLiteral("createTm"), serverNow()}}))
                return false;
            // Read back rather than put together from the inserted values, because the reply also
            // needs columns that the insert leaves to the table.
            member = findMemberByName(store, mobile);
        }
        if (member)
            orderNo = placeOrder(call, store, member->value(QStringLiteral("memNo")).toString());
        return orderNo.has_value();
    });
    // The lambda returns true only with an orderNo, and that in turn needs a member; the
    // dereferences below rely on it.
    if (!done)
        return storeFailure(call.method, store.errorString());
    // A column that is null or not in the row comes out as an empty string. An empty passwordHash
    // is what makes isHavePassword "0", as for a member registered just above.
    const auto text = [&](const char* column) { return member->value(QLatin1String(column)).toString(); };
    const QJsonObject memInfo{
        {QStringLiteral("memNo"), text("memNo")},
        {QStringLiteral("userName"), text("userName")},
        {QStringLiteral("name"), text("name")},
        {QStringLiteral("mobile"), text("mobile")},
        {QStringLiteral("phone"), text("phone")},
        {QStringLiteral("mail"), text("mail")},
        {QStringLiteral("mobileIsValidation"), text("mobileIsValidation")},
        {QStringLiteral("isHavePassword"),
         text("passwordHash").isEmpty() ? QStringLiteral("0") : QStringLiteral("1")},
        {QStringLiteral("isMonthlyCard"), monthlyCardFlag(*member)},
        {QStringLiteral("deviceId"), call.header(QStringLiteral("deviceId"))},
    };
    return placed(call, *orderNo, {{QStringLiteral("memInfo"), memInfo}});
}

QJsonObject orderCode(const Call& call, Store& store, const QVariantMap&)
{
    const QString mobile = call.param(QStringLiteral("sendUserMobile"));
    // This method sends one type of code, the one submitByCode asks for; an absent sendType is
    // refused like a wrong one.
    if (mobile.isEmpty() || call.param(QStringLiteral("sendType")) != QLatin1String("07"))
        return badParameter();
    return sendSmsCode(store, mobile, QStringLiteral("07")) ? Envelope::success(QJsonObject{})
                                                            : storeFailure(call.method, store.errorString());
}

// The list says "Y" for an order hastened once; "currentDate" is the server's
// time of the answer in milliseconds since 1970, against which the client
// measures how long an order has waited.
QJsonObject summaryJson(const QVariantMap& row)
{
    QJsonObject summary;
    // The column names double as reply keys, so the spelling cancleOrderTm has to stay the same
    // here and in the column that changeOrder writes. A waybillNo not yet given, being null, goes
    // out as an empty string.
    for (const char* column : {"orderNo", "waybillNo", "bookTag", "orderStatus", "orderTm", "cancleOrderTm"})
        summary.insert(QLatin1String(column), row.value(QLatin1String(column)).toString());
    summary.insert(QStringLiteral("isRemind"), row.value(QStringLiteral("isRemind")).toString() == QLatin1String("1")
                                                   ? QStringLiteral("Y")
                                                   : QStringLiteral("N"));
    summary.insert(QStringLiteral("currentDate"), QString::number(QDateTime::currentMSecsSinceEpoch()));
    return summary;
}

QJsonObject listReply(const Paging& paging, const QJsonArray& orders, const QString& message = {})
{
    // The paging fields are worked out from the count of the whole list, while results holds one
    // page of it. Callers therefore pass all the orders and do not cut the list themselves.
    QJsonObject result = pagingFields(paging, orders.size());
    result.insert(QStringLiteral("results"), pageOf(orders, paging));
    return Envelope::success(result, message);
}

// Status "1" lists finished orders, "0" the ones still open; newest first.
QJsonObject orders(const Call& call, Store& store, const QVariantMap& member)
{
    const QString finished = call.param(QStringLiteral("status"));
    const Paging paging = pagingOf(call);
    // The status is bound into the query as it came, so values other than the two known ones are
    // refused first; an absent status is an empty string and fails as well.
    if ((finished != QLatin1String("0") && finished != QLatin1String("1")) || !paging.isValid())
        return badParameter();
    // The orderNo settles the order among rows with the same orderTm, which keeps the pages from
    // shifting between one request and the next.
    const auto rows =
        store.select(QStringLiteral("SELECT * FROM member_order WHERE memNo = :no AND finished = :finished"
                                    " AND removed = 0 ORDER BY orderTm DESC, orderNo DESC"),
                     {{QStringLiteral("no"), member.value(QStringLiteral("memNo"))},
                      {QStringLiteral("finished"), finished}});
    if (!rows)
        return storeFailure(call.method, store.errorString());
    QJsonArray all;
    for (const QVariantMap& row : *rows)
        all.append(summaryJson(row));
    return listReply(paging, all);
}

// A number that is unknown, removed or another member's gives none, and so does a failed read.
// changeOrder reports that as not found, while orderDetail goes on to look among the samples.
std::optional<QVariantMap> memberOrder(Store& store, const QVariantMap& member, const QString& orderNo)
{
    const auto rows = store.select(
        QStringLiteral("SELECT * FROM member_order WHERE orderNo = :order AND memNo = :no AND removed = 0"),
        {{QStringLiteral("order"), orderNo}, {QStringLiteral("no"), member.value(QStringLiteral("memNo"))}});
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first();
}

// "2" reminds the courier, "3" cancels an open order. The answer lists the changed order.
QJsonObject changeOrder(const Call& call, Store& store, const QVariantMap& member)
{
    const QString operation = call.param(QStringLiteral("operationType"));
    const auto order = memberOrder(store, member, call.param(QStringLiteral("orderNo")));
    // A wrong operation is reported ahead of a missing order, although the order has been looked
    // up by then.
    if (operation != QLatin1String("2") && operation != QLatin1String("3"))
        return badParameter();
    if (!order)
        return Envelope::failure(QStringLiteral("订单不存在"), Envelope::kNotFound);
    // Cancelling sets finished, so a second cancellation, or a reminder after the first, ends
    // here.
    if (order->value(QStringLiteral("finished")).toString() == QLatin1String("1"))
        return badParameter(QStringLiteral("订单已完成，不能修改"));
    const QVariantMap binds{{QStringLiteral("order"), order->value(QStringLiteral("orderNo"))},
                            {QStringLiteral("now"), serverNow()},
                            {QStringLiteral("memo"), given(call, QStringLiteral("memo"))}};
    // Both updates go by orderNo alone, as memberOrder has already tied the order to this member.
    // A cancellation also sets finished, which moves the order from the "0" list to the "1" list,
    // and puts the call's memo in place of the one given with the order.
    const bool done =
        operation == QLatin1String("2")
            ? store.exec(QStringLiteral("UPDATE member_order SET isRemind = '1' WHERE orderNo = :order"),
                         {{QStringLiteral("order"), binds.value(QStringLiteral("order"))}})
            : store.exec(QStringLiteral("UPDATE member_order SET orderStatus = '%1', finished = '1',"
                                        " cancleOrderTm = :now, orderMemo = :memo WHERE orderNo = :order")
                             .arg(kCancelled),
                         binds);
    if (!done)
        return storeFailure(call.method, store.errorString());
    // Read again so that the summary shows the new isRemind or orderStatus. Should this read give
    // nothing, the row from before the update is used.
    const auto changed = memberOrder(store, member, order->value(QStringLiteral("orderNo")).toString());
    // The member reads what became of the order.
    return listReply(Paging{1, 1}, QJsonArray{summaryJson(changed.value_or(*order))},
                     operation == QLatin1String("2") ? QStringLiteral("催件成功") : QStringLiteral("订单已取消"));
}

// Orders leave the member's lists; numbers that are not the member's are ignored.
QJsonObject deleteOrders(const Call& call, Store& store, const QVariantMap& member)
{
    const QVariantList ids = call.params.value(QStringLiteral("ids")).toList();
    if (ids.isEmpty())
        return badParameter();
    const bool done = store.transaction([&] {
        // Another member's number matches no row, and such an update still succeeds, so it does
        // not stop the rest; a failed statement does. The rows stay in the table with removed set,
        // where placeOrder's maximum and ordersTodayFor still see them.
        for (const QVariant& id : ids) {
            if (!store.exec(QStringLiteral(
                                "UPDATE member_order SET removed = 1 WHERE orderNo = :order AND memNo = :no"),
                            {{QStringLiteral("order"), id.toString()},
                             {QStringLiteral("no"), member.value(QStringLiteral("memNo"))}}))
                return false;
        }
        return true;
    });
    return done ? Envelope::success(QJsonObject{}, QStringLiteral("删除成功")) : storeFailure(call.method, store.errorString());
}

// Copies just the listed fields that were stored, so a field the orderer left out is absent from
// the reply rather than empty. Text that does not parse as an object gives an empty contact.
QJsonObject contactJson(const QString& stored)
{
    const QJsonObject all = QJsonDocument::fromJson(stored.toUtf8()).object();
    QJsonObject contact;
    for (const char* field : kDetailContactFields) {
        if (all.contains(QLatin1String(field)))
            contact.insert(QLatin1String(field), all.value(QLatin1String(field)));
    }
    return contact;
}

// The sample orders every member's sent list shows, as an order detail knows them.
std::optional<QVariantMap> sampleOrder(Store& store, const QString& orderNo)
{
    // Samples are the rows of sent_order with an empty memNo. The query gives them the column
    // names of member_order and derives orderStatus from cancelled, so that orderDetail can treat
    // both kinds alike: a cancelled sample gets '7' and with it cancelMark "1".
    const auto rows = store.select(
        QStringLiteral("SELECT orderNo, waybillNo, orderType, orderTm, bookTag, isRemind, cannelOrderTm AS cancleOrderTm,"
                       " CASE WHEN cancelled = 1 THEN '7' ELSE '2' END AS orderStatus,"
                       " '{\"contactName\":\"' || sendUser || '\"}' AS sendInfo, '{}' AS destInfo"
                       " FROM sent_order WHERE orderNo = :order AND memNo = ''"),
        {{QStringLiteral("order"), orderNo}});
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first();
}

QJsonObject orderDetail(const Call& call, Store& store, const QVariantMap& member)
{
    // The member's own order is tried first, so it hides a sample of the same number.
    std::optional<QVariantMap> order = memberOrder(store, member, call.param(QStringLiteral("orderNo")));
    if (!order)
        order = sampleOrder(store, call.param(QStringLiteral("orderNo")));
    if (!order)
        return Envelope::failure(QStringLiteral("订单不存在"), Envelope::kNotFound);
    // Columns that sampleOrder does not select, such as goodsName or weight, read as empty
    // strings, so the reply has the same keys for both kinds of order.
    const auto text = [&](const char* column) { return order->value(QLatin1String(column)).toString(); };
    const QJsonObject destination = contactJson(text("destInfo"));
    // A destination abroad names only its country.
    const QJsonObject destinationGiven = QJsonDocument::fromJson(text("destInfo").toUtf8()).object();
    // contactJson drops countryName, so the country is taken from the full stored contact. A
    // stored cityName is used as it is, a contact with just a countryName gives the country, and
    // one with neither gives an empty string.
    QString destCity = destination.value(QStringLiteral("cityName")).toString();
    if (destCity.isEmpty())
        destCity = destinationGiven.value(QStringLiteral("countryName")).toString();
    return Envelope::success(QJsonObject{
        {QStringLiteral("orderNo"), text("orderNo")},
        {QStringLiteral("waybillNo"), text("waybillNo")},
        {QStringLiteral("bookTag"), text("bookTag")},
        {QStringLiteral("bookDate"), text("bookDate")},
        {QStringLiteral("cancelMark"),
         text("orderStatus") == kCancelled ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("goodsName"), text("goodsName")},
        {QStringLiteral("goodsNum"), text("goodsNum")},
        {QStringLiteral("weight"), text("weight")},
        {QStringLiteral("secureValue"), text("secureValue")},
        {QStringLiteral("orderDate"), text("orderTm")},
        {QStringLiteral("orderMemo"), text("orderMemo")},
        {QStringLiteral("userType"), text("userType")},
        {QStringLiteral("payMethod"), text("payMethod")},
        {QStringLiteral("monthAccount"), text("monthAccount")},
        {QStringLiteral("orderType"), text("orderType")},
        {QStringLiteral("orderStatus"), text("orderStatus")},
        {QStringLiteral("destCity"), destCity},
        {QStringLiteral("currencyValue"), text("currencyValue")},
        {QStringLiteral("currencyCode"), text("currencyCode")},
        {QStringLiteral("sendInfo"), contactJson(text("sendInfo"))},
        {QStringLiteral("destInfo"), destination},
    });
}

// Today and the next two days, each with the slots a courier can come in.
QJsonObject pickupSlots(const Call& call, Store&)
{
    QJsonArray days;
    // Goes by the call's day, so a server set to a fixed day offers days counted from that one.
    // From 2026-02-27 the reply lists 2026-02-27, 2026-02-28 and 2026-03-01, as addDays carries
    // over the end of the month.
    const QDate today = call.day();
    for (int day = 0; day < 3; ++day) {
        days.append(QJsonObject{
            {QStringLiteral("day"), today.addDays(day).toString(QStringLiteral("yyyy-MM-dd"))},
            {QStringLiteral("timeList"),
             QJsonArray{QStringLiteral("09:00-11:00"), QStringLiteral("11:00-13:00"),
                        QStringLiteral("14:00-16:00"), QStringLiteral("16:00-18:00")}},
        });
    }
    return Envelope::success(QJsonObject{{QStringLiteral("bookWorkList"), days}});
}

} // namespace

// forMember adapts the handlers that take a member to the two-argument Handler; the guest's order
// and the pick-up times need no member and are added directly. Names are looked up as whole
// strings, so their spelling is part of the protocol. Each entry keeps the default of travelling
// enciphered.
void addOrderMethods(MethodTable& table)
{
    table.add(QStringLiteral("order.callNewOrder"), forMember(submit));
    table.add(QStringLiteral("order.vaildateCodeOrder"), forMember(submitByCode));
    table.add(QStringLiteral("order.callOrderNoLogin"), submitWithoutLogin);
    table.add(QStringLiteral("order.sendOrderCode"), forMember(orderCode));
    table.add(QStringLiteral("order.getOrders"), forMember(orders));
    table.add(QStringLiteral("order.changeOrder"), forMember(changeOrder));
    table.add(QStringLiteral("order.deleteOrders"), forMember(deleteOrders));
    table.add(QStringLiteral("order.getOrderDetails"), forMember(orderDetail));
    table.add(QStringLiteral("book.bookTime"), pickupSlots);
}

} // namespace devserver
