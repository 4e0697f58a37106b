/*
 * Decides whether the server tables may be used for the root built in now. A root that already
 * owns them passes at once; otherwise the first claim for it runs one transaction that empties the
 * tables and records the root.
 */
#include "Persistence/TRVServerCaches.h"

#include "DataController/Address/DataModel/Persistence/TRVThreeInOnePersistentData.h"
#include "DataController/Common/DataModel/Persistence/TRVBannerPersistentData.h"
#include "DataController/Common/DataModel/Persistence/TRVServerRootPersistentData.h"
#include "DataController/Common/DataModel/Persistence/TRVServerUpdateTimePersistentData.h"
#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "Persistence/TRVKeptOwner.h"
#include "Persistence/TRVPersistentHelper.h"

namespace {

TRVKeptOwner& serverOwner()
{
    static TRVKeptOwner kept([]() -> TRVDatabase& {
        return TRVPersistentHelper::databaseFor({}, TRVServerRootPersistentData::databaseName());
    }, [] { return TRVServerRootPersistentData::recorded(); });
    return kept;
}

// The tables share the root row's file: one transaction holds them together.
bool claimForRoot(const QString& root)
{
    return TRVServerRootPersistentData::inTransaction([&] {
        // The file already names this root, so its rows are kept.
        if (TRVServerRootPersistentData::recorded() == root)
            return true;
        // The chain stops at the first failure, and the false it answers rolls back the deletes
        // before it. So the new root is never recorded over rows left from another.
        return TRVSystemURLPersistentData::deleteAllObject() && TRVBannerPersistentData::deleteAllObject() &&
               TRVThreeInOnePersistentData::deleteAllObject() &&
               TRVServerUpdateTimePersistentData::deleteAllObject() && TRVServerRootPersistentData::record(root);
    });
}

} // namespace

bool TRVServerCaches::available()
{
    const QString root = TRVSystemURLPersistentData::builtInServerRoot();
    if (serverOwner().owner() == root)
        return true;
    // The order matters: the transaction is tried only when firstClaim answers true.
    return serverOwner().firstClaim(root) && claimForRoot(root);
}
