/*
 * Ties the version query to its answer method and endpoint; with no override of its own, the body
 * is whatever the base class builds.
 */
#include "Service/details/protocolOperation/TRVHttpCheckVersionRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpCheckVersionRequest::TRVHttpCheckVersionRequest(TRVHttpRequestDelegate* target)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnCheckVersion,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("mobile.checkVersion"))
{
}
