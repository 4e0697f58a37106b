#pragma once

#include <QString>

class TRVAddressBookItemOutputUIData;

// What the address book screens show, free of widgets.
namespace TRVAddressBookRows {

// The mobile number of a mobile entry; else "area-number", or the number
// alone without an area code (an empty number kind counts as landline).
QString phoneText(const TRVAddressBookItemOutputUIData& entry);
// Province, city, county and detail address joined without separators.
QString addressText(const TRVAddressBookItemOutputUIData& entry);
// The picture at the row's end: the default mark, the arrow while managing, none.
QString accessoryImageName(const TRVAddressBookItemOutputUIData& entry, bool isEditMode);

} // namespace TRVAddressBookRows
