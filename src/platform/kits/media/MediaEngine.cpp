#include "media/MediaEngine.h"

#include "ModuleLoader.h"

#include <QLoggingCategory>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcMedia, "trelvo.media")

struct Loader
{
    QStringList paths; // empty: the usual places
    bool tried = false;
    MediaEngine* engine = nullptr;
};

Loader& loader()
{
    static Loader instance;
    return instance;
}

MediaEngine* load(const QStringList& paths)
{
    const QStringList candidates =
        !paths.isEmpty() ? paths
                         : moduleCandidates("TRELVO_MEDIA_LIBRARY", QStringLiteral(TRV_MEDIA_FILE_NAME),
                                            QStringLiteral(TRV_MEDIA_LIBRARY));
    if (void* factory = loadModuleFunction(candidates, MediaEngineFactoryName, lcMedia()))
        return reinterpret_cast<MediaEngineFactory>(factory)();
    qCWarning(lcMedia) << "no media library found; sounds are silent and videos do not play";
    return nullptr;
}

} // namespace

MediaEngine* mediaEngine()
{
    Loader& state = loader();
    if (!state.tried) {
        state.tried = true;
        state.engine = load(state.paths);
    }
    return state.engine;
}

bool mediaEngineLoaded() { return loader().engine != nullptr; }

void setMediaLibraryPaths(const QStringList& paths)
{
    Loader& state = loader();
    state.paths = paths;
    state.tried = false;
    state.engine = nullptr;
}

} // namespace platform
