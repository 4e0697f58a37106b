/*
 * Shows the service points handed over through setResults on a map, with a panel for the chosen
 * one. viewDidLoad builds the map, the hidden panel and the cover, then switches on the user's
 * location. The first fix drives the rest: it centres the map, places the markers, fills the panel
 * with the first point and lifts the cover. Tapping a marker refills the panel through
 * setBottomShopInfo, and the panel's buttons act on the point kept in m_itemShowData. The results
 * should therefore be set before the first fix, as the markers are placed only then.
 */
#include "UI/HKMCTW/Home/LanxShop/ShopMap/TRVShopMapViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/AnnotationView/TRVPinAnnotationView.h"
#include "UI/Common/Base/TRVMapNameScript.h"
#include "UI/Common/Shop/TRVCallAlert.h"
#include "UI/Common/Shop/TRVShopNameDistance.h"
#include "UI/Common/Shop/TRVShopOpen.h"
#include "UI/Common/Shop/TRVShopRules.h"
#include "UI/Common/WebImage/TRVWebImage.h"
#include "UI/Mainland/LanxShop/ShopMap/TRVShopMapViewController.h"
#include "UI/Mainland/LanxShop/TRVShopRoute.h"

#include "controls/ActivityIndicator.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/Screen.h"
#include "core/View.h"

namespace {

constexpr int kDistanceWidth = 72;
const QColor kShopMapHmtLine(220, 220, 220);
const QColor kShopMapHmtGrey(118, 118, 118);
// The box of 60 plus the button strip of 40, for a name of one line. layoutPanel adds its growth
// to these base sizes, so a change to one of them has to keep the sum right.
constexpr int kShopMapHmtPanelHeight = 100;
constexpr int kShopMapHmtNameLine = 22;
constexpr int kShopMapHmtBoxHeight = 60;
constexpr int kShopMapHmtIconsTop = 34;
} // namespace

TRVShopMapViewController_HMT::TRVShopMapViewController_HMT(QObject* parent) : TRVShopViewController_HMT(parent) {}

TRVShopMapViewController_HMT::~TRVShopMapViewController_HMT()
{
    // The map lives in the view's widget tree and may still exist at this point. Taking the
    // delegate away keeps it from calling back into a destroyed controller; the QPointer is null
    // if the map went first.
    if (m_mapView) {
        m_mapView->setShowsUserLocation(false);
        m_mapView->setDelegate(nullptr);
    }
}

