/*
 * Removes one card for a member. The card id is named cardId in the class but travels under the
 * plain key "id". No result hook is overridden, so unlike the delete requests that add "ids", this
 * one does not add the removed card's id to the answer.
 */
#include "Service/details/protocolOperation/TRVHttpDeleteMonthlyCardRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpDeleteMonthlyCardRequest::TRVHttpDeleteMonthlyCardRequest(TRVHttpRequestDelegate* target,
                                                                 const QString& memberNo,
                                                                 const QString& cardId)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnDeleteMonthlyCard,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("qubix.deleteMonthlyCard")),
      m_memberNo(memberNo), m_cardId(cardId)
{
}

void TRVHttpDeleteMonthlyCardRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // Member number and card id are both strings, so nothing here would catch the two being passed
    // in the wrong order.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("id"), m_cardId},
                                                });
}
