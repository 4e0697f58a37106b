/*
 * Gives the shared member tab its overseas settings, handed once to the base constructor, and the
 * screens it opens. Each factory call makes a new controller and passes it no parent, so the
 * caller has to take charge of it.
 */
#include "UI/Overseas/MyLanx/TRVMyLanxViewController_OS.h"

#include "UI/Overseas/MyLanx/AddressBook/TRVAddressBookViewController_OS.h"
#include "UI/Overseas/MyLanx/MyAccount/TRVMyAccountViewContrller_OS.h"
#include "UI/Overseas/MyLanx/MySend/TRVMySendViewContrller_OS.h"

TRVMyLanxViewController_OS::TRVMyLanxViewController_OS(QObject* parent)
    : TRVMemberTabViewController(
          {.regionType = 2, .promptsAfterLogin = false, .telephoneSheetTag = TelephoneSheetTag}, parent)
{
}

TRVAccountScreenViewController* TRVMyLanxViewController_OS::newMyAccount()
{
    return new TRVMyAccountViewContrller_OS;
}
TRVBaseViewController* TRVMyLanxViewController_OS::newMySend()
{
    return new TRVMySendViewContrller_OS;
}
TRVBaseViewController* TRVMyLanxViewController_OS::newAddressBook()
{
    return new TRVAddressBookViewController_OS(0);
}
