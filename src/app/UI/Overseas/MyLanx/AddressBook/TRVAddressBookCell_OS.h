/*
 * Gives the shared address row an identifier of its own, so that a table reuses it only for rows
 * of this kind.
 */
#pragma once

#include "UI/Common/AddressForm/TRVAddressBookRowCell.h"

// One entry of the overseas address book.
class TRVAddressBookCell_OS : public TRVAddressBookRowCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AddressBookCell_OS"); }
    explicit TRVAddressBookCell_OS(QWidget* parent = nullptr) : TRVAddressBookRowCell(reuseIdentifier(), parent) {}
};
