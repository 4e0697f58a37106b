/*
 * Routes both public calls to one function-local holder, so the loading and the query about it
 * consult the same state.
 */
#include "network/HttpTransport.h"

#include "ModuleLoader.h"

#include <QLoggingCategory>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcNetwork, "trelvo.network")

OnDemandEngine<HttpTransport>& network()
{
    // Built at the first call, once even when several threads arrive together.
    static OnDemandEngine<HttpTransport> instance(
        {"TRELVO_NETWORK_LIBRARY", QStringLiteral(TRV_NETWORK_FILE_NAME), QStringLiteral(TRV_NETWORK_LIBRARY),
         HttpTransportFactoryName, lcNetwork(), "no network library found; nothing can be sent"});
    return instance;
}

} // namespace

HttpTransport* httpTransport() { return network().engine(); }

bool httpTransportLoaded() { return network().isLoaded(); }

} // namespace platform
