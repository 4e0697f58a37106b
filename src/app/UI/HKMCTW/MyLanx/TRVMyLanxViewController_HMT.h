#pragma once

#include "UI/Common/MyLanx/TRVRegionalMyLanxViewController.h"

// The member tab of Hong Kong, Macau and Taiwan: my orders, the sender
// address book, the followed service points and the hotline; after a password
// login it offers to bind a phone and to strengthen a weak password.
class TRVMyLanxViewController_HMT : public TRVRegionalMyLanxViewController
{
    Q_OBJECT
public:
    explicit TRVMyLanxViewController_HMT(QObject* parent = nullptr);

protected:
    TRVRegionalMyAccountViewController* newMyAccount() override;
    CellClasses cellClasses() const override;
    TRVBaseViewController* newMySend() override;
    TRVBaseViewController* newAddressBook() override;
    TRVBaseViewController* newMyServicePoint() override;
    TRVBaseViewController* newBindPhone() override;
    TRVBaseViewController* newChangePassword() override;
};
