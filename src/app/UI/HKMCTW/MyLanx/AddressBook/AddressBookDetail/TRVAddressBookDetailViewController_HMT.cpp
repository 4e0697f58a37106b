/*
 * Sets up the shared regional form with this region's policy and its row classes, listed as name,
 * phone, region, address and default. The entry is taken by value and moved on to the base, which
 * spares a second copy; nullopt is passed along the same way.
 */
#include "UI/HKMCTW/MyLanx/AddressBook/AddressBookDetail/TRVAddressBookDetailViewController_HMT.h"

#include "UI/HKMCTW/MyLanx/AddressBook/AddressBookDetail/TRVAddressBookDetailCells_HMT.h"

TRVAddressBookDetailViewController_HMT::TRVAddressBookDetailViewController_HMT(
    int addressBookType, int showType, std::optional<TRVAddressBookItemOutputUIData> entry, QObject* parent)
    : TRVRegionalAddressFormViewController(TRVAddressRegionPolicy::hongKongMacauTaiwan(),
                                           rowsOf<TRVAddressBookDetailNameCell_HMT,
                                                  TRVAddressBookDetailMobeilCell_HMT,
                                                  TRVAddressBookDetailRegionCell_HMT,
                                                  TRVAddressBookDetailAddressCell_HMT,
                                                  TRVAddressBookDetailDefaultCell_HMT>(),
                                           addressBookType, showType, std::move(entry), parent)
{
}