void TRVShopMapViewController_HMT::viewDidLoad()
{
    TRVShopViewController_HMT::viewDidLoad();
    setTitle(TRVLocalizedString("附近服务点"));
    QWidget* root = view();
    const QRect bounds = ui::Screen::contentBounds();
    m_mapView = new ui::MapView(root);
    m_mapView->setObjectName(QStringLiteral("mapView"));
    TRVWriteMapNamesInRegionScript(m_mapView);
    // The whole screen until a point fills the panel below it.
    m_mapView->setGeometry(0, 0, bounds.width(), bounds.height());
    // A starting view only: the first fix replaces it with the user's position at zoom 14, and it
    // stays if no position can be found.
    m_mapView->setCenter(platform::GeoCoordinate{-33.868, 151.2086}, 12);
    ui::MapView::Settings settings = m_mapView->settings();
    settings.compassButton = false;
    settings.myLocationButton = true;
    m_mapView->setSettings(settings);
    m_mapView->setDelegate(this);
    m_mapView->show();

    // The panel: picture, name, distance, services, then the route and call buttons.
    m_viewBottom = new ui::View(root);
    m_viewBottom->setObjectName(QStringLiteral("viewBottom"));
    m_viewBottom->setBackgroundColor(Qt::white);
    m_viewBottom->setGeometry(0, bounds.height() - kShopMapHmtPanelHeight, bounds.width(), kShopMapHmtPanelHeight);
    // Hidden while it shows no point: its route and call buttons would have none to act on.
    m_viewBottom->hide();
    auto* funView = new ui::View(m_viewBottom);
    m_funView = funView;
    funView->setBackgroundColor(QColor(252, 250, 250));
    funView->setBorder(1, kShopMapHmtLine);
    funView->setCornerRadius(2);
    funView->setGeometry(0, 0, bounds.width(), kShopMapHmtBoxHeight);
    m_shopImageView = new ui::ImageView(ui::Image::named(QStringLiteral("lanxshop_none")), funView);
    m_shopImageView->setGeometry(8, 8, 44, 44);
    m_shopNameLabel = new ui::Label(funView);
    m_shopNameLabel->setObjectName(QStringLiteral("shopNameLabel"));
    m_shopNameLabel->setFont(ui::Font::system(15));
    m_shopNameLabel->setTextColor(kShopMapHmtGrey);
    m_shopNameLabel->setGeometry(60, 6, 180, kShopMapHmtNameLine);
    m_shopNameLabel->setNumberOfLines(0);
    m_distanceLabel = new ui::Label(funView);
    m_distanceLabel->setObjectName(QStringLiteral("distanceLabel"));
    m_distanceLabel->setFont(ui::Font::system(13));
    m_distanceLabel->setTextColor(kShopMapHmtGrey);
    m_distanceLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Right-aligned to 312: 312 - 72 = 240, which is exactly where the name's column ends (60 +
    // 180), so the two do not overlap on the first line.
    m_distanceLabel->setGeometry(312 - kDistanceWidth, 6, kDistanceWidth, kShopMapHmtNameLine);
    for (int i = 0; i < 3; ++i) {
        auto* icon = new ui::ImageView(funView);
        // The icons start at 60, 84 and 108, under the name, with gaps of 6. layoutPanel repeats
        // this formula when it moves them, so both places have to change together.
        icon->setGeometry(60 + 24 * i, kShopMapHmtIconsTop, 18, 18);
        icon->hide();
        m_contentImageViews.append(icon);
    }
    // The whole upper box opens the point's detail.
    m_detailButton = new ui::Button(ui::Button::Type::Custom, funView);
    m_detailButton->setObjectName(QStringLiteral("detailButton"));
    // Created last in the box, the button lies over the picture, name and icons and takes presses
    // anywhere on them. It does not follow the box by itself; layoutPanel sets it again when the
    // box grows.
    m_detailButton->setGeometry(funView->rect());
    connect(m_detailButton, &ui::Button::clicked, this, &TRVShopMapViewController_HMT::goToShopDetails);
    auto* funLine = new ui::View(m_viewBottom);
    m_funLine = funLine;
    funLine->setBackgroundColor(kShopMapHmtLine);
    funLine->setGeometry(bounds.width() / 2, 66, 1, 28);
    // Builds one half of the button strip: directly under the box, half the screen wide and 40
    // high, so that two of them fill the strip.
    const auto panelButton = [&](const char* name, const QString& title, int x) {
        auto* button = new ui::Button(ui::Button::Type::Custom, m_viewBottom);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(x, 60, bounds.width() / 2, 40);
        button->setTitle(title);
        button->setTitleColor(kShopMapHmtGrey);
        button->setFont(ui::Font::system(14));
        return button;
    };
    m_searchShopButton = panelButton("searchShopButton", TRVLocalizedString("到这里去"), 0);
    connect(m_searchShopButton, &ui::Button::clicked, this, &TRVShopMapViewController_HMT::goToHere);
    m_callButton = panelButton("callButton", TRVLocalizedString("电话"), bounds.width() / 2);
    connect(m_callButton, &ui::Button::clicked, this, &TRVShopMapViewController_HMT::callButtonTouched);

    makeCover(ui::Screen::contentBounds(), QColor(0, 0, 0, 60));
    // Stays up until didUpdateUserLocation or didFailToLocateUser takes it down.
    showCoverView(true);

    // Locating is switched on in a posted step and not in the middle of viewDidLoad. The step
    // holds the map through a QPointer, so it does nothing if the map is gone by the time it runs.
    QPointer<ui::MapView> map = m_mapView;
    platform::Scheduler::post([map] {
        if (map)
            map->setShowsUserLocation(true);
    }, this);
}

