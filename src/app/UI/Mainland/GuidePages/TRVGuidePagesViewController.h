#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Mainland/GuidePages/TRVGuidePagesDelegate.h"

#include "core/Delegate.h"

// The pages that introduce the application after the first choice of a country.
// A placeholder until the screen itself is built: the shell already creates it
// under this name. It shows only the last page's button.
class TRVGuidePagesViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;

    TRVGuidePagesDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(TRVGuidePagesDelegate* delegate) { m_delegate = delegate; }

protected:
    void viewDidLoad() override;

private:
    ui::Delegate<TRVGuidePagesDelegate> m_delegate;
};
