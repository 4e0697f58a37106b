#include "Service/TRVServiceManager.h"

// Each answer of a request reaches the observers' method of the same name.
#define TRV_DEFINE_FORWARDER(name)                                                  \
    void TRVServiceManager::TRVHttpService_##name(const TRVHttpAnswer& answer)     \
    {                                                                               \
        handleCallback(&TRVServiceDelegate::TRVHttpService_##name, answer);         \
    }
TRV_SERVICE_ANSWERS(TRV_DEFINE_FORWARDER)
#undef TRV_DEFINE_FORWARDER
