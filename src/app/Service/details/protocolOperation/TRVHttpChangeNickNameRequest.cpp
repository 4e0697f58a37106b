#include "Service/details/protocolOperation/TRVHttpChangeNickNameRequest.h"

#include "Service/TRVServiceEndpoint.h"

TRVHttpChangeNickNameRequest::TRVHttpChangeNickNameRequest(TRVHttpRequestDelegate* target,
                                                           const QString& memberNo, const QString& nickName)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnChangeNickName,
                     TRVServiceEndpoint::QUBIXUrl(), QStringLiteral("user.modifyNickName")),
      m_memberNo(memberNo), m_nickName(nickName)
{
}

void TRVHttpChangeNickNameRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("nickName"), m_nickName},
                                                });
}
