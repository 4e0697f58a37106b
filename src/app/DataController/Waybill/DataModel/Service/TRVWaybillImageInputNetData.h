#pragma once

#include "DataController/Waybill/DataModel/Service/TRVMemberWaybillInputNetData.h"

#include <QString>

// The parameters of the signature-picture requests, "" for a value not set.

// The member's picture: "memNo", "waybillNo" and "type" ("S" sent, "R" received; "S" when not set).
class TRVWaybillImageInputNetData : public TRVMemberWaybillInputNetData<TRVWaybillImageInputNetData>
{
public:
    const QString& type() const { return m_type; }
    void setType(const QString& type) { m_type = type; }

    QVariantMap& paramsDictionary() override;

private:
    QString m_type;
};

// The SMS code: "waybillNo" and "mobile".
class TRVWaybillImageCaptchaInputNetData : public TRVInputNetData
{
public:
    const QString& waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }
    const QString& mobile() const { return m_mobile; }
    void setMobile(const QString& mobile) { m_mobile = mobile; }

    QVariantMap& paramsDictionary() override;
    std::unique_ptr<TRVInputNetData> copy() const override;

private:
    QString m_waybillID;
    QString m_mobile;
};

// The picture by SMS code: "waybillNo", "mobile" and "imageCode" (the code).
class TRVCaptchaWaybillImageInputNetData : public TRVInputNetData
{
public:
    const QString& waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }
    const QString& mobile() const { return m_mobile; }
    void setMobile(const QString& mobile) { m_mobile = mobile; }
    const QString& captcha() const { return m_captcha; }
    void setCaptcha(const QString& captcha) { m_captcha = captcha; }

    QVariantMap& paramsDictionary() override;
    std::unique_ptr<TRVInputNetData> copy() const override;

private:
    QString m_waybillID;
    QString m_mobile;
    QString m_captcha;
};
