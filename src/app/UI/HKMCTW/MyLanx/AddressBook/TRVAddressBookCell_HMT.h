#pragma once

#include "UI/Common/AddressForm/TRVAddressBookRowCell.h"

// One entry of the Hong Kong, Macau and Taiwan address book.
class TRVAddressBookCell_HMT : public TRVAddressBookRowCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AddressBookCell_HMT"); }
    explicit TRVAddressBookCell_HMT(QWidget* parent = nullptr) : TRVAddressBookRowCell(reuseIdentifier(), parent) {}
};
