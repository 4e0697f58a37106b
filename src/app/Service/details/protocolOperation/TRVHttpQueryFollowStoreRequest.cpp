/*
 * Fetches one page of the stores a member follows through store.attentionList, sending a position
 * along with the member number. The constructor only stores the strings; the body is put together
 * later in onCreateJsonData.
 */
#include "Service/details/protocolOperation/TRVHttpQueryFollowStoreRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpQueryFollowStoreRequest::TRVHttpQueryFollowStoreRequest(
    TRVHttpRequestDelegate* target, const QString& memberNo, const QString& longitude,
    const QString& latitude, const QString& currentPage, const QString& pageSize)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnQueryFollowStore,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("store.attentionList")),
      m_memberNo(memberNo), m_longitude(longitude), m_latitude(latitude), m_currentPage(currentPage),
      m_pageSize(pageSize)
{
}

void TRVHttpQueryFollowStoreRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The current page is sent as pageNo, whereas the address book request uses currentPage as its
    // key. Page "2" with size "10" gives pageNo "2" and pageSize "10".
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("longitude"), m_longitude},
                                                    {QStringLiteral("latitude"), m_latitude},
                                                    {QStringLiteral("pageNo"), m_currentPage},
                                                    {QStringLiteral("pageSize"), m_pageSize},
                                                });
}
