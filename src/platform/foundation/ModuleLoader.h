#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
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
// It may be asked for from any thread: the first call loads the library under
// a lock, later calls read the answer without one.
template <class Engine> class OnDemandEngine
{
public:
    explicit OnDemandEngine(ModuleInfo module) : m_module(std::move(module)) {}

    Engine* engine()
    {
        if (m_tried.load(std::memory_order_acquire))
            return m_engine.load(std::memory_order_acquire);
        const QMutexLocker locker(&m_lock);
        if (!m_tried.load(std::memory_order_relaxed)) {
            if (void* factory = loadModuleFactory(m_module, m_paths))
                m_engine.store(reinterpret_cast<Engine* (*)()>(factory)(), std::memory_order_release);
            m_tried.store(true, std::memory_order_release);
        }
        return m_engine.load(std::memory_order_acquire);
    }
    bool isLoaded() const { return m_engine.load(std::memory_order_acquire) != nullptr; }
    // For tests, with no other thread asking: looks only at `paths` from now
    // on (empty: the usual places), forgetting what was found before.
    void setPaths(const QStringList& paths)
    {
        const QMutexLocker locker(&m_lock);
        m_paths = paths;
        m_engine.store(nullptr, std::memory_order_release);
        m_tried.store(false, std::memory_order_release);
    }

private:
    ModuleInfo m_module;
    QStringList m_paths;
    QMutex m_lock;
    std::atomic<bool> m_tried{false};
    std::atomic<Engine*> m_engine{nullptr};
};

} // namespace platform
