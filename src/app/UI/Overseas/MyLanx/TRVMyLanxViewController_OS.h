#pragma once

#include "UI/Common/MyLanx/TRVMemberTabViewController.h"

// The overseas member tab: my orders, the sender address book and the
// hotline; no prompts after a login.
class TRVMyLanxViewController_OS : public TRVMemberTabViewController
{
    Q_OBJECT
public:
    static constexpr int TelephoneSheetTag = 123458;

    explicit TRVMyLanxViewController_OS(QObject* parent = nullptr);

protected:
    TRVAccountScreenViewController* newMyAccount() override;
    TRVBaseViewController* newMySend() override;
    TRVBaseViewController* newAddressBook() override;
};
