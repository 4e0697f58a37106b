#pragma once

#include "Scheduler.h"
#include "location/LocationSource.h"
#include "location/PositioningEngine.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace platform {

class PositioningLocationSource;

// The user's position measured through Qt Positioning (its module, loaded as the
// first service is made: PositioningEngine.h): the desktop's own
// source (geoclue2), or a plugin named with its parameters (NMEA sentences
// read from a recorded file). One Qt source serves every location source of
// the service and runs while any of them is switched on; each fix reaches
// every source at once, and a source switched on reports the last fix at the
// next turn and then every UpdateMs, as the local service does.
//
// A desktop source may be there without anything behind it (no geoclue
// service, no bus): with a fallback, a source that fails or gives no fix
// within FirstFixAllowanceMs reports the fallback instead, until a real fix
// comes. Without one, a failure is reported as such.
class PositioningLocationService final : public QObject, public LocationService
{
public:
    static constexpr qint64 UpdateMs = 1000;
    static constexpr qint64 FirstFixAllowanceMs = 5000;

    ~PositioningLocationService() override;

    // The plugin `name` of Qt Positioning with `parameters`; nullptr when it gives no source.
    static std::unique_ptr<PositioningLocationService> fromPlugin(const QString& name, const QVariantMap& parameters,
                                                                  std::optional<GeoCoordinate> fallback);
    // What the application locates with: a fix set in TRELVO_LOCATION wins; else
    // the desktop's source where Qt Positioning has one (the fixed point of the
    // local service standing in until it answers); else that fixed point alone.
    static std::unique_ptr<LocationService> fromEnvironment();
    // The plugins of Qt Positioning that give positions on this machine.
    static QStringList availableSources();

    std::unique_ptr<LocationSource> createSource() override;

    // The name of the plugin behind the service ("geoclue2", "nmea").
    QString sourceName() const;
    // The fix a source reports now: the last one measured, else the fallback
    // once the measuring failed or kept silent; none while waiting.
    std::optional<GeoCoordinate> fix() const;

private:
    explicit PositioningLocationService(std::optional<GeoCoordinate> fallback);
    // The service on the feed that `make` gives it (with the service's callbacks); null when
    // the module or the feed is missing.
    static std::unique_ptr<PositioningLocationService> feeding(
        std::optional<GeoCoordinate> fallback,
        const std::function<std::unique_ptr<PositionFeed>(PositioningEngine&, PositionFeed::Callbacks)>& make);

    friend class PositioningLocationSource;
    void attach(PositioningLocationSource* source);
    void detach(PositioningLocationSource* source);
    void measured(const GeoCoordinate& fix);
    void failed(const QString& why);

    std::unique_ptr<PositionFeed> m_source;
    std::optional<GeoCoordinate> m_fallback;
    std::optional<GeoCoordinate> m_measured;
    bool m_fallenBack = false;
    Timer m_allowance;
    QList<QPointer<PositioningLocationSource>> m_attached;
};

} // namespace platform
