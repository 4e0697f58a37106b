/*
 * Holds a member number and two passwords by value, and overrides only the body hook, so the
 * result dictionary stays as the base class builds it. The accessors return references into the
 * request, so copy anything that must outlive it.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.updatePassword": changes the member's password.
class TRVHttpChangePasswordRequest : public TRVHttpRequest
{
public:
    TRVHttpChangePasswordRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                 const QString& currentPassword, const QString& lastestPassword);

    const QString& memberNo() const { return m_memberNo; }
    const QString& currentPassword() const { return m_currentPassword; }
    const QString& lastestPassword() const { return m_lastestPassword; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_currentPassword;
    QString m_lastestPassword;
};
