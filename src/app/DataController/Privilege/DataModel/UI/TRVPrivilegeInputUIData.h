#pragma once

#include "DataController/Common/TRVInputUIData.h"
#include "DataController/Common/TRVRecordField.h"

#include <QString>

// The records a screen fills to ask for coupons, points and privileges. The
// facade sends the stored member number, never a record's `userID`.

// `couponStatus`: 0 new, 1 used, 2 in effect, 3 expired, 4 the fifth filter.
class TRVPrivilegeCouponsListInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(int, couponStatus, setCouponStatus)
};

// `pointType`: 0 points added, 1 points spent, 2 both.
class TRVPointDetailListInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, userID, setUserID)
    TRV_RECORD_FIELD(QString, pageNumber, setPageNumber)
    TRV_RECORD_FIELD(QString, pageSize, setPageSize)
    TRV_RECORD_FIELD(int, pointType, setPointType)
};

class TRVOrderPrivilegeDetailInputUIData : public TRVInputUIData
{
    TRV_RECORD_FIELD(QString, couponsID, setCouponsID)
};
