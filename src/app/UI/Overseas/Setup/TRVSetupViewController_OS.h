#pragma once

#include "UI/Mainland/Setup/TRVSetupViewController.h"

// The overseas settings tab: the Hong Kong, Macau and Taiwan rows and the
// store rating between feedback and the guide pages.
class TRVSetupViewController_OS : public TRVSetupViewController
{
    Q_OBJECT
public:
    explicit TRVSetupViewController_OS(QObject* parent = nullptr) : TRVSetupViewController(2, parent) {}
};
