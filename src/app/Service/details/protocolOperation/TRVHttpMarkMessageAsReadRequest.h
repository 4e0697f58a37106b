/*
 * Holds the member number and message id that together name the message to mark.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "message.read": marks one message read.
class TRVHttpMarkMessageAsReadRequest : public TRVHttpRequest
{
public:
    // Both arguments are QStrings, so the compiler won't notice if they are swapped; the member
    // comes first.
    TRVHttpMarkMessageAsReadRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                    const QString& messageId);

    const QString& memberNo() const { return m_memberNo; }
    const QString& messageId() const { return m_messageId; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_messageId;
};
