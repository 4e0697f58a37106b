#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Common/TRVRecordField.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeFields.h"

// The member's points and grade. The two point figures are whole numbers as
// text, "0" when the reply lacks them.
class TRVPrivilegeScoreOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(QString, totalScore, setTotalScore)
    TRV_RECORD_FIELD(TRVRecordText, level, setLevel)
    TRV_RECORD_FIELD(QString, availableScore, setAvailableScore)
    TRV_RECORD_FIELD(TRVRecordText, levelCode, setLevelCode)
};

// The text of the point rules.
class TRVPrivilegeScoreRuleOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(TRVRecordText, rule, setRule)
};

// Today's check-in: whether the member has checked in, and the points.
class TRVCheckInStatusOutputUIData : public TRVOutputUIData
{
    TRV_CHECK_IN_FIELDS(TRV_PRIVILEGE_TEXT_FIELD)
    TRV_RECORD_FIELD(bool, checkInStatus, setCheckInStatus)
};

// The points after a check-in.
class TRVCheckInPointOutputUIData : public TRVOutputUIData
{
    TRV_CHECK_IN_FIELDS(TRV_PRIVILEGE_TEXT_FIELD)
};

// What the member's coupons add up to. The two totals are whole numbers as
// text, "0" when the reply lacks them.
class TRVPrivilegeUsageOfCouponOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(QString, totalAmount, setTotalAmount)
    TRV_RECORD_FIELD(QString, totalCount, setTotalCount)
    TRV_COUPON_USAGE_TEXT_FIELDS(TRV_PRIVILEGE_TEXT_FIELD)
};
