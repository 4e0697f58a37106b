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
    switch (kind) {
    case NameRow:
        return TRVAddressBookDetailNameCell_HMT::reuseIdentifier();
    case PhoneRow:
        return TRVAddressBookDetailMobeilCell_HMT::reuseIdentifier();
    case RegionRow:
        return TRVAddressBookDetailRegionCell_HMT::reuseIdentifier();
    case AddressRow:
        return TRVAddressBookDetailAddressCell_HMT::reuseIdentifier();
    case DefaultRow:
        break;
    }
    return TRVAddressBookDetailDefaultCell_HMT::reuseIdentifier();
}

ui::TableViewCell* TRVAddressBookDetailViewController_HMT::makeCell(RowKind kind) const
{
    switch (kind) {
    case NameRow:
        return new TRVAddressBookDetailNameCell_HMT;
    case PhoneRow:
        return new TRVAddressBookDetailMobeilCell_HMT;
    case RegionRow:
        return new TRVAddressBookDetailRegionCell_HMT;
    case AddressRow:
        return new TRVAddressBookDetailAddressCell_HMT;
    case DefaultRow:
        break;
    }
    return new TRVAddressBookDetailDefaultCell_HMT;
}
