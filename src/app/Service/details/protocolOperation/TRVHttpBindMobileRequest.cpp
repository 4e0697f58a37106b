/*
 * Builds the call that binds or changes a mobile number and labels its answer. The constructor
 * copies the input; onCreateJsonData writes it into the envelope, and onCreateResultDict puts the
 * code type into the result, so the receiver can tell the two uses apart although both come back
 * through one answer method.
 */
#include "Service/details/protocolOperation/TRVHttpBindMobileRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpBindMobileRequest::TRVHttpBindMobileRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                                   const QString& currentMobileNum,
                                                   const QString& newMobileNum, const QString& type,
                                                   const QString& captcha, const QString& mobileRegion)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnBindMobile,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("user.qubixValidModifyMobile")),
      m_memberNo(memberNo), m_currentMobile(currentMobileNum), m_lastestMobile(newMobileNum), m_type(type),
      m_captcha(captcha), m_mobileRegion(mobileRegion)
{
}

void TRVHttpBindMobileRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // m_currentMobile goes out as "oldMobile" and m_lastestMobile as plain "mobile", so a mix-up
    // of the two would ask for the wrong number.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("oldMobile"), m_currentMobile},
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("mobile"), m_lastestMobile},
                                                    {QStringLiteral("codeType"), m_type},
                                                    {QStringLiteral("captcha"), m_captcha},
                                                    {QStringLiteral("mobileRegion"), m_mobileRegion},
                                                });
}

void TRVHttpBindMobileRequest::onCreateResultDict(QVariantMap& result)
{
    TRVHttpRequest::onCreateResultDict(result);
    // The key is "type" here but "codeType" in the body: a request made with "1" sends "codeType":
    // "1" and answers with "type": "1".
    result.insert(QStringLiteral("type"), m_type);
}
