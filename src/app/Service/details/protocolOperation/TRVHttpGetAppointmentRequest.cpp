/*
 * Asks for the pick-up times of a place given by two codes. The constructor stores the city and
 * district codes, and onCreateJsonData sends them; no member number is involved.
 */
#include "Service/details/protocolOperation/TRVHttpGetAppointmentRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetAppointmentRequest::TRVHttpGetAppointmentRequest(TRVHttpRequestDelegate* target,
                                                           const QString& cityCode,
                                                           const QString& districtCode)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetAppointment,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("book.bookTime")),
      m_cityCode(cityCode), m_districtCode(districtCode)
{
}

void TRVHttpGetAppointmentRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // Both keys are sent even when a code is empty. The codes are not added to the answer, so a
    // caller with several queries open must match them up itself.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("cityCode"), m_cityCode},
                                                    {QStringLiteral("districtCode"), m_districtCode},
                                                });
}
