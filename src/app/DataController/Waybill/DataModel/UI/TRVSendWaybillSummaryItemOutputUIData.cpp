/*
 * Moves a sent shipment between its screen object and its cache row. It has no texts beyond the
 * base class's, so cacheRow() and readCacheRow() do all the field work.
 */
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillSummaryItemOutputUIData.h"

#include "DataController/Common/TRVOutputUIDataCopy.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"

TRVSendWaybillSummaryItemOutputUIData TRVSendWaybillSummaryItemOutputUIData::copy() const
{
    TRVSendWaybillSummaryItemOutputUIData item = ownFieldsCopy(*this);
    item.setIsSigned(false);
    return item;
}

bool TRVSendWaybillSummaryItemOutputUIData::save() const
{
    // The side flag, true here, marks the row as the sent list's.
    TRVWaybillPersistentData row = cacheRow(kSentSide);
    return row.update();
}

TRVSendWaybillSummaryItemOutputUIData TRVSendWaybillSummaryItemOutputUIData::fromCacheRow(const TRVWaybillPersistentData& row)
{
    TRVSendWaybillSummaryItemOutputUIData item;
    item.readCacheRow(row);
    return item;
}
