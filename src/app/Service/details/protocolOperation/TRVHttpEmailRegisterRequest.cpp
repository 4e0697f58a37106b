/*
 * Registers a member from a mail address and a password. Both are stored as given and written to
 * the body by onCreateJsonData, with no check of format or length here.
 */
#include "Service/details/protocolOperation/TRVHttpEmailRegisterRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpEmailRegisterRequest::TRVHttpEmailRegisterRequest(TRVHttpRequestDelegate* target, const QString& mail,
                                                         const QString& password)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnMailRegistered,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("user.mailRegister")),
      m_mail(mail), m_password(password)
{
}

void TRVHttpEmailRegisterRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // There is no "memNo" here, unlike the requests made for an existing member. The password is
    // inserted as held, without hashing or other change in this class.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("mail"), m_mail},
                                                    {QStringLiteral("password"), m_password},
                                                });
}
