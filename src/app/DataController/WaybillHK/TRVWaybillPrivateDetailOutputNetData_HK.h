#pragma once

#include "DataController/Common/TRVOutputNetData.h"
#include "DataController/Waybill/DataModel/Service/TRVWaybillRouteItemOutputNetData.h"
#include "DataController/WaybillHK/TRVWaybillPrivateDetailFields_HK.h"

#include <QList>

// One entry of a Hong Kong route: the shared route entry's three texts.
class TRVWaybillRouteItemOutputNetData_HK : public TRVWaybillRouteItemOutputNetData
{
public:
    using TRVWaybillRouteItemOutputNetData::TRVWaybillRouteItemOutputNetData;
};

// The reply of "waybill.queryHKwaybill": the texts of
// TRV_WAYBILL_PRIVATE_DETAIL_HK_FIELDS and the "router" list in "result".
class TRVWaybillPrivateDetailOutputNetData_HK : public TRVOutputNetData
{
public:
    explicit TRVWaybillPrivateDetailOutputNetData_HK(const QVariantMap& dictionary)
        : TRVOutputNetData(dictionary),
          m_router(resultItemsWithKey<TRVWaybillRouteItemOutputNetData>(QStringLiteral("router")))
    {
    }

    TRV_WAYBILL_PRIVATE_DETAIL_HK_FIELDS(TRV_HK_TEXT_READER)

    // One reader per element of "router"; none when that is not a non-empty list.
    const std::optional<QList<TRVWaybillRouteItemOutputNetData>>& router() const { return m_router; }

private:
    std::optional<QList<TRVWaybillRouteItemOutputNetData>> m_router;
};

// The reply of "reserve.userSeek" and of "reserve.userSeekInfo".
class TRVReservePickUpOutputNetData_HK : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    TRV_RESERVE_PICKUP_HK_FIELDS(TRV_HK_TEXT_READER)
};
