#include "Service/details/protocolOperation/TRVHttpGetSystemUrlRequest.h"

#include "Service/TRVServiceEndpoint.h"

TRVHttpGetSystemUrlRequest::TRVHttpGetSystemUrlRequest(TRVHttpRequestDelegate* target)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetSystemUrl,
                     TRVServiceEndpoint::QUBIXUrl(), QStringLiteral("qubix.getSystemUrl"))
{
}
