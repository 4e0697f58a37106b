/*
 * Assembles the overseas address form from the shared one by passing it the overseas region policy
 * and this region's five row classes. The entry is taken by value and moved on to the base, so
 * code added to the constructor body must not read it.
 */
#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookDetailViewController_OS.h"

#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookDetailCells_OS.h"

TRVAddressBookDetailViewController_OS::TRVAddressBookDetailViewController_OS(
    int addressBookType, int showType, std::optional<TRVAddressBookItemOutputUIData> entry, QObject* parent)
    : TRVRegionalAddressFormViewController(TRVAddressRegionPolicy::overseas(),
                                           rowsOf<TRVAddressBookDetailNameCell_OS,
                                                  TRVAddressBookDetailMobeilCell_OS,
                                                  TRVAddressBookDetailRegionCell_OS,
                                                  TRVAddressBookDetailAddressCell_OS,
                                                  TRVAddressBookDetailDefaultCell_OS>(),
                                           addressBookType, showType, std::move(entry), parent)
{
}
