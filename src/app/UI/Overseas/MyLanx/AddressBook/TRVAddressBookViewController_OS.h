#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The overseas sender address book, opened from the member tab to manage it
// (mode 0). A placeholder until the screen itself is built: the member tab
// already opens it under this name.
class TRVAddressBookViewController_OS : public TRVBaseViewController
{
    Q_OBJECT
public:
    explicit TRVAddressBookViewController_OS(int mode, QObject* parent = nullptr)
        : TRVBaseViewController(parent), m_mode(mode)
    {
    }
    int mode() const { return m_mode; }

private:
    int m_mode = 0;
};
