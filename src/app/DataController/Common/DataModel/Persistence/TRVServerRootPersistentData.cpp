/*
 * Reads and replaces the single row that holds the server root, through the field's getter and
 * setter.
 */
#include "DataController/Common/DataModel/Persistence/TRVServerRootPersistentData.h"

#include "Persistence/TRVOneRow.h"

std::optional<QString> TRVServerRootPersistentData::recorded()
{
    return TRVOneRow::read(&TRVServerRootPersistentData::root);
}

bool TRVServerRootPersistentData::record(const QString& root)
{
    return TRVOneRow::replace(&TRVServerRootPersistentData::setRoot, root);
}
