#pragma once

#include "UI/Mainland/Setup/TRVSetupViewController.h"

// The settings tab of Hong Kong, Macau and Taiwan: the region, notifications,
// the version check, feedback, the guide pages and the about screen.
class TRVSetupViewController_HMT : public TRVSetupViewController
{
    Q_OBJECT
public:
    explicit TRVSetupViewController_HMT(QObject* parent = nullptr) : TRVSetupViewController(1, parent) {}
};
