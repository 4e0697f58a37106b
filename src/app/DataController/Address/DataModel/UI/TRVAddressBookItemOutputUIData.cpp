/*
 * Carries an address-book entry between its cached row and the record screens use, and derives its
 * phone and place texts. fromCache() and save() are mirror paths over the same field list, with
 * flags written to the row as "1" and "0". Building an entry also notes the stored member, which
 * save() compares with the one stored by then.
 */
#include "DataController/Address/DataModel/UI/TRVAddressBookItemOutputUIData.h"

#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"
#include "Persistence/TRVPersistentManager.h"


namespace {

QString flagText(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// The mark is not copied, so a caller that needs it sets it afterwards from the row.
TRVAddressBookItemOutputUIData TRVAddressBookItemOutputUIData::fromCache(const TRVAddressBookCachePersistentData& row,
                                                                         int type)
{
    TRVAddressBookItemOutputUIData entry;
#define TRV_FROM_ROW(field, setter, key) entry.setter(row.field());
    TRV_ADDRESS_BOOK_TEXT_FIELDS(TRV_FROM_ROW)
#undef TRV_FROM_ROW
    entry.setAddressBookType(type);
    entry.setIsDeleted(row.isDeleted() == QLatin1String("1"));
    entry.setIsDefault(row.isDefault() == QLatin1String("1"));
    return entry;
}

QString TRVAddressBookItemOutputUIData::storedMember()
{
    return TRVPersistentManager::getInstance().m_userID().value_or(QString());
}

bool TRVAddressBookItemOutputUIData::save() const
{
    // Read for member A and saved under member B, the entry is refused; with an empty m_readFor
    // the comparison is skipped.
    if (!m_readFor.isEmpty() && m_readFor != storedMember())
        return false;
    TRVAddressBookCachePersistentData row;
// The row gets an empty text for a missing one, so the difference is gone after a trip through the
// cache.
#define TRV_TO_ROW(field, setter, key) row.setter(field().value_or(QString()));
    TRV_ADDRESS_BOOK_TEXT_FIELDS(TRV_TO_ROW)
#undef TRV_TO_ROW
    row.setAddressBookType(TRVAddressBookCachePersistentData::bookText(addressBookType()));
    row.setIsDeleted(flagText(isDeleted()));
    row.setIsDefault(flagText(isDefault()));
    row.setCountryCode(QString::number(TRVPersistentManager::getInstance().m_countryCode()));
    // The row is written first and marked after; the answer is the write's alone.
    const bool written = row.update();
    if (mark() >= 1 && mark() <= 3)
        TRVAddressBookCachePersistentData::setBestMatchAddressBook(row, addressBookType(), mark());
    return written;
}

QString TRVAddressBookItemOutputUIData::telephoneFormatString() const
{
    // A missing area code counts as an empty one: "010" and "5551234" give "010-5551234", no area
    // gives "5551234".
    const QString area = areaCode().value_or(QString());
    return area.isEmpty() ? phone().value_or(QString()) : area + QLatin1Char('-') + phone().value_or(QString());
}

QString TRVAddressBookItemOutputUIData::addressDescription() const
{
    return region().description();
}

TRVRegionPersistentData TRVAddressBookItemOutputUIData::region() const
{
    TRVRegionPersistentData place;
    place.setCountry_id(countryID().value_or(QString()));
    place.setCountry_name(countryName().value_or(QString()));
    place.setProvince_id(provinceID().value_or(QString()));
    place.setProvince_name(provinceName().value_or(QString()));
    place.setCity_id(cityID().value_or(QString()));
    place.setCity_name(cityName().value_or(QString()));
    place.setCounty_id(countyID().value_or(QString()));
    place.setCounty_name(countyName().value_or(QString()));
    return place;
}
