/*
 * Carries a map screen from the user's position to a filled card. Location fixes come in until two
 * in a row settle or a timer runs out; the position is then reverse geocoded to a city code, which
 * together with the position asks for the nearby points. The answer becomes pins, and selecting
 * the first pin fills the card and sets the route's destination. m_aryNearShops and
 * m_nearAnnotations run in the same order, so an index found in one is used in the other. The card
 * has to exist before the map is laid out, and the search object and the listener, dropped as the
 * screen goes, are set up again at each appearance.
 */
#include "UI/Mainland/LanxShop/ShopMap/TRVShopMapViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "MapServices/TRVMapManager.h"
#include "UI/Common/AnnotationView/TRVPinAnnotationView.h"
#include "UI/Common/Base/TRVMapNameScript.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Shop/TRVCallAlert.h"
#include "UI/Common/Shop/TRVShopNameDistance.h"
#include "UI/Common/Shop/TRVShopRules.h"
#include "UI/Common/WebImage/TRVWebImage.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"
#include "UI/Mainland/LanxShop/ShopNear/TRVShopNearViewController.h"
#include "UI/Mainland/LanxShop/ShopSearch/TRVShopSearchViewController.h"
#include "UI/Mainland/LanxShop/TRVShopRoute.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "controls/ActivityIndicator.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/Layer.h"
#include "core/LayoutOnResize.h"
#include "core/View.h"
#include "overlays/AlertView.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The distance label ends at x 312, so it starts at 312 - 66 = 246, just where the 180 wide name
// label placed at 66 stops.
constexpr int kDistanceWidth = 66;

const QColor kMapLineGrey(220, 220, 220);
const QColor kMapTextGrey(118, 118, 118);
constexpr int kTop = 0;

ui::Button* cardButton(const QString& title, QWidget* parent)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, parent);
    button->setTitle(title);
    button->setTitle(title, ui::Button::State::Highlighted);
    button->setTitleColor(kMapTextGrey);
    button->setBackgroundImage(ui::Image::filled(QColor(211, 211, 211)), ui::Button::State::Highlighted);
    button->setFont(ui::Font::system(13));
    return button;
}

// A view of one colour with thin lines and framed boxes painted on it: the
// card's rules and the frame around its two buttons are painted, not views of
// their own, as every opening of the map shows them.
class RuledView : public ui::View
{
public:
    // The rect is given for a card that has not grown; painting shifts it by the growth.
    struct Box
    {
        QRect rect;
        ui::Layer layer;
    };
    RuledView(QList<QRect> rules, QList<Box> boxes, QWidget* parent)
        : ui::View(parent), m_rules(std::move(rules)), m_boxes(std::move(boxes))
    {
    }

    // What is drawn below the top line moves down by `growth`, under a name grown onto more lines.
    void setGrowth(int growth)
    {
        m_growth = growth;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        // The order of painting matters: the boxes are filled over the background, and the rules
        // come last, since the line between the two buttons lies inside the frame and would vanish
        // under its fill.
        layer().paint(painter, rect(), event->region());
        for (const Box& box : m_boxes)
            if (event->region().intersects(moved(box.rect)))
                box.layer.paint(painter, moved(box.rect));
        for (const QRect& rule : m_rules)
            painter.fillRect(moved(rule), kMapLineGrey);
    }

private:
    // Only a rect that starts at the very top stays in place. With a growth of 20 the rule at y 0
    // remains, while the buttons' frame goes from 64 to 84 and the line inside it from 70 to 90.
    QRect moved(const QRect& rect) const { return rect.top() > 0 ? rect.translated(0, m_growth) : rect; }

    QList<QRect> m_rules;
    QList<Box> m_boxes;
    int m_growth = 0;
};

// The card's rows from the top without growth: the name takes 8 to 28, the icons 34 to 54, the
// detail button ends at 62, and the buttons' frame takes 64 to 94 of the card's 100. A change to
// one of these has to leave room for the others.
constexpr int kNameLine = 20;
constexpr int kIconsTop = 34;
constexpr int kDetailHeight = 62;
constexpr int kButtonsTop = 64;

// Insets of 10 on each side leave a 20 by 20 picture in a 40 by 40 touch area; two of these fill
// the 80 by 40 container made in setup.
ui::Button* barIcon(const QString& image, QWidget* parent)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, parent);
    button->setImage(ui::Image::named(image));
    button->setImageInsets(QMargins(10, 10, 10, 10));
    button->resize(40, 40);
    return button;
}

} // namespace

