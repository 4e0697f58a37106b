/*
 * Asks for one page of a member's point movements. The constructor stores the page and filter as
 * text, and onCreateJsonData copies them unchanged into the nested parameter map.
 */
#include "Service/details/protocolOperation/TRVHttpGetPointDetailRequest.h"

#include "Persistence/TRVPersistentManager.h"

// All four values are QString, so the compiler cannot catch swapped arguments; the order is
// member, page, page size, type.
TRVHttpGetPointDetailRequest::TRVHttpGetPointDetailRequest(TRVHttpRequestDelegate* target,
                                                           const QString& memberNo,
                                                           const QString& currentPage,
                                                           const QString& pageSize, const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetPointDetail,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("user.getPointDetail")),
      m_memberNo(memberNo), m_pageNo(currentPage), m_pageSize(pageSize), m_type(type)
{
}

void TRVHttpGetPointDetailRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The page is kept in m_pageNo but goes out as "currentPage"; for example, page "2" of size
    // "20" gives currentPage "2" and pageSize "20".
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("currentPage"), m_pageNo},
                                                    {QStringLiteral("pageSize"), m_pageSize},
                                                    {QStringLiteral("type"), m_type},
                                                });
}
