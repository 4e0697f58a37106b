#include "UI/HKMCTW/Home/LanxShop/TRVShopViewController_HMT.h"

#include "Common/TRVLocalizedString.h"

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
    return QStringLiteral("comgooglemaps://?saddr=%1&daddr=%2&directionsmode=walking").arg(start, destination);
}

void TRVShopViewController_HMT::openWalkingDirections(double fromLatitude, double fromLongitude,
                                                      const QString& toLatitude, const QString& toLongitude)
{
    ui::UrlOpener& opener = ui::UrlOpener::shared();
    if (opener.canOpen(QStringLiteral("comgooglemaps://"))) {
        opener.open(walkingAddress(fromLatitude, fromLongitude, toLatitude, toLongitude));
        return;
    }
    (new ui::AlertView(QString(), TRVLocalizedString("请安装google地图，开启步行导航"), TRVLocalizedString("确定")))->show();
}
