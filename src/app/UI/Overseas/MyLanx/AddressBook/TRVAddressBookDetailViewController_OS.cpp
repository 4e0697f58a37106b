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
    switch (kind) {
    case NameRow:
        return TRVAddressBookDetailNameCell_OS::reuseIdentifier();
    case PhoneRow:
        return TRVAddressBookDetailMobeilCell_OS::reuseIdentifier();
    case RegionRow:
        return TRVAddressBookDetailRegionCell_OS::reuseIdentifier();
    case AddressRow:
        return TRVAddressBookDetailAddressCell_OS::reuseIdentifier();
    case DefaultRow:
        break;
    }
    return TRVAddressBookDetailDefaultCell_OS::reuseIdentifier();
}

ui::TableViewCell* TRVAddressBookDetailViewController_OS::makeCell(RowKind kind) const
{
    switch (kind) {
    case NameRow:
        return new TRVAddressBookDetailNameCell_OS;
    case PhoneRow:
        return new TRVAddressBookDetailMobeilCell_OS;
    case RegionRow:
        return new TRVAddressBookDetailRegionCell_OS;
    case AddressRow:
        return new TRVAddressBookDetailAddressCell_OS;
    case DefaultRow:
        break;
    }
    return new TRVAddressBookDetailDefaultCell_OS;
}
