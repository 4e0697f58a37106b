#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Common/TRVRecordField.h"

#include <QList>

// One coupon of the member. `couponType` 0 to 6; `couponStatus` 0 new, 1
// used, 2 in effect, 3 expired; `sourceOrigin` 0 registration, 1 and 2
// promotions on sending and receiving, 3 insurance, 4 remote-area surcharge,
// 5 bought with points.
class TRVPrivilegeCouponsItemOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(TRVRecordText, couponID, setCouponID)
    TRV_RECORD_FIELD(int, couponType, setCouponType)
    TRV_RECORD_FIELD(int, couponStatus, setCouponStatus)
    TRV_RECORD_FIELD(int, sourceOrigin, setSourceOrigin)
    TRV_RECORD_FIELD(TRVRecordText, acquireTime, setAcquireTime)
    TRV_RECORD_FIELD(TRVRecordText, effectTime, setEffectTime)
    TRV_RECORD_FIELD(TRVRecordText, endTime, setEndTime)
    TRV_RECORD_FIELD(TRVRecordText, checkCode, setCheckCode)
    TRV_RECORD_FIELD(TRVRecordText, amount, setAmount)

public:
    // How the coupon was obtained, as the coupon list shows it (not a key of
    // the region tables); "" for an unknown source.
    QString sourceOriginDescription() const;
};

// The member's coupons of one filter; empty, never missing, when there is none.
class TRVPrivilegeCouponsListOutputUIData : public TRVOutputUIData
{
    TRV_RECORD_FIELD(QList<TRVPrivilegeCouponsItemOutputUIData>, coupons, setCoupons)
};
