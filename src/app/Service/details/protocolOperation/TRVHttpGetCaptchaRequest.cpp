/*
 * Requests an SMS code for three purposes through one remote method. Each factory picks the code
 * type and fills the number slots, then passes them to the common constructor; onCreateJsonData
 * sends them, and onCreateResultDict returns the code type so the shared answer method can tell
 * the purposes apart.
 */
#include "Service/details/protocolOperation/TRVHttpGetCaptchaRequest.h"

#include "Persistence/TRVPersistentManager.h"

namespace {
// Used by the three factories; the public constructor takes the answer method as an argument, so a
// direct caller may name another.
const TRVRequestAnswer kAnswer = &TRVHttpRequestDelegate::TRVHttpService_OnGetCaptcha;
}

// The five strings are easy to swap unnoticed: current number comes before new number, and region
// before code type, although m_codeType is initialised first to follow the declaration order.
TRVHttpGetCaptchaRequest::TRVHttpGetCaptchaRequest(TRVHttpRequestDelegate* target, TRVRequestAnswer sel,
                                                   const QString& memberNo, const QString& currentMobileNum,
                                                   const QString& newMobileNum, const QString& mobileRegion,
                                                   const QString& codeType)
    : TRVHttpRequest(target, sel, TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("user.sendMobileCaptcha")),
      m_memberNo(memberNo), m_currentMobileNum(currentMobileNum), m_lastestMobileNum(newMobileNum),
      m_codeType(codeType), m_mobileRegion(mobileRegion)
{
}

// A first number has no current one: only "mobile" is filled.
std::unique_ptr<TRVHttpGetCaptchaRequest>
TRVHttpGetCaptchaRequest::initBindMobileWithTarget(TRVHttpRequestDelegate* target, const QString& memberNo,
                                                   const QString& mobileNum, const QString& mobileRegion)
{
    return std::make_unique<TRVHttpGetCaptchaRequest>(target, kAnswer, memberNo, QString(), mobileNum,
                                                      mobileRegion, QStringLiteral("1"));
}

std::unique_ptr<TRVHttpGetCaptchaRequest>
TRVHttpGetCaptchaRequest::initRebindMobileWithTarget(TRVHttpRequestDelegate* target, const QString& memberNo,
                                                     const QString& currentMobileNum,
                                                     const QString& newMobileNum, const QString& mobileRegion)
{
    // The only factory that fills both numbers: the current one goes to "oldMobile" and the new
    // one to "mobile".
    return std::make_unique<TRVHttpGetCaptchaRequest>(target, kAnswer, memberNo, currentMobileNum,
                                                      newMobileNum, mobileRegion, QStringLiteral("2"));
}

std::unique_ptr<TRVHttpGetCaptchaRequest>
TRVHttpGetCaptchaRequest::initForgetPwdWithTarget(TRVHttpRequestDelegate* target, const QString& memberNo,
                                                  const QString& mobileNum, const QString& mobileRegion)
{
    // The member's number goes in the new-number slot although it is not changing, because that
    // slot feeds "mobile". Only the code type sets this call apart from a first binding.
    return std::make_unique<TRVHttpGetCaptchaRequest>(target, kAnswer, memberNo, QString(), mobileNum,
                                                      mobileRegion, QStringLiteral("3"));
}

void TRVHttpGetCaptchaRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The same five keys are sent for each purpose. For types "1" and "3" the factories leave
    // "oldMobile" as a null string rather than dropping the key.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("oldMobile"), m_currentMobileNum},
                                                    {QStringLiteral("mobile"), m_lastestMobileNum},
                                                    {QStringLiteral("codeType"), m_codeType},
                                                    {QStringLiteral("mobileRegion"), m_mobileRegion},
                                                });
}

void TRVHttpGetCaptchaRequest::onCreateResultDict(QVariantMap& result)
{
    TRVHttpRequest::onCreateResultDict(result);
    // Set after the base call so the type sent wins: a rebind request always answers with "2"
    // here.
    result.insert(QStringLiteral("type"), m_codeType);
}