TRVShopMapViewController::TRVShopMapViewController(QObject* parent) : TRVShopViewController(parent) {}

// The timer, the search and the map can each call back into this object, so they are stopped or
// unhooked while its members are still alive. Each of the three helpers also copes with having
// been run before, as viewDidDisappear may already have cleared the timer and the search.
TRVShopMapViewController::~TRVShopMapViewController()
{
    clearMapViewTimer();
    clearMapSearch();
    clearMapView();
}

void TRVShopMapViewController::viewDidLoad()
{
    TRVShopViewController::viewDidLoad();
    setTitle(TRVLocalizedString("附近服务点"));
    QWidget* root = view();
    // The card comes before resetMapView, because mapFrame reads the card's parent and shown
    // height and gives an empty rect when there is no card.
    buildCard(root);

    // The screen waits for the user's position and the points near it. The
    // cover over the map is made as the event loop turns, before the screen's
    // first frame: points that came with the opening itself end the wait
    // first, and then no cover is made only to be let go again.
    m_awaitingPoints = true;
    QMetaObject::invokeMethod(this, &TRVShopMapViewController::coverWhileAwaiting, Qt::QueuedConnection);
    resetMapView();
    resetMapSearch();
    // The map takes its final size as soon as the screen has its own, so that
    // points arriving later are placed once and not again when the card shows.
    QPointer<TRVShopMapViewController> sized(this);
    // Giving the same height again is enough here: setShopInfoHeight works out both the card's and
    // the map's frames from the root's current size.
    ui::layoutOnResize(root, [sized] {
        if (sized)
            sized->setShopInfoHeight(sized->m_shopInfoHeight);
    });
    QPointer<TRVShopMapViewController> self(this);
    platform::after(SetupDelayMs, [self] {
        if (self)
            self->setup();
    }, this);
}

void TRVShopMapViewController::buildCard(QWidget* root)
{
    // The line along its top, and the frame of its two buttons with the line between them.
    constexpr QRect buttonsFrame(8, kButtonsTop, 304, 30);
    const ui::Layer frameLook{QColor(252, 250, 250), 2, 1, kMapLineGrey};
    // The frame covers x 8 to 311. The left button takes 9 to 158, the dividing line stands at 8 +
    // 152 = 160, and the right button takes 161 to 310.
    auto* card = new RuledView({QRect(0, 0, 320, 1), QRect(buttonsFrame.left() + 152, buttonsFrame.top() + 6, 1, 18)},
                               {{buttonsFrame, frameLook}}, root);
    card->setObjectName(QStringLiteral("m_viewBottom"));
    card->setBackgroundColor(Qt::white);
    m_viewBottom = card;
    // Needs m_viewBottom, set just above. The map does not exist yet, so this only places the card
    // and records the height that the map's first frame will subtract.
    setShopInfoHeight(CardHeight);

    m_shopImageView = new ui::ImageView(card);
    m_shopImageView->setGeometry(8, 8, 50, 50);
    m_shopNameLabel = new ui::Label(card);
    m_shopNameLabel->setObjectName(QStringLiteral("shopNameLabel"));
    m_shopNameLabel->setTextColor(kMapTextGrey);
    m_shopNameLabel->setFont(ui::Font::system(15));
    m_shopNameLabel->setGeometry(66, 8, 180, kNameLine);
    m_distanceLabel = new ui::Label(card);
    m_distanceLabel->setObjectName(QStringLiteral("distanceLabel"));
    m_distanceLabel->setTextColor(kMapTextGrey);
    m_distanceLabel->setFont(ui::Font::system(12));
    m_distanceLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_distanceLabel->setGeometry(312 - kDistanceWidth, 8, kDistanceWidth, kNameLine);
    // The top of the card opens the point.
    m_detailButton = new ui::Button(ui::Button::Type::Custom, card);
    m_detailButton->setObjectName(QStringLiteral("shopDetailButton"));
    m_detailButton->setGeometry(0, 0, 320, kDetailHeight);
    connect(m_detailButton, &ui::Button::clicked, this, &TRVShopMapViewController::goToShopDetails);

    m_searchShopButton = cardButton(TRVLocalizedString("到这里去"), card);
    m_searchShopButton->setObjectName(QStringLiteral("searchShopButton"));
    // One pixel inside the frame on the top and bottom, so a highlighted background does not cover
    // the frame's line. setBottomShopInfo repeats this offset when it moves the buttons.
    m_searchShopButton->setGeometry(buttonsFrame.left() + 1, buttonsFrame.top() + 1, 150, 28);
    connect(m_searchShopButton, &ui::Button::clicked, this, &TRVShopMapViewController::goToHere);
    m_callButton = cardButton(TRVLocalizedString("电话"), card);
    m_callButton->setObjectName(QStringLiteral("callButton"));
    m_callButton->setGeometry(buttonsFrame.left() + 153, buttonsFrame.top() + 1, 150, 28);
    connect(m_callButton, &ui::Button::clicked, this, &TRVShopMapViewController::callButtonTouched);
}

