/*
 * Fills in the mainland side of the member tab, whose flow runs in TRVMemberTabViewController. The
 * constructor hands the base its settings once, and each override is a factory that makes a fresh
 * mainland screen on every call. Nothing made here is kept in this class, so the caller gets the
 * only pointer to the new screen.
 */
#include "UI/Mainland/MyLanx/TRVMyLanxViewController.h"

#include "UI/Mainland/MyLanx/Account/TRVMyAccountViewContrller.h"
#include "UI/Mainland/MyLanx/Account/TRVUserChangePWViewController.h"
#include "UI/Mainland/MyLanx/Account/TRVUserCreatePhoneViewController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardViewController.h"
#include "UI/Mainland/MyLanx/Coupons/TRVMyLanxDiscountViewController.h"
#include "UI/Mainland/MyLanx/Points/TRVMyLanxScoreViewController.h"
#include "UI/Mainland/MyLanx/TRVMyServicePointViewController.h"

// These are designated initialisers, so they must stay in the order in which the base's settings
// type declares its fields.
TRVMyLanxViewController::TRVMyLanxViewController(QObject* parent)
    : TRVMemberTabViewController({.regionType = 0,
                                  .pointsRow = true,
                                  .promptsAfterLogin = true,
                                  .bindPhoneAlertTag = BindPhoneAlertTag,
                                  .weakPasswordAlertTag = WeakPasswordAlertTag,
                                  .telephoneSheetTag = TelephoneSheetTag},
                                 parent)
{
}

TRVAccountScreenViewController* TRVMyLanxViewController::newMyAccount()
{
    return new TRVMyAccountViewContrller;
}

TRVBaseViewController* TRVMyLanxViewController::newAddressBook()
{
    // The 0 matches the regionType given to the base above, but it is a separate literal: changing
    // one does not change the other.
    return new TRVAddressBookViewController(0, TRVAddressBookViewController::ManageMode);
}

TRVBaseViewController* TRVMyLanxViewController::newMyServicePoint()
{
    return new TRVMyServicePointViewController;
}

TRVBaseViewController* TRVMyLanxViewController::newCards()
{
    // Like the address book, the cards open in their ManageMode.
    return new TRVMyCardViewController(TRVMyCardViewController::ManageMode);
}

TRVBaseViewController* TRVMyLanxViewController::newMyScore()
{
    return new TRVMyLanxScoreViewController;
}

TRVBaseViewController* TRVMyLanxViewController::newMyDiscount()
{
    return new TRVMyLanxDiscountViewController;
}

TRVBaseViewController* TRVMyLanxViewController::newBindPhone()
{
    return new TRVUserCreatePhoneViewController;
}

TRVBaseViewController* TRVMyLanxViewController::newChangePassword()
{
    return new TRVUserChangePWViewController;
}
