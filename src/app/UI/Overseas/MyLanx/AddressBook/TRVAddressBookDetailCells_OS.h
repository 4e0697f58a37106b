/*
 * Defines the rows of the address form by pairing shared form cells with an identifier each and,
 * where the shared cell takes one, a caption. The identifiers must differ from one another, since
 * a table uses them to decide which old cell can serve a new row.
 */
#pragma once

#include "Common/TRVLocalizedString.h"
#include "UI/Common/AddressForm/TRVAddressFormCells.h"

// The overseas address form's five rows, by their reuse identifiers.
class TRVAddressBookDetailNameCell_OS : public TRVAddressFormTextCell
{
    Q_OBJECT
public:
    // Static because it is called for the base constructor's argument, before the object itself
    // exists.
    static QString reuseIdentifier() { return QStringLiteral("AddressBookDetailNameCell_OS"); }
    TRVAddressBookDetailNameCell_OS() : TRVAddressFormTextCell(reuseIdentifier(), TRVLocalizedString("姓名")) {}
};

// Passes only the identifier: the shared phone cell takes no caption from here.
class TRVAddressBookDetailMobeilCell_OS : public TRVAddressFormPhoneCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AddressBookDetailMobeilCell_OS"); }
    TRVAddressBookDetailMobeilCell_OS() : TRVAddressFormPhoneCell(reuseIdentifier()) {}
};

class TRVAddressBookDetailRegionCell_OS : public TRVAddressFormRegionCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AddressBookDetailRegionCell_OS"); }
    TRVAddressBookDetailRegionCell_OS() : TRVAddressFormRegionCell(reuseIdentifier()) {}
};

// Built on the same shared text cell as the name row, so just the identifier and the caption set
// them apart. With a common identifier, a reused name cell could turn up here under the wrong
// caption.
class TRVAddressBookDetailAddressCell_OS : public TRVAddressFormTextCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AddressBookDetailAddressCell_OS"); }
    TRVAddressBookDetailAddressCell_OS() : TRVAddressFormTextCell(reuseIdentifier(), TRVLocalizedString("详细地址")) {}
};

class TRVAddressBookDetailDefaultCell_OS : public TRVAddressFormDefaultCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AddressBookDetailDefaultCell_OS"); }
    TRVAddressBookDetailDefaultCell_OS() : TRVAddressFormDefaultCell(reuseIdentifier(), TRVLocalizedString("设为默认地址")) {}
};
