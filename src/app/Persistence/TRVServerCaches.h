#pragma once

// The tables of the local database that hold what a server told the
// application about itself and that carry its addresses: the URL table (the
// endpoint of every call among them) and the home banners' pictures and pages;
// and what it sends in increments since a last update time, with those times:
// the three-in-one city list, and the region data's time (the region data
// itself lives in a file of its own, which names its root in itself:
// TRVRegionServerRootPersistentData).
// They belong to the root of the server the application was given
// (`TRVSystemURLPersistentData::builtInServerRoot`): started with another
// server, or on a file from before roots were kept, the application empties
// them before it reads any, so that it asks the server it was given and
// follows no address of another. Until that succeeds they read as empty (the
// built-in defaults of the given root serve) and take no rows.
class TRVServerCaches
{
public:
    TRVServerCaches() = delete;

    // Whether the tables may be read and written for the root given now.
    // Tables of another root are emptied here first, once per process and root.
    static bool available();
};
