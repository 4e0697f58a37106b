/*
 * Builds the server-time request, which has no parameters of its own and leaves the body to the
 * base class.
 */
#include "Service/details/protocolOperation/TRVHttpGetServerTimeRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetServerTimeRequest::TRVHttpGetServerTimeRequest(TRVHttpRequestDelegate* target)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetServerTime,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("getServerTime"))
{
}
