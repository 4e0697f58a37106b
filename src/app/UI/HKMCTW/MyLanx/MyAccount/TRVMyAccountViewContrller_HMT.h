#pragma once

#include "UI/Common/MyLanx/TRVAccountScreenViewController.h"

using TRVMyAccountDelegate_HMT = TRVMyAccountDelegate;

// "我的账户" of Hong Kong, Macau and Taiwan: the phone row (binding a first
// number or changing the bound one, only for a member with a nickname), the
// password row and the logout.
class TRVMyAccountViewContrller_HMT : public TRVAccountScreenViewController
{
    Q_OBJECT
public:
    explicit TRVMyAccountViewContrller_HMT(QObject* parent = nullptr);

protected:
    TRVBaseViewController* newChangePhone(const QString& oldPhone, TRVUserChangePhoneDelegate* delegate) override;
    TRVBaseViewController* newBindPhone(TRVUserCreatePhoneDelegate* delegate) override;
    TRVBaseViewController* newChangePassword() override;
};
