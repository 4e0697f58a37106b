/*
 * Carries the member number and the new nickname, copied at construction and readable afterwards,
 * to the point where the body is built.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "user.modifyNickName": changes the member's nickname.
class TRVHttpChangeNickNameRequest : public TRVHttpRequest
{
public:
    TRVHttpChangeNickNameRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                 const QString& nickName);

    const QString& memberNo() const { return m_memberNo; }
    const QString& nickName() const { return m_nickName; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_nickName;
};
