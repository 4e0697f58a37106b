/*
 * Looks up the sent list's cached first page with this side's own deletion filter, and copies
 * pages.
 */
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillListOutputUIData.h"

#include "DataController/Common/TRVOutputUIDataCopy.h"
#include "DataController/TRVDataControllerManager.h"

std::optional<TRVSendWaybillListOutputUIData> TRVSendWaybillListOutputUIData::getCacheDataWithType(int kind)
{
    // The received side asks for page "0", so the two page texts must not be swapped.
    return cachedPage<TRVSendWaybillListOutputUIData>(
        kind, QStringLiteral("1"), TRVDataControllerManager::getInstance().outgoingWaybillFilterArray());
}

TRVSendWaybillListOutputUIData TRVSendWaybillListOutputUIData::copy() const { return ownFieldsCopy(*this); }
