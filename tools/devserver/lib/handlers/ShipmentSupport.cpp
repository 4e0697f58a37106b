/*
 * Shared helpers for the shipment handlers: failure answers, paging, reading parameters, and
 * looking up waybills, routes, member lists and reservations in the store. A handler reads its
 * paging with pagingOf() and must check isValid() before pageOf() or pagingFields(), which compute
 * with the numbers unchecked. The lookups return an empty optional when the store fails, except
 * the route helpers, which turn a failure into an empty result. No state is kept between calls.
 */
#include "handlers/ShipmentSupport.h"

#include "handlers/Envelope.h"
#include "handlers/MethodTable.h"
#include "store/Store.h"

#include <QDateTime>

namespace devserver {

namespace {

// Text that is no number, or one too large for an int, becomes 0, which Paging::isValid() rejects.
// A negative number passes through unchanged and is rejected there as well.
int positiveNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

} // namespace

QJsonObject memberMissing()
{
    // Shares its code with badParameter(), so only the message tells the two failures apart.
    return Envelope::failure(QStringLiteral("请先登录"), Envelope::kBadParameter);
}

QJsonObject badParameter(const QString& message)
{
    return Envelope::failure(message, Envelope::kBadParameter);
}

Paging pagingOf(const Call& call, const QString& pageKey)
{
    return Paging{positiveNumber(call.param(pageKey)),
                  positiveNumber(call.param(QStringLiteral("pageSize")))};
}

QJsonArray pageOf(const QJsonArray& rows, const Paging& paging)
{
    QJsonArray page;
    // Pages count from 1: page 3 of size 20 starts at index 40, and with 45 rows the loop stops
    // after index 44. A page number of 0 would give a negative index. The cast comes before the
    // multiplication so that the product is not computed as an int.
    const qsizetype first = qsizetype(paging.pageNo - 1) * paging.pageSize;
    for (qsizetype i = first; i < rows.size() && i < first + paging.pageSize; ++i)
        page.append(rows.at(i));
    return page;
}

QJsonObject pagingFields(const Paging& paging, qsizetype total)
{
    // Rounds up so that a partly filled last page counts: 45 rows of 20 give 64 / 20 = 3 pages, 0
    // rows give 0. The page size must not be 0 here.
    const qsizetype pages = (total + paging.pageSize - 1) / paging.pageSize;
    return QJsonObject{{QStringLiteral("pageNo"), QString::number(paging.pageNo)},
                       {QStringLiteral("pageSize"), QString::number(paging.pageSize)},
                       {QStringLiteral("totalPage"), QString::number(pages)},
                       {QStringLiteral("totalRecord"), QString::number(total)}};
}

QString serverTime()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

std::optional<QVariantMap> waybillRow(Store& store, const QString& number, bool* failed)
{
    const auto rows = store.select(QStringLiteral("SELECT * FROM waybill WHERE waybillNo = :number"),
                                   {{QStringLiteral("number"), number}});
    // Set on success too, so a caller can tell an unknown number (false) from a store failure
    // (true).
    if (failed)
        *failed = !rows.has_value();
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first();
}

QJsonArray routeOf(Store& store, const QString& number)
{
    const auto steps = store.select(QStringLiteral("SELECT address, routeMsg, scanDateTime FROM waybill_route"
                                                   " WHERE waybillNo = :number ORDER BY id"),
                                    {{QStringLiteral("number"), number}});
    QJsonArray route;
    // A failed query yields an empty route, the same as a waybill without steps.
    for (const QVariantMap& step : steps.value_or(QList<QVariantMap>()))
        route.append(QJsonObject::fromVariantMap(step));
    return route;
}

QJsonObject latestStep(Store& store, const QString& number)
{
    const QJsonArray route = routeOf(store, number);
    // The latest step is the one with the highest id, as routeOf() sorts by id and not by scan
    // time.
    const QJsonObject last = route.isEmpty() ? QJsonObject() : route.last().toObject();
    return QJsonObject{
        {QStringLiteral("routeMsg"), last.value(QStringLiteral("routeMsg")).toString()},
        {QStringLiteral("scanDateTime"), last.value(QStringLiteral("scanDateTime")).toString()}};
}

QJsonObject textFields(const QVariantMap& row, const QStringList& keys)
{
    QJsonObject fields;
    // Every key asked for appears in the result; one the row lacks gives an empty text.
    for (const QString& key : keys)
        fields.insert(key, row.value(key).toString());
    return fields;
}

std::optional<QStringList> idsOf(const Call& call)
{
    const QVariant ids = call.params.value(QStringLiteral("ids"));
    // The types are checked rather than converted, because QVariant would turn a number into text:
    // ["1", 2] is refused as a whole.
    if (ids.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QStringList texts;
    for (const QVariant& id : ids.toList()) {
        if (id.typeId() != QMetaType::QString)
            return std::nullopt;
        texts.append(id.toString());
    }
    if (texts.isEmpty())
        return std::nullopt;
    return texts;
}

QJsonArray byteNumbers(const QByteArray& bytes)
{
    QJsonArray numbers;
    // Whether plain char is signed depends on the platform, so the cast fixes it: byte 0xFF
    // becomes -1 and 0x80 becomes -128.
    for (const char byte : bytes)
        numbers.append(static_cast<int>(static_cast<signed char>(byte)));
    return numbers;
}

QString regionList(const Call& call, const QString& side)
{
    const QString region = call.header(QStringLiteral("region_code"));
    if (region.isEmpty() || region == u"CN")
        return side;
    const bool received = side == u"R";
    if (region == u"HK")
        return received ? QStringLiteral("HK") : QStringLiteral("SHMT");
    if (region == u"MC" || region == u"TW")
        return received ? QStringLiteral("RMT") : QStringLiteral("SHMT");
    return side + QStringLiteral("OS");
}

std::optional<QList<QVariantMap>> memberListRows(Store& store, const QString& list, const QString& member,
                                                 bool delivered)
{
    // The plain join drops list entries without a waybill, while the left joins keep those without
    // a change or reservation. Hiding is per list, so a number taken off one list still shows on
    // another. The status comparison yields 0 or 1 and is matched against the flag.
    return store.select(
        QStringLiteral("SELECT m.*, w.*, c.changeType, c.store_id, c.store_name, c.bookDeliveryDate,"
                       " c.bookDeliveryTimeValue, p.reserveDate, p.reserveTimeRange"
                       " FROM member_waybill m JOIN waybill w ON w.waybillNo = m.waybillNo"
                       " LEFT JOIN waybill_change c ON c.memNo = :member AND c.waybillNo = m.waybillNo"
                       " LEFT JOIN pickup_reservation p ON p.memNo = :member AND p.waybillNo = m.waybillNo"
                       " WHERE m.list = :list AND (m.memNo = '' OR m.memNo = :member)"
                       " AND NOT EXISTS (SELECT 1 FROM member_hidden h WHERE h.memNo = :member"
                       " AND h.list = :list AND h.number = m.waybillNo)"
                       " AND (w.waybillStatus = '4') = :delivered ORDER BY m.id"),
        {{QStringLiteral("member"), member},
         {QStringLiteral("list"), list},
         {QStringLiteral("delivered"), delivered}});
}

std::optional<QVariantMap> reservationOf(Store& store, const QString& member, const QString& waybill)
{
    const auto rows =
        store.select(QStringLiteral("SELECT * FROM pickup_reservation"
                                    " WHERE memNo = :member AND waybillNo = :waybill"),
                     {{QStringLiteral("member"), member}, {QStringLiteral("waybill"), waybill}});
    // A store failure looks the same as no reservation here.
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first();
}

} // namespace devserver
