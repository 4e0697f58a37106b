#pragma once

#include "DataController/Common/TRVInputUIData.h"
#include "DataController/Common/TRVRecordField.h"

#include <QString>

// The records of the operations on an existing account.

// An SMS code to the member's mobile. `operationType`: 0 binding a first
// mobile (`userphone`), 1 moving the account from `userphone` to
// `userNewPhone`, 2 resetting the password; any other value asks for nothing.
class TRVSecretCaptchaInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, userphone, setUserphone)
    TRV_RECORD_FIELD(QString, userNewPhone, setUserNewPhone)
    TRV_RECORD_FIELD(QString, mobileRegion, setMobileRegion)
    TRV_RECORD_FIELD(int, operationType, setOperationType)
};

// A forgotten password: by e-mail (`usermail` alone) or by SMS code
// (`userphone`, `userNewPassword`, `captcha`). `isCaptchaByRegister`: the code
// is the one received at a registration without password.
class TRVResetPasswordInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, userphone, setUserphone)
    TRV_RECORD_FIELD(QString, usermail, setUsermail)
    TRV_RECORD_FIELD(QString, userNewPassword, setUserNewPassword)
    TRV_RECORD_FIELD(QString, mobileRegion, setMobileRegion)
    TRV_RECORD_FIELD(QString, captcha, setCaptcha)
    TRV_RECORD_FIELD(bool, isCaptchaByRegister, setIsCaptchaByRegister)
};

class TRVUpdatePasswordInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, oldPassword, setOldPassword)
    TRV_RECORD_FIELD(QString, password, setPassword)
};

// `bindType` 1 binds `userPhone` as a first mobile; any other value moves the
// account from `userPhone` to `userNewPhone`.
class TRVPhoneBindInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, userPhone, setUserPhone)
    TRV_RECORD_FIELD(QString, userNewPhone, setUserNewPhone)
    TRV_RECORD_FIELD(QString, captcha, setCaptcha)
    TRV_RECORD_FIELD(QString, mobileRegion, setMobileRegion)
    TRV_RECORD_FIELD(int, bindType, setBindType)
};

class TRVNickNameInputDataUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, nickName, setNickName)
};
