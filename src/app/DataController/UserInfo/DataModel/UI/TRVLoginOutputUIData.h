#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Common/TRVOutputUIDataCopy.h"
#include "DataController/Common/TRVRecordField.h"

#include <QString>

#include <optional>

// A login answer: who logged in. Every text is none when the reply lacks it.
// mobileIsValidation is "1" for a validated mobile, "0" otherwise;
// isStrongPass "0" means the server judges the password weak and
// loginMessage (the reply's own message inside "result") says so.
class TRVLoginOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(std::optional<QString>, userID, setUserID)
    TRV_RECORD_FIELD(std::optional<QString>, username, setUsername)
    TRV_RECORD_FIELD(std::optional<QString>, nickName, setNickName)
    TRV_RECORD_FIELD(std::optional<QString>, mobilePhone, setMobilePhone)
    TRV_RECORD_FIELD(std::optional<QString>, telePhone, setTelePhone)
    TRV_RECORD_FIELD(std::optional<QString>, mail, setMail)
    TRV_RECORD_FIELD(std::optional<QString>, mobileIsValidation, setMobileIsValidation)
    TRV_RECORD_FIELD(std::optional<QString>, isStrongPass, setIsStrongPass)
    TRV_RECORD_FIELD(std::optional<QString>, isMonthlyCard, setIsMonthlyCard)
    TRV_RECORD_FIELD(std::optional<QString>, loginMessage, setLoginMessage)

public:
    // The member's fields without the answer's status, error code and message.
    TRVLoginOutputUIData copy() const { return ownFieldsCopy(*this); }
};

// The login by SMS code also tells whether the member has a password
// (`hasPwd`, a truth text such as "1" or "0").
class TRVLoginByCaptchaOutputUIData : public TRVLoginOutputUIData
{
    TRV_RECORD_FIELD(std::optional<QString>, hasPwd, setHasPwd)

public:
    TRVLoginByCaptchaOutputUIData copy() const { return ownFieldsCopy(*this); }
};
