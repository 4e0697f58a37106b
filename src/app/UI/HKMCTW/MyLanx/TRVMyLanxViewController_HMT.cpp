/*
 * Fills in the shared member tab for this region: the constructor hands the base its settings and
 * alert tags, and the overrides tell it which cells and screens to build. No state is kept here;
 * each factory returns a newly made screen without a parent, and the base decides when to call it.
 */
#include "UI/HKMCTW/MyLanx/TRVMyLanxViewController_HMT.h"

#include "UI/HKMCTW/Authorization/BindPhone/TRVUserCreatePhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/ChangeUserInfo/TRVUserChangePWViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/AddressBook/TRVAddressBookViewController_HMT.h"
#include "UI/HKMCTW/MyLanx/MyAccount/TRVMyAccountViewContrller_HMT.h"
#include "UI/HKMCTW/MyLanx/MySend/TRVMySendViewContrller_HMT.h"
#include "UI/HKMCTW/MyLanx/TRVMyLanxCells_HMT.h"
#include "UI/Mainland/MyLanx/TRVMyServicePointViewController.h"

TRVMyLanxViewController_HMT::TRVMyLanxViewController_HMT(QObject* parent)
    : TRVMemberTabViewController({.regionType = 1,
                                  .promptsAfterLogin = true,
                                  .bindPhoneAlertTag = BindPhoneAlertTag,
                                  .weakPasswordAlertTag = WeakPasswordAlertTag,
                                  .telephoneSheetTag = TelephoneSheetTag},
                                 parent)
{
}

TRVMemberTabViewController::CellClasses TRVMyLanxViewController_HMT::cellClasses() const
{
    // The list is positional: login, user info, then base cell. Swapping two entries would still
    // compile if their types agree, but would put the wrong cell class in a row.
    return {TRVCellClass::of<TRVMyLanxLoginCell_HMT>(), TRVCellClass::of<TRVMyLanxUserInfoCell_HMT>(),
            TRVCellClass::of<TRVMyLanxBaseCell_HMT>()};
}

TRVAccountScreenViewController* TRVMyLanxViewController_HMT::newMyAccount()
{
    return new TRVMyAccountViewContrller_HMT;
}
TRVBaseViewController* TRVMyLanxViewController_HMT::newMySend()
{
    return new TRVMySendViewContrller_HMT;
}
TRVBaseViewController* TRVMyLanxViewController_HMT::newAddressBook()
{
    return new TRVAddressBookViewController_HMT(0);
}
TRVBaseViewController* TRVMyLanxViewController_HMT::newMyServicePoint()
{
    // The service points use the Mainland screen itself, unlike the other factories, which return
    // classes of this region.
    return new TRVMyServicePointViewController;
}
TRVBaseViewController* TRVMyLanxViewController_HMT::newBindPhone()
{
    return new TRVUserCreatePhoneViewController_HMT;
}
TRVBaseViewController* TRVMyLanxViewController_HMT::newChangePassword()
{
    return new TRVUserChangePWViewController_HMT;
}
