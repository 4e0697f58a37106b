#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Mainland/Setup/TRVSettingRegionDelegate.h"

#include "core/Delegate.h"

// The choice of the user's country, which fixes the region of every screen.
// A placeholder until the screen itself is built: the shell already creates it
// under this name at the first start. It offers one button that confirms the
// stored country.
class TRVSettingRegionViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;

    TRVSettingRegionDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(TRVSettingRegionDelegate* delegate) { m_delegate = delegate; }

    // Stores the country; on the first start the delegate goes on, otherwise the screen closes.
    void confirmCountry(int countryCode);

protected:
    void viewDidLoad() override;

private:
    ui::Delegate<TRVSettingRegionDelegate> m_delegate;
};
