/*
 * Names the method and the answer only; with no parameters to add, it leaves the base class's JSON
 * body unchanged.
 */
#include "Service/details/protocolOperation/TRVHttpGetCourierImageRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetCourierImageRequest::TRVHttpGetCourierImageRequest(TRVHttpRequestDelegate* target)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetCourierImage,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("empPicUrl"))
{
}
