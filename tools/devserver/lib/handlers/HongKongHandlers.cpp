// The Hong Kong received list and member detail, delivery to a store or at a
// booked time, and pick-up reservations. Days offered are the three after the
// server's today.
#include "handlers/Envelope.h"
#include "handlers/HandlerSupport.h"
#include "handlers/MethodTable.h"
#include "handlers/ShipmentSupport.h"
#include "store/Store.h"
#include "store/StoreRows.h"

#include <QDate>
#include <QDateTime>

namespace devserver {

namespace {

// Each slot is a key with its hours, and changeDelivery accepts the two only as a pair: key "1"
// sent with "14:00-18:00" is refused. deliveryTimes offers from this same list, so a slot added
// here is at once both offered and accepted.
const QList<std::pair<QString, QString>> kDeliverySlots = {
    {QStringLiteral("1"), QStringLiteral("09:00-13:00")},
    {QStringLiteral("2"), QStringLiteral("14:00-18:00")},
    {QStringLiteral("3"), QStringLiteral("19:00-22:00")}};
// pickupTimes offers these and reservePickup compares against them as exact text. Keep the
// "start-end" form with a single hyphen, because receivedListHK cuts the end time out of the
// stored range.
const QStringList kPickupRanges = {QStringLiteral("10:00-12:00"), QStringLiteral("12:00-15:00"),
                                   QStringLiteral("15:00-19:00")};

// The Hong Kong list writes a step's time as milliseconds since 1970 of the
// server's clock; "" for no step.
QString milliseconds(const QString& time)
{
    // The format carries no time zone, so the text is read as local time. Text in another format
    // gives an invalid date and so the empty text, not a zero that a client could take for 1970.
    const QDateTime at = QDateTime::fromString(time, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return at.isValid() ? QString::number(at.toMSecsSinceEpoch()) : QString();
}

// The days as ISO text: when call.day() is 2026-12-11 these are 2026-12-12, 2026-12-13 and
// 2026-12-14, never the day itself. The same function makes the offer and checks the choice, so
// both follow one rule.
QStringList offeredDays(const Call& call)
{
    QStringList days;
    for (int i = 1; i <= 3; ++i)
        days.append(call.day().addDays(i).toString(Qt::ISODate));
    return days;
}

// "1" reserved; "-1" not yet to be reserved: held at a store it has not
// reached (a waybill waits at its store in state "3"); "0" otherwise.
QString reservationState(const QVariantMap& row)
{
    // A reservation is tested first and so wins over the store rule below. Without one, a row with
    // changeType "1" gives "-1" in state "2" and "0" once its state is "3"; a row not sent to a
    // store gives "0" in either state.
    if (!row.value(QStringLiteral("reserveDate")).toString().isEmpty())
        return QStringLiteral("1");
    if (row.value(QStringLiteral("changeType")).toString() == u"1" &&
        row.value(QStringLiteral("waybillStatus")).toString() != u"3")
        return QStringLiteral("-1");
    return QStringLiteral("0");
}

QJsonObject receivedListHK(const Call& call, Store& store)
{
    const QString member = call.param(QStringLiteral("memNo"));
    if (member.isEmpty())
        return memberMissing();
    const Paging paging = pagingOf(call);
    const QString sign = call.param(QStringLiteral("isSign"));
    // A missing "isSign" is refused as well, since only the exact texts "0" and "1" pass. Checking
    // here keeps a bad request from reaching the store.
    if (!paging.isValid() || (sign != u"0" && sign != u"1"))
        return badParameter(QStringLiteral("分頁或簽收參數有誤"));
    const auto rows = memberListRows(store, QStringLiteral("HK"), member, sign == u"1");
    // No value means that the store failed. A member without shipments gives an empty list
    // instead, which goes on to a successful reply with no results.
    if (!rows)
        return storeFailure(call.method, store.errorString());
    QJsonArray entries;
    // Entries are built for every row, not just the wanted page, because the paging fields need
    // the full count. latestStep therefore runs once per row, so its cost grows with the member's
    // list.
    for (const QVariantMap& row : *rows) {
        QJsonObject entry = textFields(row, {QStringLiteral("waybillNo"), QStringLiteral("sourceCityName"),
                                             QStringLiteral("destCityName"), QStringLiteral("waybillStatus"),
                                             QStringLiteral("remainingTime"), QStringLiteral("changeType"),
                                             QStringLiteral("employeeType"), QStringLiteral("sendTm"),
                                             QStringLiteral("msgType"), QStringLiteral("msgContent")});
        const QJsonObject latest = latestStep(store, row.value(QStringLiteral("waybillNo")).toString());
        entry.insert(QStringLiteral("routeMsg"), latest.value(QStringLiteral("routeMsg")));
        entry.insert(QStringLiteral("scanDateTime"), milliseconds(latest.value(QStringLiteral("scanDateTime")).toString()));
        entry.insert(QStringLiteral("storeId"), row.value(QStringLiteral("store_id")).toString());
        entry.insert(QStringLiteral("storeName"), row.value(QStringLiteral("store_name")).toString());
        // Day and hours go out as one text, such as "2026-12-12 09:00-13:00". Without a booked day
        // the text is empty, so that no lone space is sent.
        const QString booked = row.value(QStringLiteral("bookDeliveryDate")).toString();
        entry.insert(QStringLiteral("bookDeliveryTime"),
                     booked.isEmpty()
                         ? QString()
                         : booked + u' ' + row.value(QStringLiteral("bookDeliveryTimeValue")).toString());
        const QString reserveDate = row.value(QStringLiteral("reserveDate")).toString();
        const QString range = row.value(QStringLiteral("reserveTimeRange")).toString();
        // Three values are possible here, while memberDetailHK answers only "1" or "0" for a
        // reservation.
        entry.insert(QStringLiteral("reverveStatus"), reservationState(row));
        entry.insert(QStringLiteral("reserveDateRange"),
                     reserveDate.isEmpty() ? QString() : reserveDate + u' ' + range);
        // section(u'-', 1) takes what follows the first hyphen, so a reservation on 2026-12-12 for
        // "10:00-12:00" ends at "2026-12-12 12:00".
        entry.insert(QStringLiteral("reserveEndTime"),
                     reserveDate.isEmpty() ? QString() : reserveDate + u' ' + range.section(u'-', 1));
        entries.append(entry);
    }
    // The count is that of the whole list; pageOf cuts out the page afterwards. Passing the size
    // of the cut page instead would tell the client that there is nothing more to fetch.
    QJsonObject result = pagingFields(paging, entries.size());
    result.insert(QStringLiteral("memNo"), member);
    result.insert(QStringLiteral("serverTime"), serverTime());
    result.insert(QStringLiteral("results"), pageOf(entries, paging));
    return Envelope::success(result);
}

// Takes either the row reservePickup has just written or one read back by reservationOf, so that
// booking and asking later answer with the same fields. Both rows must use these column names.
QJsonObject reservationFields(const QVariantMap& row)
{
    return textFields(row, {QStringLiteral("waybillNo"), QStringLiteral("selfNo"),
                            QStringLiteral("storeName"), QStringLiteral("storeAddress"),
                            QStringLiteral("reserveDate"), QStringLiteral("reserveTimeRange")});
}

QJsonObject memberDetailHK(const Call& call, Store& store)
{
    const QString member = call.param(QStringLiteral("memNo"));
    const QString number = call.param(QStringLiteral("waybillNo"));
    if (member.isEmpty())
        return memberMissing();
    // The waybill is looked up by its number alone, but the reservation further down by member and
    // number together. The reservation shown is thus the calling member's own.
    const std::optional<QVariantMap> waybill = waybillRow(store, number);
    if (!waybill)
        return Envelope::failure(QStringLiteral("查無此運單：%1").arg(number), Envelope::kNotFound);
    QJsonObject result = textFields(*waybill, {QStringLiteral("waybillNo"), QStringLiteral("waybillStatus"),
                                               QStringLiteral("waybillMessage"), QStringLiteral("exceptTime"),
                                               QStringLiteral("wqsImageTag")});
    const std::optional<QVariantMap> reservation = reservationOf(store, member, number);
    result.insert(QStringLiteral("reserveStatus"), reservation ? QStringLiteral("1") : QStringLiteral("0"));
    // The text is for display and holds its own line breaks. All four values go into a single
    // arg() call, which fills the places in one pass; with chained calls, a "%" and digit inside a
    // store name could be taken for a place to fill.
    result.insert(QStringLiteral("reserveSeekInfo"),
                  reservation ? QStringLiteral("已預約取件<br>%1 %2<br>%3 貨架號 %4<br>")
                                    .arg(reservation->value(QStringLiteral("reserveDate")).toString(),
                                         reservation->value(QStringLiteral("reserveTimeRange")).toString(),
                                         reservation->value(QStringLiteral("storeName")).toString(),
                                         reservation->value(QStringLiteral("selfNo")).toString())
                              : QString());
    result.insert(QStringLiteral("router"), routeOf(store, number));
    return Envelope::success(result);
}

// The waybill must be known and not yet delivered for anything to be booked on it.
std::optional<QJsonObject> refuseBooking(Store& store, const QString& number)
{
    // Gives the finished refusal to send, or nothing when booking may go on. State "4" counts as
    // delivered. deliveryTimes and changeDelivery both ask here, so a waybill that is refused
    // times is refused the change by the same rule.
    const std::optional<QVariantMap> waybill = waybillRow(store, number);
    if (!waybill)
        return Envelope::failure(QStringLiteral("查無此運單：%1").arg(number), Envelope::kNotFound);
    if (waybill->value(QStringLiteral("waybillStatus")).toString() == u"4")
        return Envelope::failure(QStringLiteral("該運單已簽收"));
    return std::nullopt;
}

QJsonObject deliveryTimes(const Call& call, Store& store)
{
    if (call.param(QStringLiteral("memNo")).isEmpty())
        return memberMissing();
    if (const auto refusal = refuseBooking(store, call.param(QStringLiteral("waybillNo"))))
        return *refusal;
    // The slots do not depend on the day, so the list is built once and put under each of the
    // three days.
    QJsonArray slots;
    for (const auto& [key, value] : kDeliverySlots)
        slots.append(QJsonObject{{QStringLiteral("bookDeliveryTimeKey"), key},
                                 {QStringLiteral("bookDeliveryTimeValue"), value}});
    QJsonArray days;
    for (const QString& day : offeredDays(call))
        days.append(QJsonObject{{QStringLiteral("date"), day}, {QStringLiteral("timeList"), slots}});
    return Envelope::success(QJsonObject{{QStringLiteral("bookDeliverList"), days}});
}

// "changeType" "1" sends the shipment to a store, "2" books a delivery day and time.
QJsonObject changeDelivery(const Call& call, Store& store)
{
    const QString member = call.param(QStringLiteral("memNo"));
    const QString waybill = call.param(QStringLiteral("waybillNo"));
    const QString type = call.param(QStringLiteral("changeType"));
    if (member.isEmpty())
        return memberMissing();
    if (const auto refusal = refuseBooking(store, waybill))
        return *refusal;
    // The row starts with the fields both kinds of change share. The type is put in before it is
    // checked, which does no harm: nothing is written until insertRow, and an unknown type returns
    // before that.
    QVariantMap row{{QStringLiteral("memNo"), member},
                    {QStringLiteral("waybillNo"), waybill},
                    {QStringLiteral("changeType"), type},
                    {QStringLiteral("countryCode"), call.param(QStringLiteral("countryCode"))}};
    if (type == u"1") {
        // All four store fields are required, and the first empty one ends the call. The request
        // keys serve as column names too, so renaming one changes both the protocol and the table.
        for (const QString& key : {QStringLiteral("store_id"), QStringLiteral("store_name"),
                                   QStringLiteral("deptCode"), QStringLiteral("virtualAddr")}) {
            if (call.param(key).isEmpty())
                return badParameter(QStringLiteral("門店資料不完整"));
            row.insert(key, call.param(key));
        }
    } else if (type == u"2") {
        const QString day = call.param(QStringLiteral("bookDeliveryDate"));
        const std::pair<QString, QString> slot{call.param(QStringLiteral("bookDeliveryTimeKey")),
                                               call.param(QStringLiteral("bookDeliveryTimeValue"))};
        // The client must send back exactly what deliveryTimes offered: the day in ISO form, and
        // key and hours from the same slot. The days are worked out afresh for this call, not
        // remembered from the offer.
        if (!offeredDays(call).contains(day) || !kDeliverySlots.contains(slot))
            return badParameter(QStringLiteral("所選派送時間不可用"));
        row.insert(QStringLiteral("bookDeliveryDate"), day);
        row.insert(QStringLiteral("bookDeliveryTimeKey"), slot.first);
        row.insert(QStringLiteral("bookDeliveryTimeValue"), slot.second);
    } else {
        return badParameter(QStringLiteral("改派類型有誤"));
    }
    // Only the columns of the chosen type are in the row: a change to a store carries no booking
    // fields, and a booked time carries no store fields.
    if (!insertRow(store, QStringLiteral("waybill_change"), row, true))
        return storeFailure(call.method, store.errorString());
    return Envelope::success(QJsonObject(), QStringLiteral("改派成功"));
}

QJsonObject pickupTimes(const Call& call, Store& store)
{
    if (call.param(QStringLiteral("memNo")).isEmpty())
        return memberMissing();
    const QString waybill = call.param(QStringLiteral("waybillNo"));
    if (!waybillRow(store, waybill))
        return Envelope::failure(QStringLiteral("查無此運單：%1").arg(waybill), Envelope::kNotFound);
    QJsonArray days;
    // The day stands under "day" here but under "date" in deliveryTimes, and the times are plain
    // texts here but key and value objects there. The two replies cannot share one builder as they
    // are.
    for (const QString& day : offeredDays(call))
        days.append(QJsonObject{{QStringLiteral("day"), day},
                                {QStringLiteral("timeList"), QJsonArray::fromStringList(kPickupRanges)}});
    return Envelope::success(QJsonObject{{QStringLiteral("reserveTimeList"), days}});
}

QJsonObject reservePickup(const Call& call, Store& store)
{
    const QString member = call.param(QStringLiteral("memNo"));
    const QString waybill = call.param(QStringLiteral("waybillNo"));
    if (member.isEmpty())
        return memberMissing();
    if (!waybillRow(store, waybill))
        return Envelope::failure(QStringLiteral("查無此運單：%1").arg(waybill), Envelope::kNotFound);
    const QString day = call.param(QStringLiteral("reserveDate"));
    const QString range = call.param(QStringLiteral("reserveTimeRange"));
    // Both checks come before the row is made, so a stored reservation has an offered day and a
    // range with the hyphen that receivedListHK relies on.
    if (!offeredDays(call).contains(day) || !kPickupRanges.contains(range))
        return badParameter(QStringLiteral("所選取件時間不可用"));
    // The shelf number comes from the last two characters of the waybill number: one ending in
    // "123" gets "A-23". Two waybills with the same ending share a shelf number, so it identifies
    // nothing by itself. The store is the same for every reservation.
    const QVariantMap row{{QStringLiteral("memNo"), member},
                          {QStringLiteral("waybillNo"), waybill},
                          {QStringLiteral("reserveDate"), day},
                          {QStringLiteral("reserveTimeRange"), range},
                          {QStringLiteral("selfNo"), QStringLiteral("A-%1").arg(waybill.right(2))},
                          {QStringLiteral("storeName"), QStringLiteral("旺角服務點")},
                          {QStringLiteral("storeAddress"), QStringLiteral("香港九龍旺角示例街8號")}};
    if (!insertRow(store, QStringLiteral("pickup_reservation"), row, true))
        return storeFailure(call.method, store.errorString());
    // The reply is made from the row just written, without reading it back.
    return Envelope::success(reservationFields(row), QStringLiteral("預約成功"));
}

QJsonObject pickupReservation(const Call& call, Store& store)
{
    const QString member = call.param(QStringLiteral("memNo"));
    if (member.isEmpty())
        return memberMissing();
    // The waybill number is not checked separately here. An unknown or missing one simply finds no
    // reservation and ends in the not-found reply below.
    const std::optional<QVariantMap> reservation =
        reservationOf(store, member, call.param(QStringLiteral("waybillNo")));
    if (!reservation)
        return Envelope::failure(QStringLiteral("該運單沒有預約"), Envelope::kNotFound);
    return Envelope::success(reservationFields(*reservation));
}

} // namespace

// The handlers are local to this file, so the table is the way to reach them. They are added
// without forMember, which is why each one checks "memNo" itself and gets no member row.
void addHongKongMethods(MethodTable& table)
{
    table.add(QStringLiteral("waybill.recwaybillHK"), receivedListHK);
    table.add(QStringLiteral("waybill.queryHKwaybill"), memberDetailHK);
    table.add(QStringLiteral("hk.book.deliverTime"), deliveryTimes);
    table.add(QStringLiteral("hk.waybillChange"), changeDelivery);
    table.add(QStringLiteral("reserve.reserveTime"), pickupTimes);
    table.add(QStringLiteral("reserve.userSeek"), reservePickup);
    table.add(QStringLiteral("reserve.userSeekInfo"), pickupReservation);
}

} // namespace devserver
