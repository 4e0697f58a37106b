/*
 * Saves this record by origin province alone; goods type and weight do not separate rows.
 */
#include "DataController/Tools/DataModel/Persistence/TRVToolFreightQueryHistoryPersistentData_HMT.h"

#include "DataController/Common/TRVRowByKey.h"

bool TRVToolFreightQueryHistoryPersistentData_HMT::update()
{
    return saveAsRowOfKey(*this, "originProvinceID", originProvinceID());
}
