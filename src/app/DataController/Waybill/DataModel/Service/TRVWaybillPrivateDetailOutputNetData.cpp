/*
 * Builds the route-entry readers of a member's waybill detail once, while the reply is
 * constructed.
 */
#include "DataController/Waybill/DataModel/Service/TRVWaybillPrivateDetailOutputNetData.h"

TRVWaybillPrivateDetailOutputNetData::TRVWaybillPrivateDetailOutputNetData(const QVariantMap& dictionary)
    : TRVOutputNetData(dictionary),
      m_router(resultItemsWithKey<TRVWaybillRouteItemOutputNetData>(QStringLiteral("router")))
{
}
