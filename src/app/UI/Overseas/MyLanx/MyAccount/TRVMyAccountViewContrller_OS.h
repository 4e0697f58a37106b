#pragma once

#include "UI/Common/MyLanx/TRVAccountScreenViewController.h"

// The overseas "我的账户": the password row and the logout.
class TRVMyAccountViewContrller_OS : public TRVAccountScreenViewController
{
    Q_OBJECT
public:
    explicit TRVMyAccountViewContrller_OS(QObject* parent = nullptr);

protected:
    TRVBaseViewController* newChangePassword() override;
    TRVCellClass rowCell() const override;
};
