/*
 * Configures the shared regional order form with its three fields and remark limit, and supplies a
 * new overseas address book in pick mode, where an entry is chosen for the order instead of
 * managed.
 */
#include "UI/Overseas/FillOrder/TRVFillOrderViewController_OS.h"

#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookViewController_OS.h"

TRVFillOrderViewController_OS::TRVFillOrderViewController_OS(QObject* parent)
    : TRVRegionalOrderFormViewController({{Field::Sender, Field::Weight, Field::Remark}, 50, false}, parent)
{
}

TRVRegionalAddressBookViewController* TRVFillOrderViewController_OS::makeAddressBook() const
{
    return new TRVAddressBookViewController_OS(TRVRegionalAddressBookViewController::PickMode);
}
