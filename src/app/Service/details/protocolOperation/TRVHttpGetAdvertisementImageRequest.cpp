/*
 * Asks for banner pictures at homeADUrl() instead of QUBIXUrl(), with no parameters of its own.
 */
#include "Service/details/protocolOperation/TRVHttpGetAdvertisementImageRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetAdvertisementImageRequest::TRVHttpGetAdvertisementImageRequest(TRVHttpRequestDelegate* target)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetAdvertisementImage,
                     TRVPersistentManager::getInstance().homeADUrl(), QStringLiteral("getAdPicUrls"))
{
    // The two directions have separate switches; both must be off for a plain exchange.
    setIsRequestEncryption(false);
    setIsResultEncryption(false);
}
