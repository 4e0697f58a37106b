#pragma once

#include "http/HttpParser.h"

#include <QDate>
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
    // The day the offered pick-up and delivery days begin from; none: the
    // machine's date. A test sets its own clock's day, so that the application
    // names the days it is offered ("今天", "明天") as on a phone.
    QDate today;
};

} // namespace devserver
