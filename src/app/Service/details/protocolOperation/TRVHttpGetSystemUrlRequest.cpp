/*
 * Builds the request for the URL table, sent to the QUBIX URL with no parameters beyond the base
 * body.
 */
#include "Service/details/protocolOperation/TRVHttpGetSystemUrlRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetSystemUrlRequest::TRVHttpGetSystemUrlRequest(TRVHttpRequestDelegate* target)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetSystemUrl,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("qubix.getSystemUrl"))
{
}
