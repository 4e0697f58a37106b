/*
 * Fits the shared account screen to the mainland: the constructor hands the base its options, and
 * the overrides build the forms the base may open. They return a new form without showing it. The
 * phone and nickname forms carry a delegate that hears of a successful change, while the password
 * forms are made without one.
 */
#include "UI/Mainland/MyLanx/Account/TRVMyAccountViewContrller.h"

#include "UI/Mainland/Authorization/TRVSetPwdWithoutCaptchaViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangeNameViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangePWViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangePhoneViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserCreatePhoneViewController.h"

// Designated initializers must follow the order in which the options type declares its fields, or
// this does not compile.
TRVMyAccountViewContrller::TRVMyAccountViewContrller(QObject* parent)
    : TRVAccountScreenViewController({.phoneRow = true,
                                      .rowsOnlyWhileLoggedIn = true,
                                      .passwordFollowsHasPwd = true,
                                      .nameHeader = true},
                                     parent)
{
}

TRVBaseViewController* TRVMyAccountViewContrller::newChangePhone(const QString& oldPhone,
                                                                 TRVUserChangePhoneDelegate* delegate)
{
    return changePhoneForm<TRVUserChangePhoneViewController>(oldPhone, delegate);
}

TRVBaseViewController* TRVMyAccountViewContrller::newBindPhone(TRVUserCreatePhoneDelegate* delegate)
{
    return bindPhoneForm<TRVUserCreatePhoneViewController>(delegate);
}

TRVBaseViewController* TRVMyAccountViewContrller::newChangePassword()
{
    return new TRVUserChangePWViewController;
}

TRVBaseViewController* TRVMyAccountViewContrller::newSetPassword()
{
    return new TRVSetPwdWithoutCaptchaViewController;
}

// The old name has to be set before the form's view loads, because viewDidLoad copies it into the
// text field once.
TRVBaseViewController* TRVMyAccountViewContrller::newChangeName(const QString& oldName,
                                                                TRVUserChangeNameDelegate* delegate)
{
    auto* form = new TRVUserChangeNameViewController;
    form->setUserOldName(oldName);
    form->setDelegate(delegate);
    return form;
}
