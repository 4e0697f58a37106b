#pragma once

#include "UI/Common/MyLanx/TRVRegionalMyLanxViewController.h"

// The overseas member tab: my orders, the sender address book and the
// hotline; no prompts after a login.
class TRVMyLanxViewController_OS : public TRVRegionalMyLanxViewController
{
    Q_OBJECT
public:
    explicit TRVMyLanxViewController_OS(QObject* parent = nullptr);

protected:
    TRVRegionalMyAccountViewController* newMyAccount() override;
    TRVBaseViewController* newMySend() override;
    TRVBaseViewController* newAddressBook() override;
};
