#pragma once

#include "Service/details/TRVHttpRequest.h"

// "qubix.addressPage": a page of the sender ("S") or receiver ("R") book; the answer repeats the book, which
// tells the two apart.
class TRVHttpQueryAddressBookRequest : public TRVHttpRequest
{
public:
    TRVHttpQueryAddressBookRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                   const QString& currentPage, const QString& pageSize, const QString& type);

    const QString& memberNo() const { return m_memberNo; }
    const QString& currentPage() const { return m_currentPage; }
    const QString& pageSize() const { return m_pageSize; }
    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_memberNo;
    QString m_currentPage;
    QString m_pageSize;
    QString m_type;
};
