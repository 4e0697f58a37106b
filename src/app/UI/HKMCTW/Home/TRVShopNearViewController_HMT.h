#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

// The service points near the user in Hong Kong, Macau and Taiwan, from the
// last position of the Google-map tracker.
// A placeholder until the screen itself is built: the home already opens it
// under this name.
class TRVShopNearViewController_HMT : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;

    double latitude() const { return m_latitude; }
    void setLatitude(double value) { m_latitude = value; }
    double longitude() const { return m_longitude; }
    void setLongitude(double value) { m_longitude = value; }

private:
    double m_latitude = 0;
    double m_longitude = 0;
};
