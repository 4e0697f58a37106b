/*
 * Shows service points around a given position as a paged table and leads on to a search page, a
 * map, a point's detail or walking directions. The shared state is m_list: its model hands out a
 * request, getShopDataWithBeginLoad sends it, TRVDataController_GetShopListDidFinished puts the
 * answer in, and the table callbacks read their rows from it. The opener has to set the
 * coordinates or the ready-made points before the view loads, because viewDidLoad decides there
 * whether to ask for a page. Later pages start in reshingTable, which the indicators call.
 */
#include "UI/HKMCTW/Home/LanxShop/ShopNear/TRVShopNearViewController_HMT.h"

#include "Common/TRVGMapHelper.h"
#include "Common/TRVLocalizedString.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/PagedList/TRVPagedListIndicators.h"
#include "UI/HKMCTW/Home/LanxShop/ShopMap/TRVShopMapViewController_HMT.h"
#include "UI/HKMCTW/Home/LanxShop/ShopSearch/TRVShopSearchViewController_HMT.h"
#include "UI/Mainland/LanxShop/ShopCell/TRVShopListTable.h"
#include "UI/Mainland/LanxShop/TRVShopEmptyView.h"
#include "UI/Common/Shop/TRVShopListPage.h"
#include "UI/Common/Shop/TRVShopOpen.h"

#include "Scheduler.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "core/Image.h"
#include "core/Screen.h"
#include "core/View.h"

// The function given to the list names a point by its store ID; a point without one yields an
// empty string.
TRVShopNearViewController_HMT::TRVShopNearViewController_HMT(QObject* parent)
    : TRVShopViewController_HMT(parent)
    , m_list(PageSize, [](const TRVShopSummaryItemOutputUIData& shop) { return shop.storeID().value_or(QString()); })
{
}

// Defined here and not in the header, because destroying m_indicators needs the complete
// TRVPagedListIndicators type, which the header only declares.
TRVShopNearViewController_HMT::~TRVShopNearViewController_HMT() = default;

// Hands the points to the list as if they were a successful server answer, numbered page 1 of 1,
// so by its own figures no page follows.
void TRVShopNearViewController_HMT::setAryShops(const QList<TRVShopSummaryItemOutputUIData>& shops)
{
    TRVPagedListModel::Answer given;
    given.success = true;
    given.page = 1;
    given.totalPage = 1;
    // The request that reload() returns is not sent; the call comes before take() so that the
    // answer meets a list at its start.
    m_list.model().reload();
    m_list.take(given, shops);
}

void TRVShopNearViewController_HMT::viewDidLoad()
{
    TRVShopViewController_HMT::viewDidLoad();
    setTitle(TRVLocalizedString("附近服务点"));
    QWidget* root = view();
    const QRect below = ui::Screen::contentBounds();
    m_tableview = TRVShopListTable::make(root, below, this, this);
    m_backgroudView = TRVShopEmptyView::make(root, below, TRVLocalizedString("暂无附近服务点信息"));
    // With no points handed in, the placeholder already shows while the first page is awaited; the
    // answer sets it again.
    m_backgroudView->setVisible(m_list.isEmpty());
    QPointer<TRVShopNearViewController_HMT> self = this;
    // The page can be closed before the delay is over; the QPointer then reads null and setup() is
    // skipped. Until it runs, searchButton() and mapButton() return null.
    platform::after(BarButtonsDelayMs, [self] {
        if (self)
            self->setup();
    });
    // Points handed in without coordinates are kept, since both values are then 0 and the list is
    // not empty. An empty list, or either coordinate set, starts a reload: three given points
    // together with latitude 22.3 still lead to a new request.
    if (m_list.isEmpty() || m_latitude != 0 || m_longitude != 0)
        getShopDataWithBeginLoad(m_list.model().reload());
    // The loading view shown while a page is asked ends with the list's wait,
    // however it ends (a change of member included).
    m_indicators = std::make_unique<TRVPagedListIndicators>(m_tableview, m_list.model(), nullptr,
                                                            [this] { reshingTable(); }, loadingView());
}

// Both buttons sit in one container that becomes the bar's right item: 80 wide for two buttons of
// 40, search at x 0 and map at x 40.
void TRVShopNearViewController_HMT::setup()
{
    auto* container = new ui::View;
    container->resize(80, 40);
    m_searchButton = new ui::Button(ui::Button::Type::Custom, container);
    m_searchButton->setObjectName(QStringLiteral("searchButton"));
    m_searchButton->setGeometry(0, 0, 40, 40);
    m_searchButton->setImage(ui::Image::named(QStringLiteral("navigationbar_button_search_normal")));
    // Insets of 10 on each side leave 20 by 20 for the picture, while the whole 40 by 40 can be
    // tapped.
    m_searchButton->setImageInsets(QMargins(10, 10, 10, 10));
    connect(m_searchButton, &ui::Button::clicked, this, &TRVShopNearViewController_HMT::goToShopSearch);
    m_mapButton = new ui::Button(ui::Button::Type::Custom, container);
    m_mapButton->setObjectName(QStringLiteral("mapButton"));
    m_mapButton->setGeometry(40, 0, 40, 40);
    m_mapButton->setImage(ui::Image::named(QStringLiteral("navigationbar_button_map_normal")));
    connect(m_mapButton, &ui::Button::clicked, this, &TRVShopNearViewController_HMT::goToMapShop);
    navigationItem()->setRightItem(ui::BarButtonItem::withView(container));
}

