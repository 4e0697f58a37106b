/*
 * Finds a library at run time by trying paths in order, and hands back one exported function as an
 * untyped pointer that the caller must cast to its real signature. The list comes from the
 * module's own description unless the caller passes paths, which then replace it entirely. The
 * module's own warning follows once the whole list has failed.
 */
#include "ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>

namespace platform {

QStringList moduleCandidates(const char* environmentVariable, const QString& fileName, const QString& builtPath)
{
    QStringList paths;
    const QByteArray fromEnvironment = qgetenv(environmentVariable);
    if (!fromEnvironment.isEmpty())
        paths << QString::fromLocal8Bit(fromEnvironment);
    const QString programDir = QCoreApplication::applicationDirPath();
    // With the program in /opt/app/bin this gives /opt/app/bin/<fileName>, then
    // /opt/app/bin/../lib/<fileName>; nothing is checked for existence yet.
    paths << QDir(programDir).filePath(fileName) << QDir(programDir).filePath(QStringLiteral("../lib/") + fileName);
    paths << builtPath;
    return paths;
}

void* loadModuleFunction(const QStringList& candidates, const char* symbol, const QLoggingCategory& category)
{
    for (const QString& path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary library(path);
        // Unresolved symbols make load() fail here, where the next candidate can still be tried,
        // instead of at a later call.
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!library.load()) {
            qCWarning(category).noquote() << "cannot load" << path << ':' << library.errorString();
            continue;
        }
        // The library stays loaded when the QLibrary object goes out of scope, so the returned
        // pointer remains callable.
        if (QFunctionPointer function = library.resolve(symbol))
            return reinterpret_cast<void*>(function);
        qCWarning(category).noquote() << path << "has no" << symbol;
    }
    return nullptr;
}

} // namespace platform

namespace platform {

void* loadModuleFactory(const ModuleInfo& module, const QStringList& paths)
{
    const QStringList candidates =
        !paths.isEmpty() ? paths : moduleCandidates(module.environmentVariable, module.fileName, module.builtPath);
    if (void* factory = loadModuleFunction(candidates, module.factoryName, module.category))
        return factory;
    qCWarning(module.category).noquote() << module.whenMissing;
    return nullptr;
}

} // namespace platform
