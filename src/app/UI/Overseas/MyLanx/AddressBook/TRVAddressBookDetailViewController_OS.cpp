#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookDetailViewController_OS.h"

#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookDetailCells_OS.h"

TRVAddressBookDetailViewController_OS::TRVAddressBookDetailViewController_OS(
    int addressBookType, int showType, std::optional<TRVAddressBookItemOutputUIData> entry, QObject* parent)
    : TRVRegionalAddressFormViewController(TRVAddressRegionPolicy::overseas(), addressBookType, showType,
                                           std::move(entry), parent)
{
}

QString TRVAddressBookDetailViewController_OS::reuseIdentifier(RowKind kind) const
{
    return Rows::reuseIdentifier(kind);
}

ui::TableViewCell* TRVAddressBookDetailViewController_OS::makeCell(RowKind kind) const
{
    return Rows::make(kind);
}
