#pragma once

#include "Service/details/TRVHttpRequest.h"

// "message.query": a page of the member's messages of one type; the answer repeats the type, which tells the
// lists apart.
class TRVHttpGetMyMessageRequest : public TRVHttpRequest
{
public:
    TRVHttpGetMyMessageRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                               const QString& msgType, const QString& currentPage, const QString& pageSize);

    const QString& memberNo() const { return m_memberNo; }
    const QString& msgType() const { return m_msgType; }
    const QString& currentPage() const { return m_currentPage; }
    const QString& pageSize() const { return m_pageSize; }

protected:
    void onCreateJsonData(QVariantMap& json) override;
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_memberNo;
    QString m_msgType;
    QString m_currentPage;
    QString m_pageSize;
};
