/*
 * Declares a request that holds the input of one conversion, all of it as strings.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "exchangeRate": converts an amount between two currencies on a date.
class TRVHttpGetExchangeRateRequest : public TRVHttpRequest
{
public:
    // The source currency comes first; exchanging the two currencies still compiles but asks for
    // the opposite conversion.
    TRVHttpGetExchangeRateRequest(TRVHttpRequestDelegate* target, const QString& srcCurrency,
                                  const QString& destCurrency, const QString& amount, const QString& date);

    const QString& srcCurrency() const { return m_srcCurrency; }
    const QString& destCurrency() const { return m_destCurrency; }
    // The amount as given, before conversion; the converted amount is not stored here.
    const QString& amount() const { return m_amount; }
    const QString& date() const { return m_date; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_srcCurrency;
    QString m_destCurrency;
    QString m_amount;
    QString m_date;
};
