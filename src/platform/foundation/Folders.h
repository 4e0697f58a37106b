#pragma once

#include <QString>

namespace platform {

// The application's folders, all under one home folder so that a test or a
// second instance can run in a folder of its own.
//   home/Documents            documents (local databases)
//   home/Library/Caches       caches (downloaded pictures, speech logs)
//   home/Library/Preferences  preferences (the user-defaults file)
class Folders
{
public:
    // Switches every folder (and the user-defaults store) to a new home; creates the folders.
    static void setHome(const QString& path);
    static QString home();
    static QString documents();
    static QString caches();
    static QString preferences();
    static QString defaultHome();
};

} // namespace platform
