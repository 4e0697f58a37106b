/*
 * Keys a remembered freight query by its origin province, so a changed destination adds no row.
 */
#include "DataController/Tools/DataModel/Persistence/TRVToolFreightQueryHistoryPersistentData.h"

#include "DataController/Common/TRVRowByKey.h"

bool TRVToolFreightQueryHistoryPersistentData::update()
{
    return saveAsRowOfKey(*this, "originProvinceID", originProvinceID());
}
