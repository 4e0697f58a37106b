#pragma once

#include "DataController/Common/TRVOutputNetData.h"
#include "DataController/Waybill/DataModel/Service/TRVWaybillRouteItemOutputNetData.h"

#include <QList>

// The reply of "waybill.querywaybill": the waybill's texts and its "router"
// list in "result".
class TRVWaybillRouteDetailOutputNetData : public TRVOutputNetData
{
public:
    explicit TRVWaybillRouteDetailOutputNetData(const QVariantMap& dictionary);

    std::optional<QString> waybillID() const { return textWithResultDicKey(QStringLiteral("waybillNo")); }
    // The number the request asked for, which the service layer adds to the reply.
    std::optional<QString> askedWaybillID() const { return textWithDataDicKey(QStringLiteral("waybillNo")); }
    std::optional<QString> waybillStatus() const { return textWithResultDicKey(QStringLiteral("waybillStatus")); }
    std::optional<QString> waybillMessage() const { return textWithResultDicKey(QStringLiteral("waybillMessage")); }
    std::optional<QString> exceptTime() const { return textWithResultDicKey(QStringLiteral("exceptTime")); }
    std::optional<QString> sourceCityName() const { return textWithResultDicKey(QStringLiteral("sourceCityName")); }
    std::optional<QString> destCityName() const { return textWithResultDicKey(QStringLiteral("destCityName")); }
    std::optional<QString> productType() const { return textWithResultDicKey(QStringLiteral("productType")); }
    std::optional<QString> stubTag() const { return textWithResultDicKey(QStringLiteral("stubTag")); }
    std::optional<QString> wqsImageTag() const { return textWithResultDicKey(QStringLiteral("wqsImageTag")); }
    std::optional<QString> isSms() const { return textWithResultDicKey(QStringLiteral("isSms")); }

    // One reader per element of "router"; none when that is not a non-empty list.
    const std::optional<QList<TRVWaybillRouteItemOutputNetData>>& router() const { return m_router; }

private:
    std::optional<QList<TRVWaybillRouteItemOutputNetData>> m_router;
};