// Runs once, SetupDelayMs after the view has loaded. By then a point may already be on the card;
// the card is folded away, and the map given the full height, only if none is.
void TRVShopMapViewController::setup()
{
    auto* container = new QWidget;
    container->resize(80, 40);
    ui::Button* search = barIcon(QStringLiteral("navigationbar_button_search_normal"), container);
    search->setObjectName(QStringLiteral("shopSearchBarButton"));
    connect(search, &ui::Button::clicked, this, &TRVShopMapViewController::goToShopSearch);
    ui::Button* list = barIcon(QStringLiteral("navigationbar_button_list_normal"), container);
    list->setObjectName(QStringLiteral("nearShopBarButton"));
    list->move(40, 0);
    connect(list, &ui::Button::clicked, this, &TRVShopMapViewController::goToNearShop);
    navigationItem()->setRightItem(ui::BarButtonItem::withView(container));
    if (!m_itemShowData)
        setShopInfoHeight(0);
}

// The root's size less the shown part of the card. With a root 500 high and a card of 100 the map
// is 400 high; a card grown by 20 leaves it 380.
QRect TRVShopMapViewController::mapFrame() const
{
    const QWidget* root = m_viewBottom ? m_viewBottom->parentWidget() : nullptr;
    return root ? QRect(0, kTop, root->width(), root->height() - kTop - m_shopInfoHeight) : QRect();
}

// The height says how much of the card shows, not how tall the card is: its geometry stays
// CardHeight plus the growth, and the height only sets where its top lies. At 0 the top meets the
// root's bottom edge and the card is hidden. m_cardGrowth has to be up to date before the call.
void TRVShopMapViewController::setShopInfoHeight(int height)
{
    m_shopInfoHeight = height;
    QWidget* root = view();
    m_viewBottom->setGeometry(0, root->height() - height, root->width(), CardHeight + m_cardGrowth);
    m_viewBottom->setVisible(height > 0);
    if (m_mapView)
        m_mapView->setGeometry(mapFrame());
}

// Every opening locates the user and asks for the points again. The search object was dropped by
// viewDidDisappear, and the listener was resigned there or on the last good list, so both are set
// up anew. The cover belongs to the first load only: later openings keep the former pins and card
// in view while new points are fetched.
void TRVShopMapViewController::viewWillAppear(bool animated)
{
    TRVShopViewController::viewWillAppear(animated);
    startUpdatingLocation();
    resetMapSearch();
    registDataControllerListener();
}

void TRVShopMapViewController::viewDidDisappear(bool animated)
{
    TRVShopViewController::viewDidDisappear(animated);
    if (m_mapView)
        m_mapView->setShowsUserLocation(false);
    // A locating run ends with the screen: its late timeout would otherwise
    // put "定位失败" over whatever screen is shown by then.
    clearMapViewTimer();
    // Unhooks this screen from a geocoding or route search still under way; viewWillAppear makes a
    // new search object.
    clearMapSearch();
    // A list asked for before leaving is not this appearance's to show.
    answerTickets().clear();
    resignDataControllerListener();
}

// --- map view and search ---

void TRVShopMapViewController::resetMapView()
{
    clearMapView();
    // Under the card and the cover.
    m_mapView = new ui::MapView(view());
    m_mapView->lower();
    m_mapView->setObjectName(QStringLiteral("mapView"));
    TRVWriteMapNamesInRegionScript(m_mapView);
    m_mapView->setGeometry(mapFrame());
    m_mapView->setDelegate(this);
    m_mapView->setShowsUserLocation(false);
    m_mapView->show();
    m_isFirstLocate = true;
    resetMapViewTimer();
}

// The delegate is taken off before the map is deleted, so its destruction cannot call into this
// object. m_mapView is a QPointer and turns null with the delete, which lets a second call return
// at the check.
void TRVShopMapViewController::clearMapView()
{
    if (!m_mapView)
        return;
    m_mapView->setShowsUserLocation(false);
    m_mapView->removeAnnotations(m_mapView->annotations());
    m_mapView->removeOverlays(m_mapView->overlays());
    m_mapView->setDelegate(nullptr);
    delete m_mapView;
}

