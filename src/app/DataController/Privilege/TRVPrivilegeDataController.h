/*
 * Declares one conversion for each kind of privilege reply. All of them take the reply dictionary
 * and the error of the exchange and return a complete record by value. They are const and the
 * class adds no fields, so they can be called in any order and one result never affects another.
 */
#pragma once

#include "DataController/Common/TRVDataController.h"

// Forward declarations are enough for return types in a declaration; code that calls a method must
// include the header defining its record.
class TRVPrivilegeCouponsListOutputUIData;
class TRVPrivilegeScoreOutputUIData;
class TRVPointDetailListOutputUIData;
class TRVPrivilegeScoreRuleOutputUIData;
class TRVCheckInStatusOutputUIData;
class TRVCheckInPointOutputUIData;
class TRVPrivilegeUsageOfCouponOutputUIData;
class TRVOrderPrivilegeDetailOutputUIData;
class TRVOutSidePrivilegeListOutputUIData;

// Turns each coupon, point and check-in reply into the record the facade
// broadcasts. Lists are empty, never missing; whole-number figures are "0"
// when the reply lacks them; a failed exchange gives the network-error text.
class TRVPrivilegeDataController : public TRVDataController
{
public:
    // Type, status and source of each coupon arrive as numbers, with fallbacks for unknown codes.
    TRVPrivilegeCouponsListOutputUIData couponsListDataWithDictionary(const QVariantMap& dictionary,
                                                                      const platform::Error& error) const;
    TRVPrivilegeScoreOutputUIData scoreDataWithDictionary(const QVariantMap& dictionary,
                                                          const platform::Error& error) const;
    TRVPointDetailListOutputUIData pointDetailListWithDictionary(const QVariantMap& dictionary,
                                                                 const platform::Error& error) const;
    TRVPrivilegeScoreRuleOutputUIData scoreRuleDataWithDictionary(const QVariantMap& dictionary,
                                                                  const platform::Error& error) const;
    // The flag is true only for a status text of "1".
    TRVCheckInStatusOutputUIData checkInStatusDataWithDictionary(const QVariantMap& dictionary,
                                                                 const platform::Error& error) const;
    // Reads the same figures as the status conversion, without the flag.
    TRVCheckInPointOutputUIData checkInPointDataWithDictionary(const QVariantMap& dictionary,
                                                               const platform::Error& error) const;
    // The two totals are whole numbers; the remaining figures keep the reply's text.
    TRVPrivilegeUsageOfCouponOutputUIData usageOfCouponDataWithDictionary(const QVariantMap& dictionary,
                                                                          const platform::Error& error) const;
    TRVOrderPrivilegeDetailOutputUIData orderPrivilegeDetailWithDictionary(const QVariantMap& dictionary,
                                                                           const platform::Error& error) const;
    // Partner privileges keep the order of the reply, and the paging texts do not limit them.
    TRVOutSidePrivilegeListOutputUIData outSidePrivilegeListWithDictionary(const QVariantMap& dictionary,
                                                                           const platform::Error& error) const;
};
