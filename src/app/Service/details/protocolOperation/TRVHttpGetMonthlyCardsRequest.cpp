/*
 * Builds the request for the monthly card list, with the member number as its only parameter.
 */
#include "Service/details/protocolOperation/TRVHttpGetMonthlyCardsRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetMonthlyCardsRequest::TRVHttpGetMonthlyCardsRequest(TRVHttpRequestDelegate* target,
                                                             const QString& memberNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetMonthlyCards,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("qubix.monthlyCardList")),
      m_memberNo(memberNo)
{
}

// The member number is nested in its own map even though it is alone, the same shape as in the
// requests with several parameters.
void TRVHttpGetMonthlyCardsRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                });
}
