/*
 * A location source fed in two ways: the service pushes fixes and errors into it as they come, and
 * its own timer repeats the service's current fix while it is updating.
 */
#pragma once

#include "Scheduler.h"
#include "location/LocationSourceBase.h"

#include <QPointer>

namespace platform {

class PositioningLocationService;

// One map's or helper's switch on the service's Qt source.
class PositioningLocationSource final : public LocationSourceBase
{
public:
    explicit PositioningLocationSource(PositioningLocationService* service);
    ~PositioningLocationSource() override;

private:
    friend class PositioningLocationService;
    void updatingChanged(bool updating) override;
    void report();
    void take(const GeoCoordinate& fix) { deliver(fix); }
    void refuse(const Error& error) { fail(error); }

    // Weak, as a source may outlive its service; it then reports nothing.
    QPointer<PositioningLocationService> m_service;
    Timer m_timer;
};

} // namespace platform
