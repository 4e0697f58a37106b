#pragma once

#include "UI/Common/MyLanx/TRVAccountScreenViewController.h"

// The mainland "我的账户": the member's name (opening the nickname form), the
// phone row (binding a first number or changing the bound one), the password
// row (setting a first password or changing it) and the logout. Nobody
// logged in, it shows no row.
class TRVMyAccountViewContrller : public TRVAccountScreenViewController
{
    Q_OBJECT
public:
    explicit TRVMyAccountViewContrller(QObject* parent = nullptr);

protected:
    TRVBaseViewController* newChangePhone(const QString& oldPhone, TRVUserChangePhoneDelegate* delegate) override;
    TRVBaseViewController* newBindPhone(TRVUserCreatePhoneDelegate* delegate) override;
    TRVBaseViewController* newChangePassword() override;
    TRVBaseViewController* newSetPassword() override;
    TRVBaseViewController* newChangeName(const QString& oldName, TRVUserChangeNameDelegate* delegate) override;
};
