#pragma once

#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"
#include "DataController/Common/DataModel/Persistence/TRVServerRootPersistentData.h"
#include "Persistence/TRVOneRow.h"

// Which server's changes the region file holds: one row in the region file
// itself, the root of the server whose changes were applied to the bundled
// places. The working copy is made again from the bundled file under another
// root (TRVRegionPersistentData::databaseName).
class TRVRegionServerRootPersistentData
    : public TRVPersistentRecord<TRVRegionServerRootPersistentData, TRVServerRootPersistentData>
{
    Q_GADGET

public:
    // The region file as it is: naming it makes no working copy.
    static QString databaseName() { return TRVRegionPersistentData::regionDatabaseFileName(); }

    static std::optional<QString> recorded()
    {
        return TRVOneRow::read<TRVRegionServerRootPersistentData>(&TRVRegionServerRootPersistentData::root);
    }
    static bool record(const QString& root)
    {
        return TRVOneRow::replace<TRVRegionServerRootPersistentData>(&TRVRegionServerRootPersistentData::setRoot,
                                                                     root);
    }
};
