/*
 * Gives typed access to the reply dictionaries of the privilege requests. A reader is built from
 * the whole reply; single values are looked up at each getter call, while lists are turned into
 * element readers once, in the constructor. Getters keep a missing value as none, and the data
 * controller decides what stands in for it. Many getters come from the shared field lists in
 * TRVPrivilegeFields.h, which also declare the matching record fields, so both sides keep the same
 * names. The two reading macros are undefined at the end and can't be used by an including file.
 */
#pragma once

#include "DataController/Common/TRVOutputNetData.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeFields.h"

#include <QList>

// The readers of the privilege replies, by the text-value rule (none for a
// missing key, "" for null, the decimal text of a number). Top-level figures
// are read from "result", list elements from the element itself.

#define TRV_PRIVILEGE_READ_RESULT(name, setter, key) \
    std::optional<QString> name() const { return textWithResultDicKey(QStringLiteral(key)); }
// The setter argument is ignored here; it is taken so that the macro fits the X(field, setter,
// key) form of the shared lists. Hand-written uses pass _ in its place.
#define TRV_PRIVILEGE_READ_ELEMENT(name, setter, key) \
    std::optional<QString> name() const { return textWithDataDicKey(QStringLiteral(key)); }

// A reply whose "result" holds a list of elements under `key`; none unless it
// is a list with an element.
template <class Item> class TRVPrivilegeListOutputNetData : public TRVOutputNetData
{
public:
    // The base is initialized before m_results, so the dictionary is already in place when the
    // elements are read from it.
    TRVPrivilegeListOutputNetData(const QVariantMap& dictionary, const QString& key)
        : TRVOutputNetData(dictionary), m_results(resultItemsWithKey<Item>(key))
    {
    }
    // The reference is valid only as long as this reader lives; the data controller copies what it
    // needs while the reader is still a local.
    const std::optional<QList<Item>>& results() const { return m_results; }

private:
    std::optional<QList<Item>> m_results;
};

class TRVPrivilegeCouponsItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    // Mind the names: type() goes to couponTypeWithString, but couponType() holds the source code,
    // such as "REG", and goes to sourceTypeWithString. Swapping them would give 0 for "REG" read
    // as a type.
    TRV_PRIVILEGE_READ_ELEMENT(couponID, _, "couponNo")
    TRV_PRIVILEGE_READ_ELEMENT(type, _, "type")
    TRV_PRIVILEGE_READ_ELEMENT(status, _, "status")
    TRV_PRIVILEGE_READ_ELEMENT(couponType, _, "couponType")
    TRV_PRIVILEGE_READ_ELEMENT(acquireTime, _, "createTm")
    TRV_PRIVILEGE_READ_ELEMENT(effectTime, _, "effectTm")
    TRV_PRIVILEGE_READ_ELEMENT(endTime, _, "invalidTm")
    TRV_PRIVILEGE_READ_ELEMENT(checkCode, _, "checkCode")
    TRV_PRIVILEGE_READ_ELEMENT(amount, _, "amt")

    // 0 to 6 as given; 0 for anything else, none or "".
    static int couponTypeWithString(const std::optional<QString>& text);
    // "NEW" 0, "USED" 1, "EFFE" 2, "EXPI" 3; 3 for anything else, none or "".
    static int couponStatusWithString(const std::optional<QString>& text);
    // "REG" 0, "SALES_SEND" 1, "SALES_REC" 2, "INSURE" 3, "ADDITIONAL" 4,
    // "POINT_COUPON" 5; 0 for anything else, none or "".
    static int sourceTypeWithString(const std::optional<QString>& text);
};

class TRVPrivilegeCouponsListOutputNetData : public TRVPrivilegeListOutputNetData<TRVPrivilegeCouponsItemOutputNetData>
{
public:
    // The elements are looked for under "coupons" inside "result".
    explicit TRVPrivilegeCouponsListOutputNetData(const QVariantMap& dictionary)
        : TRVPrivilegeListOutputNetData(dictionary, QStringLiteral("coupons"))
    {
    }
};

