#pragma once

#include "DataController/Address/DataModel/UI/TRVAddressBookFields.h"
#include "DataController/Address/DataModel/UI/TRVAddressField.h"
#include "DataController/Common/TRVOutputUIData.h"

class TRVAddressBookCachePersistentData;
class TRVRegionPersistentData;

// One entry of the member's sender (book type 0) or receiver (1) address
// book, from the server or from the local cache. Mark: 3 the member's default,
// 1 the sender of the last order, 2 unused, 0 none; a screen gives a mark and
// saves the entry to have it preset in later orders. A copy (ownFieldsCopy)
// keeps every field of the entry and none of the answer's. An entry is the
// member's who was stored when it was read (from an answer, the cache or a
// form), copies included; one read with nobody logged in is a guest's own.
class TRVAddressBookItemOutputUIData : public TRVOutputUIData
{
    TRV_ADDRESS_BOOK_TEXT_FIELDS(TRV_ADDRESS_TEXT_ACCESSOR)
    TRV_ADDRESS_FIELD(int, addressBookType, setAddressBookType)
    TRV_ADDRESS_FIELD(bool, isDeleted, setIsDeleted)
    TRV_ADDRESS_FIELD(bool, isDefault, setIsDefault)
    TRV_ADDRESS_FIELD(int, mark, setMark)

public:
    // The entry of a cached row, its book type given; flags true for "1".
    static TRVAddressBookItemOutputUIData fromCache(const TRVAddressBookCachePersistentData& row, int type);

    // Writes the entry into the cache under the current country (as the one
    // row of its id) and, when it carries mark 1 to 3, gives it that mark,
    // which takes it from the row that held it. False when nothing was written
    // (no id, or the entry was read for a member who is no longer stored: the
    // cache is another member's now).
    bool save() const;

    // "areaCode-phone", or the number alone without an area code; no extension.
    QString telephoneFormatString() const;
    // Mainland, Hong Kong, Macau and Taiwan entries: "province city county";
    // any other country: the province name alone.
    QString addressDescription() const;
    // The entry's country, province, city and county as a region record.
    TRVRegionPersistentData region() const;

private:
    static QString storedMember();

    QString m_readFor = storedMember(); // the member number stored when it was read
};
