#pragma once

#include "http/HttpParser.h"

#include <QString>

namespace devserver {

struct ServerConfig
{
    QString dataDir;          // empty: a temporary folder that goes with the server
    bool seed = false;        // fill empty tables with sample data
    bool logRequests = false; // one line per answered request on standard error
    int logCapacity = 200;    // requests kept for the debug view
    int maxConnections = 256;
    HttpParser::Limits limits;
};

} // namespace devserver
