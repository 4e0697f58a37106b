#pragma once

#include "UI/Common/MyLanx/TRVRegionalMyAccountViewController.h"

using TRVMyAccountDelegate_HMT = TRVRegionalMyAccountDelegate;

// "我的账户" of Hong Kong, Macau and Taiwan: the phone row (binding a first
// number or changing the bound one), the password row and the logout.
class TRVMyAccountViewContrller_HMT : public TRVRegionalMyAccountViewController
{
    Q_OBJECT
public:
    explicit TRVMyAccountViewContrller_HMT(QObject* parent = nullptr)
        : TRVRegionalMyAccountViewController(true, parent)
    {
    }

protected:
    TRVBaseViewController* newChangePhone(const QString& oldPhone,
                                          TRVUserChangePhoneDelegate* delegate) override;
    TRVBaseViewController* newBindPhone(TRVUserCreatePhoneDelegate* delegate) override;
    TRVBaseViewController* newChangePassword() override;
};
