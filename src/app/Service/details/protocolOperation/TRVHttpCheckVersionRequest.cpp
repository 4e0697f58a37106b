#include "Service/details/protocolOperation/TRVHttpCheckVersionRequest.h"

#include "Service/TRVServiceEndpoint.h"

TRVHttpCheckVersionRequest::TRVHttpCheckVersionRequest(TRVHttpRequestDelegate* target)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnCheckVersion,
                     TRVServiceEndpoint::QUBIXUrl(), QStringLiteral("mobile.checkVersion"))
{
}
