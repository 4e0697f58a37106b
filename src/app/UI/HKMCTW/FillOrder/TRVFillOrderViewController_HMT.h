#pragma once

#include "UI/Common/FillOrder/TRVRegionalOrderFormViewController.h"

// The Hong Kong, Macau and Taiwan order form: sender, goods content, declared
// value (US dollar unless another currency is chosen), weight, destination
// country and a remark of up to 10 characters, with a pick-up time offered
// for the sender's district or city.
class TRVFillOrderViewController_HMT : public TRVRegionalOrderFormViewController
{
    Q_OBJECT
public:
    explicit TRVFillOrderViewController_HMT(QObject* parent = nullptr);

protected:
    TRVRegionalAddressBookViewController* makeAddressBook() const override;
};
