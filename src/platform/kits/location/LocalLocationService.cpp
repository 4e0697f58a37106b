/*
 * Parses the configured position and makes the sources that report it. A source gets a pointer to
 * the service, not a copy of the fix, so a later setFix() shows in its next report.
 */
#include "location/LocalLocationService.h"

#include "location/LocalLocationSource.h"

#include <QStringList>

namespace platform {

std::unique_ptr<LocalLocationService> LocalLocationService::fromEnvironment()
{
    return std::make_unique<LocalLocationService>(parseFix(qEnvironmentVariable("TRELVO_LOCATION")));
}

std::optional<GeoCoordinate> LocalLocationService::parseFix(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    const QStringList parts = trimmed.split(QLatin1Char(','));
    // An unset variable gives one empty part and "31.2,121.4,5" gives three, so both fall through
    // to the default.
    if (parts.size() == 2) {
        bool latitudeOk = false;
        bool longitudeOk = false;
        const GeoCoordinate fix{parts[0].trimmed().toDouble(&latitudeOk),
                                parts[1].trimmed().toDouble(&longitudeOk)};
        if (latitudeOk && longitudeOk && fix.isValid())
            return fix;
    }
    return defaultFix();
}

std::unique_ptr<LocationSource> LocalLocationService::createSource()
{
    return std::make_unique<LocalLocationSource>(this);
}

} // namespace platform
