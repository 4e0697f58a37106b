/*
 * Sends a monthly card's data for both adding and changing. The constructor copies the texts, and
 * onCreateJsonData places them under the server's keys without looking at them, so the card id the
 * caller gave is all that tells the two uses apart.
 */
#include "Service/details/protocolOperation/TRVHttpChangeMonthlyCardRequest.h"

#include "Persistence/TRVPersistentManager.h"

// Additions and changes come back through the same answer method, and this class adds no result
// key to say which it was.
TRVHttpChangeMonthlyCardRequest::TRVHttpChangeMonthlyCardRequest(TRVHttpRequestDelegate* target,
                                                                 const QString& memberNo,
                                                                 const QString& cardNum,
                                                                 const QString& cardId, const QString& note,
                                                                 const QString& isDefault)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnChangeMonthlyCard,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("qubix.addMonthlyCard")),
      m_memberNo(memberNo), m_cardNum(cardNum), m_cardId(cardId), m_note(note), m_isDefault(isDefault)
{
}

void TRVHttpChangeMonthlyCardRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // "id" is always present, even for an addition, where its text is empty.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("cardNumber"), m_cardNum},
                                                    {QStringLiteral("id"), m_cardId},
                                                    {QStringLiteral("note"), m_note},
                                                    {QStringLiteral("isDefault"), m_isDefault},
                                                });
}
