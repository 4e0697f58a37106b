#pragma once

#include "UI/Common/MyLanx/TRVRegionalMyAccountViewController.h"

// The overseas "我的账户": the password row and the logout.
class TRVMyAccountViewContrller_OS : public TRVRegionalMyAccountViewController
{
    Q_OBJECT
public:
    explicit TRVMyAccountViewContrller_OS(QObject* parent = nullptr)
        : TRVRegionalMyAccountViewController(false, parent)
    {
    }

protected:
    TRVBaseViewController* newChangePassword() override;
    TRVCellClass rowCell() const override;
};
