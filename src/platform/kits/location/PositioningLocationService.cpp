#include "location/PositioningLocationService.h"

#include "location/LocalLocationService.h"
#include "location/PositioningLocationSource.h"

#include <QGeoPositionInfoSource>

namespace platform {

PositioningLocationService::PositioningLocationService(QGeoPositionInfoSource* source,
                                                       std::optional<GeoCoordinate> fallback)
    : m_source(source), m_fallback(fallback)
{
    if (!m_source)
        return;
    m_source->setParent(this);
    m_source->setUpdateInterval(int(UpdateMs));
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& info) {
        const QGeoCoordinate at = info.coordinate();
        if (at.isValid())
            measured({at.latitude(), at.longitude()});
    });
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error error) {
        if (error != QGeoPositionInfoSource::NoError)
            failed(QStringLiteral("position source %1 failed (%2)").arg(m_source->sourceName()).arg(int(error)));
    });
}

PositioningLocationService::~PositioningLocationService()
{
    if (m_source)
        m_source->stopUpdates();
}

std::unique_ptr<PositioningLocationService> PositioningLocationService::fromPlugin(
    const QString& name, const QVariantMap& parameters, std::optional<GeoCoordinate> fallback)
{
    QGeoPositionInfoSource* source = QGeoPositionInfoSource::createSource(name, parameters, nullptr);
    if (!source)
        return nullptr;
    return std::make_unique<PositioningLocationService>(source, fallback);
}

std::unique_ptr<LocationService> PositioningLocationService::fromEnvironment()
{
    if (qEnvironmentVariableIsSet("TRELVO_LOCATION"))
        return LocalLocationService::fromEnvironment();
    if (QGeoPositionInfoSource* desktop = QGeoPositionInfoSource::createDefaultSource(nullptr))
        return std::make_unique<PositioningLocationService>(desktop, LocalLocationService::defaultFix());
    return std::make_unique<LocalLocationService>();
}

QStringList PositioningLocationService::availableSources()
{
    return QGeoPositionInfoSource::availableSources();
}

std::unique_ptr<LocationSource> PositioningLocationService::createSource()
{
    return std::make_unique<PositioningLocationSource>(this);
}

QString PositioningLocationService::sourceName() const
{
    return m_source ? m_source->sourceName() : QString();
}

std::optional<GeoCoordinate> PositioningLocationService::fix() const
{
    if (m_measured)
        return m_measured;
    return m_fallenBack ? m_fallback : std::nullopt;
}

void PositioningLocationService::attach(PositioningLocationSource* source)
{
    if (m_attached.contains(source))
        return;
    m_attached.append(source);
    if (m_attached.size() > 1 || !m_source)
        return;
    m_source->startUpdates();
    if (!m_measured && m_fallback && !m_fallenBack)
        m_allowance.start(FirstFixAllowanceMs, [this] { failed(QStringLiteral("no fix yet")); });
}

void PositioningLocationService::detach(PositioningLocationSource* source)
{
    m_attached.removeAll(source);
    m_attached.removeAll(nullptr);
    if (!m_attached.isEmpty())
        return;
    m_allowance.stop();
    if (m_source)
        m_source->stopUpdates();
}

void PositioningLocationService::measured(const GeoCoordinate& fix)
{
    m_measured = fix;
    m_allowance.stop();
    for (const QPointer<PositioningLocationSource>& source : QList(m_attached))
        if (source)
            source->take(fix);
}

// Before the first fix a failure hands the sources the fallback, or tells them.
void PositioningLocationService::failed(const QString& why)
{
    m_allowance.stop();
    if (m_measured)
        return;
    if (m_fallback) {
        m_fallenBack = true;
        for (const QPointer<PositioningLocationSource>& source : QList(m_attached))
            if (source)
                source->take(*m_fallback);
        return;
    }
    for (const QPointer<PositioningLocationSource>& source : QList(m_attached))
        if (source)
            source->refuse(Error(QStringLiteral("Location"), 1, why));
}

} // namespace platform
