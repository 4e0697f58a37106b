/*
 * Keeps one on-demand holder of the positioning library for the process and forwards the public
 * functions to it, so that loading, the loaded check and a test's paths act on the same state.
 */
#include "location/PositioningEngine.h"

#include "ModuleLoader.h"

#include <QLoggingCategory>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcPositioning, "trelvo.positioning")

OnDemandEngine<PositioningEngine>& positioning()
{
    // Built at the first call of whichever public function comes first; C++ initialises it once
    // even when threads race.
    static OnDemandEngine<PositioningEngine> instance(
        {"TRELVO_POSITIONING_LIBRARY", QStringLiteral(TRV_POSITIONING_FILE_NAME),
         QStringLiteral(TRV_POSITIONING_LIBRARY), PositioningEngineFactoryName, lcPositioning(),
         "no positioning library found; the user's position is the fixed stand-in"});
    return instance;
}

} // namespace

PositioningEngine* positioningEngine() { return positioning().engine(); }

bool positioningEngineLoaded() { return positioning().isLoaded(); }

void setPositioningLibraryPaths(const QStringList& paths) { positioning().setPaths(paths); }

} // namespace platform
