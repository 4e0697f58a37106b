/*
 * Shares one feed of the positioning library among the location sources of a service. The first
 * source attached starts the feed and the last one detached stops it; in between, the feed's
 * callbacks push a fix, the fallback or an error to the attached sources, while fix() answers the
 * sources' own periodic reports from the same state. A measured fix outranks the fallback for the
 * rest of the service's life.
 */
#include "location/PositioningLocationService.h"

#include "location/LocalLocationService.h"
#include "location/PositioningLocationSource.h"

#include <functional>

namespace platform {

PositioningLocationService::PositioningLocationService(std::optional<GeoCoordinate> fallback) : m_fallback(fallback) {}

PositioningLocationService::~PositioningLocationService()
{
    // Null when feeding() drops a service for which no feed could be made.
    if (m_source)
        m_source->stopUpdates();
}

std::unique_ptr<PositioningLocationService> PositioningLocationService::feeding(
    std::optional<GeoCoordinate> fallback,
    const std::function<std::unique_ptr<PositionFeed>(PositioningEngine&, PositionFeed::Callbacks)>& make)
{
    PositioningEngine* engine = positioningEngine();
    if (!engine)
        return nullptr;
    // std::make_unique cannot reach the private constructor.
    std::unique_ptr<PositioningLocationService> service(new PositioningLocationService(fallback));
    // The callbacks may hold a bare pointer: the service owns the feed that calls them, and
    // handing the unique_ptr on does not move the object.
    PositioningLocationService* self = service.get();
    service->m_source = make(*engine, {[self](double latitude, double longitude) { self->measured({latitude, longitude}); },
                                       [self](int error) {
                                           self->failed(QStringLiteral("position source %1 failed (%2)")
                                                            .arg(self->m_source->sourceName())
                                                            .arg(error));
                                       }});
    if (!service->m_source)
        return nullptr;
    service->m_source->setUpdateInterval(int(UpdateMs));
    return service;
}

std::unique_ptr<PositioningLocationService> PositioningLocationService::fromPlugin(
    const QString& name, const QVariantMap& parameters, std::optional<GeoCoordinate> fallback)
{
    return feeding(fallback, [&](PositioningEngine& engine, PositionFeed::Callbacks callbacks) {
        return engine.pluginFeed(name, parameters, std::move(callbacks));
    });
}

std::unique_ptr<LocationService> PositioningLocationService::fromEnvironment()
{
    // A variable set to an empty text counts as set. Asked first, so that a given fix leaves the
    // positioning library unloaded here.
    if (qEnvironmentVariableIsSet("TRELVO_LOCATION"))
        return LocalLocationService::fromEnvironment();
    if (std::unique_ptr<PositioningLocationService> desktop =
            feeding(LocalLocationService::defaultFix(), [](PositioningEngine& engine, PositionFeed::Callbacks callbacks) {
                return engine.defaultFeed(std::move(callbacks));
            }))
        return desktop;
    return std::make_unique<LocalLocationService>();
}

QStringList PositioningLocationService::availableSources()
{
    PositioningEngine* engine = positioningEngine();
    return engine ? engine->availableSources() : QStringList();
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
    // The order matters: m_fallenBack stays true once set, so a real fix that comes later must be
    // looked at first.
    if (m_measured)
        return m_measured;
    return m_fallenBack ? m_fallback : std::nullopt;
}

void PositioningLocationService::attach(PositioningLocationSource* source)
{
    if (m_attached.contains(source))
        return;
    m_attached.append(source);
    // The feed already runs for a second source, which gets the current fix from its own timer.
    if (m_attached.size() > 1 || !m_source)
        return;
    m_source->startUpdates();
    // Silence counts as a failure only where a fallback can replace it: with one, 5000 ms without
    // a fix call failed(); without one, the sources go on waiting.
    if (!m_measured && m_fallback && !m_fallenBack)
        m_allowance.start(FirstFixAllowanceMs, [this] { failed(QStringLiteral("no fix yet")); });
}

void PositioningLocationService::detach(PositioningLocationSource* source)
{
    m_attached.removeAll(source);
    // Entries whose source is gone have become null; left in, they would keep the list from
    // emptying and the feed running.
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
    // Walks a copy, since a delegate told of the fix may detach or destroy sources and so change
    // m_attached; a source destroyed meanwhile reads as null and is passed over.
    for (const QPointer<PositioningLocationSource>& source : QList(m_attached))
        if (source)
            source->take(fix);
}

// Before the first fix a failure hands the sources the fallback, or tells them.
void PositioningLocationService::failed(const QString& why)
{
    m_allowance.stop();
    // After a real fix an error reaches no source: fix() goes on giving the last one measured.
    if (m_measured)
        return;
    if (m_fallback) {
        // Set before the sources are told, so that a delegate's call that leads back to fix()
        // already finds the fallback.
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
