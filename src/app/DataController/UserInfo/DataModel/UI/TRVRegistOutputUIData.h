#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Common/TRVRecordField.h"

#include <QString>

#include <optional>

// The answers of registration and of the password reset by SMS code. Every
// text is none when the reply lacks it.

// A registration with a password: the new member; mobileIsValidation "1"
// for a validated mobile.
class TRVRegistOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(std::optional<QString>, userID, setUserID)
    TRV_RECORD_FIELD(std::optional<QString>, mobilePhone, setMobilePhone)
    TRV_RECORD_FIELD(std::optional<QString>, mobileIsValidation, setMobileIsValidation)
};

// A registration by SMS code also tells whether the member has a password.
class TRVRegisterByCaptchaOutputUIData : public TRVRegistOutputUIData
{
    TRV_RECORD_FIELD(std::optional<QString>, hasPwd, setHasPwd)
};

// The overseas registration by e-mail.
class TRVRegistOutputUIData_OS : public TRVOutputUIData
{
    TRV_RECORD_FIELD(std::optional<QString>, userID, setUserID)
};

// Kept for the Hong Kong, Macau and Taiwan screens; its converter fills only
// the status, error code and message.
class TRVRegistOutputUIData_HMT : public TRVOutputUIData
{
    TRV_RECORD_FIELD(std::optional<QString>, userID, setUserID)
};

// A password reset by SMS code: whether the member now has a password.
class TRVResetPasswordOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(std::optional<QString>, hasPassword, setHasPassword)
};
