#include "Service/details/protocolOperation/TRVHttpGetCourierImageRequest.h"

#include "Service/TRVServiceEndpoint.h"

TRVHttpGetCourierImageRequest::TRVHttpGetCourierImageRequest(TRVHttpRequestDelegate* target)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetCourierImage,
                     TRVServiceEndpoint::QUBIXUrl(), QStringLiteral("empPicUrl"))
{
}
