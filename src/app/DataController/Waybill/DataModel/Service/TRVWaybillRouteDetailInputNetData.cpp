/*
 * Adds the member under "memNo" and the waybill under "waybillNo" to the base class's parameters
 * for a route query, and copies the request whole.
 */
#include "DataController/Waybill/DataModel/Service/TRVWaybillRouteDetailInputNetData.h"

#include "DataController/Common/TRVInputNetParams.h"

QVariantMap& TRVWaybillRouteDetailInputNetData::paramsDictionary()
{
    return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                {{QStringLiteral("memNo"), m_userID}, {QStringLiteral("waybillNo"), m_waybillID}});
}

std::unique_ptr<TRVInputNetData> TRVWaybillRouteDetailInputNetData::copy() const
{
    return std::make_unique<TRVWaybillRouteDetailInputNetData>(*this);
}
