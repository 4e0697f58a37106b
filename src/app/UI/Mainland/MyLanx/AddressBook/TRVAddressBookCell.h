#pragma once

#include "UI/Common/AddressForm/TRVAddressBookRowCell.h"

// One entry of an address book: name, number, address and the mark at its end.
// The list fills the labels.
class TRVAddressBookCell : public TRVAddressBookRowCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AddressBookCell"); }

    explicit TRVAddressBookCell(QWidget* parent = nullptr) : TRVAddressBookRowCell(reuseIdentifier(), parent) {}
};
