#pragma once

#include <QString>
#include <QStringList>

#include <utility>

class QLoggingCategory;

namespace platform {

// Where a library loaded at run time is looked for, first to last: the path
// in the environment variable `environmentVariable` (when set), next to the
// program, in ../lib beside the program (an installed layout), and where the
// build put it (`builtPath`).
QStringList moduleCandidates(const char* environmentVariable, const QString& fileName, const QString& builtPath);

// Loads the first of `candidates` that exists and loads, and returns its
// exported function `symbol`; null when none does. Every failure is logged
// under `category`, which is what the caller tells when nothing loads.
void* loadModuleFunction(const QStringList& candidates, const char* symbol, const QLoggingCategory& category);

// A library of the kits that holds one engine, made by one exported factory.
struct ModuleInfo
{
    const char* environmentVariable;
    QString fileName;
    QString builtPath;
    const char* factoryName;
    const QLoggingCategory& category;
    const char* whenMissing; // logged once when no library loads: what the user loses
};

// Loads the library where `paths` say (empty: the usual places) and returns
// its factory; null, with the module's warning, when none loads.
void* loadModuleFactory(const ModuleInfo& module, const QStringList& paths);

// An engine whose library is loaded the first time it is asked for, so that
// starting a program never pays for the library; null from then on when the
// library cannot be found or loaded. The engine lives as long as the process.
// Asked for on the main thread only, like everything of the kits that uses one.
template <class Engine> class OnDemandEngine
{
public:
    explicit OnDemandEngine(ModuleInfo module) : m_module(std::move(module)) {}

    Engine* engine()
    {
        if (!m_tried) {
            m_tried = true;
            if (void* factory = loadModuleFactory(m_module, m_paths))
                m_engine = reinterpret_cast<Engine* (*)()>(factory)();
        }
        return m_engine;
    }
    bool isLoaded() const { return m_engine != nullptr; }
    // For tests: looks only at `paths` from now on (empty: the usual places),
    // forgetting what was found before.
    void setPaths(const QStringList& paths)
    {
        m_paths = paths;
        m_tried = false;
        m_engine = nullptr;
    }

private:
    ModuleInfo m_module;
    QStringList m_paths;
    bool m_tried = false;
    Engine* m_engine = nullptr;
};

} // namespace platform