void TRVShopMapViewController::resetMapSearch()
{
    clearMapSearch();
    m_mapSearch = std::make_unique<TRVMapManager>();
    m_mapSearch->setDelegate(this);
}

// The delegate goes first, so that nothing done while the manager is destroyed reaches this
// screen.
void TRVShopMapViewController::clearMapSearch()
{
    if (m_mapSearch)
        m_mapSearch->setDelegate(nullptr);
    m_mapSearch.reset();
}

// Begins a new locating run by resetting both flags. m_prevLocation is kept on purpose of the
// comparison in didUpdateUserLocation: at a later opening the first fix is measured against the
// last known position and can settle the run at once. It also leaves goToHere a starting point in
// the meantime.
void TRVShopMapViewController::startUpdatingLocation()
{
    m_isFirstLocate = true;
    m_locateFailureTold = false;
    // The current region is read first so that its centre is kept and only the span changes. A
    // latitude span of 0.01 degrees is about 1.1 km.
    ui::MapRegion region = m_mapView->region();
    region.latitudeDelta = 0.01;
    region.longitudeDelta = 0.01;
    m_mapView->setRegion(region);
    m_mapView->setUserTrackingMode(ui::MapView::UserTrackingMode::Follow, true);
    m_mapView->setShowsUserLocation(true);
    resetMapViewTimer();
}

// Started again after each fix that does not settle, so the limit bounds the silence since the
// last fix and not the whole run: fixes 2 seconds apart that keep moving hold a run open beyond
// LocateTimeoutMs.
void TRVShopMapViewController::resetMapViewTimer()
{
    clearMapViewTimer();
    QPointer<TRVShopMapViewController> self(this);
    m_mapViewTimer.start(LocateTimeoutMs, [self] {
        if (self)
            self->mapViewTimeout();
    });
}

void TRVShopMapViewController::clearMapViewTimer()
{
    m_mapViewTimer.stop();
}

// A run that had a fix goes on with the last one, settled or not. A position kept from an earlier
// opening does not count as one: m_isFirstLocate is still true then, and the user is told that
// locating failed.
void TRVShopMapViewController::mapViewTimeout()
{
    m_mapView->setShowsUserLocation(false);
    if (m_isFirstLocate) {
        // No position, no points to wait for: the map is the user's again.
        showCoverView(false);
        showLocateFailed(TRVLocalizedString("定位失败"));
    } else if (m_prevLocation) {
        searchReGeocodeWithCoordinate(*m_prevLocation);
    }
}

void TRVShopMapViewController::showLocateFailed(const QString& message)
{
    (new ui::AlertView(TRVLocalizedString("消息"), message, TRVLocalizedString("确定")))->show(this);
}

// A single fix is not trusted when no earlier position is known: it is only remembered, and the
// next one is measured against it. Once two in a row settle, locating stops and the city is looked
// up; otherwise the timer starts again for the next fix.
void TRVShopMapViewController::didUpdateUserLocation(ui::MapView* map, const platform::GeoCoordinate& location)
{
    Q_UNUSED(map);
    m_isFirstLocate = false;
    clearMapViewTimer();
    if (!m_prevLocation) {
        m_prevLocation = location;
        resetMapViewTimer();
        return;
    }
    // Measured before m_prevLocation is overwritten, or the distance would always be 0. Each fix
    // is compared with the one just before it, so after A and B, a third fix C is measured from B
    // and not from A.
    const double apart = platform::distanceInMeters(location, *m_prevLocation);
    m_prevLocation = location;
    if (TRVShopRules::fixesSettle(apart)) {
        m_mapView->setShowsUserLocation(false);
        searchReGeocodeWithCoordinate(*m_prevLocation);
    } else {
        resetMapViewTimer();
    }
}

// Once the run has had a fix, an error ends it at once and the last position is used, without
// waiting for the timer. Before the first fix the map goes on locating, with no timer running
// until a fix starts it again.
void TRVShopMapViewController::didFailToLocateUser(ui::MapView* map, const platform::Error& error)
{
    Q_UNUSED(map);
    Q_UNUSED(error);
    clearMapViewTimer();
    if (m_isFirstLocate) {
        // Locating goes on and may fail again every moment: the user is told
        // once a run, in the region's words rather than the source's. Nothing
        // is awaited meanwhile, so the cover goes; a fix later still brings
        // the points.
        showCoverView(false);
        if (!m_locateFailureTold) {
            m_locateFailureTold = true;
            showLocateFailed(TRVLocalizedString("暂时无法获取您的位置，请稍后再试"));
        }
        return;
    }
    m_mapView->setShowsUserLocation(false);
    if (m_prevLocation)
        searchReGeocodeWithCoordinate(*m_prevLocation);
}

