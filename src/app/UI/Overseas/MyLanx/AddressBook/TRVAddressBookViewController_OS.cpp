/*
 * Tells the shared address book which row and which form to use for overseas entries.
 */
#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookViewController_OS.h"

#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookDetailViewController_OS.h"
#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookCell_OS.h"

// Has to be the identifier that the cells from makeCell carry, or the table would find none of
// them to reuse.
QString TRVAddressBookViewController_OS::cellReuseIdentifier() const { return TRVAddressBookCell_OS::reuseIdentifier(); }

ui::TableViewCell* TRVAddressBookViewController_OS::makeCell() const { return new TRVAddressBookCell_OS; }

TRVBaseViewController* TRVAddressBookViewController_OS::makeForm(
    int book, int showType, const std::optional<TRVAddressBookItemOutputUIData>& entry) const
{
    // The form takes the entry by value, so it works on its own copy.
    return new TRVAddressBookDetailViewController_OS(book, showType, entry);
}
