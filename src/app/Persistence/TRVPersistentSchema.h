#pragma once

class TRVDatabase;

// The versions of the general local database's layout, counted in the file
// (SQLite's user_version). A file made by an older version is brought up to
// date step by step when it is first used, all steps in one transaction: a
// process ended half-way leaves the file as it was, and the next start runs
// the steps again. A step changes what the tables' declarations alone cannot
// (a key that rows written before it may break); a new file, whose tables
// are made from those declarations, only takes the current version.
class TRVPersistentSchema
{
public:
    TRVPersistentSchema() = delete;

    static int currentVersion();
    // The file's version; 0 for a file made before versions were counted, or
    // one that cannot be read.
    static int versionOf(TRVDatabase& database);
    // Runs the steps from the file's version on; false when one failed (the
    // file keeps its version, and its tables what they held).
    static bool bringUpToDate(TRVDatabase& database);
};
