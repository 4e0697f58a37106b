#include "UI/Common/ShopTransfer/TRVShopTransferBase.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Shop/TRVShopOpen.h"

#include "controls/Label.h"
#include "core/Font.h"
#include "core/Screen.h"
#include "core/View.h"
#include "table/TableView.h"

namespace {

// A refusal says the server's words; a failed exchange only leaves its section empty.
void alertTransferRefusal(TRVShopTransferBase* screen, const TRVOutputUIData* data)
{
    if (data && data->status() == QLatin1String("0"))
        TRVMessageAlert::showMessageOf(screen, *data);
}

} // namespace

void TRVShopTransferBase::viewDidLoad()
{
    TRVShopViewController::viewDidLoad();
    setTitle(TRVLocalizedString("选择自取服务点"));
    addRightBarButton(std::nullopt, this, [this] { pressSearch(); }, QStringLiteral("navigationbar_button_search_normal"),
                      QStringLiteral("navigationbar_button_search_normal"));
    m_tableView = new ui::TableView(ui::TableView::Style::Plain, view());
    m_tableView->setObjectName(QStringLiteral("m_tableView"));
    m_tableView->setGeometry(ui::Screen::contentBounds());
    m_tableView->setBackgroundColor(QColor(242, 242, 242));
    m_tableView->registerCell(TRVShopNearTableViewCell::reuseIdentifier(), [] { return new TRVShopNearTableViewCell; });
    m_tableView->setSeparatorStyle(ui::TableView::Separator::None);
    // A point's row stands at its one-line height until it comes into view,
    // where it is measured: a long answer measures a screenful as it shows.
    m_tableView->setEstimatedRowHeight(RowHeight);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->show();
}

// Both lists start over at every appearance (back from a detail or the
// search too): answers to an earlier appearance's requests would add their
// rows twice.
void TRVShopTransferBase::viewWillAppear(bool animated)
{
    TRVShopViewController::viewWillAppear(animated);
    showLoadingView(true);
    answerTickets().clear();
    clearData();
    answerTickets().hold(requestTransferShops());
    requestMyShopList();
}

void TRVShopTransferBase::clearData()
{
    m_aryMyShops.clear();
    m_aryShops.clear();
    m_tableView->reloadData();
}

void TRVShopTransferBase::requestMyShopList()
{
    TRVMyShopListInputUIData input;
    input.setPageNumber(QStringLiteral("1"));
    input.setPageSize(QStringLiteral("5"));
    input.setLatitude(userLatitude());
    input.setLongitude(userLongitude());
    answerTickets().hold(DCManager().getMyShopListByData(&input));
}

// The followed points other screens open (the member's own list) are not this choice's rows.
void TRVShopTransferBase::TRVDataController_GetMyShopListDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    const auto* list = recordAs<TRVShopListOutputUIData>(data);
    // An answer that brings no point (a refusal, a failed exchange) leaves the rows as they are.
    if (list && !list->results().isEmpty()) {
        for (const TRVShopSummaryItemOutputUIData& shop : list->results())
            m_aryMyShops.append(shop);
        m_tableView->reloadData();
    }
    alertTransferRefusal(this, data);
}

// The proposed points come as the nearby points of a region or as those the
// server proposes for the waybill: whichever this choice asked for.
void TRVShopTransferBase::TRVDataController_GetShopListDidFinished(const TRVOutputUIData* data)
{
    QList<TRVShopItemOutputUIData> shops;
    if (const auto* list = recordAs<TRVShopListOutputUIData>(data)) {
        shops.reserve(list->results().size());
        for (const TRVShopSummaryItemOutputUIData& shop : list->results())
            shops.append(shop);
    }
    takeTransferShops(data, shops);
}

void TRVShopTransferBase::TRVDataController_GetTransferDeliveryShopListDidFinished(const TRVOutputUIData* data)
{
    QList<TRVShopItemOutputUIData> shops;
    if (const auto* list = recordAs<TRVShopTransferListOutputUIData>(data)) {
        shops.reserve(list->stores().size());
        for (const TRVShopTransferItemOutputUIData& shop : list->stores())
            shops.append(shop);
    }
    takeTransferShops(data, shops);
}

// The loading view waits for the proposed points, which every region has.
void TRVShopTransferBase::takeTransferShops(const TRVOutputUIData* data, const QList<TRVShopItemOutputUIData>& shops)
{
    if (!answerTickets().take(data))
        return; // another screen's list
    showLoadingView(false);
    // Taken in place of nothing, the answer's points are shared, not copied one by one.
    if (!shops.isEmpty()) {
        if (m_aryShops.isEmpty())
            m_aryShops = shops;
        else
            m_aryShops.append(shops);
        m_tableView->reloadData();
    }
    alertTransferRefusal(this, data);
}

const QList<TRVShopItemOutputUIData>* TRVShopTransferBase::section(int index) const
{
    return index == 0 ? &m_aryMyShops : index == 1 ? &m_aryShops : nullptr;
}

int TRVShopTransferBase::numberOfSections(ui::TableView*) { return 2; }

int TRVShopTransferBase::numberOfRows(ui::TableView*, int index)
{
    const auto* shops = section(index);
    return shops ? int(shops->size()) : 0;
}

ui::TableViewCell* TRVShopTransferBase::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    auto* cell =
        static_cast<TRVShopNearTableViewCell*>(table->dequeueReusableCell(TRVShopNearTableViewCell::reuseIdentifier()));
    cell->setDelegate(this);
    const auto* shops = section(path.section);
    if (shops && path.row >= 0 && path.row < shops->size())
        cell->setDataShopinfo(shops->at(path.row));
    return cell;
}

// The design's row, grown for the point's name and address as its row lays them out.
int TRVShopTransferBase::heightForRow(ui::TableView*, const ui::IndexPath& path)
{
    const auto* shops = section(path.section);
    if (!shops || path.row < 0 || path.row >= shops->size())
        return RowHeight;
    return RowHeight + TRVShopNearTableViewCell::growthFor(shops->at(path.row));
}

int TRVShopTransferBase::heightForHeader(ui::TableView*, int) { return HeaderHeight; }

QWidget* TRVShopTransferBase::viewForHeader(ui::TableView* table, int index)
{
    auto* header = new ui::View;
    header->setBackgroundColor(QColor(211, 211, 211));
    header->resize(table->width(), HeaderHeight);
    auto* label = new ui::Label(index == 0 ? TRVLocalizedString("我关注的服务点") : transferShopsTitle(), header);
    label->setFont(ui::Font::system(14));
    label->setGeometry(10, 0, table->width() - 20, HeaderHeight);
    return header;
}

void TRVShopTransferBase::didSelectRow(ui::TableView*, const ui::IndexPath& path)
{
    const auto* shops = section(path.section);
    if (shops && path.row >= 0 && path.row < shops->size())
        TRVShopOpen::detailToSelect(shops->at(path.row), m_waybillID, this);
}

void TRVShopTransferBase::shopNearCellDidSelectedGotoShop(TRVShopNearTableViewCell* cell)
{
    showWayTo(cell->dataShopinfo());
}

void TRVShopTransferBase::pressSearch()
{
    TRVPageUtility::pushViewController(makeSearch(), this, true);
}
