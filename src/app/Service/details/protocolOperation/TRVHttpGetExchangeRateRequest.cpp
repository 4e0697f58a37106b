/*
 * Builds the currency conversion request. The constructor keeps both currencies, the amount and
 * the date as text, and onCreateJsonData copies them into the body; no conversion is done here.
 */
#include "Service/details/protocolOperation/TRVHttpGetExchangeRateRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetExchangeRateRequest::TRVHttpGetExchangeRateRequest(TRVHttpRequestDelegate* target,
                                                             const QString& srcCurrency,
                                                             const QString& destCurrency,
                                                             const QString& amount, const QString& date)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetExchangeRate,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("exchangeRate")),
      m_srcCurrency(srcCurrency), m_destCurrency(destCurrency), m_amount(amount), m_date(date)
{
}

void TRVHttpGetExchangeRateRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // Two keys differ from the field names: m_srcCurrency becomes "sourceCurrency" and m_amount
    // becomes "money". An amount of "100" goes out as the string "100", not as a number, and the
    // date keeps whatever format the caller used.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("sourceCurrency"), m_srcCurrency},
                                                    {QStringLiteral("destCurrency"), m_destCurrency},
                                                    {QStringLiteral("money"), m_amount},
                                                    {QStringLiteral("date"), m_date},
                                                });
}
