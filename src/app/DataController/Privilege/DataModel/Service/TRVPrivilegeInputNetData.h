/*
 * Holds the values of the coupon, point and privilege requests and ties them to parameter keys. A
 * caller fills a record through its setters; paramsDictionary then takes the dictionary of
 * TRVInputNetData, adds the record's own pairs and hands back a reference. The values are read at
 * the moment of that call, so the fields have to be set first. Keys are written apart from field
 * names, so renaming a field leaves the key as it is.
 */
#pragma once

#include "DataController/Common/TRVInputNetDataCopy.h"
#include "DataController/Common/TRVInputNetParams.h"
#include "DataController/Common/TRVRecordField.h"

#include <QString>

// Descriptions of the privilege requests' parameters. The requests of the
// service layer build their own parameters; these records name the keys (""
// for a text not set). A copy carries the fields.

class TRVPrivilegeCouponsListInputNetData : public TRVFieldCopyInputNetData<TRVPrivilegeCouponsListInputNetData>
{
    TRV_RECORD_FIELD(QString, userID, setUserID)
    TRV_RECORD_FIELD(int, couponStatus, setCouponStatus)
};

// A record asking about the member alone: "memNo".
template <class Derived> class TRVPrivilegeMemberInputNetData : public TRVFieldCopyInputNetData<Derived>
{
    // Goes out under "memNo", not under the field's own name.
    TRV_RECORD_FIELD(QString, userID, setUserID)

public:
    QVariantMap& paramsDictionary() override
    {
        // The base call must stay qualified: a plain paramsDictionary() would find this override
        // again and recurse without end.
        return extendInputNetParams(TRVInputNetData::paramsDictionary(), {{QStringLiteral("memNo"), m_userID}});
    }
};

// Names itself as Derived and inherits both the field and the single "memNo" parameter.
class TRVPrivilegeScoreInputNetData : public TRVPrivilegeMemberInputNetData<TRVPrivilegeScoreInputNetData>
{
};

class TRVPrivilegeUsageOfCouponInputNetData
    : public TRVPrivilegeMemberInputNetData<TRVPrivilegeUsageOfCouponInputNetData>
{
};

class TRVPointDetailListInputNetData : public TRVFieldCopyInputNetData<TRVPointDetailListInputNetData>
{
    // Page number, page size and type are held as text, so a caller with numbers converts them
    // before setting.
    TRV_RECORD_FIELD(QString, userID, setUserID)
    TRV_RECORD_FIELD(QString, pageNumber, setPageNumber)
    TRV_RECORD_FIELD(QString, pageSize, setPageSize)
    TRV_RECORD_FIELD(QString, pointType, setPointType)

public:
    QVariantMap& paramsDictionary() override
    {
        // The page number is sent as "currentPage" here, while the partner privilege list sends
        // its own as "pageNo"; the two key sets can't be swapped.
        return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                    {{QStringLiteral("memNo"), m_userID},
                                     {QStringLiteral("currentPage"), m_pageNumber},
                                     {QStringLiteral("pageSize"), m_pageSize},
                                     {QStringLiteral("type"), m_pointType}});
    }
};

class TRVPrivilegeScoreRuleInputNetData : public TRVFieldCopyInputNetData<TRVPrivilegeScoreRuleInputNetData>
{
    TRV_RECORD_FIELD(QString, timestamp, setTimestamp)

public:
    // The one parameter added here is the timestamp; no member number goes with it.
    QVariantMap& paramsDictionary() override
    {
        return extendInputNetParams(TRVInputNetData::paramsDictionary(), {{QStringLiteral("timestamp"), m_timestamp}});
    }
};

class TRVOrderPrivilegeDetailInputNetData : public TRVFieldCopyInputNetData<TRVOrderPrivilegeDetailInputNetData>
{
    TRV_RECORD_FIELD(QString, userID, setUserID)
    TRV_RECORD_FIELD(QString, couponsID, setCouponsID)

public:
    QVariantMap& paramsDictionary() override
    {
        // Two keys pick the privilege: the member in "memNo" and the coupon in "couponsNo".
        return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                    {{QStringLiteral("memNo"), m_userID}, {QStringLiteral("couponsNo"), m_couponsID}});
    }
};

class TRVOutSidePrivilegeListInputNetData : public TRVFieldCopyInputNetData<TRVOutSidePrivilegeListInputNetData>
{
    TRV_RECORD_FIELD(QString, userID, setUserID)
    TRV_RECORD_FIELD(QString, pageNumber, setPageNumber)
    TRV_RECORD_FIELD(QString, pageSize, setPageSize)

public:
    QVariantMap& paramsDictionary() override
    {
        return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                    {{QStringLiteral("memNo"), m_userID},
                                     {QStringLiteral("pageNo"), m_pageNumber},
                                     {QStringLiteral("pageSize"), m_pageSize}});
    }
};
