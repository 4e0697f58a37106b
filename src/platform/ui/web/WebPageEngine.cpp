#include "web/WebPageEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>

#include <unistd.h>

namespace ui {

namespace {

Q_LOGGING_CATEGORY(lcWebEngine, "trelvo.web")

bool g_loaded = false;

// Chromium's sandbox refuses to start as root; anyone else keeps it.
void allowRootWithoutSandbox()
{
    if (::geteuid() != 0)
        return;
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains("--no-sandbox"))
        return;
    if (!flags.isEmpty())
        flags += ' ';
    flags += "--no-sandbox";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

QStringList candidates()
{
    QStringList paths;
    const QByteArray fromEnvironment = qgetenv("TRELVO_WEBENGINE_LIBRARY");
    if (!fromEnvironment.isEmpty())
        paths << QString::fromLocal8Bit(fromEnvironment);
    const QString name = QStringLiteral(TRV_WEBENGINE_FILE_NAME);
    const QString programDir = QCoreApplication::applicationDirPath();
    paths << QDir(programDir).filePath(name) << QDir(programDir).filePath(QStringLiteral("../lib/") + name);
    paths << QStringLiteral(TRV_WEBENGINE_LIBRARY);
    return paths;
}

WebPageEngineFactory load()
{
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        qCWarning(lcWebEngine) << "Qt::AA_ShareOpenGLContexts was not set before the application was made;"
                                  " web pages will not render";
    allowRootWithoutSandbox();
    for (const QString& path : candidates()) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary library(path);
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!library.load()) {
            qCWarning(lcWebEngine).noquote() << "cannot load" << path << ':' << library.errorString();
            continue;
        }
        if (auto factory = reinterpret_cast<WebPageEngineFactory>(library.resolve(WebPageEngineFactoryName))) {
            g_loaded = true;
            return factory;
        }
        qCWarning(lcWebEngine).noquote() << path << "has no page engine";
    }
    qCWarning(lcWebEngine) << "no web page engine found; pages stay empty";
    return nullptr;
}

} // namespace

WebPageEngineFactory webPageEngineFactory()
{
    static const WebPageEngineFactory factory = load();
    return factory;
}

bool webPageEngineLoaded() { return g_loaded; }

} // namespace ui
