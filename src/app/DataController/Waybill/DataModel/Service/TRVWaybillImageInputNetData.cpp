/*
 * Builds the parameters of the three signature-picture requests, each adding its own keys to the
 * map its base class returns.
 */
#include "DataController/Waybill/DataModel/Service/TRVWaybillImageInputNetData.h"

#include "DataController/Common/TRVInputNetParams.h"

QVariantMap& TRVWaybillImageInputNetData::paramsDictionary()
{
    // The member base has already put in "memNo" and "waybillNo". Only a null type becomes "S":
    // one set to "" stays "". The base's copy() is made as this class, so it carries the type too.
    return extendInputNetParams(TRVMemberWaybillInputNetData::paramsDictionary(),
                                {{QStringLiteral("type"), m_type.isNull() ? QStringLiteral("S") : m_type}});
}

QVariantMap& TRVWaybillImageCaptchaInputNetData::paramsDictionary()
{
    return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                {{QStringLiteral("waybillNo"), m_waybillID}, {QStringLiteral("mobile"), m_mobile}});
}

std::unique_ptr<TRVInputNetData> TRVWaybillImageCaptchaInputNetData::copy() const
{
    return std::make_unique<TRVWaybillImageCaptchaInputNetData>(*this);
}

QVariantMap& TRVCaptchaWaybillImageInputNetData::paramsDictionary()
{
    // The code in m_captcha goes out under the key "imageCode".
    return extendInputNetParams(TRVInputNetData::paramsDictionary(), {{QStringLiteral("waybillNo"), m_waybillID},
                                                                      {QStringLiteral("mobile"), m_mobile},
                                                                      {QStringLiteral("imageCode"), m_captcha}});
}

std::unique_ptr<TRVInputNetData> TRVCaptchaWaybillImageInputNetData::copy() const
{
    return std::make_unique<TRVCaptchaWaybillImageInputNetData>(*this);
}
