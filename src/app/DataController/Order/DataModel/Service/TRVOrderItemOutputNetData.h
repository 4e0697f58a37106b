#pragma once

#include "DataController/Common/TRVOutputNetData.h"

// The member account inside an order answer's "memInfo".
class TRVOrderItemWithoutLoginMemInfoOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> userID() const { return textWithDataDicKey(QStringLiteral("memNo")); }
    std::optional<QString> username() const { return textWithDataDicKey(QStringLiteral("userName")); }
    std::optional<QString> nickName() const { return textWithDataDicKey(QStringLiteral("name")); }
    std::optional<QString> mobilePhone() const { return textWithDataDicKey(QStringLiteral("mobile")); }
    std::optional<QString> telePhone() const { return textWithDataDicKey(QStringLiteral("phone")); }
    std::optional<QString> mail() const { return textWithDataDicKey(QStringLiteral("mail")); }
    std::optional<QString> mobileIsValidation() const
    {
        return textWithDataDicKey(QStringLiteral("mobileIsValidation"));
    }
    std::optional<QString> isStrongPass() const { return textWithDataDicKey(QStringLiteral("isHavePassword")); }
    std::optional<QString> isMonthlyCard() const { return textWithDataDicKey(QStringLiteral("isMonthlyCard")); }
    std::optional<QString> deviceId() const { return textWithDataDicKey(QStringLiteral("deviceId")); }
};

// The reply of the three order submissions. Values that are not texts are
// read by the text-value rule, so that a number or null from the server
// reaches the settings store only as text; a "memInfo" that is not a
// dictionary counts as none.
class TRVOrderItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> orderID() const { return textWithResultDicKey(QStringLiteral("orderNo")); }
    std::optional<QString> orderMessage() const { return textWithResultDicKey(QStringLiteral("orderMessage")); }
    TRVOrderItemWithoutLoginMemInfoOutputNetData memInfo() const
    {
        return TRVOrderItemWithoutLoginMemInfoOutputNetData(
            stringValueWithResultDicKey(QStringLiteral("memInfo")).toMap());
    }
};
