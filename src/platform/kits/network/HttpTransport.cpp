#include "network/HttpTransport.h"

#include "ModuleLoader.h"

#include <QLoggingCategory>
#include <QMutex>

#include <atomic>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcNetwork, "trelvo.network")

// Exchanges start on worker threads as well as on the main one: the first
// call loads the library under a lock, later calls read the answer without one.
struct Loaded
{
    QMutex lock;
    OnDemandEngine<HttpTransport> library{{"TRELVO_NETWORK_LIBRARY", QStringLiteral(TRV_NETWORK_FILE_NAME),
                                           QStringLiteral(TRV_NETWORK_LIBRARY), HttpTransportFactoryName, lcNetwork(),
                                           "no network library found; nothing can be sent"}};
    std::atomic<HttpTransport*> transport{nullptr};
    std::atomic<bool> tried{false};
};

Loaded& loaded()
{
    static Loaded instance;
    return instance;
}

} // namespace

HttpTransport* httpTransport()
{
    Loaded& state = loaded();
    if (state.tried.load(std::memory_order_acquire))
        return state.transport.load(std::memory_order_acquire);
    const QMutexLocker locker(&state.lock);
    if (!state.tried.load(std::memory_order_relaxed)) {
        state.transport.store(state.library.engine(), std::memory_order_release);
        state.tried.store(true, std::memory_order_release);
    }
    return state.transport.load(std::memory_order_acquire);
}

bool httpTransportLoaded() { return loaded().transport.load(std::memory_order_acquire) != nullptr; }

} // namespace platform
