#pragma once

#include "DataController/Common/TRVInputUIData.h"
#include "DataController/Common/TRVRecordField.h"

#include <QString>

// The records of registration and of the SMS codes that need no member.

// A mobile number for one of the three public codes (registering, logging in,
// ordering without an account).
class TRVGetCaptchaWithoutPwdInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, userphone, setUserphone)
};

// The code for registering with a password; `mobileRegion` is the number's region code.
class TRVRegistCaptchaInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, userphone, setUserphone)
    TRV_RECORD_FIELD(QString, mobileRegion, setMobileRegion)
};

// Registering with mobile number, password and SMS code.
class TRVRegistInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, userphone, setUserphone)
    TRV_RECORD_FIELD(QString, captcha, setCaptcha)
    TRV_RECORD_FIELD(QString, password, setPassword)
    TRV_RECORD_FIELD(QString, mobileRegion, setMobileRegion)
};

// The same, as the Hong Kong, Macau and Taiwan registration screen fills it.
class TRVRegistInputUIData_HMT : public TRVRegistInputUIData
{
};

// The mainland registration: mobile number and SMS code, no password.
class TRVRegisterByCaptchaInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, userphone, setUserphone)
    TRV_RECORD_FIELD(QString, captcha, setCaptcha)
};

// The overseas registration: `username` is the e-mail address.
class TRVRegistInputUIData_OS : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, username, setUsername)
    TRV_RECORD_FIELD(QString, password, setPassword)
};