void TRVShopMapViewController::searchReGeocodeWithCoordinate(const platform::GeoCoordinate& coordinate)
{
    if (!m_mapSearch)
        return;
    platform::ReGeocodeSearchRequest request;
    request.searchType = 6;
    // Single precision is enough to find a city: between 64 and 128 degrees neighbouring floats
    // lie less than 0.00001 degrees apart, about a metre. The request for points reads
    // m_prevLocation instead, which is not narrowed here.
    request.location = {static_cast<float>(coordinate.latitude), static_cast<float>(coordinate.longitude)};
    m_mapSearch->AMapReGoecodeSearch(request);
}

void TRVShopMapViewController::onReGeocodeSearchDone(const platform::ReGeocodeSearchRequest& request,
                                                     const platform::ReGeocodeSearchResponse& response)
{
    Q_UNUSED(request);
    // A reply without a city code leaves the one from an earlier reply in place, so after "010" a
    // null code still asks for points with "010". A code that is empty but not null does replace
    // it, and then the wait ends without a request.
    if (response.regeocode && response.regeocode->addressComponent &&
        !response.regeocode->addressComponent->citycode.isNull())
        m_userCityId = response.regeocode->addressComponent->citycode;
    if (!m_userCityId.isEmpty())
        getShopDataWithBeginLoad(QStringLiteral("1"));
    else
        showCoverView(false); // a place without a city: no points can be asked
}

// A reverse geocoding (or a walking route) that fails leaves nothing to wait for.
void TRVShopMapViewController::searchRequestFailed(const platform::Error& error)
{
    Q_UNUSED(error);
    showCoverView(false);
}

void TRVShopMapViewController::getShopDataWithBeginLoad(const QString& page)
{
    if (!m_prevLocation || m_userCityId.isNull()) {
        showCoverView(false);
        return;
    }
    TRVShopListInputUIData input;
    input.setPageNumber(page);
    input.setLatitude(TRVShopRules::coordinateText(m_prevLocation->latitude));
    input.setLongitude(TRVShopRules::coordinateText(m_prevLocation->longitude));
    input.setCityID(TRVShopRules::mapCityID(m_userCityId));
    input.setPageSize(QStringLiteral("5"));
    // Holding the ticket of this request is what lets the listener method below recognise its
    // answer; a list that matches no held ticket is ignored there.
    answerTickets().hold(DCManager().getShopListByData(&input));
}

// Every point list of the facade is heard here (the search's, the nearby
// list's, another map's): only the answer to this map's request moves its pins.
void TRVShopMapViewController::TRVDataController_GetShopListDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    const auto* list = recordAs<TRVShopListOutputUIData>(data);
    const QString status = data->status().value_or(QString());
    if (list && list->isSuccess()) {
        // Stored before any pin is selected, since the selection looks up the card's point in this
        // list.
        m_aryNearShops = list->results();
        // The old pins have to go before nearAnnotations clears m_nearAnnotations, which is the
        // record of which pins to take off.
        m_mapView->removeAnnotations(m_nearAnnotations);
        const QList<ui::MapAnnotationPtr> pins = nearAnnotations(m_aryNearShops);
        // The map moves over the points first, so that each pin is placed once.
        if (!pins.isEmpty())
            m_mapView->showAnnotations(pins);
        m_mapView->addAnnotations(pins);
        // Selecting the pin leads to didSelectAnnotationView, which fills and unfolds the card. An
        // empty list selects nothing and leaves the card as it was.
        if (!pins.isEmpty())
            m_mapView->selectAnnotation(pins.first(), true);
        // One good list is enough for an appearance. After a failure the screen keeps listening
        // until it disappears.
        resignDataControllerListener();
    } else if (status == QLatin1String("2") || status == QLatin1String("0")) {
        // A failure with any other status ends the wait without a message.
        TRVMessageAlert::showMessageOf(this, *data);
    }
    showCoverView(false);
}

// Makes one pin for each point, in the same order and without skipping any, so that pin i belongs
// to m_aryNearShops[i]. Leaving out a point here would shift the card and the details of all those
// after it.
QList<ui::MapAnnotationPtr> TRVShopMapViewController::nearAnnotations(const QList<TRVShopSummaryItemOutputUIData>& shops)
{
    m_nearAnnotations.clear();
    for (const TRVShopSummaryItemOutputUIData& shop : shops) {
        m_nearAnnotations.append(ui::makeAnnotation(
            TRVShopRoute::coordinateOf(shop.latitude().value_or(QString()), shop.longitude().value_or(QString())),
            shop.storeName().value_or(QString())));
    }
    return m_nearAnnotations;
}

