#include "Service/details/protocolOperation/TRVHttpGetAdvertisementImageRequest.h"

#include "Service/TRVServiceEndpoint.h"

TRVHttpGetAdvertisementImageRequest::TRVHttpGetAdvertisementImageRequest(TRVHttpRequestDelegate* target)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetAdvertisementImage,
                     TRVServiceEndpoint::homeADUrl(), QStringLiteral("getAdPicUrls"))
{
    setIsRequestEncryption(false);
    setIsResultEncryption(false);
}
