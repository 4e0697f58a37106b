#pragma once

#include <QString>

namespace platform {

// One identifier for the device: a UUID kept in a file of its own under the
// home folder, outside the preferences, so that clearing the settings keeps it.
// Safe to call from any thread; the first caller creates and stores it.
class DeviceIdentifier
{
public:
    DeviceIdentifier() = delete;

    // The identifier of the current home folder (upper-case UUID without braces).
    static QString current();
    // Forgets what this process has read, as a restart does; the file stays.
    static void resetCache();
    static QString filePath();
};

} // namespace platform
