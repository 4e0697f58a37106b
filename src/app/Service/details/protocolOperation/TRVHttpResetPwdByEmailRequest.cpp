/*
 * Starts a password reset through user.resetMailPassword for one mail address, with
 * TRVHttpService_OnResetPasswordByMail as the delegate method for the answer.
 */
#include "Service/details/protocolOperation/TRVHttpResetPwdByEmailRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpResetPwdByEmailRequest::TRVHttpResetPwdByEmailRequest(TRVHttpRequestDelegate* target,
                                                             const QString& mail)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnResetPasswordByMail,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("user.resetMailPassword")),
      m_mail(mail)
{
}

void TRVHttpResetPwdByEmailRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The mail address alone names the account; no member number goes into these parameters, and
    // the address is not checked for form here.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("mail"), m_mail},
                                                });
}
