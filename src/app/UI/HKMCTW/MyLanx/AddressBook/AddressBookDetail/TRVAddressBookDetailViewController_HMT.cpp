#include "UI/HKMCTW/MyLanx/AddressBook/AddressBookDetail/TRVAddressBookDetailViewController_HMT.h"

#include "UI/HKMCTW/MyLanx/AddressBook/AddressBookDetail/TRVAddressBookDetailCells_HMT.h"

TRVAddressBookDetailViewController_HMT::TRVAddressBookDetailViewController_HMT(
    int addressBookType, int showType, std::optional<TRVAddressBookItemOutputUIData> entry, QObject* parent)
    : TRVRegionalAddressFormViewController(TRVAddressRegionPolicy::hongKongMacauTaiwan(), addressBookType, showType,
                                           std::move(entry), parent)
{
}

QString TRVAddressBookDetailViewController_HMT::reuseIdentifier(RowKind kind) const
{
    return Rows::reuseIdentifier(kind);
}

ui::TableViewCell* TRVAddressBookDetailViewController_HMT::makeCell(RowKind kind) const
{
    return Rows::make(kind);
}
