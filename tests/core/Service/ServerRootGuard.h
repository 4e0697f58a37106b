#pragma once

#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"

#include <QString>

// Points the built-in server root, and so the endpoint ("appTrv") and the
// advertisement service ("app/<country>/<language>/"), at a test's server while
// the URL table is empty; restores it after.
class ServerRootGuard
{
public:
    explicit ServerRootGuard(const QString& root) { TRVSystemURLPersistentData::setBuiltInServerRoot(root); }
    ~ServerRootGuard() { TRVSystemURLPersistentData::setBuiltInServerRoot(QString()); }
    ServerRootGuard(const ServerRootGuard&) = delete;
    ServerRootGuard& operator=(const ServerRootGuard&) = delete;
};
