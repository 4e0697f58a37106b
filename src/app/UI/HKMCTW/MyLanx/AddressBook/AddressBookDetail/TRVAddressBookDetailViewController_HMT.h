#pragma once

#include "UI/Common/AddressForm/TRVRegionalAddressFormViewController.h"

class TRVAddressBookDetailNameCell_HMT;
class TRVAddressBookDetailMobeilCell_HMT;
class TRVAddressBookDetailRegionCell_HMT;
class TRVAddressBookDetailAddressCell_HMT;
class TRVAddressBookDetailDefaultCell_HMT;

// The Hong Kong, Macau and Taiwan address form: the shared regional form with this region's
// policy and rows.
class TRVAddressBookDetailViewController_HMT : public TRVRegionalAddressFormViewController
{
    Q_OBJECT
public:
    explicit TRVAddressBookDetailViewController_HMT(int addressBookType = 0, int showType = 0,
                                                   std::optional<TRVAddressBookItemOutputUIData> entry = std::nullopt,
                                                   QObject* parent = nullptr);

protected:
    QString reuseIdentifier(RowKind kind) const override;
    ui::TableViewCell* makeCell(RowKind kind) const override;

private:
    using Rows = RowClasses<TRVAddressBookDetailNameCell_HMT,
                            TRVAddressBookDetailMobeilCell_HMT,
                            TRVAddressBookDetailRegionCell_HMT,
                            TRVAddressBookDetailAddressCell_HMT,
                            TRVAddressBookDetailDefaultCell_HMT>;
};
