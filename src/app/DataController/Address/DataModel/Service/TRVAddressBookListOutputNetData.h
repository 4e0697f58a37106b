/*
 * Hands the address-book replies out through typed getters that look their key up when called. The
 * page reader gives the paging texts and wraps the elements of its list in entry readers, whose
 * text getters are generated from the shared field list. The texts are not parsed here, so numbers
 * and flags are the caller's to interpret.
 */
#pragma once

#include "DataController/Address/DataModel/UI/TRVAddressBookFields.h"
#include "DataController/Common/TRVOutputNetData.h"

// One entry of an address-book page.
class TRVAddressBookItemOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

// Field name and reply key may differ: X(areaCode, setAreaCode, "qh") becomes areaCode() reading
// "qh". The setter is ignored here.
#define TRV_ADDRESS_BOOK_READER(field, setter, key) \
    std::optional<QString> field() const { return textWithDataDicKey(QStringLiteral(key)); }
    TRV_ADDRESS_BOOK_TEXT_FIELDS(TRV_ADDRESS_BOOK_READER)
#undef TRV_ADDRESS_BOOK_READER
    std::optional<QString> addressBookType() const { return textWithDataDicKey(QStringLiteral("addressType")); }
    std::optional<QString> isDeleted() const { return textWithDataDicKey(QStringLiteral("isDelete")); }
    std::optional<QString> isDefault() const { return textWithDataDicKey(QStringLiteral("isDefault")); }
};

// The reply of "qubix.addressPage". Elements of the list that are not
// entries (not objects) are left out.
class TRVAddressBookListOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> totalPage() const { return textWithResultDicKey(QStringLiteral("totalPage")); }
    std::optional<QString> totalRecord() const { return textWithResultDicKey(QStringLiteral("totalCount")); }
    std::optional<QString> pageNumber() const { return textWithResultDicKey(QStringLiteral("currentPage")); }
    std::optional<QString> pageSize() const { return textWithResultDicKey(QStringLiteral("pageSize")); }
    QList<TRVAddressBookItemOutputNetData> results() const
    {
        // A list that yields none comes back empty, so callers can loop over it without a check.
        return resultItemsWithKey<TRVAddressBookItemOutputNetData>(QStringLiteral("result"))
            .value_or(QList<TRVAddressBookItemOutputNetData>());
    }
};

// The reply to an added or changed entry.
class TRVAddressBookAddOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> addressBookID() const { return textWithResultDicKey(QStringLiteral("addressId")); }
};
