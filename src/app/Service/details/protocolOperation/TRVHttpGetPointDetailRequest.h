/*
 * Declares the paged point-history request, whose parameters have no setters, so another page
 * needs another request object.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.getPointDetail": a page of the member's point movements ("ADD", "SUB" or "ALL").
class TRVHttpGetPointDetailRequest : public TRVHttpRequest
{
public:
    TRVHttpGetPointDetailRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                 const QString& currentPage, const QString& pageSize, const QString& type);

    const QString& memberNo() const { return m_memberNo; }
    const QString& pageNo() const { return m_pageNo; }
    const QString& pageSize() const { return m_pageSize; }
    // Hands back the filter exactly as given; no check limits it to the three known codes.
    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    // Page number and size stay strings because they are sent as strings, without conversion.
    QString m_memberNo;
    QString m_pageNo;
    QString m_pageSize;
    QString m_type;
};
