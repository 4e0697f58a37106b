// The positioning module: Qt Positioning behind the kits' PositioningEngine,
// loaded at the first position source made (location/PositioningEngine.h).
#include "location/PositioningEngine.h"

#include <QGeoPositionInfoSource>

#include <memory>

namespace {

using platform::PositionFeed;

// Owns one Qt source and passes its two signals on as plain callbacks; the remaining methods
// forward straight to the source.
class QtPositionFeed final : public PositionFeed
{
public:
    QtPositionFeed(QGeoPositionInfoSource* source, Callbacks callbacks)
        : m_callbacks(std::move(callbacks)), m_source(source)
    {
        // The source is both sender and context object, so the connections end with it and the
        // captured `this` is not used after the feed's source is gone.
        QObject::connect(m_source.get(), &QGeoPositionInfoSource::positionUpdated, m_source.get(),
                         [this](const QGeoPositionInfo& info) {
                             const QGeoCoordinate at = info.coordinate();
                             // A fix without a valid coordinate is dropped, and either callback
                             // may be left empty.
                             if (at.isValid() && m_callbacks.measured)
                                 m_callbacks.measured(at.latitude(), at.longitude());
                         });
        QObject::connect(m_source.get(), &QGeoPositionInfoSource::errorOccurred, m_source.get(),
                         [this](QGeoPositionInfoSource::Error error) {
                             if (error != QGeoPositionInfoSource::NoError && m_callbacks.failed)
                                 m_callbacks.failed(int(error));
                         });
    }
    // Updates stop while the callbacks are still alive, before the members are destroyed.
    ~QtPositionFeed() override { m_source->stopUpdates(); }

    QString sourceName() const override { return m_source->sourceName(); }
    void setUpdateInterval(int ms) override { m_source->setUpdateInterval(ms); }
    void startUpdates() override { m_source->startUpdates(); }
    void stopUpdates() override { m_source->stopUpdates(); }

private:
    // Members are destroyed in reverse order of declaration, so swapping these two would let the
    // source outlive the callbacks its lambdas use.
    Callbacks m_callbacks;
    std::unique_ptr<QGeoPositionInfoSource> m_source; // goes first, with its connections

};

// Takes ownership of `source`. A null source gives a null feed, which callers must check for.
std::unique_ptr<PositionFeed> feedOf(QGeoPositionInfoSource* source, PositionFeed::Callbacks callbacks)
{
    if (!source)
        return nullptr;
    return std::make_unique<QtPositionFeed>(source, std::move(callbacks));
}

class QtPositioningEngine final : public platform::PositioningEngine
{
public:
    std::unique_ptr<PositionFeed> defaultFeed(PositionFeed::Callbacks callbacks) override
    {
        // No QObject parent is passed, so the feed's unique_ptr is the sole owner.
        return feedOf(QGeoPositionInfoSource::createDefaultSource(nullptr), std::move(callbacks));
    }
    std::unique_ptr<PositionFeed> pluginFeed(const QString& name, const QVariantMap& parameters,
                                             PositionFeed::Callbacks callbacks) override
    {
        return feedOf(QGeoPositionInfoSource::createSource(name, parameters, nullptr), std::move(callbacks));
    }
    QStringList availableSources() override { return QGeoPositionInfoSource::availableSources(); }
};

} // namespace

// C linkage keeps the symbol name unmangled, so it can be looked up by name.
extern "C" Q_DECL_EXPORT platform::PositioningEngine* trvPositioningEngine()
{
    // Built on the first call and kept until exit; callers get a borrowed pointer and must not
    // delete it.
    static QtPositioningEngine engine;
    return &engine;
}
