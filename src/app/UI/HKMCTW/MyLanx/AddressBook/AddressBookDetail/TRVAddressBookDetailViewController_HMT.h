#pragma once

#include "UI/Common/AddressForm/TRVRegionalAddressFormViewController.h"

// The Hong Kong, Macau and Taiwan address form: the shared regional form with this region's
// policy and rows.
class TRVAddressBookDetailViewController_HMT : public TRVRegionalAddressFormViewController
{
    Q_OBJECT
public:
    explicit TRVAddressBookDetailViewController_HMT(int addressBookType = 0, int showType = 0,
                                                   std::optional<TRVAddressBookItemOutputUIData> entry = std::nullopt,
                                                   QObject* parent = nullptr);
};
