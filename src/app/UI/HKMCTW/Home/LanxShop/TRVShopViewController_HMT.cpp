/*
 * Gives service-point screens their listener registration, a jump to walking directions and a
 * waiting cover. The directions are static, so a screen outside this class can use them by passing
 * itself as the asker. The cover must be made with makeCover before showCoverView has an effect;
 * both work on the same two guarded pointers.
 */
#include "UI/HKMCTW/Home/LanxShop/TRVShopViewController_HMT.h"

#include "Common/TRVLocalizedString.h"

#include "UI/Common/Base/TRVMessageAlert.h"
#include "controls/ActivityIndicator.h"
#include "core/View.h"
#include "overlays/AlertView.h"
#include "web/UrlOpener.h"

void TRVShopViewController_HMT::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    registDataControllerListener();
}

QString TRVShopViewController_HMT::walkingAddress(double fromLatitude, double fromLongitude, const QString& toLatitude,
                                                  const QString& toLongitude)
{
    const QString start = QString::asprintf("%f,%f", fromLatitude, fromLongitude);
    const QString destination = toLatitude + QLatin1Char(',') + toLongitude;
    // The two-argument arg fills both places in one pass, so a percent sign inside a coordinate
    // text is not taken for a place marker.
    return QStringLiteral("comgooglemaps://?saddr=%1&daddr=%2&directionsmode=walking").arg(start, destination);
}

void TRVShopViewController_HMT::openWalkingDirections(const ui::AlertOwner& asker, double fromLatitude,
                                                      double fromLongitude, const QString& toLatitude,
                                                      const QString& toLongitude)
{
    ui::UrlOpener& opener = ui::UrlOpener::shared();
    // Only the bare scheme is asked about, before any address is built; the alert is the other way
    // out.
    if (opener.canOpen(QStringLiteral("comgooglemaps://"))) {
        opener.open(walkingAddress(fromLatitude, fromLongitude, toLatitude, toLongitude));
        return;
    }
    TRVMessageAlert::show(asker, TRVLocalizedString("请安装google地图，开启步行导航"));
}

void TRVShopViewController_HMT::makeCover(const QRect& frame, const QColor& colour)
{
    m_coverView = new ui::View(view());
    m_coverView->setObjectName(QStringLiteral("coverView"));
    m_coverView->setBackgroundColor(colour);
    m_coverView->setGeometry(frame);
    m_activityIndicatorView = new ui::ActivityIndicator(ui::ActivityIndicator::Style::Gray, m_coverView);
    // Centres the 36-point spinner in the cover's own coordinates: a 320 by 480 frame puts it at
    // 142, 222.
    m_activityIndicatorView->setGeometry(frame.width() / 2 - 18, frame.height() / 2 - 18, 36, 36);
    m_coverView->hide();
}

bool TRVShopViewController_HMT::isCoverShown() const { return m_coverView && !m_coverView->isHidden(); }

void TRVShopViewController_HMT::showCoverView(bool show)
{
    if (!m_coverView)
        return;
    m_coverView->setVisible(show);
    if (show) {
        // Raised on each showing, since views added after makeCover would otherwise lie above it.
        m_coverView->raise();
        m_activityIndicatorView->startAnimating();
    } else {
        m_activityIndicatorView->stopAnimating();
    }
}
