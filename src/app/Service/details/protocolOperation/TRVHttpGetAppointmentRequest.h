#pragma once

#include "Service/details/TRVHttpRequest.h"

// "book.bookTime": the pick-up days and time slots of a city and district.
class TRVHttpGetAppointmentRequest : public TRVHttpRequest
{
public:
    TRVHttpGetAppointmentRequest(TRVHttpRequestDelegate* target, const QString& cityCode,
                                 const QString& districtCode);

    const QString& cityCode() const { return m_cityCode; }
    const QString& districtCode() const { return m_districtCode; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_cityCode;
    QString m_districtCode;
};
