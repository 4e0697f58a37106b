/*
 * Supplies the shared address book with its row cell and its entry form. The identifier and the
 * factory must name the same cell class. makeForm hands the entry on as it is, nullopt included.
 */
#include "UI/HKMCTW/MyLanx/AddressBook/TRVAddressBookViewController_HMT.h"

#include "UI/HKMCTW/MyLanx/AddressBook/AddressBookDetail/TRVAddressBookDetailViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/AddressBook/TRVAddressBookCell_HMT.h"

QString TRVAddressBookViewController_HMT::cellReuseIdentifier() const { return TRVAddressBookCell_HMT::reuseIdentifier(); }

ui::TableViewCell* TRVAddressBookViewController_HMT::makeCell() const { return new TRVAddressBookCell_HMT; }

TRVBaseViewController* TRVAddressBookViewController_HMT::makeForm(
    int book, int showType, const std::optional<TRVAddressBookItemOutputUIData>& entry) const
{
    return new TRVAddressBookDetailViewController_HMT(book, showType, entry);
}
