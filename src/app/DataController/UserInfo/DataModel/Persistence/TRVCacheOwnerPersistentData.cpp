#include "DataController/UserInfo/DataModel/Persistence/TRVCacheOwnerPersistentData.h"

std::optional<QString> TRVCacheOwnerPersistentData::owner()
{
    const std::optional<TRVCacheOwnerPersistentData> row = findFirstBySQL();
    if (!row)
        return std::nullopt;
    return row->userID();
}

bool TRVCacheOwnerPersistentData::setOwner(const QString& userID)
{
    return inTransaction([&] {
        if (!deleteAllObject())
            return false;
        TRVCacheOwnerPersistentData row;
        row.setUserID(userID);
        return row.save();
    });
}
