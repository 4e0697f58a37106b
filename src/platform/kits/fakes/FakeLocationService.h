#pragma once

#include "fakes/LiveObjects.h"
#include "location/LocationSourceBase.h"

namespace platform::fakes {

// A location source the test moves: deliver() and fail() tell the delegate at
// once, and only while updating is on.
class FakeLocationSource final : public LocationSourceBase
{
public:
    using LocationSourceBase::deliver;
    using LocationSourceBase::fail;
};

// Hands out fake sources and reaches them all: deliver() moves every source
// that is updating, as the device's position would.
class FakeLocationService final : public LocationService
{
public:
    std::unique_ptr<LocationSource> createSource() override;

    void deliver(const GeoCoordinate& location);
    void fail(const Error& error = Error(QStringLiteral("Location"), 1, QStringLiteral("no position known")));

    // The sources made so far that still exist, oldest first.
    QList<FakeLocationSource*> sources() const { return m_made.alive(); }
    QList<FakeLocationSource*> updatingSources() const;

private:
    LiveObjects<FakeLocationSource> m_made;
};

} // namespace platform::fakes
