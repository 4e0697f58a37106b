#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Common/TRVRecordField.h"

#include <QString>

#include <optional>

// The member's account summary for the member tab. Points and amounts are
// whole numbers (0 when the reply lacks them); mobileIsValidation is "Y" for a
// validated mobile here, unlike the login answers.
class TRVUserInfoOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(std::optional<QString>, nickName, setNickName)
    TRV_RECORD_FIELD(std::optional<QString>, mobile, setMobile)
    TRV_RECORD_FIELD(qint64, totalRecord, setTotalRecord)
    TRV_RECORD_FIELD(qint64, availableRecord, setAvailableRecord)
    TRV_RECORD_FIELD(std::optional<QString>, gradeCode, setGradeCode)
    TRV_RECORD_FIELD(std::optional<QString>, gradeName, setGradeName)
    TRV_RECORD_FIELD(qint64, totalAmount, setTotalAmount)
    TRV_RECORD_FIELD(qint64, effectAmount, setEffectAmount)
    TRV_RECORD_FIELD(std::optional<QString>, mobileIsValidation, setMobileIsValidation)
    TRV_RECORD_FIELD(std::optional<QString>, isMonthlyCard, setIsMonthlyCard)
    TRV_RECORD_FIELD(std::optional<QString>, hasPwd, setHasPwd)
};
