/*
 * Shows a paged list of shops and keeps it in step with the login state. Each appearance asks for
 * a reload; reloadList and loadMore get a request from the paged model, and send turns it into a
 * data controller call whose result is handed back to the model. The answer comes in through
 * TRVDataController_GetMyShopListDidFinished, which refreshes the table and the empty view from
 * m_list. The table callbacks read m_list alone, so it has to be up to date before reloadData.
 */
#include "UI/Mainland/MyLanx/TRVMyServicePointViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/PagedList/TRVPagedListIndicators.h"
#include "UI/Mainland/LanxShop/ShopCell/TRVShopListTable.h"
#include "UI/Mainland/LanxShop/TRVShopEmptyView.h"
#include "UI/Common/Shop/TRVShopListPage.h"
#include "UI/Common/Shop/TRVShopOpen.h"
#include "UI/Common/Shop/TRVShopRules.h"

// The list is given the store ID as each shop's key. A shop without one yields an empty string, so
// such shops cannot be told apart by key.
TRVMyServicePointViewController::TRVMyServicePointViewController(QObject* parent)
    : TRVBaseViewController(parent)
    , m_list(PageSize, [](const TRVShopSummaryItemOutputUIData& shop) { return shop.storeID().value_or(QString()); })
{
}

// Defined here because the header only forward-declares TRVPagedListIndicators, and the unique_ptr
// needs the complete type to delete it.
TRVMyServicePointViewController::~TRVMyServicePointViewController() = default;

void TRVMyServicePointViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("我关注的服务点"));
    QWidget* root = view();
    const QRect below(0, 0, root->width(), root->height());
    m_tableview = TRVShopListTable::make(root, below, this, this);
    m_backgroudView = TRVShopEmptyView::make(root, below, TRVLocalizedString("暂无关注服务点信息"));
    m_backgroudView->hide();
    // The indicators work on the model inside m_list and call back into this screen. m_indicators
    // is declared after m_list, so it is destroyed first, while the model still exists.
    m_indicators = std::make_unique<TRVPagedListIndicators>(
        m_tableview, m_list.model(), [this] { reloadList(); }, [this] { loadMore(); });
    // The position is taken once, for the life of the screen.
    const TRVUserLocationInfo& here = DCManager().userLocationInfo();
    // Kept as text, ready for send, so the first page and later ones are asked for from the same
    // position.
    m_latitude = TRVShopRules::coordinateText(here.latitude());
    m_longitude = TRVShopRules::coordinateText(here.longitude());
    registDataControllerListener();
}

void TRVMyServicePointViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    reloadList();
}

void TRVMyServicePointViewController::viewWillDisappear(bool animated)
{
    TRVBaseViewController::viewWillDisappear(animated);
    m_list.model().endIndicators();
    // The answer that would hide the loading view may still be under way when the screen goes.
    showLoadingView(false);
}

void TRVMyServicePointViewController::memberDidChange()
{
    // Before viewDidLoad the table and the empty view are still null.
    if (!isViewLoaded())
        return;
    m_list.model().stop();
    m_tableview->reloadData();
    showEmptyView();
}

void TRVMyServicePointViewController::reloadList()
{
    if (!DCManager().isLogin()) {
        m_list.model().stop();
        showEmptyView();
        return;
    }
    // Reached only when logged in; otherwise the model is stopped and no request goes out.
    send(m_list.model().reload());
}

void TRVMyServicePointViewController::loadMore()
{
    // The model may return no request, and then neither the loading view nor a call is started.
    if (const auto request = m_list.model().loadMore())
        send(*request);
}

void TRVMyServicePointViewController::send(const TRVPagedListModel::Request& request)
{
    showLoadingView(true);
    TRVMyShopListInputUIData input;
    input.setPageNumber(QString::number(request.page));
    input.setPageSize(QString::number(request.pageSize));
    input.setLatitude(m_latitude);
    input.setLongitude(m_longitude);
    // What the call returns goes to the model right away, so that it knows which request is
    // outstanding. A request with page 2 and pageSize 5 has gone out as the texts "2" and "5".
    m_list.model().sent(DCManager().getMyShopListByData(&input));
}

void TRVMyServicePointViewController::TRVDataController_GetMyShopListDidFinished(const TRVOutputUIData* data)
{
    // An ignored answer must leave before the loading view is hidden, since the request this
    // screen waits for may still be running. Every other outcome, whatever it is, refreshes the
    // screen the same way.
    if (TRVShopListPage::take(m_list, data) == TRVPagedListModel::Outcome::Ignored)
        return;
    showLoadingView(false);
    m_tableview->reloadData();
    showEmptyView();
}

void TRVMyServicePointViewController::showEmptyView()
{
    m_backgroudView->setVisible(m_list.isEmpty());
}

void TRVMyServicePointViewController::shopListCellDidSelectedGotoShop(TRVShopListTableViewCell* cell)
{
    TRVShopOpen::routeMap(cell->dataShopinfo(), this);
}

int TRVMyServicePointViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return m_list.count();
}

int TRVMyServicePointViewController::heightForRow(ui::TableView*, const ui::IndexPath& path)
{
    return TRVShopListTable::rowHeight(m_list.itemAt(path.row));
}

ui::TableViewCell* TRVMyServicePointViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    return TRVShopListTable::row(table, m_list.itemAt(path.row), this);
}

void TRVMyServicePointViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    if (const auto shop = m_list.itemAt(path.row))
        TRVShopOpen::detail(*shop, this);
}
