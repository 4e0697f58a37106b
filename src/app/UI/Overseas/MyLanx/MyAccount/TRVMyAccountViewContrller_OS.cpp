/*
 * Adapts the shared account screen to overseas members: it leaves out the phone row, opens the
 * overseas password form and names the overseas cell class for its rows.
 */
#include "UI/Overseas/MyLanx/MyAccount/TRVMyAccountViewContrller_OS.h"

#include "UI/Overseas/MyLanx/MyAccount/TRVMyAccountBaseCell_OS.h"

#include "UI/Overseas/Authorization/ChangeUserInfo/TRVUserChangePWViewController_OS.h"

TRVMyAccountViewContrller_OS::TRVMyAccountViewContrller_OS(QObject* parent)
    : TRVAccountScreenViewController({.phoneRow = false}, parent)
{
}

TRVBaseViewController* TRVMyAccountViewContrller_OS::newChangePassword()
{
    return new TRVUserChangePWViewController_OS;
}

TRVCellClass TRVMyAccountViewContrller_OS::rowCell() const
{
    return TRVCellClass::of<TRVMyAccountBaseCell_OS>();
}
