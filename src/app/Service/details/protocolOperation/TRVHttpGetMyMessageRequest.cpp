/*
 * Builds the request for one page of messages and labels its answer. The constructor stores the
 * member, the type and the paging values; onCreateJsonData sends all four, while
 * onCreateResultDict returns only the type.
 */
#include "Service/details/protocolOperation/TRVHttpGetMyMessageRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetMyMessageRequest::TRVHttpGetMyMessageRequest(TRVHttpRequestDelegate* target,
                                                       const QString& memberNo, const QString& msgType,
                                                       const QString& currentPage, const QString& pageSize)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetMyMessages,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("message.query")),
      m_memberNo(memberNo), m_msgType(msgType), m_currentPage(currentPage), m_pageSize(pageSize)
{
}

void TRVHttpGetMyMessageRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The paging values are strings: page "2" with size "20" goes out as those two texts, and no
    // range is checked here.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("type"), m_msgType},
                                                    {QStringLiteral("pageNo"), m_currentPage},
                                                    {QStringLiteral("pageSize"), m_pageSize},
                                                });
}

void TRVHttpGetMyMessageRequest::onCreateResultDict(QVariantMap& result)
{
    TRVHttpRequest::onCreateResultDict(result);
    // The page number isn't added here, so a receiver that needs it must take it from elsewhere.
    result.insert(QStringLiteral("type"), m_msgType);
}
