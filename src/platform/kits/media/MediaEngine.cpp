/*
 * Routes the public media functions to one on-demand holder of the media library, so that they
 * share its load state and search paths.
 */
#include "media/MediaEngine.h"

#include "ModuleLoader.h"

#include <QLoggingCategory>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcMedia, "trelvo.media")

OnDemandEngine<MediaEngine>& media()
{
    // Nothing is built before the first call, and C++ initialises it once even when threads race.
    static OnDemandEngine<MediaEngine> instance(
        {"TRELVO_MEDIA_LIBRARY", QStringLiteral(TRV_MEDIA_FILE_NAME), QStringLiteral(TRV_MEDIA_LIBRARY),
         MediaEngineFactoryName, lcMedia(), "no media library found; sounds are silent and videos do not play"});
    return instance;
}

} // namespace

MediaEngine* mediaEngine() { return media().engine(); }

bool mediaEngineLoaded() { return media().isLoaded(); }

void setMediaLibraryPaths(const QStringList& paths) { media().setPaths(paths); }

} // namespace platform