void TRVShopMapViewController_HMT::didUpdateUserLocation(ui::MapView*, const platform::GeoCoordinate& location)
{
    // Later fixes are ignored, so the map does not jump back after the user has moved it, and a
    // point chosen in the panel is not replaced by the first one. It also means that walking
    // directions start from the first fix.
    if (m_firstLocationUpdate)
        return;
    m_firstLocationUpdate = true;
    m_mapView->setCenter(location, 14);
    ui::MapView::Settings settings = m_mapView->settings();
    settings.rotateGestures = false;
    m_mapView->setSettings(settings);
    m_userLatitude = location.latitude;
    m_userLongitude = location.longitude;
    // Markers and panel are filled from the same list, so the point shown first is the one behind
    // marker 0. With an empty list the panel stays hidden and the map keeps its full height.
    setMarkForGoogleMap(m_results);
    if (!m_results.isEmpty())
        setBottomShopInfo(m_results.first());
    // The points handed over are placed: nothing more is awaited.
    showCoverView(false);
}

// Without a position the map stays where it is; the cover goes all the same.
void TRVShopMapViewController_HMT::didFailToLocateUser(ui::MapView*, const platform::Error&)
{
    // The first-fix flag is not set here, so a fix that arrives later still places the points.
    showCoverView(false);
}

// The markers of the points given replace those on the map.
void TRVShopMapViewController_HMT::setMarkForGoogleMap(const QList<TRVShopSummaryItemOutputUIData>& shops)
{
    // Goes before the clear, because m_markers is the only record of which annotations this screen
    // added.
    m_mapView->removeAnnotations(m_markers);
    m_markers.clear();
    // With eight points, markers are made for indexes 0 to 4; with two, for 0 and 1.
    for (int i = 0; i < shops.size() && i < MaxMarkers; ++i) {
        const TRVShopSummaryItemOutputUIData& shop = shops.at(i);
        auto marker = ui::makeAnnotation(TRVShopRoute::coordinateOf(shop.latitude().value_or(QString()),
                                                                    shop.longitude().value_or(QString())));
        // The index in the list is the link from a marker back to its point; didTapAnnotationView
        // turns the text into a number again. The order of m_results must therefore stay the same
        // while these markers are on the map.
        marker->userData = QString::number(i);
        m_markers.append(marker);
    }
    m_mapView->addAnnotations(m_markers);
}

ui::MapAnnotationView* TRVShopMapViewController_HMT::viewForAnnotation(ui::MapView* map,
                                                                       const ui::MapAnnotationPtr& annotation)
{
    // The user's own position is an annotation too, but must not get a service point's pin.
    if (annotation->isUserLocation)
        return nullptr;
    return TRVPinAnnotationView::withCallout(map, annotation, QStringLiteral("ShopMarker_HMT"),
                                             ui::Image::named(QStringLiteral("lanxshop_annotation_selected")));
}

bool TRVShopMapViewController_HMT::didTapAnnotationView(ui::MapView* map, ui::MapAnnotationView* view)
{
    const ui::MapAnnotationPtr marker = view->annotation();
    if (!marker || marker->isUserLocation)
        return false;
    bool ok = false;
    const int index = marker->userData.toString().toInt(&ok);
    // Guards the lookup against text that is no number and against a list that has become shorter
    // since the markers were made. In either case the panel keeps its point and only the map
    // moves.
    if (ok && index >= 0 && index < m_results.size())
        setBottomShopInfo(m_results.at(index));
    // Centres on the marker at the current zoom, so a tap does not undo the user's zooming.
    map->setCenter(marker->coordinate, map->zoomLevel(), true);
    return true;
}

