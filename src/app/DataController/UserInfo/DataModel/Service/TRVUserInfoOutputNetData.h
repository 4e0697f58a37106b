#pragma once

#include "DataController/Common/TRVOutputNetData.h"

// The readers of the "user." replies. Every field is read from the reply's
// "result" when asked, by the text-value rule: none when the key is missing,
// "" for null, the decimal text of a number.

#define TRV_ACCOUNT_READ(name, key) \
    std::optional<QString> name() const { return textWithResultDicKey(QStringLiteral(key)); }

// "user.userLogin".
class TRVLoginOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    TRV_ACCOUNT_READ(username, "userName")
    TRV_ACCOUNT_READ(deviceID, "deviceId")
    TRV_ACCOUNT_READ(nickName, "name")
    TRV_ACCOUNT_READ(loginStatus, "status")
    TRV_ACCOUNT_READ(userID, "memNo")
    TRV_ACCOUNT_READ(mobilePhone, "mobile")
    TRV_ACCOUNT_READ(company, "company")
    TRV_ACCOUNT_READ(telePhone, "phone")
    TRV_ACCOUNT_READ(mail, "mail")
    TRV_ACCOUNT_READ(mobileIsValidation, "mobileIsValidation")
    TRV_ACCOUNT_READ(isMonthlyCard, "isMonthlyCard")
    TRV_ACCOUNT_READ(isStrongPass, "isStrongPass")
    TRV_ACCOUNT_READ(loginMessage, "message")
};

// "user.noPasswordLogin".
class TRVLoginByCaptchaOutputNetData : public TRVLoginOutputNetData
{
public:
    using TRVLoginOutputNetData::TRVLoginOutputNetData;
    TRV_ACCOUNT_READ(hasPwd, "isHavePassword")
};

// "user.getMyInfo". The four figures are none when the reply lacks them or sends "".
class TRVUserInfoOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    TRV_ACCOUNT_READ(nickName, "name")
    TRV_ACCOUNT_READ(mobile, "mobile")
    std::optional<qint64> totalRecord() const { return figureWithResultDicKey(QStringLiteral("totalPointVal")); }
    std::optional<qint64> availableRecord() const { return figureWithResultDicKey(QStringLiteral("pointVal")); }
    TRV_ACCOUNT_READ(gradeCode, "gradeCode")
    TRV_ACCOUNT_READ(gradeName, "gradeName")
    std::optional<qint64> totalAmount() const { return figureWithResultDicKey(QStringLiteral("sumAmt")); }
    std::optional<qint64> effectAmount() const { return figureWithResultDicKey(QStringLiteral("effeAmt")); }
    TRV_ACCOUNT_READ(mobileIsValidation, "mobileIsValidation")
    TRV_ACCOUNT_READ(isMonthlyCard, "isMonthlyCard")
    TRV_ACCOUNT_READ(hasPwd, "isHavePassword")
};

// "user.userRegister".
class TRVRegistOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    TRV_ACCOUNT_READ(username, "userName")
    TRV_ACCOUNT_READ(deviceID, "deviceId")
    TRV_ACCOUNT_READ(userID, "memNo")
    TRV_ACCOUNT_READ(mobilePhone, "mobile")
    TRV_ACCOUNT_READ(mobileIsValidation, "mobileIsValidation")
};

// The Hong Kong, Macau and Taiwan form of the same reply.
class TRVRegistOutputNetData_HMT : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    TRV_ACCOUNT_READ(username, "userName")
    TRV_ACCOUNT_READ(deviceID, "deviceId")
    TRV_ACCOUNT_READ(userID, "memNo")
};

// "user.noPasswordRegister".
class TRVRegisterByCaptchaOutputNetData : public TRVRegistOutputNetData
{
public:
    using TRVRegistOutputNetData::TRVRegistOutputNetData;
    TRV_ACCOUNT_READ(hasPwd, "isHavePassword")
};

// "user.mailRegister".
class TRVRegistOutputNetData_OS : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    TRV_ACCOUNT_READ(userID, "memNo")
};

// "user.resetRetrievePassword".
class TRVResetPasswordOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    TRV_ACCOUNT_READ(hasPassword, "isHavePassword")
};

#undef TRV_ACCOUNT_READ
