/*
 * Fetches one page of the stores near a position through store.nearList. The city code goes along
 * with the coordinates, and the answer is meant for TRVHttpService_OnQueryNearbyStore.
 */
#include "Service/details/protocolOperation/TRVHttpQueryNearbyStoreRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpQueryNearbyStoreRequest::TRVHttpQueryNearbyStoreRequest(
    TRVHttpRequestDelegate* target, const QString& cityCode, const QString& longitude,
    const QString& latitude, const QString& currentPage, const QString& pageSize)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnQueryNearbyStore,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("store.nearList")),
      m_cityCode(cityCode), m_longitude(longitude), m_latitude(latitude), m_currentPage(currentPage),
      m_pageSize(pageSize)
{
}

void TRVHttpQueryNearbyStoreRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // Differs from the followed-stores body only in sending cityCode instead of memNo, so this
    // query names no member here. As there, the page goes out as pageNo: page "1" with size "20"
    // gives pageNo "1" and pageSize "20".
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("cityCode"), m_cityCode},
                                                    {QStringLiteral("longitude"), m_longitude},
                                                    {QStringLiteral("latitude"), m_latitude},
                                                    {QStringLiteral("pageNo"), m_currentPage},
                                                    {QStringLiteral("pageSize"), m_pageSize},
                                                });
}
