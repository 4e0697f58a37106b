#pragma once

#include "location/LocationSource.h"

#include <QObject>

namespace platform {

// The user's position on this machine: a fix that is set, not measured. Every
// source of the service reports the current fix once when switched on and
// then every UpdateMs while on; with no fix (setFix(nullopt)) it reports a
// failure instead. The fix comes from TRELVO_LOCATION ("latitude,longitude",
// or "none" for no fix) and is otherwise a point in central Shanghai.
class LocalLocationService final : public QObject, public LocationService
{
public:
    static constexpr qint64 UpdateMs = 1000;
    static GeoCoordinate defaultFix() { return {31.2304, 121.4737}; }

    explicit LocalLocationService(std::optional<GeoCoordinate> fix = defaultFix()) : m_fix(fix) {}
    static std::unique_ptr<LocalLocationService> fromEnvironment();
    // Reads "31.2304,121.4737" (blanks allowed); "none" gives no fix; anything else the default.
    static std::optional<GeoCoordinate> parseFix(const QString& text);

    std::unique_ptr<LocationSource> createSource() override;

    void setFix(std::optional<GeoCoordinate> fix) { m_fix = fix; }
    std::optional<GeoCoordinate> fix() const { return m_fix; }

private:
    std::optional<GeoCoordinate> m_fix;
};

} // namespace platform
