/*
 * Keeps the member number and card id for the body; a receiver of the answer that needs the id
 * must remember it or read cardId() while the request lives.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "qubix.deleteMonthlyCard": removes one monthly-settlement card.
class TRVHttpDeleteMonthlyCardRequest : public TRVHttpRequest
{
public:
    TRVHttpDeleteMonthlyCardRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                    const QString& cardId);

    const QString& memberNo() const { return m_memberNo; }
    const QString& cardId() const { return m_cardId; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_cardId;
};
