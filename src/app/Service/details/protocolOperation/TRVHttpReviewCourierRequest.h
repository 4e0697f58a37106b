/*
 * Declares the courier rating request: values are fixed at construction, read through getters, and
 * written to the body by the one override.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.empEvaluate": the member's rating of the courier of a waybill; the
// ratings travel as the caller gives them.
class TRVHttpReviewCourierRequest : public TRVHttpRequest
{
public:
    // Ten texts in a row follow the target, so check a call by position: the member number comes
    // first, the review text last.
    TRVHttpReviewCourierRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                const QString& waybillNo, const QString& employeeID,
                                const QString& employeeName, const QString& image, const QString& attitude,
                                const QString& speed, const QString& service, const QString& cooperation,
                                const QString& review);

    // Each getter returns a reference to a field, which must not be used after the request is
    // gone; copy the text to keep it.
    const QString& waybillNo() const { return m_waybillNo; }
    const QString& memberNo() const { return m_memberNo; }
    const QString& employeeID() const { return m_employeeID; }
    const QString& employeeName() const { return m_employeeName; }
    const QString& image() const { return m_image; }
    const QString& attitude() const { return m_attitude; }
    const QString& speed() const { return m_speed; }
    const QString& service() const { return m_service; }
    const QString& cooperation() const { return m_cooperation; }
    const QString& review() const { return m_review; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_waybillNo;
    QString m_memberNo;
    QString m_employeeID;
    QString m_employeeName;
    QString m_image;
    // The four ratings from here to m_cooperation are texts, so a caller holding numbers must
    // format them first.
    QString m_attitude;
    QString m_speed;
    QString m_service;
    QString m_cooperation;
    QString m_review;
};
