/*
 * Reads and replaces the single owner row by handing TRVOneRow the getter or setter of userID.
 */
#include "DataController/UserInfo/DataModel/Persistence/TRVCacheOwnerPersistentData.h"

#include "Persistence/TRVOneRow.h"

std::optional<QString> TRVCacheOwnerPersistentData::owner()
{
    return TRVOneRow::read(&TRVCacheOwnerPersistentData::userID);
}

bool TRVCacheOwnerPersistentData::setOwner(const QString& userID)
{
    return TRVOneRow::replace(&TRVCacheOwnerPersistentData::setUserID, userID);
}
