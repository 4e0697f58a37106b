/*
 * Holds the member number whose unread messages are counted; the count itself is not stored in
 * this class.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "message.amount": the number of unread messages.
class TRVHttpQueryUnreadMessageCount : public TRVHttpRequest
{
public:
    TRVHttpQueryUnreadMessageCount(TRVHttpRequestDelegate* target, const QString& memberNo);

    const QString& memberNo() const { return m_memberNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
};
