/*
 * Saves the place by its province id, so cities of one province share a row.
 */
#include "DataController/Tools/DataModel/Persistence/TRVToolRangeQueryHistoryPersistentData_HMT.h"

#include "DataController/Common/TRVRowByKey.h"

bool TRVToolRangeQueryHistoryPersistentData_HMT::update()
{
    return saveAsRowOfKey(*this, "queryProvinceID", queryProvinceID());
}
