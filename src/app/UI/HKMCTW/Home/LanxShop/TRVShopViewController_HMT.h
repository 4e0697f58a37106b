#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include "overlays/AlertOwner.h"

#include <QPointer>
#include <QString>

namespace ui {
class ActivityIndicator;
class View;
} // namespace ui

// The base of the Hong Kong, Macau and Taiwan service-point screens: a facade
// listener from the moment its view loads; and the walking directions they
// offer through the Google Maps application.
class TRVShopViewController_HMT : public TRVBaseViewController
{
    Q_OBJECT
public:
    // Service points, for anyone.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    using TRVBaseViewController::TRVBaseViewController;

    // "comgooglemaps://?saddr=<lat,lon>&daddr=<lat,lon>&directionsmode=walking"
    // from the user's position to the point's coordinate texts as received.
    static QString walkingAddress(double fromLatitude, double fromLongitude, const QString& toLatitude,
                                  const QString& toLongitude);
    // Opens the directions when the Google Maps application is there, else
    // asks for it ("请安装google地图，开启步行导航").
    static void openWalkingDirections(const ui::AlertOwner& asker, double fromLatitude, double fromLongitude, const QString& toLatitude,
                                      const QString& toLongitude);

    // The waiting cover with its spinner, over what the screen shows while it waits.
    bool isCoverShown() const;

protected:
    void viewDidLoad() override;
    // Makes the cover (hidden) over `frame` of the view, in `colour`.
    void makeCover(const QRect& frame, const QColor& colour);
    void showCoverView(bool show);

private:
    QPointer<ui::View> m_coverView;
    QPointer<ui::ActivityIndicator> m_activityIndicatorView;
};
