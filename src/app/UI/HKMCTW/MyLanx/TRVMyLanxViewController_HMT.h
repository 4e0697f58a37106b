#pragma once

#include "UI/Common/MyLanx/TRVMemberTabViewController.h"

// The member tab of Hong Kong, Macau and Taiwan: my orders, the sender
// address book, the followed service points and the hotline; after a password
// login it offers to bind a phone and to strengthen a weak password.
class TRVMyLanxViewController_HMT : public TRVMemberTabViewController
{
    Q_OBJECT
public:
    static constexpr int BindPhoneAlertTag = 11211;
    static constexpr int WeakPasswordAlertTag = 22033;
    static constexpr int TelephoneSheetTag = 123457;

    explicit TRVMyLanxViewController_HMT(QObject* parent = nullptr);

protected:
    TRVAccountScreenViewController* newMyAccount() override;
    CellClasses cellClasses() const override;
    TRVBaseViewController* newMySend() override;
    TRVBaseViewController* newAddressBook() override;
    TRVBaseViewController* newMyServicePoint() override;
    TRVBaseViewController* newBindPhone() override;
    TRVBaseViewController* newChangePassword() override;
};