// Exact comparison of doubles works because the callers pass the coordinate of a pin itself, not
// one worked out again. Of two points at the same place the first is found, and -1 means that no
// pin lies there.
int TRVShopMapViewController::indexOfAnnotation(const platform::GeoCoordinate& coordinate) const
{
    for (int i = 0; i < m_nearAnnotations.size(); ++i) {
        const platform::GeoCoordinate& pin = m_nearAnnotations[i]->coordinate;
        if (pin.latitude == coordinate.latitude && pin.longitude == coordinate.longitude)
            return i;
    }
    return -1;
}

ui::MapAnnotationView* TRVShopMapViewController::viewForAnnotation(ui::MapView* map,
                                                                    const ui::MapAnnotationPtr& annotation)
{
    if (annotation->isUserLocation)
        return nullptr;
    // Looked up once: every pin of every opening starts with it.
    static const ui::Image normal = ui::Image::named(QStringLiteral("lanxshop_annotation_normal"));
    TRVPinAnnotationView* pin = TRVPinAnnotationView::withCallout(map, annotation, pinIdentifier(), normal);
    // Numbers start at 1 for the nearest entry of the list, and an annotation that is not in it
    // gets -1 + 1 = 0. m_nearAnnotations therefore has to be filled before the pins are added to
    // the map.
    pin->setIndex(static_cast<int>(m_nearAnnotations.indexOf(annotation)) + 1);
    return pin;
}

// Runs for the pin selected when a list arrives as well as for one the user taps, so this is the
// one way a point reaches the card.
void TRVShopMapViewController::didSelectAnnotationView(ui::MapView* map, ui::MapAnnotationView* view)
{
    if (auto* pin = qobject_cast<TRVPinAnnotationView*>(view))
        pin->setImage(ui::Image::named(QStringLiteral("lanxshop_annotation_selected")));
    if (view->reuseIdentifier() != pinIdentifier())
        return;
    // Also the destination that goToHere asks a route to.
    m_shop = view->annotation()->coordinate;
    const int index = indexOfAnnotation(m_shop);
    if (index >= 0 && index < m_aryNearShops.size())
        setBottomShopInfo(m_aryNearShops.at(index));
    // Centred on the pin, with every other pin still in sight.
    ui::MapRegion region;
    region.center = m_shop;
    region.latitudeDelta = 0.01;
    region.longitudeDelta = 0.01;
    for (const ui::MapAnnotationPtr& pin : m_nearAnnotations) {
        // The span covers both sides of the centre, so a pin at distance d needs at least 2d, and
        // 2.6d leaves a margin. A pin 0.02 degrees away gives 0.052, half of which is 0.026; one
        // 0.003 away would give 0.0078, and the span stays at 0.01.
        region.latitudeDelta = std::max(region.latitudeDelta, 2.6 * std::abs(pin->coordinate.latitude - m_shop.latitude));
        region.longitudeDelta =
            std::max(region.longitudeDelta, 2.6 * std::abs(pin->coordinate.longitude - m_shop.longitude));
    }
    // Comes after setBottomShopInfo, which may have resized the map, so that the region is fitted
    // to the frame the map ends up with.
    map->setRegion(region, true);
}

// Only the picture goes back. The card and m_shop keep the point, so its route, call and detail
// still work with no pin selected.
void TRVShopMapViewController::didDeselectAnnotationView(ui::MapView* map, ui::MapAnnotationView* view)
{
    Q_UNUSED(map);
    if (auto* pin = qobject_cast<TRVPinAnnotationView*>(view))
        pin->setImage(ui::Image::named(QStringLiteral("lanxshop_annotation_normal")));
}

std::optional<ui::MapPolylineRenderer> TRVShopMapViewController::rendererForOverlay(ui::MapView* map,
                                                                                    const ui::MapPolylinePtr& overlay)
{
    Q_UNUSED(map);
    return TRVShopRoute::renderer(overlay);
}

