/*
 * Stores a card's values as plain texts between the caller and the body, with no checks or
 * conversions on the way.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "qubix.addMonthlyCard": adds a monthly-settlement card (no id) or changes one.
class TRVHttpChangeMonthlyCardRequest : public TRVHttpRequest
{
public:
    // The card's number comes before its id; both are strings, so a swap compiles.
    TRVHttpChangeMonthlyCardRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                    const QString& cardNum, const QString& cardId, const QString& note,
                                    const QString& isDefault);

    const QString& memberNo() const { return m_memberNo; }
    const QString& cardNum() const { return m_cardNum; }
    const QString& cardId() const { return m_cardId; }
    const QString& note() const { return m_note; }
    const QString& isDefault() const { return m_isDefault; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_cardNum;
    QString m_cardId;
    QString m_note;
    // A text, not a bool: it's sent exactly as given.
    QString m_isDefault;
};
