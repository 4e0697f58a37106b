#pragma once

#include "Error.h"
#include "location/GeoCoordinate.h"

#include <memory>
#include <optional>

namespace platform {

class LocationSource;

class LocationSourceDelegate
{
public:
    virtual ~LocationSourceDelegate() = default;
    virtual void locationUpdated(LocationSource* source, const GeoCoordinate& location)
    {
        Q_UNUSED(source);
        Q_UNUSED(location);
    }
    virtual void locatingFailed(LocationSource* source, const Error& error)
    {
        Q_UNUSED(source);
        Q_UNUSED(error);
    }
};

// The user's position as a map view shows it: while updating is on, new fixes
// (or failures) arrive on the main thread; switched off, nothing more arrives.
class LocationSource
{
public:
    virtual ~LocationSource() = default;

    virtual void setDelegate(LocationSourceDelegate* delegate) = 0;
    virtual void setUpdating(bool updating) = 0;
    virtual bool isUpdating() const = 0;
    // The last fix delivered, if any.
    virtual std::optional<GeoCoordinate> location() const = 0;
};

// Hands out one location source per map view (each switches its own updates).
class LocationService
{
public:
    virtual ~LocationService() = default;
    virtual std::unique_ptr<LocationSource> createSource() = 0;
};

} // namespace platform