// Fills the card for one point and lays it out again. Every position is worked out from the
// constants plus the growth, not from where things stand, so a short name after a long one brings
// the card back to its plain height and growths do not add up.
void TRVShopMapViewController::setBottomShopInfo(const TRVShopSummaryItemOutputUIData& shop)
{
    m_itemShowData = shop;
    m_shopNameLabel->setText(shop.storeName().value_or(QString()));
    m_distanceLabel->setText(shop.distance().value_or(QString()) + QStringLiteral("m"));
    // A long name wraps between its words and the card grows by the lines it
    // adds: what lies under the name moves down, and the map gives up as much room.
    m_shopNameLabel->resize(m_shopNameLabel->width(), kNameLine);
    // The extra height the name needs, 0 when it fits on its line. With 20 the icons go from 34 to
    // 54, the buttons from 65 to 85, the detail button's height from 62 to 82 and the card from
    // 100 to 120.
    m_cardGrowth = TRVShopNameDistance::layWrapping(m_shopNameLabel, m_distanceLabel, kDistanceWidth, kNameLine, kIconsTop);
    // The cast holds because buildCard is the only place that sets m_viewBottom, and it makes a
    // RuledView.
    static_cast<RuledView*>(m_viewBottom.data())->setGrowth(m_cardGrowth);
    m_detailButton->resize(m_detailButton->width(), kDetailHeight + m_cardGrowth);
    for (ui::Button* button : {m_searchShopButton.data(), m_callButton.data()})
        button->move(button->x(), kButtonsTop + 1 + m_cardGrowth);
    TRVWebImage::setImageWithURL(m_shopImageView, shop.storeImageUrl().value_or(QString()),
                                 shopPlaceholder(m_shopImageView->size()));
    const QStringList icons = TRVShopRules::serviceIcons(shop.serviceDisplayTemplate());
    // A point shows as many service icons as it offers, often none: their
    // places are made for the first point that offers any, and a place
    // without a picture stays hidden and costs no painting.
    if (!icons.isEmpty() && m_contentImageViews.isEmpty()) {
        // Three places 20 wide with gaps of 4, at x 66, 90 and 114. A fourth icon would have no
        // place and is not shown.
        for (int i = 0; i < 3; ++i) {
            auto* icon = new ui::ImageView(m_viewBottom);
            icon->setGeometry(66 + 24 * i, kIconsTop, 20, 20);
            icon->hide();
            m_contentImageViews.append(icon);
        }
    }
    // The places are kept from point to point, so they may still stand where the last point's name
    // had pushed them.
    for (int i = 0; i < m_contentImageViews.size(); ++i)
        m_contentImageViews[i]->move(66 + 24 * i, kIconsTop + m_cardGrowth);
    showServiceIcons(m_contentImageViews, icons);
    // Last, since the card's frame uses the new growth. It also unfolds a card that setup had
    // folded away.
    setShopInfoHeight(CardHeight + m_cardGrowth);
}

// Drawn once at the size of the card's picture, as the card's view would draw
// it: every opening shows it, and none scales it down again.
ui::Image TRVShopMapViewController::shopPlaceholder(const QSize& size)
{
    // Shared by all callers and searched by size, which is quick as it holds at most four
    // pictures.
    static QList<std::pair<QSize, ui::Image>> kept;
    for (const auto& [keptSize, image] : kept)
        if (keptSize == size)
            return image;
    const ui::Image whole = ui::Image::named(QStringLiteral("lanxshop_none"));
    // With no picture or no size there is nothing to scale; the result is not kept, so the next
    // call tries again.
    if (whole.isNull() || size.isEmpty())
        return whole;
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture is handed on, as Qt expects painting
        // on an image to be finished before it is used elsewhere.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        whole.draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    // A fifth size pushes out the one that was added first.
    if (kept.size() >= 4)
        kept.removeFirst();
    kept.append({size, ui::Image(picture)});
    return kept.last().second;
}

// Goes over the places and not the icons, so what an earlier point left is cleared: with one icon
// and three places, the first is shown and the other two are emptied and hidden. A name that gives
// no picture hides its place too, and icons beyond the last place are ignored.
void TRVShopMapViewController::showServiceIcons(const QList<ui::ImageView*>& views, const QStringList& icons)
{
    for (int i = 0; i < views.size(); ++i) {
        const ui::Image icon = i < icons.size() ? ui::Image::named(icons[i]) : ui::Image();
        views[i]->setImage(icon);
        views[i]->setVisible(!icon.isNull());
    }
}

// --- actions ---

void TRVShopMapViewController::clearMapOverlay()
{
    m_mapView->removeOverlays(m_mapView->overlays());
}

