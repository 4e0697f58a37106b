#pragma once

#include "UI/Common/FillOrder/TRVRegionalOrderFormViewController.h"

// The overseas order form: a sender from the overseas address book, the
// weight and a remark of up to 50 characters; the value goes in US dollars.
class TRVFillOrderViewController_OS : public TRVRegionalOrderFormViewController
{
    Q_OBJECT
public:
    explicit TRVFillOrderViewController_OS(QObject* parent = nullptr);

protected:
    TRVRegionalAddressBookViewController* makeAddressBook() const override;
};
