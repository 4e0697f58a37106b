/*
 * Declares a request that differs from the base class only by the member number it adds.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "qubix.monthlyCardList": the member's monthly-settlement cards.
class TRVHttpGetMonthlyCardsRequest : public TRVHttpRequest
{
public:
    TRVHttpGetMonthlyCardsRequest(TRVHttpRequestDelegate* target, const QString& memberNo);

    const QString& memberNo() const { return m_memberNo; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
};
