#pragma once

#include "Service/details/TRVHttpRequest.h"

// A page of one of the member's shipment or order lists: the member number,
// the page and its size, and the list's code, sent as "isSign" (or the field
// the method names it by). The answer carries that code back as "type",
// whatever the server put there, since the facade routes the page to its list
// by it.
class TRVHttpMemberListPageRequest : public TRVHttpRequest
{
public:
    TRVHttpMemberListPageRequest(TRVHttpRequestDelegate* target, TRVRequestAnswer sel, const QString& method,
                                 const QString& memberNo, const QString& pageNo, const QString& pageSize,
                                 const QString& listCode, const QString& listCodeKey = QStringLiteral("isSign"));

    const QString& memberNo() const { return m_memberNo; }
    const QString& pageNo() const { return m_pageNo; }
    const QString& pageSize() const { return m_pageSize; }
    const QString& listCode() const { return m_listCode; }

protected:
    void onCreateJsonData(QVariantMap& json) override;
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_memberNo;
    QString m_pageNo;
    QString m_pageSize;
    QString m_listCode;
    QString m_listCodeKey;
};
