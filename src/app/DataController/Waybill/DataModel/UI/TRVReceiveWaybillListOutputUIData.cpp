/*
 * Serves the received list's first page from the local cache, giving the shared lookup this side's
 * page number and deletion filter.
 */
#include "DataController/Waybill/DataModel/UI/TRVReceiveWaybillListOutputUIData.h"

#include "DataController/TRVDataControllerManager.h"

std::optional<TRVReceiveWaybillListOutputUIData> TRVReceiveWaybillListOutputUIData::getCacheDataWithType(int kind)
{
    return cachedPage<TRVReceiveWaybillListOutputUIData>(
        kind, QStringLiteral("0"), TRVDataControllerManager::getInstance().incomingWaybillFilterArray());
}
