/*
 * Gives each row of the address form a class and a reuse identifier of its own, while the layout
 * and behaviour come from the shared form cells. The identifiers are static functions, so the
 * constructors can call them before the base exists.
 */
#pragma once

#include "Common/TRVLocalizedString.h"
#include "UI/Common/AddressForm/TRVAddressFormCells.h"

// The Hong Kong, Macau and Taiwan address form's five rows, by their reuse identifiers.
class TRVAddressBookDetailNameCell_HMT : public TRVAddressFormTextCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AddressBookDetailNameCell_HMT"); }
    TRVAddressBookDetailNameCell_HMT() : TRVAddressFormTextCell(reuseIdentifier(), TRVLocalizedString("姓名")) {}
};

class TRVAddressBookDetailMobeilCell_HMT : public TRVAddressFormPhoneCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AddressBookDetailMobeilCell_HMT"); }
    TRVAddressBookDetailMobeilCell_HMT() : TRVAddressFormPhoneCell(reuseIdentifier()) {}
};

class TRVAddressBookDetailRegionCell_HMT : public TRVAddressFormRegionCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AddressBookDetailRegionCell_HMT"); }
    TRVAddressBookDetailRegionCell_HMT() : TRVAddressFormRegionCell(reuseIdentifier()) {}
};

// Shares its base with the name cell and differs in caption and identifier. Under one common
// identifier, a reused name cell could turn up as the address row with the wrong caption.
class TRVAddressBookDetailAddressCell_HMT : public TRVAddressFormTextCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AddressBookDetailAddressCell_HMT"); }
    TRVAddressBookDetailAddressCell_HMT() : TRVAddressFormTextCell(reuseIdentifier(), TRVLocalizedString("详细地址")) {}
};

class TRVAddressBookDetailDefaultCell_HMT : public TRVAddressFormDefaultCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AddressBookDetailDefaultCell_HMT"); }
    // The caption is looked up when the cell is made.
    TRVAddressBookDetailDefaultCell_HMT() : TRVAddressFormDefaultCell(reuseIdentifier(), TRVLocalizedString("设为默认寄件人地址")) {}
};
