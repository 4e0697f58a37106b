#pragma once

#include "UI/Common/AddressForm/TRVRegionalAddressBookViewController.h"

// The overseas address book: the shared regional book with this
// region's rows and form. Mode 0 manages, mode 1 picks a sender.
class TRVAddressBookViewController_OS : public TRVRegionalAddressBookViewController
{
    Q_OBJECT
public:
    explicit TRVAddressBookViewController_OS(int mode = ManageMode, QObject* parent = nullptr)
        : TRVRegionalAddressBookViewController(mode, parent)
    {
    }

protected:
    QString cellReuseIdentifier() const override;
    ui::TableViewCell* makeCell() const override;
    TRVBaseViewController* makeForm(int book, int showType,
                                    const std::optional<TRVAddressBookItemOutputUIData>& entry) const override;
};
