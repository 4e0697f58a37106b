#include "Service/details/protocolOperation/TRVHttpGetServerTimeRequest.h"

#include "Service/TRVServiceEndpoint.h"

TRVHttpGetServerTimeRequest::TRVHttpGetServerTimeRequest(TRVHttpRequestDelegate* target)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetServerTime,
                     TRVServiceEndpoint::QUBIXUrl(), QStringLiteral("getServerTime"))
{
}
