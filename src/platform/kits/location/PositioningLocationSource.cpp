#include "location/PositioningLocationSource.h"

#include "location/PositioningLocationService.h"

namespace platform {

PositioningLocationSource::PositioningLocationSource(PositioningLocationService* service) : m_service(service) {}

PositioningLocationSource::~PositioningLocationSource()
{
    if (m_service)
        m_service->detach(this);
}

void PositioningLocationSource::updatingChanged(bool updating)
{
    if (!updating) {
        m_timer.stop();
        if (m_service)
            m_service->detach(this);
        return;
    }
    if (m_service)
        m_service->attach(this);
    // The last fix at the next turn, then one a period, as the local source reports.
    m_timer.start(0, [this] {
        const QPointer<QObject> self(this); // the delegate may destroy the source
        report();
        if (self && isUpdating())
            m_timer.start(PositioningLocationService::UpdateMs, [this] { report(); }, true);
    });
}

void PositioningLocationSource::report()
{
    if (const std::optional<GeoCoordinate> fix = m_service ? m_service->fix() : std::nullopt)
        deliver(*fix);
}

} // namespace platform
