/*
 * Builds the request for the member's partner coupons, under a method name and an answer method
 * separate from those of the coupon list by status.
 */
#include "Service/details/protocolOperation/TRVHttpGetMyCouponsRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetMyCouponsRequest::TRVHttpGetMyCouponsRequest(TRVHttpRequestDelegate* target,
                                                       const QString& memberNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetMyCoupons,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("coupons.myCoupons")),
      m_memberNo(memberNo)
{
}

void TRVHttpGetMyCouponsRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // Takes no status or page, so the member number is the whole selection.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                });
}