// The point figures are whole numbers (TRVOutputNetData::figureValue).
class TRVPrivilegeScoreOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    // A figure the reply lacks stays none here and becomes "0" in the controller's wholeNumber.
    std::optional<qint64> totalScore() const { return figureWithResultDicKey(QStringLiteral("totalPointVal")); }
    TRV_PRIVILEGE_READ_RESULT(level, _, "gradeName")
    std::optional<qint64> availableScore() const { return figureWithResultDicKey(QStringLiteral("pointVal")); }
    TRV_PRIVILEGE_READ_RESULT(levelCode, _, "gradeCode")
};

class TRVPrivilegeScoreRuleOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    TRV_PRIVILEGE_READ_RESULT(rule, _, "rule")
};

class TRVCheckInPointOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    // Expands to one getter per listed figure, so an entry added to the list appears here, in the
    // result records and in the copying code together.
    TRV_CHECK_IN_FIELDS(TRV_PRIVILEGE_READ_RESULT)
};

// Inherits the four point figures, as the status reply and the check-in reply share their keys,
// and adds the status text.
class TRVCheckInStatusOutputNetData : public TRVCheckInPointOutputNetData
{
public:
    using TRVCheckInPointOutputNetData::TRVCheckInPointOutputNetData;
    TRV_PRIVILEGE_READ_RESULT(signInStatus, _, "signInStatus")
};

class TRVPointDetailItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    // Read from the element itself, since each instance wraps one entry of the list and not the
    // whole reply.
    TRV_POINT_DETAIL_ITEM_FIELDS(TRV_PRIVILEGE_READ_ELEMENT)
};

class TRVPointDetailListOutputNetData : public TRVPrivilegeListOutputNetData<TRVPointDetailItemOutputNetData>
{
public:
    explicit TRVPointDetailListOutputNetData(const QVariantMap& dictionary)
        : TRVPrivilegeListOutputNetData(dictionary, QStringLiteral("data"))
    {
    }
    // The paging texts come from "result", beside the "data" list that the constructor reads.
    TRV_POINT_DETAIL_PAGE_FIELDS(TRV_PRIVILEGE_READ_RESULT)
};

class TRVPrivilegeUsageOfCouponOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    // The two sums are whole numbers, unlike the used, expired and in-effect figures below, which
    // stay the text of the reply.
    std::optional<qint64> totalAmount() const { return figureWithResultDicKey(QStringLiteral("sumAmt")); }
    std::optional<qint64> totalCount() const { return figureWithResultDicKey(QStringLiteral("allCount")); }
    TRV_COUPON_USAGE_TEXT_FIELDS(TRV_PRIVILEGE_READ_RESULT)
};

class TRVOrderPrivilegeDetailOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    // Same ten fields as the list element below, but read from "result", because here the reply
    // describes a single privilege.
    TRV_ORDER_PRIVILEGE_FIELDS(TRV_PRIVILEGE_READ_RESULT)
};

class TRVOrderPrivilegeItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;
    // Same fields as the detail reader, read from the element: using the result macro here would
    // look in the wrong place for them.
    TRV_ORDER_PRIVILEGE_FIELDS(TRV_PRIVILEGE_READ_ELEMENT)
};

class TRVOutSidePrivilegeListOutputNetData : public TRVPrivilegeListOutputNetData<TRVOrderPrivilegeItemOutputNetData>
{
public:
    explicit TRVOutSidePrivilegeListOutputNetData(const QVariantMap& dictionary)
        : TRVPrivilegeListOutputNetData(dictionary, QStringLiteral("results"))
    {
    }
    // These four are not in a shared list, so the controller copies them one by one; a new paging
    // field needs a line in both places.
    TRV_PRIVILEGE_READ_RESULT(pageNumber, _, "pageNo")
    TRV_PRIVILEGE_READ_RESULT(pageSize, _, "pageSize")
    TRV_PRIVILEGE_READ_RESULT(totalPage, _, "totalPage")
    TRV_PRIVILEGE_READ_RESULT(totalRecord, _, "totalRecord")
};

#undef TRV_PRIVILEGE_READ_RESULT
#undef TRV_PRIVILEGE_READ_ELEMENT
