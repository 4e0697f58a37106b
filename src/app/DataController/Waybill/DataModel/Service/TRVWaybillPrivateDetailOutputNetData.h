#pragma once

#include "DataController/Common/TRVOutputNetData.h"
#include "DataController/Waybill/DataModel/Service/TRVWaybillRouteItemOutputNetData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillPrivateDetailFields.h"

#include <QList>

// The reply of "waybill.querywaybillByMem": the texts of
// TRVWaybillPrivateDetailFields.h and the "router" list in "result".
class TRVWaybillPrivateDetailOutputNetData : public TRVOutputNetData
{
public:
    explicit TRVWaybillPrivateDetailOutputNetData(const QVariantMap& dictionary);

#define TRV_PRIVATE_DETAIL_READER(field, setter, key) \
    std::optional<QString> field() const { return textWithResultDicKey(QStringLiteral(key)); }
    TRV_WAYBILL_PRIVATE_DETAIL_FIELDS(TRV_PRIVATE_DETAIL_READER)
#undef TRV_PRIVATE_DETAIL_READER

    // One reader per element of "router"; none when that is not a non-empty list.
    const std::optional<QList<TRVWaybillRouteItemOutputNetData>>& router() const { return m_router; }

private:
    std::optional<QList<TRVWaybillRouteItemOutputNetData>> m_router;
};
