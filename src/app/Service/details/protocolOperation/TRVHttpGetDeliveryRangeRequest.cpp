/*
 * Builds the delivery range request for a place described by province, city, postal code and
 * country code. The constructor stores the four strings, and onCreateJsonData nests them in the
 * body under the keys the service method is sent.
 */
#include "Service/details/protocolOperation/TRVHttpGetDeliveryRangeRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetDeliveryRangeRequest::TRVHttpGetDeliveryRangeRequest(TRVHttpRequestDelegate* target,
                                                               const QString& provinceName,
                                                               const QString& cityName,
                                                               const QString& postalCode,
                                                               const QString& countryCode)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetDeliveryRange,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("deliveryService")),
      m_provinceName(provinceName), m_cityName(cityName), m_postalCode(postalCode), m_countryCode(countryCode)
{
}

// All four keys are always present: a part of the address the caller leaves empty is sent as an
// empty string, not left out.
void TRVHttpGetDeliveryRangeRequest::onCreateJsonData(QVariantMap& json)
{
    // Comes first because a later insert with the same key replaces the earlier value.
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("provinceName"), m_provinceName},
                                                    {QStringLiteral("cityName"), m_cityName},
                                                    {QStringLiteral("postalCode"), m_postalCode},
                                                    {QStringLiteral("countryCode"), m_countryCode},
                                                });
}
