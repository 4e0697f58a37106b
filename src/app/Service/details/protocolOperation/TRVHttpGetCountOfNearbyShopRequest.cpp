/*
 * Builds the request that counts service points around a position. The constructor fixes the
 * answer method, URL and method name and keeps the three strings; onCreateJsonData later nests
 * them in the request body.
 */
#include "Service/details/protocolOperation/TRVHttpGetCountOfNearbyShopRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetCountOfNearbyShopRequest::TRVHttpGetCountOfNearbyShopRequest(TRVHttpRequestDelegate* target,
                                                                       const QString& cityCode,
                                                                       const QString& latitude,
                                                                       const QString& longitude)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetCountOfNearbyShop,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("store.nearTotalCount")),
      m_cityCode(cityCode), m_latitude(latitude), m_longitude(longitude)
{
}

// The coordinates go out as the strings the caller gave: nothing here parses, rounds or checks
// them, so an empty latitude is sent as an empty string.
void TRVHttpGetCountOfNearbyShopRequest::onCreateJsonData(QVariantMap& json)
{
    // Runs first so that the base class's entries are there before this request adds its own.
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("cityCode"), m_cityCode},
                                                    {QStringLiteral("latitude"), m_latitude},
                                                    {QStringLiteral("longitude"), m_longitude},
                                                });
}
