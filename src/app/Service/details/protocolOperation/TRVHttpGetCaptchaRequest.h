#pragma once

#include "Service/details/TRVHttpRequest.h"

#include <memory>

// "user.sendMobileCaptcha": an SMS code for the member's own mobile: code type
// "1" for binding a first number, "2" for moving to another, "3" for a
// forgotten password. The answer repeats the code type, so that one answer
// method serves all three.
class TRVHttpGetCaptchaRequest : public TRVHttpRequest
{
public:
    TRVHttpGetCaptchaRequest(TRVHttpRequestDelegate* target, TRVRequestAnswer sel, const QString& memberNo,
                             const QString& currentMobileNum, const QString& newMobileNum,
                             const QString& mobileRegion, const QString& codeType);
    // The three purposes, each answered through TRVHttpService_OnGetCaptcha.
    static std::unique_ptr<TRVHttpGetCaptchaRequest> initBindMobileWithTarget(TRVHttpRequestDelegate* target,
                                                                              const QString& memberNo,
                                                                              const QString& mobileNum,
                                                                              const QString& mobileRegion);
    static std::unique_ptr<TRVHttpGetCaptchaRequest>
    initRebindMobileWithTarget(TRVHttpRequestDelegate* target, const QString& memberNo,
                               const QString& currentMobileNum, const QString& newMobileNum,
                               const QString& mobileRegion);
    static std::unique_ptr<TRVHttpGetCaptchaRequest> initForgetPwdWithTarget(TRVHttpRequestDelegate* target,
                                                                             const QString& memberNo,
                                                                             const QString& mobileNum,
                                                                             const QString& mobileRegion);

    const QString& memberNo() const { return m_memberNo; }
    const QString& currentMobileNum() const { return m_currentMobileNum; }
    const QString& lastestMobileNum() const { return m_lastestMobileNum; }
    const QString& codeType() const { return m_codeType; }
    const QString& mobileRegion() const { return m_mobileRegion; }

protected:
    void onCreateJsonData(QVariantMap& json) override;
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_memberNo;
    QString m_currentMobileNum;
    QString m_lastestMobileNum;
    QString m_codeType;
    QString m_mobileRegion;
};
