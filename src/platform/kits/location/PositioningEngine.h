#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace platform {

// Positions are measured through Qt Positioning, which only the screens that show
// the user's position use, never the first frame. It lives in a library of its own,
// loaded the first time a position source is made, so that starting the program
// does not load it. These classes are all the kits and that library know of each
// other: plain C++ and Qt's value types, no signals.

// One of Qt Positioning's sources. The callbacks come on the thread that made it,
// from its event loop; deleting it stops it and calls nothing more.
class PositionFeed
{
public:
    struct Callbacks
    {
        // A valid fix, in the source's own datum (WGS-84).
        std::function<void(double latitude, double longitude)> measured;
        // The source failed (Qt Positioning's error code, never its "no error").
        std::function<void(int error)> failed;
    };
    virtual ~PositionFeed() = default;
    virtual QString sourceName() const = 0;
    virtual void setUpdateInterval(int ms) = 0;
    virtual void startUpdates() = 0;
    virtual void stopUpdates() = 0;
};

class PositioningEngine
{
public:
    virtual ~PositioningEngine() = default;
    // The desktop's own source; null when there is none.
    virtual std::unique_ptr<PositionFeed> defaultFeed(PositionFeed::Callbacks callbacks) = 0;
    // The plugin `name` with `parameters`; null when it gives no source.
    virtual std::unique_ptr<PositionFeed> pluginFeed(const QString& name, const QVariantMap& parameters,
                                                     PositionFeed::Callbacks callbacks) = 0;
    // The plugins that give positions on this machine.
    virtual QStringList availableSources() = 0;
};

// The library's one exported function, by this name; the engine it returns
// lives as long as the process.
using PositioningEngineFactory = PositioningEngine* (*)();
inline constexpr const char* PositioningEngineFactoryName = "trvPositioningEngine";

// The engine, its library loaded at the first call; null (with one warning)
// when the library cannot be found or loaded: then nothing is measured.
PositioningEngine* positioningEngine();
// Whether the library has been loaded in this process.
bool positioningEngineLoaded();
// For tests, with no other thread asking: looks only at `paths` from now on
// (empty: the usual places), forgetting what was found before.
void setPositioningLibraryPaths(const QStringList& paths);

} // namespace platform
