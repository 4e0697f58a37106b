/*
 * Sets up the shared regional order form with its six fields and supplies the address book, opened
 * in pick mode; everything else the form does is inherited.
 */
#include "UI/HKMCTW/FillOrder/TRVFillOrderViewController_HMT.h"

#include "UI/HKMCTW/MyLanx/AddressBook/TRVAddressBookViewController_HMT.h"

TRVFillOrderViewController_HMT::TRVFillOrderViewController_HMT(QObject* parent)
    : TRVRegionalOrderFormViewController(
          {{Field::Sender, Field::Content, Field::Value, Field::Weight, Field::Destination, Field::Remark}, 10, true},
          parent)
{
}

TRVRegionalAddressBookViewController* TRVFillOrderViewController_HMT::makeAddressBook() const
{
    return new TRVAddressBookViewController_HMT(TRVRegionalAddressBookViewController::PickMode);
}
