/*
 * Sends the member's current and new password to "user.updatePassword". The constructor copies
 * them, and they stay in the request until it is destroyed.
 */
#include "Service/details/protocolOperation/TRVHttpChangePasswordRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpChangePasswordRequest::TRVHttpChangePasswordRequest(TRVHttpRequestDelegate* target,
                                                           const QString& memberNo,
                                                           const QString& currentPassword,
                                                           const QString& lastestPassword)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnChangePassword,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("user.updatePassword")),
      m_memberNo(memberNo), m_currentPassword(currentPassword), m_lastestPassword(lastestPassword)
{
}

void TRVHttpChangePasswordRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The current password goes out as "rawPassword". Both are inserted as the caller gave them;
    // the coding of the body comes afterwards and covers the whole JSON text. The two aren't
    // compared here, so a check for equal passwords belongs to the caller.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("rawPassword"), m_currentPassword},
                                                    {QStringLiteral("newPassword"), m_lastestPassword},
                                                });
}
