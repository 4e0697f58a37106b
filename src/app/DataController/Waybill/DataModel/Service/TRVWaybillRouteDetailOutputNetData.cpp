/*
 * Builds the route-entry readers of a route reply once, while the reply is constructed.
 */
#include "DataController/Waybill/DataModel/Service/TRVWaybillRouteDetailOutputNetData.h"

TRVWaybillRouteDetailOutputNetData::TRVWaybillRouteDetailOutputNetData(const QVariantMap& dictionary)
    : TRVOutputNetData(dictionary),
      m_router(resultItemsWithKey<TRVWaybillRouteItemOutputNetData>(QStringLiteral("router")))
{
}
