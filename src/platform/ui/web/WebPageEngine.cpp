/*
 * Finds the page engine's library and keeps its factory function for the whole process. A missing
 * OpenGL sharing attribute is only warned about; loading goes on.
 */
#include "web/WebPageEngine.h"

#include "ModuleLoader.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace ui {

namespace {

Q_LOGGING_CATEGORY(lcWebEngine, "trelvo.web")

bool g_loaded = false;

WebPageEngineFactory load()
{
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        qCWarning(lcWebEngine) << "Qt::AA_ShareOpenGLContexts was not set before the application was made;"
                                  " web pages will not render";
    const QStringList candidates = platform::moduleCandidates(
        "TRELVO_WEBENGINE_LIBRARY", QStringLiteral(TRV_WEBENGINE_FILE_NAME), QStringLiteral(TRV_WEBENGINE_LIBRARY));
    if (void* factory = platform::loadModuleFunction(candidates, WebPageEngineFactoryName, lcWebEngine())) {
        g_loaded = true;
        return reinterpret_cast<WebPageEngineFactory>(factory);
    }
    qCWarning(lcWebEngine) << "no web page engine found; pages stay empty";
    return nullptr;
}

} // namespace

WebPageEngineFactory webPageEngineFactory()
{
    // The static runs load() on the first call only, and a null result is kept too, so a failed
    // search is not repeated.
    static const WebPageEngineFactory factory = load();
    return factory;
}

// Reads the flag without starting a load.
bool webPageEngineLoaded() { return g_loaded; }

} // namespace ui
