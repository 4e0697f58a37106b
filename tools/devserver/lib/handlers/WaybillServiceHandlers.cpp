// Services on one waybill: delivery to a store instead of the address, the
// stores offered, the signature picture (for the member, or unlocked by an SMS
// code), the electronic stub, the barcode and the self-service terminal print.
#include "handlers/Envelope.h"
#include "handlers/HandlerSupport.h"
#include "handlers/MethodTable.h"
#include "handlers/ServicePoints.h"
#include "handlers/ShipmentSupport.h"
#include "seed/SamplePictures.h"
#include "store/Store.h"
#include "store/StoreRows.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace devserver {

namespace {

// The stand-in server sends no SMS: every code it "sends" is this one.
const QString kImageCode = QStringLiteral("123456");

// Columns copied as text for each offered store. store_picUrl is among them, but transferStores
// replaces its value before the entry is sent.
const QStringList kStoreFields = {QStringLiteral("store_id"),    QStringLiteral("deptCode"),
                                  QStringLiteral("virtualAddr"), QStringLiteral("store_name"),
                                  QStringLiteral("address"),     QStringLiteral("store_picUrl"),
                                  QStringLiteral("phone"),       QStringLiteral("service_content_type"),
                                  QStringLiteral("store_type"),  QStringLiteral("longitude"),
                                  QStringLiteral("latitude"),    QStringLiteral("distance")};

// Looks for the transfer by member and waybill together, so a transfer made by another member for
// the same waybill is not seen.
std::optional<QVariantMap> changeOf(Store& store, const QString& member, const QString& waybill)
{
    const auto rows = store.select(
        QStringLiteral("SELECT * FROM waybill_change WHERE memNo = :member AND waybillNo = :waybill"),
        {{QStringLiteral("member"), member}, {QStringLiteral("waybill"), waybill}});
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first();
}

// "type" "1" sends the shipment to a store (or to another one), "2" changes the store it goes to;
// a store that only takes shipments to send keeps none for pick-up.
QJsonObject transferDelivery(const Call& call, Store& store)
{
    const QString member = call.param(QStringLiteral("memNo"));
    const QString waybill = call.param(QStringLiteral("waybillNo"));
    const QString type = call.param(QStringLiteral("type"));
    if (member.isEmpty())
        return memberMissing();
    if (type != u"1" && type != u"2")
        return badParameter(QStringLiteral("转寄类型有误"));
    const std::optional<QVariantMap> row = waybillRow(store, waybill);
    if (!row)
        return Envelope::failure(QStringLiteral("查无此运单：%1").arg(waybill), Envelope::kNotFound);
    // Status "4" means signed for, the same value orderRows uses to split open orders from
    // delivered ones. The check comes before the store lookup, so a delivered waybill is refused
    // whatever store is chosen.
    if (row->value(QStringLiteral("waybillStatus")).toString() == u"4")
        return Envelope::failure(QStringLiteral("该运单已签收，不能转寄"));
    const QString storeId = call.param(QStringLiteral("store_id"));
    const auto stores =
        store.select(QStringLiteral("SELECT service_content_type FROM transfer_store WHERE store_id = :id"),
                     {{QStringLiteral("id"), storeId}});
    // An empty result is not an error at this point. It only means the id is not among the
    // proposed stores, and the lookup goes on to the service points.
    if (!stores)
        return storeFailure(call.method, store.errorString());
    // The choice offers the member's followed service points above the stores
    // proposed for the waybill: either can be chosen.
    const std::optional<QString> services =
        stores->isEmpty() ? servicePointServices(storeId)
                          : stores->first().value(QStringLiteral("service_content_type")).toString();
    // No value is left only when the id is in neither place. A proposed store whose
    // service_content_type is NULL yields an empty text, which counts as a known store.
    if (!services)
        return Envelope::failure(QStringLiteral("门店不存在"), Envelope::kNotFound);
    // "1" marks a point that only takes shipments to send. Any other value, an empty one included,
    // passes.
    if (*services == u"1")
        return Envelope::failure(QStringLiteral("该服务点不支持自取"));
    // The application sends every choice as a first one ("1"), a change of
    // point too: a waybill already held takes the new point in place of the old.
    const bool changed = changeOf(store, member, waybill).has_value();
    // Type "2" needs a transfer to change, while type "1" goes through with or without one. The
    // test has to come before the insert below, which creates the very row it looks for.
    if (type == u"2" && !changed)
        return Envelope::failure(QStringLiteral("该运单尚未转寄"));
    // The stored changeType is "1" for both request types, so the row does not show whether it was
    // a first choice or a change. The store's name, deptCode and virtualAddr are taken from the
    // request; only the id has been looked up.
    if (!insertRow(store, QStringLiteral("waybill_change"),
                   {{QStringLiteral("memNo"), member},
                    {QStringLiteral("waybillNo"), waybill},
                    {QStringLiteral("changeType"), QStringLiteral("1")},
                    {QStringLiteral("store_id"), storeId},
                    {QStringLiteral("store_name"), call.param(QStringLiteral("store_name"))},
                    {QStringLiteral("deptCode"), call.param(QStringLiteral("deptCode"))},
                    {QStringLiteral("virtualAddr"), call.param(QStringLiteral("virtualAddr"))}},
                   true))
        return storeFailure(call.method, store.errorString());
    return Envelope::success(QJsonObject(), QStringLiteral("转寄成功"));
}

// Removes the member's transfer row, after which transferDelivery treats the waybill as never
// transferred and refuses type "2" for it.
QJsonObject cancelTransferDelivery(const Call& call, Store& store)
{
    const QString member = call.param(QStringLiteral("memNo"));
    const QString waybill = call.param(QStringLiteral("waybillNo"));
    if (member.isEmpty())
        return memberMissing();
    // Checked beforehand because a DELETE that matches no row is not an error in SQL; without this
    // test, cancelling a transfer that does not exist would be answered as done.
    if (!changeOf(store, member, waybill))
        return Envelope::failure(QStringLiteral("该运单没有转寄"), Envelope::kNotFound);
    if (!store.exec(
            QStringLiteral("DELETE FROM waybill_change WHERE memNo = :member AND waybillNo = :waybill"),
            {{QStringLiteral("member"), member}, {QStringLiteral("waybill"), waybill}}))
        return storeFailure(call.method, store.errorString());
    return Envelope::success(QJsonObject(), QStringLiteral("已取消转寄"));
}

// The waybill number has to be given but does not narrow the result: the same stores, in the same
// order, are offered for any waybill.
QJsonObject transferStores(const Call& call, Store& store)
{
    if (call.param(QStringLiteral("memNo")).isEmpty())
        return memberMissing();
    const Paging paging = pagingOf(call);
    if (!paging.isValid() || call.param(QStringLiteral("waybillNo")).isEmpty())
        return badParameter(QStringLiteral("分页或运单参数有误"));
    // The cast makes distances sort as numbers. Compared as text, "1200" would come before "900".
    const auto rows =
        store.select(QStringLiteral("SELECT * FROM transfer_store ORDER BY CAST(distance AS INTEGER)"));
    if (!rows)
        return storeFailure(call.method, store.errorString());
    QJsonArray stores;
    for (const QVariantMap& row : *rows) {
        QJsonObject entry = textFields(row, kStoreFields);
        // Overwrites the address copied by textFields with the one expandServerRoot makes for this
        // call, so the stored value itself is not what the client receives.
        entry.insert(QStringLiteral("store_picUrl"),
                     expandServerRoot(entry.value(QStringLiteral("store_picUrl")).toString(), call));
        stores.append(entry);
    }
    // Counts and page numbers are sent as text, and totalCount covers all stores, not just those
    // on the page. The longitude and latitude are fixed values that do not depend on the waybill
    // or the member.
    return Envelope::success(QJsonObject{{QStringLiteral("curPage"), QString::number(paging.pageNo)},
                                         {QStringLiteral("pageSize"), QString::number(paging.pageSize)},
                                         {QStringLiteral("totalCount"), QString::number(stores.size())},
                                         {QStringLiteral("longitude"), QStringLiteral("116.397128")},
                                         {QStringLiteral("latitude"), QStringLiteral("39.916527")},
                                         {QStringLiteral("results"), pageOf(stores, paging)}});
}

// The common last step of memberSignature, homeSignature and signatureByCode. It looks only at the
// waybill number, so whatever has to hold before a picture is given must be checked by the caller.
QJsonObject signature(const Call& call, Store& store, const QString& waybill)
{
    const auto rows =
        store.select(QStringLiteral("SELECT fileName, content FROM waybill_image WHERE waybillNo = :waybill"),
                     {{QStringLiteral("waybill"), waybill}});
    if (!rows)
        return storeFailure(call.method, store.errorString());
    if (rows->isEmpty())
        return Envelope::failure(QStringLiteral("该运单暂无签收图片"), Envelope::kNotFound);
    // The picture goes out through byteNumbers, as in barcode, whereas terminalPrint sends its
    // picture as Base64 under the same key "fileContent". A client has to decode the two
    // differently.
    return Envelope::success(
        QJsonObject{{QStringLiteral("fileName"), rows->first().value(QStringLiteral("fileName")).toString()},
                    {QStringLiteral("fileContent"),
                     byteNumbers(rows->first().value(QStringLiteral("content")).toByteArray())}});
}

// The member's own waybill, on the list of the side asked for ("R" or "S").
// A Hong Kong received waybill answers either side: its detail screen asks
// for the picture as a sent waybill's.
QJsonObject memberSignature(const Call& call, Store& store)
{
    const QString member = call.param(QStringLiteral("memNo"));
    const QString waybill = call.param(QStringLiteral("waybillNo"));
    const QString side = call.param(QStringLiteral("type"));
    if (member.isEmpty())
        return memberMissing();
    if (side != u"R" && side != u"S")
        return badParameter(QStringLiteral("运单类型有误"));
    // Only the existence of a row matters, hence SELECT 1. Rows with an empty memNo belong to the
    // samples and match for any member. A request for side "S" accepts rows in list "S" or "HK",
    // and one for "R" accepts "R" or "HK".
    const auto rows =
        store.select(QStringLiteral("SELECT 1 FROM member_waybill WHERE waybillNo = :waybill"
                                    " AND (memNo = '' OR memNo = :member) AND list IN (:list, :other)"),
                     {{QStringLiteral("waybill"), waybill},
                      {QStringLiteral("member"), member},
                      {QStringLiteral("list"), side},
                      {QStringLiteral("other"), QStringLiteral("HK")}});
    // A failed query is reported before the emptiness test, so that a store error is not mistaken
    // for a waybill missing from the member's lists.
    if (!rows)
        return storeFailure(call.method, store.errorString());
    if (rows->isEmpty())
        return Envelope::failure(QStringLiteral("您的运单中没有：%1").arg(waybill), Envelope::kNotFound);
    return signature(call, store, waybill);
}

// Asks only that a member number is given. Unlike memberSignature, it takes no side and does not
// look the waybill up in the member's lists.
QJsonObject homeSignature(const Call& call, Store& store)
{
    if (call.param(QStringLiteral("memNo")).isEmpty())
        return memberMissing();
    return signature(call, store, call.param(QStringLiteral("waybillNo")));
}

bool isMobile(const QString& mobile)
{
    // Eight to eleven digits and nothing else: 7 or 12 digits fail, and so does a leading "+" or a
    // space. The expression is static, so it is built once, on the first call.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{8,11}$"));
    return digits.match(mobile).hasMatch();
}

// First half of the pair with signatureByCode: it stores the code under the waybill and the mobile
// number, and the second call must name the same two values to find it.
QJsonObject signatureCode(const Call& call, Store& store)
{
    const QString mobile = call.param(QStringLiteral("mobile"));
    const QString waybill = call.param(QStringLiteral("waybillNo"));
    if (!isMobile(mobile))
        return badParameter(QStringLiteral("手机号码格式不正确"));
    const std::optional<QVariantMap> row = waybillRow(store, waybill);
    // An unknown waybill and one whose wqsImageTag is not "Y" get the same answer. No code is
    // stored in either case, so a later signatureByCode call has nothing to match unless an
    // earlier request left a row.
    if (!row || row->value(QStringLiteral("wqsImageTag")).toString() != u"Y")
        return Envelope::failure(QStringLiteral("该运单暂无签收图片"), Envelope::kNotFound);
    if (!insertRow(store, QStringLiteral("image_captcha"),
                   {{QStringLiteral("waybillNo"), waybill},
                    {QStringLiteral("mobile"), mobile},
                    {QStringLiteral("code"), kImageCode}},
                   true))
        return storeFailure(call.method, store.errorString());
    return Envelope::success(QJsonObject(), QStringLiteral("验证码已发送"));
}

// Needs no member number. The waybill, the mobile number and the code from an earlier
// signatureCode call take its place.
QJsonObject signatureByCode(const Call& call, Store& store)
{
    const QString waybill = call.param(QStringLiteral("waybillNo"));
    const auto rows = store.select(
        QStringLiteral("SELECT code FROM image_captcha WHERE waybillNo = :waybill AND mobile = :mobile"),
        {{QStringLiteral("waybill"), waybill},
         {QStringLiteral("mobile"), call.param(QStringLiteral("mobile"))}});
    if (!rows)
        return storeFailure(call.method, store.errorString());
    // The emptiness test must stay first, since first() may not be called on an empty list. A pair
    // for which no code was requested and a wrong code give the same message.
    if (rows->isEmpty() ||
        rows->first().value(QStringLiteral("code")).toString() != call.param(QStringLiteral("imageCode")))
        return badParameter(QStringLiteral("验证码错误"));
    return signature(call, store, waybill);
}

// The stub is kept as one JSON text in the fields column and sent on as the result object, so its
// keys are decided by the stored data and not by this code. Text that does not parse to a JSON
// object would give an empty result, still marked as success.
QJsonObject electronicStub(const Call& call, Store& store)
{
    if (call.param(QStringLiteral("memNo")).isEmpty())
        return memberMissing();
    const auto rows =
        store.select(QStringLiteral("SELECT fields FROM waybill_stub WHERE waybillNo = :waybill"),
                     {{QStringLiteral("waybill"), call.param(QStringLiteral("waybillNo"))}});
    if (!rows)
        return storeFailure(call.method, store.errorString());
    if (rows->isEmpty())
        return Envelope::failure(QStringLiteral("该运单暂无电子存根"), Envelope::kNotFound);
    return Envelope::success(
        QJsonDocument::fromJson(rows->first().value(QStringLiteral("fields")).toByteArray()).object());
}

// The picture is drawn from the number itself at each call. The waybill row is read only to make
// sure that the number exists; none of its columns are used.
QJsonObject barcode(const Call& call, Store& store)
{
    if (call.param(QStringLiteral("memNo")).isEmpty())
        return memberMissing();
    const QString waybill = call.param(QStringLiteral("waybillNo"));
    if (!waybillRow(store, waybill))
        return Envelope::failure(QStringLiteral("查无此运单：%1").arg(waybill), Envelope::kNotFound);
    return Envelope::success(
        QJsonObject{{QStringLiteral("fileContent"), byteNumbers(barcodePicture(waybill))}});
}

// Searches both order tables at once. A sample order must not be cancelled, and a member's own
// order must be neither in status "7" nor removed, the same tests orderRows makes on the two
// tables. Orders hidden from a list are still found, because member_hidden is not consulted.
QJsonObject terminalPrint(const Call& call, Store& store)
{
    const QString member = call.param(QStringLiteral("memNo"));
    const QString order = call.param(QStringLiteral("orderNo"));
    if (member.isEmpty())
        return memberMissing();
    // The sample orders and the member's own, open ones.
    const auto rows = store.select(QStringLiteral("SELECT waybillNo FROM sent_order WHERE orderNo = :order"
                                                  " AND cancelled = 0 AND (memNo = '' OR memNo = :member)"
                                                  " UNION ALL SELECT waybillNo FROM member_order"
                                                  " WHERE orderNo = :order AND memNo = :member"
                                                  " AND orderStatus <> '7' AND removed = 0"),
                                   {{QStringLiteral("order"), order}, {QStringLiteral("member"), member}});
    if (!rows)
        return storeFailure(call.method, store.errorString());
    if (rows->isEmpty())
        return Envelope::failure(QStringLiteral("订单不存在或已取消"), Envelope::kNotFound);
    // The QR picture encodes the order number, not the waybill number, so an order that has no
    // waybill yet can still be printed and simply answers with an empty waybillNo. Base64 is plain
    // ASCII, so fromLatin1 loses nothing.
    return Envelope::success(QJsonObject{
        {QStringLiteral("waybillNo"), rows->first().value(QStringLiteral("waybillNo")).toString()},
        {QStringLiteral("fileContent"), QString::fromLatin1(printQrPicture(order).toBase64())}});
}

} // namespace

// Connects the method names to the handlers above. The name's prefix does not tell the file:
// "store.changes" and "order.selfTerminalsPrint" are also registered here. signature is not in the
// table, as it is reached only through the three handlers that check the request first.
void addWaybillServiceMethods(MethodTable& table)
{
    table.add(QStringLiteral("waybill.change"), transferDelivery);
    table.add(QStringLiteral("waybill.cancelChange"), cancelTransferDelivery);
    table.add(QStringLiteral("store.changes"), transferStores);
    table.add(QStringLiteral("waybill.querywaybillImage"), memberSignature);
    table.add(QStringLiteral("waybill.querywaybillImageHome"), homeSignature);
    table.add(QStringLiteral("waybill.getwaybillImageCode"), signatureCode);
    table.add(QStringLiteral("waybill.validatebillImage"), signatureByCode);
    table.add(QStringLiteral("waybill.electronicStubs"), electronicStub);
    table.add(QStringLiteral("waybill.barCode"), barcode);
    table.add(QStringLiteral("order.selfTerminalsPrint"), terminalPrint);
}

} // namespace devserver
