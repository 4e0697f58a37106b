#include "location/LocalLocationSource.h"

#include "location/LocalLocationService.h"

namespace platform {

void LocalLocationSource::updatingChanged(bool updating)
{
    if (!updating) {
        m_timer.stop();
        return;
    }
    // The first report comes at the next turn, as a device answers; then one a period.
    m_timer.start(0, [this] {
        const QPointer<QObject> self(this); // the delegate may destroy the source
        report();
        if (self && isUpdating())
            m_timer.start(
                LocalLocationService::UpdateMs, [this] { report(); }, true);
    });
}

void LocalLocationSource::report()
{
    const std::optional<GeoCoordinate> fix = m_service ? m_service->fix() : std::nullopt;
    if (fix)
        deliver(*fix);
    else
        fail(Error(QStringLiteral("Location"), 1, QStringLiteral("no position known")));
}

} // namespace platform
