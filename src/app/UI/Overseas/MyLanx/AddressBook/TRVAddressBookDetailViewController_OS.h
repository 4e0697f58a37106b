#pragma once

#include "UI/Common/AddressForm/TRVRegionalAddressFormViewController.h"

// The overseas address form: the shared regional form with this region's
// policy and rows.
class TRVAddressBookDetailViewController_OS : public TRVRegionalAddressFormViewController
{
    Q_OBJECT
public:
    explicit TRVAddressBookDetailViewController_OS(int addressBookType = 0, int showType = 0,
                                                   std::optional<TRVAddressBookItemOutputUIData> entry = std::nullopt,
                                                   QObject* parent = nullptr);

protected:
    bool selectingRowEndsEditing() const override { return false; }
};