void TRVShopNearViewController_HMT::viewWillAppear(bool animated)
{
    TRVShopViewController_HMT::viewWillAppear(animated);
    // Paired with the call in viewWillDisappear, so this page asks for location tracking only
    // while it is on screen.
    TRVGMapHelper::getInstance().trackUserLocation(true);
}

void TRVShopNearViewController_HMT::viewWillDisappear(bool animated)
{
    TRVShopViewController_HMT::viewWillDisappear(animated);
    TRVGMapHelper::getInstance().trackUserLocation(false);
    // Runs on every leave, also when a page is still awaited.
    m_list.model().endIndicators();
}

// Nothing is asked without a position and a located city; the request is
// refused by the model when another is still awaited.
bool TRVShopNearViewController_HMT::getShopDataWithBeginLoad(const TRVPagedListModel::Request& request)
{
    const QString cityCode = DCManager().userLocationInfo().citycode();
    // A coordinate of exactly 0 counts as not set, so one missing value is enough to refuse.
    if (m_latitude == 0 || m_longitude == 0 || cityCode.isEmpty()) {
        // The caller has already taken the request from the model, so the model must be told that
        // nothing will be sent for it.
        m_list.model().stop();
        return false;
    }
    TRVShopListInputUIData input;
    input.setPageNumber(QString::number(request.page));
    input.setPageSize(QString::number(request.pageSize));
    // Fixed notation with seven decimals: 114.169412 is sent as "114.1694120", where the default
    // format would cut it to "114.169".
    input.setLatitude(QString::number(m_latitude, 'f', 7));
    input.setLongitude(QString::number(m_longitude, 'f', 7));
    // The first character of the city code is left out, so a code "A123" would be sent as "123".
    input.setCityID(cityCode.mid(1));
    showLoadingView(true);
    m_list.model().sent(DCManager().getShopListByData(&input));
    return true;
}

// Asks for the next page if the model has one to give; an empty result from loadMore() ends the
// pull without a request.
void TRVShopNearViewController_HMT::reshingTable()
{
    if (const auto request = m_list.model().loadMore())
        getShopDataWithBeginLoad(*request);
}

void TRVShopNearViewController_HMT::TRVDataController_GetShopListDidFinished(const TRVOutputUIData* data)
{
    // An ignored answer changes nothing on screen, so a wait that is still running keeps its
    // loading view. Every other outcome goes on below, where the table is redrawn from the updated
    // list.
    if (TRVShopListPage::take(m_list, data) == TRVPagedListModel::Outcome::Ignored)
        return;
    showLoadingView(false);
    m_tableview->reloadData();
    m_backgroudView->setVisible(m_list.isEmpty());
}

void TRVShopNearViewController_HMT::goToShopSearch()
{
    TRVPageUtility::pushViewController(new TRVShopSearchViewController_HMT, this, true);
}

// The map gets the points loaded up to this tap, not a request of its own.
void TRVShopNearViewController_HMT::goToMapShop()
{
    auto* map = new TRVShopMapViewController_HMT;
    map->setResults(m_list.visible());
    TRVPageUtility::pushViewController(map, this, true);
}

void TRVShopNearViewController_HMT::shopListCellDidSelectedGotoShop(TRVShopListTableViewCell* cell)
{
    const TRVUserLocationInfo& here = DCManager().userLocationInfo();
    // The route starts at the user's located position, not at the coordinates the list was asked
    // for. A point without coordinates passes empty strings.
    openWalkingDirections(this, here.gLatitude(), here.gLongitude(), cell->dataShopinfo().latitude().value_or(QString()),
                          cell->dataShopinfo().longitude().value_or(QString()));
}

int TRVShopNearViewController_HMT::numberOfRows(ui::TableView*, int) { return m_list.count(); }

// Height and cell are both derived from itemAt() for the same row, so a change to the list needs a
// reloadData() to keep them in step.
int TRVShopNearViewController_HMT::heightForRow(ui::TableView*, const ui::IndexPath& path)
{
    return TRVShopListTable::rowHeight(m_list.itemAt(path.row));
}

ui::TableViewCell* TRVShopNearViewController_HMT::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    return TRVShopListTable::row(table, m_list.itemAt(path.row), this);
}

void TRVShopNearViewController_HMT::didSelectRow(ui::TableView*, const ui::IndexPath& path)
{
    // The row is looked up again at the tap; if the list no longer holds it, nothing opens.
    if (const auto shop = m_list.itemAt(path.row))
        TRVShopOpen::detail(*shop, this);
}
