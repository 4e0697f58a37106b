#pragma once

#include "UI/Common/AddressForm/TRVRegionalAddressFormViewController.h"

class TRVAddressBookDetailNameCell_OS;
class TRVAddressBookDetailMobeilCell_OS;
class TRVAddressBookDetailRegionCell_OS;
class TRVAddressBookDetailAddressCell_OS;
class TRVAddressBookDetailDefaultCell_OS;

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
    QString reuseIdentifier(RowKind kind) const override;
    ui::TableViewCell* makeCell(RowKind kind) const override;
    bool selectingRowEndsEditing() const override { return false; }

private:
    using Rows = RowClasses<TRVAddressBookDetailNameCell_OS,
                            TRVAddressBookDetailMobeilCell_OS,
                            TRVAddressBookDetailRegionCell_OS,
                            TRVAddressBookDetailAddressCell_OS,
                            TRVAddressBookDetailDefaultCell_OS>;
};
