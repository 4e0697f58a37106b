/*
 * Forwards a record's save and delete to the mapper, taking the file name from the record's own
 * class through a virtual call, since a static databaseName() hidden by a subclass is not seen
 * from here.
 */
#include "Persistence/TRVPersistentData.h"

#include "Persistence/TRVPersistentHelper.h"

#include "Folders.h"

QString TRVPersistentData::defaultDatabaseFolder()
{
    return platform::Folders::documents() + QStringLiteral("/Persistent");
}

bool TRVPersistentData::save()
{
    return saveWithDBPath({}, recordDatabaseName());
}

bool TRVPersistentData::saveWithDBPath(const QString& dbPath, const QString& dbName)
{
    // Unavailable rows end the save before the mapper runs, so the record's id stays as it was.
    return recordRowsAvailable() && TRVPersistentHelper::save(*this, dbPath, dbName);
}

bool TRVPersistentData::deleteObject()
{
    return deleteObjectWithDBPath({}, recordDatabaseName());
}

bool TRVPersistentData::deleteObjectWithDBPath(const QString& dbPath, const QString& dbName)
{
    return TRVPersistentHelper::removeRecord(*this, dbPath, dbName);
}
