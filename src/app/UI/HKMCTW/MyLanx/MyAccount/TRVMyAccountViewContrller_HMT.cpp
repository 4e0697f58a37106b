/*
 * Turns on the phone row of the shared account screen and supplies the forms that the screen
 * opens. The two phone forms are built by shared templates that receive the delegate, and the
 * change form also gets the old number. The password form takes no arguments.
 */
#include "UI/HKMCTW/MyLanx/MyAccount/TRVMyAccountViewContrller_HMT.h"

#include "UI/HKMCTW/Authorization/BindPhone/TRVUserChangePhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/BindPhone/TRVUserCreatePhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/ChangeUserInfo/TRVUserChangePWViewController_HMT.h"

// Options not named here keep their defaults.
TRVMyAccountViewContrller_HMT::TRVMyAccountViewContrller_HMT(QObject* parent)
    : TRVAccountScreenViewController({.phoneRow = true, .phoneNeedsName = true}, parent)
{
}

TRVBaseViewController* TRVMyAccountViewContrller_HMT::newChangePhone(const QString& oldPhone,
                                                                     TRVUserChangePhoneDelegate* delegate)
{
    return changePhoneForm<TRVUserChangePhoneViewController_HMT>(oldPhone, delegate);
}

TRVBaseViewController* TRVMyAccountViewContrller_HMT::newBindPhone(TRVUserCreatePhoneDelegate* delegate)
{
    return bindPhoneForm<TRVUserCreatePhoneViewController_HMT>(delegate);
}

TRVBaseViewController* TRVMyAccountViewContrller_HMT::newChangePassword()
{
    return new TRVUserChangePWViewController_HMT;
}