// Asks for a walking route from the last known position to m_shop. The former route is taken off
// before the request, so a search that fails does not leave a line leading to another point.
void TRVShopMapViewController::goToHere()
{
    if (!m_prevLocation) {
        showLocateFailed(TRVLocalizedString("定位失败"));
        return;
    }
    clearMapOverlay();
    // viewDidDisappear lets the search object go, so a call that comes while the screen is away
    // finds none.
    if (!m_mapSearch)
        resetMapSearch();
    m_mapSearch->AMapNavigationSearch(TRVShopRoute::walkingRequest(*m_prevLocation, m_shop));
}

// Changes the destination only: the card and the selected pin stay as they are, and selecting a
// pin sets m_shop again.
void TRVShopMapViewController::shopNearSelectedGoToShop(double latitude, double longitude)
{
    m_shop = {latitude, longitude};
    goToHere();
}

void TRVShopMapViewController::onNavigationSearchDone(const platform::NavigationSearchRequest& request,
                                                      const platform::NavigationSearchResponse& response)
{
    Q_UNUSED(request);
    TRVShopRoute::draw(m_mapView, response);
}

// Does nothing until a point is on the card, or when that point has no phone number.
void TRVShopMapViewController::callButtonTouched()
{
    const QString phone = m_itemShowData ? m_itemShowData->phone().value_or(QString()) : QString();
    if (!phone.isEmpty())
        TRVCallAlert::offer(this, QString(), phone, phone);
}

void TRVShopMapViewController::goToShopDetails()
{
    openShopDetail(m_itemShowData ? m_itemShowData->storeID().value_or(QString()) : QString());
}

// An empty ID opens nothing. Callers rely on this and pass an empty string when there is no point
// or it has no ID.
void TRVShopMapViewController::openShopDetail(const QString& storeID)
{
    if (!storeID.isEmpty())
        TRVPageUtility::pushViewController(new TRVShopDetailsViewController(storeID), this, true);
}

void TRVShopMapViewController::calloutAccessoryControlTapped(ui::MapView* map, ui::MapAnnotationView* view)
{
    Q_UNUSED(map);
    if (!view->annotation() || view->reuseIdentifier() != pinIdentifier())
        return;
    // The point is looked up from the tapped pin and not taken from the card. A pin whose point is
    // not found gives an empty ID, and nothing opens.
    const int index = indexOfAnnotation(view->annotation()->coordinate);
    const bool known = index >= 0 && index < m_aryNearShops.size();
    openShopDetail(known ? m_aryNearShops.at(index).storeID().value_or(QString()) : QString());
}

// Hands over the points already fetched, which may be none. As the list's delegate, this screen
// gets the chosen point back through shopNearSelectedGoToShop.
void TRVShopMapViewController::goToNearShop()
{
    auto* list = new TRVShopNearViewController;
    list->setAryShops(m_aryNearShops);
    list->setDelegate(this);
    TRVPageUtility::pushViewController(list, this, true);
}

void TRVShopMapViewController::goToShopSearch()
{
    TRVPageUtility::pushViewController(new TRVShopSearchViewController, this, true);
}

void TRVShopMapViewController::coverWhileAwaiting()
{
    if (m_awaitingPoints)
        showCoverView(true);
}

void TRVShopMapViewController::makeCoverView()
{
    QWidget* root = view();
    auto* cover = new ui::View(root);
    cover->setObjectName(QStringLiteral("coverView"));
    // An alpha of 160 out of 255 is about 63 percent, so the map stays visible through the white.
    cover->setBackgroundColor(QColor(255, 255, 255, 160));
    cover->setGeometry(0, kTop, root->width(), root->height() - kTop);
    // Made after the map and the card, it lies over both.
    auto* spinner = new ui::ActivityIndicator(ui::ActivityIndicator::Style::Gray, cover);
    spinner->setObjectName(QStringLiteral("activityIndicatorView"));
    spinner->move((root->width() - spinner->width()) / 2, (cover->height() - spinner->height()) / 2);
    m_coverView = cover;
}

// Hiding may come before any cover exists. It then still clears m_awaitingPoints, which keeps the
// queued coverWhileAwaiting from making one. A cover once made is hidden and not deleted, and its
// spinner stops with it.
void TRVShopMapViewController::showCoverView(bool show)
{
    m_awaitingPoints = show;
    if (show && !m_coverView)
        makeCoverView();
    showLoadingView(show);
    if (!m_coverView)
        return;
    m_coverView->setVisible(show);
    auto* spinner = m_coverView->findChild<ui::ActivityIndicator*>();
    if (spinner)
        show ? spinner->startAnimating() : spinner->stopAnimating();
}
