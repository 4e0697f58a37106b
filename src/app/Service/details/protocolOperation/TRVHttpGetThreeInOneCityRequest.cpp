/*
 * Asks for the three-in-one cities, passing the caller's time stamp so that the request can name a
 * starting point.
 */
#include "Service/details/protocolOperation/TRVHttpGetThreeInOneCityRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetThreeInOneCityRequest::TRVHttpGetThreeInOneCityRequest(TRVHttpRequestDelegate* target,
                                                                 const QString& updateTime)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetThreeInOneCity,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("threeInOneCity")),
      m_updateTime(updateTime)
{
}

void TRVHttpGetThreeInOneCityRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The stamp is forwarded as the caller wrote it, with no parsing or format check, so its
    // format is the caller's responsibility.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("updateTime"), m_updateTime},
                                                });
}
