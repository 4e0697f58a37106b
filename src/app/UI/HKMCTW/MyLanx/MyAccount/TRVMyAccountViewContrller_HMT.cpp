#include "UI/HKMCTW/MyLanx/MyAccount/TRVMyAccountViewContrller_HMT.h"

#include "UI/HKMCTW/Authorization/BindPhone/TRVUserChangePhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/BindPhone/TRVUserCreatePhoneViewController_HMT.h"
#include "UI/HKMCTW/Authorization/ChangeUserInfo/TRVUserChangePWViewController_HMT.h"

TRVBaseViewController* TRVMyAccountViewContrller_HMT::newChangePhone(const QString& oldPhone,
                                                                     TRVUserChangePhoneDelegate* delegate)
{
    auto* form = new TRVUserChangePhoneViewController_HMT;
    form->setUserOldPhone(oldPhone);
    form->setDelegate(delegate);
    return form;
}

TRVBaseViewController* TRVMyAccountViewContrller_HMT::newBindPhone(TRVUserCreatePhoneDelegate* delegate)
{
    auto* form = new TRVUserCreatePhoneViewController_HMT;
    form->setDelegate(delegate);
    return form;
}

TRVBaseViewController* TRVMyAccountViewContrller_HMT::newChangePassword()
{
    return new TRVUserChangePWViewController_HMT;
}
