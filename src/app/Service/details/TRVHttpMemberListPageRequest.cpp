/*
 * Adds the paging fields and the list code to the JSON that the base request builds, and puts the
 * same code into the result dictionary when the answer is made.
 */
#include "Service/details/TRVHttpMemberListPageRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpMemberListPageRequest::TRVHttpMemberListPageRequest(TRVHttpRequestDelegate* target,
                                                           TRVRequestAnswer sel, const QString& method,
                                                           const QString& memberNo, const QString& pageNo,
                                                           const QString& pageSize, const QString& listCode,
                                                           const QString& listCodeKey)
    : TRVHttpRequest(target, sel, TRVPersistentManager::getInstance().QUBIXUrl(), method),
      m_memberNo(memberNo), m_pageNo(pageNo), m_pageSize(pageSize), m_listCode(listCode),
      m_listCodeKey(listCodeKey)
{
}

void TRVHttpMemberListPageRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // With the default key, page 2 of size 10 for code 1 gives pageNo "2", pageSize "10" and
    // isSign "1", all sent as strings.
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("memNo"), m_memberNo},
                                                            {QStringLiteral("pageNo"), m_pageNo},
                                                            {QStringLiteral("pageSize"), m_pageSize},
                                                            {m_listCodeKey, m_listCode}});
}

void TRVHttpMemberListPageRequest::onCreateResultDict(QVariantMap& result)
{
    TRVHttpRequest::onCreateResultDict(result);
    // Inserted last, so it replaces a "type" from the server; a failed exchange's result carries
    // it too.
    result.insert(QStringLiteral("type"), m_listCode);
}
