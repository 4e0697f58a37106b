#pragma once

#include "DataController/Common/TRVInputUIData.h"

#include <QString>

// The signature picture of a waybill: of the member's sent (isSendOut) or
// received list, or from the route screen (which reads only the number).
class TRVWaybillImageInputUIData : public TRVInputUIData
{
public:
    bool isSendOut() const { return m_isSendOut; }
    void setIsSendOut(bool isSendOut) { m_isSendOut = isSendOut; }
    const QString& waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }

private:
    bool m_isSendOut = false;
    QString m_waybillID;
};

// The SMS code that unlocks a signature picture, sent to a mobile number.
class TRVWaybillImageCaptchaInputUIData : public TRVInputUIData
{
public:
    const QString& waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }
    const QString& mobile() const { return m_mobile; }
    void setMobile(const QString& mobile) { m_mobile = mobile; }

private:
    QString m_waybillID;
    QString m_mobile;
};

// The signature picture unlocked with the SMS code (captcha) sent to the mobile.
class TRVCaptchaWaybillImageInputUIData : public TRVInputUIData
{
public:
    const QString& waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }
    const QString& mobile() const { return m_mobile; }
    void setMobile(const QString& mobile) { m_mobile = mobile; }
    const QString& captcha() const { return m_captcha; }
    void setCaptcha(const QString& captcha) { m_captcha = captcha; }

private:
    QString m_waybillID;
    QString m_mobile;
    QString m_captcha;
};
