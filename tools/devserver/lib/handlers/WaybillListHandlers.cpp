// The members' waybills: the member's view of one waybill, the received and
// sent lists, the sent orders with their waybills, and deletions from them.
// A deletion hides the entry from that member's list only.
#include "handlers/Envelope.h"
#include "handlers/HandlerSupport.h"
#include "handlers/MethodTable.h"
#include "handlers/ShipmentSupport.h"
#include "store/Store.h"
#include "store/StoreRows.h"

namespace devserver {

namespace {

// Columns that receivedEntry copies unchanged from the list row, before it adds the latest route
// step and the transfer and media fields.
const QStringList kSummaryFields = {QStringLiteral("waybillNo"), QStringLiteral("sourceCityName"),
                                    QStringLiteral("destCityName"), QStringLiteral("waybillStatus")};

// Builds one list entry in layers: the summary columns, then the fields of the latest route step,
// then the transfer and media fields. Inserting an existing key replaces its value, so a later
// layer wins over an earlier one.
QJsonObject receivedEntry(Store& store, const QVariantMap& row)
{
    QJsonObject entry = textFields(row, kSummaryFields);
    const QJsonObject latest = latestStep(store, row.value(QStringLiteral("waybillNo")).toString());
    for (auto it = latest.begin(); it != latest.end(); ++it)
        entry.insert(it.key(), it.value());
    // Only NULL counts as unchanged here. An empty but non-NULL changeType would still give
    // changeFlag "1".
    const bool changed = !row.value(QStringLiteral("changeType")).isNull();
    entry.insert(QStringLiteral("changeFlag"), changed ? QStringLiteral("1") : QStringLiteral("0"));
    // NULL columns become empty text through toString(), so these keys are present in each entry,
    // whether or not the waybill has a store or media.
    for (const QString& key :
         {QStringLiteral("store_id"), QStringLiteral("store_name"), QStringLiteral("remainingTime"),
          QStringLiteral("imageCount"), QStringLiteral("uploadStatus"), QStringLiteral("mediaType")})
        entry.insert(key, row.value(key).toString());
    return entry;
}

// "waybill.recwaybill" and "waybill.sendwaybill": the same page shape, entries of their own.
QJsonObject memberList(const Call& call, Store& store, const QString& list)
{
    const QString member = call.param(QStringLiteral("memNo"));
    if (member.isEmpty())
        return memberMissing();
    const Paging paging = pagingOf(call);
    const QString sign = call.param(QStringLiteral("isSign"));
    // The flag has to be exactly "0" or "1". An empty or different value is refused instead of
    // being taken for "not signed", so the comparison with "1" below has just two cases to tell
    // apart.
    if (!paging.isValid() || (sign != u"0" && sign != u"1"))
        return badParameter(QStringLiteral("分页或签收参数有误"));
    // The last argument picks one half of the list: true for the delivered waybills, false for the
    // others. deleteWaybills calls the same function once for each half.
    const auto rows = memberListRows(store, list, member, sign == u"1");
    if (!rows)
        return storeFailure(call.method, store.errorString());
    // Entries are built for the whole list before it is cut into pages, because the paging fields
    // need the full count: with 23 rows and a page size of 10 the total given is 23. The cost is a
    // latestStep call for each row, including rows that are not on the page asked for.
    QJsonArray entries;
    for (const QVariantMap& row : *rows)
        entries.append(receivedEntry(store, row));
    QJsonObject result = pagingFields(paging, entries.size());
    result.insert(QStringLiteral("memNo"), member);
    result.insert(QStringLiteral("results"), pageOf(entries, paging));
    return Envelope::success(result);
}

// regionList turns the side "R" into the list name for this call. deleteWaybills gets its name in
// the same way, and the two must agree, or a deletion would be recorded under a list that is never
// shown.
QJsonObject receivedList(const Call& call, Store& store)
{
    return memberList(call, store, regionList(call, QStringLiteral("R")));
}

// Same path as receivedList, with "S" as the side.
QJsonObject sentList(const Call& call, Store& store)
{
    return memberList(call, store, regionList(call, QStringLiteral("S")));
}

// Looks the waybill up by number alone and does not ask whether it is on one of the member's
// lists. The member number matters only for the reservation, which is looked up for this member
// and this waybill together.
QJsonObject memberDetail(const Call& call, Store& store)
{
    const QString member = call.param(QStringLiteral("memNo"));
    const QString number = call.param(QStringLiteral("waybillNo"));
    if (member.isEmpty())
        return memberMissing();
    // waybillRow gives back no row both when the query fails and when the number is unknown. The
    // flag tells the cases apart, so it has to be tested before the missing row is reported as
    // "not found".
    bool failed = false;
    const std::optional<QVariantMap> waybill = waybillRow(store, number, &failed);
    if (failed)
        return storeFailure(call.method, store.errorString());
    if (!waybill)
        return Envelope::failure(QStringLiteral("查无此运单：%1").arg(number), Envelope::kNotFound);
    QJsonObject result = textFields(*waybill, {QStringLiteral("waybillNo"), QStringLiteral("waybillStatus"),
                                               QStringLiteral("waybillMessage"), QStringLiteral("exceptTime"),
                                               QStringLiteral("sourceCityName"),
                                               QStringLiteral("destCityName"), QStringLiteral("productType"),
                                               QStringLiteral("stubTag"), QStringLiteral("wqsImageTag")});
    // A missing reservation is a normal answer: reserveStatus becomes "0" and reserveSeekInfo an
    // empty text. Both keys are sent in either case.
    const std::optional<QVariantMap> reservation = reservationOf(store, member, number);
    result.insert(QStringLiteral("reserveStatus"), reservation ? QStringLiteral("1") : QStringLiteral("0"));
    // The three values go into one arg() call, which fills all the places in a single pass. With
    // chained calls, a store name containing something like "%1" could be taken for a place to
    // fill. The text holds a "<br>", so it is meant to be shown as markup.
    result.insert(QStringLiteral("reserveSeekInfo"),
                  reservation ? QStringLiteral("已预约取件：%1 %2<br>%3")
                                    .arg(reservation->value(QStringLiteral("reserveDate")).toString(),
                                         reservation->value(QStringLiteral("reserveTimeRange")).toString(),
                                         reservation->value(QStringLiteral("storeName")).toString())
                              : QString());
    result.insert(QStringLiteral("router"), routeOf(store, number));
    return Envelope::success(result);
}

// The sent orders of list code "0" (cancelled), "1" (not yet signed for) or
// "2" (signed for): the sample orders and the member's own, the member's
// hidden ones left out. An order without a waybill shows its own status.
std::optional<QList<QVariantMap>> orderRows(Store& store, const QString& member, const QString& code)
{
    // The cancelled condition is also what a code other than "1" or "2" would get, so callers
    // check the code with isListCode first.
    QString condition = QStringLiteral("s.cancelled = 1");
    // A sample order without a waybill has a NULL status from the LEFT JOIN. In SQL, NULL <> '4'
    // is not true, so without the IS NULL test such an order would drop out of the open list and
    // appear in no other.
    if (code == u"1")
        condition = QStringLiteral("s.cancelled = 0 AND (s.status IS NULL OR s.status <> '4')");
    else if (code == u"2")
        condition = QStringLiteral("s.cancelled = 0 AND s.status = '4'");
    // Both halves of the UNION ALL must keep the same column order, as the names come from the
    // first one: the second half's cancleOrderTm is read as cannelOrderTm, and its orderStatus =
    // '7' as cancelled. A member's order without a waybill takes its cities from the JSON in
    // sendInfo and destInfo. Hidden rows are matched by list code, so an order hidden under "CN1"
    // shows up again under "CN2" once its waybill reaches status 4. Sorting by orderNo after
    // orderTm keeps pages steady when times are equal.
    return store.select(
        QStringLiteral("SELECT s.*, g.mediaType AS goodsType, g.count AS goodsCount,"
                       " (SELECT COUNT(*) FROM goods_media_file f WHERE f.orderNo = s.orderNo) AS filesKept"
                       " FROM (SELECT o.orderNo, o.waybillNo, o.orderType, o.orderTm, o.isRemind, o.bookTag,"
                       " o.cancelled, o.cannelOrderTm, w.sourceCityName, w.destCityName, w.waybillStatus AS status"
                       " FROM sent_order o LEFT JOIN waybill w ON w.waybillNo = o.waybillNo"
                       " WHERE o.memNo = '' OR o.memNo = :member"
                       " UNION ALL SELECT o.orderNo, o.waybillNo, o.orderType, o.orderTm, o.isRemind, o.bookTag,"
                       " o.orderStatus = '7', o.cancleOrderTm,"
                       " COALESCE(w.sourceCityName, json_extract(o.sendInfo, '$.cityName')),"
                       " COALESCE(w.destCityName, json_extract(o.destInfo, '$.cityName')),"
                       " CASE WHEN w.waybillNo IS NULL THEN o.orderStatus ELSE w.waybillStatus END"
                       " FROM member_order o LEFT JOIN waybill w ON o.waybillNo <> '' AND w.waybillNo = o.waybillNo"
                       " WHERE o.memNo = :member AND o.removed = 0) s"
                       " LEFT JOIN goods_media g ON g.orderNo = s.orderNo WHERE ") +
            condition +
            QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM member_hidden h WHERE h.memNo = :member"
                           " AND h.list = :list AND h.number = s.orderNo) ORDER BY s.orderTm DESC, s.orderNo"),
        {{QStringLiteral("member"), member}, {QStringLiteral("list"), QString(QStringLiteral("CN") + code)}});
}

// Turns a row of orderRows into a list entry; the column names used here are those set by that
// query's aliases, such as filesKept and goodsType, so the two have to change together.
QJsonObject orderEntry(Store& store, const QVariantMap& row)
{
    const QString waybill = row.value(QStringLiteral("waybillNo")).toString();
    QJsonObject entry = textFields(row, {QStringLiteral("waybillNo"), QStringLiteral("sourceCityName"),
                                         QStringLiteral("destCityName"), QStringLiteral("orderNo"),
                                         QStringLiteral("orderType"), QStringLiteral("bookTag"),
                                         QStringLiteral("cannelOrderTm")});
    // Both "1" and "Y" are accepted as a set reminder and are answered as "Y". Anything else, NULL
    // included, gives "N".
    const QString remind = row.value(QStringLiteral("isRemind")).toString();
    entry.insert(QStringLiteral("isRemind"),
                 remind == u"1" || remind == u"Y" ? QStringLiteral("Y") : QStringLiteral("N"));
    entry.insert(QStringLiteral("status"), row.value(QStringLiteral("status")).toString());
    entry.insert(QStringLiteral("orderTm"), row.value(QStringLiteral("orderTm")).toString());
    // When the latest step lacks one of the two fields, value() gives an undefined value, and
    // inserting that leaves the key out of the entry instead of sending an empty text.
    const QJsonObject latest = latestStep(store, waybill);
    entry.insert(QStringLiteral("routeMsg"), latest.value(QStringLiteral("routeMsg")));
    entry.insert(QStringLiteral("scanDateTime"), latest.value(QStringLiteral("scanDateTime")));
    const int kept = row.value(QStringLiteral("filesKept")).toInt();
    // goodsType comes from a LEFT JOIN and is NULL when the order has no goods_media row. This
    // test is needed because a missing goodsCount reads as 0, which would make "0 files of 0" look
    // like a finished upload.
    const bool hasGoods = !row.value(QStringLiteral("goodsType")).isNull();
    entry.insert(QStringLiteral("imageCount"), QString::number(kept));
    // The upload counts as complete once at least the announced number of files is kept: with
    // goodsCount 3, two files give "0" and three give "2".
    entry.insert(QStringLiteral("uploadStatus"),
                 hasGoods && kept >= row.value(QStringLiteral("goodsCount")).toInt() ? QStringLiteral("2")
                                                                                     : QStringLiteral("0"));
    entry.insert(QStringLiteral("mediaType"), row.value(QStringLiteral("goodsType")).toString());
    return entry;
}

// Shared by the list and the deletion, so both accept the same three codes that orderRows has a
// condition for.
bool isListCode(const QString& code)
{
    return code == u"0" || code == u"1" || code == u"2";
}

// Follows the same steps as memberList, but with the three order codes in "isSign" in place of
// two, and with serverTime added to the page where memberList adds the member number.
QJsonObject ordersAndWaybills(const Call& call, Store& store)
{
    const QString member = call.param(QStringLiteral("memNo"));
    if (member.isEmpty())
        return memberMissing();
    const Paging paging = pagingOf(call);
    const QString code = call.param(QStringLiteral("isSign"));
    if (!paging.isValid() || !isListCode(code))
        return badParameter(QStringLiteral("分页或列表参数有误"));
    const auto rows = orderRows(store, member, code);
    if (!rows)
        return storeFailure(call.method, store.errorString());
    QJsonArray entries;
    for (const QVariantMap& row : *rows)
        entries.append(orderEntry(store, row));
    // The count is taken from all the entries, before pageOf cuts out the page.
    QJsonObject result = pagingFields(paging, entries.size());
    result.insert(QStringLiteral("serverTime"), serverTime());
    result.insert(QStringLiteral("results"), pageOf(entries, paging));
    return Envelope::success(result);
}

// Records the numbers as hidden for this member and this list, all within one transaction. The
// order and waybill tables are not touched, so other members and the member's other lists keep
// their entries. The numbers are waybill numbers when deleteWaybills calls it and order numbers
// when deleteOrdersAndWaybills does.
bool hide(Store& store, const QString& member, const QString& list, const QStringList& numbers)
{
    // The callback stops at the first insert that fails and reports false, which reaches the
    // caller as the result. An empty list of numbers inserts nothing and ends with true.
    return store.transaction([&] {
        for (const QString& number : numbers) {
            if (!insertRow(store, QStringLiteral("member_hidden"),
                           {{QStringLiteral("memNo"), member},
                            {QStringLiteral("list"), list},
                            {QStringLiteral("number"), number}},
                           true))
                return false;
        }
        return true;
    });
}

// Hides waybills from the sent list for type "1" and from the received list for type "0". All
// reading is done before the first row is written, so a failure while expanding "-1" leaves
// nothing hidden.
QJsonObject deleteWaybills(const Call& call, Store& store)
{
    const QString member = call.param(QStringLiteral("memNo"));
    if (member.isEmpty())
        return memberMissing();
    const std::optional<QStringList> ids = idsOf(call);
    const QString type = call.param(QStringLiteral("type"));
    if (!ids || (type != u"0" && type != u"1"))
        return badParameter(QStringLiteral("删除参数有误"));
    const QString list = regionList(call, type == u"1" ? QStringLiteral("S") : QStringLiteral("R"));
    QStringList numbers = *ids;
    // "-1" is recognised anywhere among the ids. For example, "A" with "-1" becomes "A" followed
    // by all waybills of both halves. The marker itself must be removed, or it would be stored as
    // a waybill number.
    if (numbers.contains(QStringLiteral("-1"))) {
        // "-1" stands for the whole list of that side, delivered or not.
        numbers.removeAll(QStringLiteral("-1"));
        for (const bool delivered : {false, true}) {
            const auto rows = memberListRows(store, list, member, delivered);
            if (!rows)
                return storeFailure(call.method, store.errorString());
            for (const QVariantMap& row : *rows)
                numbers.append(row.value(QStringLiteral("waybillNo")).toString());
        }
    }
    if (!hide(store, member, list, numbers))
        return storeFailure(call.method, store.errorString());
    return Envelope::success(QJsonObject(), QStringLiteral("删除成功"));
}

// The single id "-1" clears the whole list.
QJsonObject deleteOrdersAndWaybills(const Call& call, Store& store)
{
    const QString member = call.param(QStringLiteral("memNo"));
    if (member.isEmpty())
        return memberMissing();
    const std::optional<QStringList> ids = idsOf(call);
    const QString code = call.param(QStringLiteral("type"));
    if (!ids || !isListCode(code))
        return badParameter(QStringLiteral("删除参数有误"));
    QStringList numbers = *ids;
    // Only a list that consists of "-1" alone is expanded here, unlike in deleteWaybills. The
    // expansion covers the one list named by the code, not all three.
    if (numbers == QStringList{QStringLiteral("-1")}) {
        // orderRows already leaves out what the member has hidden, so just the orders still shown
        // are added. The numbers are fixed at this moment, and an order placed later will appear
        // in the list as usual.
        const auto rows = orderRows(store, member, code);
        if (!rows)
            return storeFailure(call.method, store.errorString());
        // Drops the "-1" before the real order numbers are filled in.
        numbers.clear();
        for (const QVariantMap& row : *rows)
            numbers.append(row.value(QStringLiteral("orderNo")).toString());
    }
    // The name must be built just as orderRows builds its :list value, "CN" and the code, or the
    // hidden rows would not be matched when the list is read.
    if (!hide(store, member, QStringLiteral("CN") + code, numbers))
        return storeFailure(call.method, store.errorString());
    return Envelope::success(QJsonObject(), QStringLiteral("删除成功"));
}

} // namespace

// Connects each method name of the protocol to its handler. The received and sent lists need
// functions of their own because the table takes handlers with just a call and a store, while
// memberList also needs the list name.
void addWaybillListMethods(MethodTable& table)
{
    table.add(QStringLiteral("waybill.querywaybillByMem"), memberDetail);
    table.add(QStringLiteral("waybill.recwaybill"), receivedList);
    table.add(QStringLiteral("waybill.sendwaybill"), sentList);
    table.add(QStringLiteral("waybill.sendwaybillCN"), ordersAndWaybills);
    table.add(QStringLiteral("waybill.deleteWaybills"), deleteWaybills);
    table.add(QStringLiteral("waybill.deleteSendWaybillsCN"), deleteOrdersAndWaybills);
}

} // namespace devserver
