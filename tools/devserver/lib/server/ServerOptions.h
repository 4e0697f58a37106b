#pragma once

#include <QString>
#include <QStringList>

namespace devserver {

// The program's command line:
//   trelvo-devserver [--port N] [--data DIR] [--seed] [--fault METHOD=FAULT]... [--quiet]
struct ServerOptions
{
    quint16 port = 8077;
    QString dataDir;
    bool seed = false;
    bool quiet = false; // no line per answered request
    QStringList faults;
    bool help = false;
    QString error; // set when the arguments could not be read

    static ServerOptions parse(const QStringList& arguments);
    static QString usage();
};

} // namespace devserver
