// Goods descriptions uploaded for an order (by order for the sender, by
// waybill for the receiver) and the courier of a waybill: his card, ratings,
// flowers, eggs and impression tags.
#include "handlers/Envelope.h"
#include "handlers/GoodsMedia.h"
#include "handlers/HandlerSupport.h"
#include "handlers/MethodTable.h"
#include "handlers/ShipmentSupport.h"
#include "store/Store.h"
#include "store/StoreRows.h"

#include <QRegularExpression>

namespace devserver {

namespace {

// Builds the goods reply for one order; goodsByOrder and goodsByWaybill both end here. The
// pictures go out as addresses, so their bytes are not read.
QJsonObject goodsOf(const Call& call, Store& store, const QString& orderNo)
{
    // A LEFT JOIN, so that goods whose order is not in sent_order are still found; waybillNo and
    // sendUser are then null and become empty text below.
    const auto rows = store.select(QStringLiteral("SELECT g.*, o.waybillNo, o.sendUser FROM goods_media g"
                                                  " LEFT JOIN sent_order o ON o.orderNo = g.orderNo"
                                                  " WHERE g.orderNo = :order"),
                                   {{QStringLiteral("order"), orderNo}});
    const auto files =
        store.select(QStringLiteral("SELECT idx FROM goods_media_file WHERE orderNo = :order ORDER BY idx"),
                     {{QStringLiteral("order"), orderNo}});
    // Checked before the empty case, so that a failed query is not mistaken for an order without
    // goods.
    if (!rows || !files)
        return storeFailure(call.method, store.errorString());
    if (rows->isEmpty())
        return Envelope::failure(QStringLiteral("暂无物品详情"), Envelope::kNotFound);
    const QVariantMap& goods = rows->first();
    QJsonArray images;
    for (const QVariantMap& file : *files) {
        const int index = file.value(QStringLiteral("idx")).toInt();
        // goodsPictureUrl starts the address with the "{server}" mark, which is replaced here to
        // suit the call. The small picture has the same address with "?size=small" after it.
        const QString url = expandServerRoot(goodsPictureUrl(orderNo, index), call);
        const QString name = QStringLiteral("%1_%2.jpg").arg(orderNo).arg(index);
        images.append(QJsonObject{
            {QStringLiteral("imageName"), name},
            {QStringLiteral("imageUrl"), url},
            {QStringLiteral("resizeImageUrl"), QString(url + QStringLiteral("?size=small"))},
            {QStringLiteral("resizeImageName"), QStringLiteral("%1_%2_s.jpg").arg(orderNo).arg(index)},
            {QStringLiteral("videoName"), QString()},
            {QStringLiteral("videoUrl"), QString()},
            {QStringLiteral("mediaType"), QStringLiteral("1")},
            {QStringLiteral("mediaIndex"), QString::number(index)}});
    }
    const QString content = goods.value(QStringLiteral("content")).toString();
    // An order without a sender name shows "会员" and the last four characters of the member number,
    // so 10012345 becomes "会员2345". A shorter number is shown whole.
    const QString sender = goods.value(QStringLiteral("sendUser")).toString();
    const QString member = goods.value(QStringLiteral("memNo")).toString();
    // Compares the stored files with the announced count: 2 files of 3 give "0", 3 of 3 give "1",
    // and a description announced with no files is complete at once.
    const bool complete = files->size() >= goods.value(QStringLiteral("count")).toInt();
    return Envelope::success(
        QJsonObject{{QStringLiteral("mediaId"), goods.value(QStringLiteral("id")).toString()},
                    {QStringLiteral("orderNo"), orderNo},
                    {QStringLiteral("waybillNo"), goods.value(QStringLiteral("waybillNo")).toString()},
                    // A photos-only description was sent with "-1" for its text.
                    {QStringLiteral("content"), content == u"-1" ? QString() : content},
                    {QStringLiteral("uplodaStatus"), complete ? QStringLiteral("1") : QStringLiteral("0")},
                    {QStringLiteral("sendUser"),
                     sender.isEmpty() ? QStringLiteral("会员%1").arg(member.right(4)) : sender},
                    {QStringLiteral("imageList"), images}});
}

// Checks only that a member number is present; goodsOf answers an order number that has no goods.
QJsonObject goodsByOrder(const Call& call, Store& store)
{
    if (call.param(QStringLiteral("memNo")).isEmpty())
        return memberMissing();
    return goodsOf(call, store, call.param(QStringLiteral("orderNo")));
}

// Translates the waybill into its order number first, as the goods tables are keyed by order. If
// several orders carry the waybill, the first row returned is taken.
QJsonObject goodsByWaybill(const Call& call, Store& store)
{
    if (call.param(QStringLiteral("memNo")).isEmpty())
        return memberMissing();
    const auto orders =
        store.select(QStringLiteral("SELECT orderNo FROM sent_order WHERE waybillNo = :waybill"),
                     {{QStringLiteral("waybill"), call.param(QStringLiteral("waybillNo"))}});
    if (!orders)
        return storeFailure(call.method, store.errorString());
    // An empty waybill number is refused even when the query found rows, because orders stored
    // with an empty waybillNo would match it.
    if (orders->isEmpty() || call.param(QStringLiteral("waybillNo")).isEmpty())
        return Envelope::failure(QStringLiteral("暂无物品详情"), Envelope::kNotFound);
    return goodsOf(call, store, orders->first().value(QStringLiteral("orderNo")).toString());
}

// The callers only check this against "R" and "S"; no query depends on it.
QString sideOf(const Call& call)
{
    return call.param(QStringLiteral("type"));
}

// The courier of the call's waybill, none when the waybill has none.
std::optional<QVariantMap> courierOf(Store& store, const QString& waybill)
{
    // The inner join also drops a waybill whose empNo has no row in courier, so a courier returned
    // here always comes with his own data.
    const auto rows =
        store.select(QStringLiteral("SELECT c.* FROM waybill_courier w JOIN courier c ON c.empNo = w.empNo"
                                    " WHERE w.waybillNo = :waybill"),
                     {{QStringLiteral("waybill"), waybill}});
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first();
}

// The SQL has to name its count "n", since the value is read under that name. A failed query or an
// empty result counts as 0.
qint64 countOf(Store& store, const QString& sql, const QVariantMap& binds)
{
    const auto rows = store.select(sql, binds);
    return rows && !rows->isEmpty() ? rows->first().value(QStringLiteral("n")).toLongLong() : 0;
}

// What the member and everybody gave the courier: the fields shared by the
// courier card and the answer to a mark.
QJsonObject marksOf(Store& store, const QString& member, const QString& waybill, const QString& courier)
{
    // Two kinds of count: "given" looks at this member and this waybill and ends up as a "1" or
    // "0" flag, while "total" adds up the courier's marks from all members and waybills. If two
    // others each gave a flower, this member sees sendFlowers "0" and sendFlowersSum "2".
    const auto given = [&](const QString& kind) {
        return countOf(store,
                       QStringLiteral("SELECT COUNT(*) AS n FROM courier_mark WHERE memNo = :member"
                                      " AND waybillNo = :waybill AND kind = :kind"),
                       {{QStringLiteral("member"), member},
                        {QStringLiteral("waybill"), waybill},
                        {QStringLiteral("kind"), kind}});
    };
    const auto total = [&](const QString& kind) {
        return countOf(
            store,
            QStringLiteral("SELECT COUNT(*) AS n FROM courier_mark WHERE empNo = :courier AND kind = :kind"),
            {{QStringLiteral("courier"), courier}, {QStringLiteral("kind"), kind}});
    };
    QJsonArray tags;
    // Starts from courier_tag and counts in subqueries, so tags that nobody has given are listed
    // too, with "0". empCount covers everybody's marks for the courier, memCount only this
    // member's on this waybill.
    const auto rows = store.select(
        QStringLiteral("SELECT t.tagId, t.tagName,"
                       " (SELECT COUNT(*) FROM courier_mark m WHERE m.kind = 'tag'"
                       "  AND m.tagId = t.tagId AND m.empNo = :courier) AS empCount,"
                       " (SELECT COUNT(*) FROM courier_mark m WHERE m.kind = 'tag'"
                       "  AND m.tagId = t.tagId AND m.memNo = :member AND m.waybillNo = :waybill)"
                       "  AS memCount FROM courier_tag t ORDER BY t.tagId"),
        {{QStringLiteral("courier"), courier},
         {QStringLiteral("member"), member},
         {QStringLiteral("waybill"), waybill}});
    for (const QVariantMap& row : rows.value_or(QList<QVariantMap>()))
        tags.append(textFields(row, {QStringLiteral("tagId"), QStringLiteral("tagName"),
                                     QStringLiteral("empCount"), QStringLiteral("memCount")}));
    // Reviews have a table of their own, filled by reviewCourier; flowers, eggs and tags do not
    // make the waybill count as reviewed.
    const qint64 reviews = countOf(
        store,
        QStringLiteral(
            "SELECT COUNT(*) AS n FROM courier_review WHERE memNo = :member AND waybillNo = :waybill"),
        {{QStringLiteral("member"), member}, {QStringLiteral("waybill"), waybill}});
    return QJsonObject{{QStringLiteral("sendFlowers"),
                        given(QStringLiteral("flower")) ? QStringLiteral("1") : QStringLiteral("0")},
                       {QStringLiteral("breakEggs"),
                        given(QStringLiteral("egg")) ? QStringLiteral("1") : QStringLiteral("0")},
                       {QStringLiteral("sendFlowersSum"), QString::number(total(QStringLiteral("flower")))},
                       {QStringLiteral("breakEggsSum"), QString::number(total(QStringLiteral("egg")))},
                       {QStringLiteral("isEvaluate"), reviews ? QStringLiteral("1") : QStringLiteral("0")},
                       {QStringLiteral("results"), tags}};
}

// The member, the side and the waybill's courier, checked; none when they hold.
std::optional<QJsonObject> refuseCourierCall(const Call& call, Store& store,
                                             std::optional<QVariantMap>& courier)
{
    // The order of the checks decides which refusal is sent when several apply: member, then
    // courier, then the employee number.
    if (call.param(QStringLiteral("memNo")).isEmpty())
        return memberMissing();
    // Fills the caller's variable. It is certain to hold a value only when this function returns
    // none, so callers must return on a refusal before they dereference it.
    courier = courierOf(store, call.param(QStringLiteral("waybillNo")));
    if (!courier)
        return Envelope::failure(QStringLiteral("该运单暂无快递员信息"), Envelope::kNotFound);
    // The number is optional, but once the field is in the call it has to match the waybill's
    // courier. That is why its presence is tested and not its text: a field sent empty is refused
    // as well.
    const QString number = call.param(QStringLiteral("empNo"));
    if (call.params.contains(QStringLiteral("empNo")) &&
        number != courier->value(QStringLiteral("empNo")).toString())
        return badParameter(QStringLiteral("快递员与运单不符"));
    return std::nullopt;
}

// Answers with the courier's number, name and telephone on top of the fields that marksOf returns,
// so the card and the reply to a mark share the same names.
QJsonObject courierCard(const Call& call, Store& store)
{
    if (sideOf(call) != u"R" && sideOf(call) != u"S")
        return badParameter(QStringLiteral("运单类型有误"));
    std::optional<QVariantMap> courier;
    if (const auto refusal = refuseCourierCall(call, store, courier))
        return *refusal;
    const QString empNo = courier->value(QStringLiteral("empNo")).toString();
    QJsonObject result =
        marksOf(store, call.param(QStringLiteral("memNo")), call.param(QStringLiteral("waybillNo")), empNo);
    result.insert(QStringLiteral("empNo"), empNo);
    result.insert(QStringLiteral("empName"), courier->value(QStringLiteral("empName")).toString());
    result.insert(QStringLiteral("empTel"), courier->value(QStringLiteral("empTel")).toString());
    return Envelope::success(result);
}

// Takes the ratings "1" to "5"; "0", "6", "10" and "4.5" fail. With mayBeEmpty an empty text
// passes too, for a rating that may be left out.
bool isRating(const QString& text, bool mayBeEmpty)
{
    static const QRegularExpression rating(QStringLiteral("^[1-5]$"));
    return (mayBeEmpty && text.isEmpty()) || rating.match(text).hasMatch();
}

// Stores a member's review of the waybill's courier. All ratings are checked before anything is
// written.
QJsonObject reviewCourier(const Call& call, Store& store)
{
    std::optional<QVariantMap> courier;
    if (const auto refusal = refuseCourierCall(call, store, courier))
        return *refusal;
    // Used twice: for the check just below and, with the two optional fields added, for filling
    // the row.
    const QStringList required = {QStringLiteral("empImage"), QStringLiteral("empManner"),
                                  QStringLiteral("sendSpeed"), QStringLiteral("empProficiency")};
    for (const QString& key : required) {
        if (!isRating(call.param(key), false))
            return badParameter(QStringLiteral("评分须为1到5星"));
    }
    // May be left out, but a value that is given has to be in the same range as the others.
    if (!isRating(call.param(QStringLiteral("empCooperate")), true))
        return badParameter(QStringLiteral("评分须为1到5星"));
    // The courier's number is taken from the waybill's courier and not from the call, which need
    // not send one.
    QVariantMap row{{QStringLiteral("memNo"), call.param(QStringLiteral("memNo"))},
                    {QStringLiteral("waybillNo"), call.param(QStringLiteral("waybillNo"))},
                    {QStringLiteral("empNo"), courier->value(QStringLiteral("empNo"))}};
    for (const QString& key :
         required + QStringList{QStringLiteral("empCooperate"), QStringLiteral("evaluate")})
        row.insert(key, call.param(key));
    // No earlier review is looked up beforehand; an insert that the store refuses is answered as a
    // review already given.
    if (!insertRow(store, QStringLiteral("courier_review"), row))
        return Envelope::failure(QStringLiteral("您已评价过该快递员"));
    return Envelope::success(QJsonObject(), QStringLiteral("评价成功"));
}

// "evaluateType" "1" flowers, "0" eggs, "3" a tag; "isAdd" "1" gives, "0" takes
// back, and a tag without it is given or taken back by turns.
QJsonObject markCourier(const Call& call, Store& store)
{
    if (sideOf(call) != u"R" && sideOf(call) != u"S")
        return badParameter(QStringLiteral("运单类型有误"));
    std::optional<QVariantMap> courier;
    if (const auto refusal = refuseCourierCall(call, store, courier))
        return *refusal;
    const QString evaluate = call.param(QStringLiteral("evaluateType"));
    const QString add = call.param(QStringLiteral("isAdd"));
    // An unknown evaluateType leaves the kind empty, which the next check refuses.
    const QString kind = evaluate == u"1"   ? QStringLiteral("flower")
                         : evaluate == u"0" ? QStringLiteral("egg")
                         : evaluate == u"3" ? QStringLiteral("tag")
                                            : QString();
    // isAdd has to be "1" or "0"; only a tag may leave it empty, which asks for the switch worked
    // out below.
    if (kind.isEmpty() || (add != u"1" && add != u"0" && !(kind == u"tag" && add.isEmpty())))
        return badParameter(QStringLiteral("评价类型有误"));
    // Flowers and eggs are kept under the empty tag (a bound null would match nothing).
    const QString tag = kind == u"tag" ? call.param(QStringLiteral("tagId")) : QStringLiteral("");
    // The tag has to exist in courier_tag, as marksOf lists marks by the tags of that table and
    // would never show any other.
    if (kind == u"tag" &&
        !countOf(store, QStringLiteral("SELECT COUNT(*) AS n FROM courier_tag WHERE tagId = :tag"),
                 {{QStringLiteral("tag"), tag}}))
        return badParameter(QStringLiteral("印象标签不存在"));
    const QString member = call.param(QStringLiteral("memNo"));
    const QString waybill = call.param(QStringLiteral("waybillNo"));
    const QString empNo = courier->value(QStringLiteral("empNo")).toString();
    // One mark is identified by these four values. The same map serves the count and the DELETE,
    // so both speak of the same mark.
    const QVariantMap key{{QStringLiteral("member"), member},
                          {QStringLiteral("waybill"), waybill},
                          {QStringLiteral("kind"), kind},
                          {QStringLiteral("tag"), tag}};
    const bool given = countOf(store,
                               QStringLiteral("SELECT COUNT(*) AS n FROM courier_mark WHERE memNo = :member"
                                              " AND waybillNo = :waybill AND kind = :kind AND tagId = :tag"),
                               key) > 0;
    // For a tag without isAdd the first call finds nothing and gives it, the second finds it and
    // takes it back, the third gives it again. With "1" or "0" the present state plays no part.
    const bool give = add == u"1" || (add.isEmpty() && !given);
    bool ok = true;
    // Giving a mark that is already there writes nothing, so a repeated call does not raise the
    // totals. Taking back one that is not there deletes no row and still succeeds.
    if (give && !given)
        ok = insertRow(store, QStringLiteral("courier_mark"),
                       {{QStringLiteral("memNo"), member},
                        {QStringLiteral("waybillNo"), waybill},
                        {QStringLiteral("empNo"), empNo},
                        {QStringLiteral("kind"), kind},
                        {QStringLiteral("tagId"), tag}});
    else if (!give)
        ok = store.exec(
            QStringLiteral("DELETE FROM courier_mark WHERE memNo = :member AND waybillNo = :waybill"
                           " AND kind = :kind AND tagId = :tag"),
            key);
    if (!ok)
        return storeFailure(call.method, store.errorString());
    // Counted afresh after the change, so the reply already holds the new flags and totals.
    return Envelope::success(marksOf(store, member, waybill, empNo));
}

} // namespace

// Added without a member wrapper: each of these handlers checks memNo itself, the courier ones
// through refuseCourierCall.
void addGoodsCourierMethods(MethodTable& table)
{
    table.add(QStringLiteral("shipment.queryResourcebyOrderNo"), goodsByOrder);
    table.add(QStringLiteral("shipment.queryResourcebyWaybillNo"), goodsByWaybill);
    table.add(QStringLiteral("user.getEmpInfo"), courierCard);
    table.add(QStringLiteral("user.empEvaluate"), reviewCourier);
    table.add(QStringLiteral("user.sendFlowersEggs"), markCourier);
}

} // namespace devserver
