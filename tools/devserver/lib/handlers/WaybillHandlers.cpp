// The waybill family: the route query by number.
#include "handlers/Envelope.h"
#include "handlers/HandlerSupport.h"
#include "handlers/MethodTable.h"
#include "store/Store.h"

#include <QJsonArray>

namespace devserver {

namespace {

// Each name serves both as the column read from the waybill row and as the key in the reply, so an
// entry here must match the table's spelling. A name with no such column would answer with empty
// text, not an error.
const QStringList kWaybillFields = {
    QStringLiteral("waybillNo"),      QStringLiteral("waybillStatus"), QStringLiteral("waybillMessage"),
    QStringLiteral("exceptTime"),     QStringLiteral("sourceCityName"), QStringLiteral("destCityName"),
    QStringLiteral("productType"),    QStringLiteral("stubTag"),        QStringLiteral("wqsImageTag"),
    QStringLiteral("isSms"),
};

QJsonObject queryWaybill(const Call& call, Store& store)
{
    const QString number = call.param(QStringLiteral("waybillNo"));
    if (number.isEmpty())
        return Envelope::failure(QStringLiteral("请输入运单号"), Envelope::kBadParameter);
    const QVariantMap bind{{QStringLiteral("number"), number}};
    // A failed query gives no list at all, while an unknown number gives an empty one. The two are
    // tested apart because the first is a store failure and the second a plain "not found".
    const auto waybills = store.select(QStringLiteral("SELECT * FROM waybill WHERE waybillNo = :number"), bind);
    if (!waybills)
        return storeFailure(call.method, store.errorString());
    if (waybills->isEmpty())
        return Envelope::failure(QStringLiteral("查无此运单：%1").arg(number), Envelope::kNotFound);
    // Steps come in the order of their id, not of scanDateTime, so the order of insertion decides
    // how the route reads.
    const auto steps = store.select(QStringLiteral(
        "SELECT address, routeMsg, scanDateTime FROM waybill_route WHERE waybillNo = :number ORDER BY id"), bind);
    if (!steps)
        return storeFailure(call.method, store.errorString());

    QJsonObject result;
    for (const QString& field : kWaybillFields)
        result.insert(field, waybills->first().value(field).toString());
    QJsonArray router;
    for (const QVariantMap& step : *steps)
        router.append(QJsonObject::fromVariantMap(step));
    // A waybill without steps still carries "router", as an empty array.
    result.insert(QStringLiteral("router"), router);
    return Envelope::success(result);
}

} // namespace

void addWaybillMethods(MethodTable& table)
{
    table.add(QStringLiteral("waybill.querywaybill"), queryWaybill);
}

} // namespace devserver