void TRVShopMapViewController_HMT::setBottomShopInfo(const TRVShopSummaryItemOutputUIData& shop)
{
    // Held by value, so the panel's buttons still have their point if setResults replaces the
    // list.
    m_itemShowData = shop;
    m_shopNameLabel->setText(shop.storeName().value_or(QString()));
    m_distanceLabel->setText(shop.distance().value_or(QString()) + QStringLiteral("m"));
    // Has to come after both texts are set, since the layout depends on how the name wraps beside
    // the distance.
    layoutPanel();
    TRVWebImage::setImageWithURL(m_shopImageView, shop.storeImageUrl().value_or(QString()),
                                 TRVShopMapViewController::shopPlaceholder(m_shopImageView->size()));
    TRVShopMapViewController::showServiceIcons(m_contentImageViews,
                                               TRVShopRules::serviceIcons(shop.serviceDisplayTemplate()));
    // Uses the panel's top edge as layoutPanel has just set it. On a content height of 480 with a
    // growth of 22, the panel is 122 high and starts at 358, so the map becomes 358 high.
    m_mapView->resize(m_mapView->width(), m_viewBottom->y());
    m_viewBottom->show();
}

// The name wraps between its words beside the distance (the distance goes
// beside the icons where the name's longest word needs the whole line), the
// panel grows by the lines it adds, what lies under the name moves down, and
// the map above gives up as much room.
void TRVShopMapViewController_HMT::layoutPanel()
{
    const QRect bounds = ui::Screen::contentBounds();
    // The extra height the name needs. All positions below are worked out from the base constants
    // plus this value, not from where things stand now, so going from a long name to a short one
    // shrinks the panel again. With a growth of 22, the icons move to 56, the box becomes 82 high,
    // the buttons start at 82 and the divider at 88.
    const int growth = TRVShopNameDistance::layWrapping(m_shopNameLabel, m_distanceLabel, kDistanceWidth,
                                                        kShopMapHmtNameLine, kShopMapHmtIconsTop - 2);
    for (int i = 0; i < m_contentImageViews.size(); ++i)
        m_contentImageViews[i]->move(60 + 24 * i, kShopMapHmtIconsTop + growth);
    m_funView->resize(bounds.width(), kShopMapHmtBoxHeight + growth);
    m_detailButton->setGeometry(m_funView->rect());
    m_funLine->move(m_funLine->x(), kShopMapHmtBoxHeight + 6 + growth);
    m_searchShopButton->move(0, kShopMapHmtBoxHeight + growth);
    m_callButton->move(bounds.width() / 2, kShopMapHmtBoxHeight + growth);
    const int height = kShopMapHmtPanelHeight + growth;
    // The panel is tied to the bottom of the screen, so growth moves its top edge up.
    m_viewBottom->setGeometry(0, bounds.height() - height, bounds.width(), height);
}

void TRVShopMapViewController_HMT::goToHere()
{
    if (!m_itemShowData)
        return;
    // The user's coordinates are 0, 0 until the first fix, but the panel with this button appears
    // only after that fix, so they are set by the time it can be pressed.
    openWalkingDirections(this, m_userLatitude, m_userLongitude, m_itemShowData->latitude().value_or(QString()),
                          m_itemShowData->longitude().value_or(QString()));
}

void TRVShopMapViewController_HMT::callButtonTouched()
{
    // No chosen point and a point without a number both end as an empty text, and then no call is
    // offered.
    const QString phone = m_itemShowData ? m_itemShowData->phone().value_or(QString()) : QString();
    if (!phone.isEmpty())
        TRVCallAlert::offer(this, QString(), phone, phone);
}

void TRVShopMapViewController_HMT::goToShopDetails()
{
    // Hands over the summary shown in the panel; without a chosen point the press does nothing.
    if (m_itemShowData)
        TRVShopOpen::detail(*m_itemShowData, this);
}
