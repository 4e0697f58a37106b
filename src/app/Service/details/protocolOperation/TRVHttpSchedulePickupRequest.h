/*
 * Declares the booking request; it overrides only the body, so this class adds nothing of the
 * booking to the result.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "reserve.userSeek": reserves the pick-up of a waybill on a day and in a time range.
class TRVHttpSchedulePickupRequest : public TRVHttpRequest
{
public:
    // Day and range are plain texts next to each other, day first, and the types do not catch a
    // swap.
    TRVHttpSchedulePickupRequest(TRVHttpRequestDelegate* target, const QString& wayBillNo,
                                 const QString& memberNo, const QString& reserveDate,
                                 const QString& reserveTimeRange);

    const QString& waybillNo() const { return m_waybillNo; }
    const QString& memberNo() const { return m_memberNo; }
    const QString& reserveDate() const { return m_reserveDate; }
    const QString& reserveTimeRange() const { return m_reserveTimeRange; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_waybillNo;
    QString m_memberNo;
    QString m_reserveDate;
    QString m_reserveTimeRange;
};
