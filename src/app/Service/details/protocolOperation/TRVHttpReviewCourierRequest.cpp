/*
 * Sends a member's rating of a courier under "user.empEvaluate". The constructor names the answer
 * method and keeps ten texts; onCreateJsonData later nests them in one map beside what the base
 * writes. This class adds nothing to the result, so the waybill number is not handed back from
 * here.
 */
#include "Service/details/protocolOperation/TRVHttpReviewCourierRequest.h"

#include "Persistence/TRVPersistentManager.h"

// The member number comes before the waybill number here, while the fields are declared the other
// way round; all are texts, so the compiler does not notice swapped arguments.
TRVHttpReviewCourierRequest::TRVHttpReviewCourierRequest(
    TRVHttpRequestDelegate* target, const QString& memberNo, const QString& waybillNo,
    const QString& employeeID, const QString& employeeName, const QString& image, const QString& attitude,
    const QString& speed, const QString& service, const QString& cooperation, const QString& review)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnReviewCourier,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("user.empEvaluate")),
      m_waybillNo(waybillNo), m_memberNo(memberNo), m_employeeID(employeeID), m_employeeName(employeeName),
      m_image(image), m_attitude(attitude), m_speed(speed), m_service(service), m_cooperation(cooperation),
      m_review(review)
{
}

void TRVHttpReviewCourierRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // Several keys differ from the field names: m_attitude goes out as "empManner", m_service as
    // "empProficiency" and m_review as "evaluate".
    json.insert(QStringLiteral("requstParams"), QVariantMap{{QStringLiteral("waybillNo"), m_waybillNo},
                                                            {QStringLiteral("memNo"), m_memberNo},
                                                            {QStringLiteral("empNo"), m_employeeID},
                                                            {QStringLiteral("empName"), m_employeeName},
                                                            {QStringLiteral("empImage"), m_image},
                                                            {QStringLiteral("empManner"), m_attitude},
                                                            {QStringLiteral("sendSpeed"), m_speed},
                                                            {QStringLiteral("empProficiency"), m_service},
                                                            {QStringLiteral("empCooperate"), m_cooperation},
                                                            {QStringLiteral("evaluate"), m_review}});
}
