#include "UI/Mainland/LanxShop/ShopTransfer/TRVShopTransferViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/LanxShop/ShopSearch/TRVShopSearchViewController.h"
#include "UI/Mainland/LanxShop/TRVShopOpen.h"
#include "UI/Mainland/LanxShop/TRVShopRules.h"

#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"

TRVShopTransferViewController::TRVShopTransferViewController(QObject* parent) : TRVShopViewController(parent) {}

void TRVShopTransferViewController::viewDidLoad()
{
    TRVShopViewController::viewDidLoad();
    setTitle(TRVLocalizedString("选择自取服务点"));
    QWidget* root = view();
    m_tableView = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableView->setObjectName(QStringLiteral("m_tableView"));
    m_tableView->setGeometry(root->rect());
    m_tableView->setBackgroundColor(QColor(242, 242, 242));
    m_tableView->registerCell(TRVShopNearTableViewCell::reuseIdentifier(), [] { return new TRVShopNearTableViewCell; });
    m_tableView->setSeparatorStyle(ui::TableView::Separator::None);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    addRightBarButton(QString(), this, [this] { pressSearch(); }, QStringLiteral("navigationbar_button_search_normal"),
                      QStringLiteral("navigationbar_button_search_normal"));
}

void TRVShopTransferViewController::viewWillAppear(bool animated)
{
    TRVShopViewController::viewWillAppear(animated);
    showLoadingView(true);
    // Both lists start over: answers to an earlier appearance's requests would add their rows twice.
    answerTickets().clear();
    clearData();
    requestTransferShops();
    requestMyShopList();
}

void TRVShopTransferViewController::clearData()
{
    m_aryMyShops.clear();
    m_aryShops.clear();
    m_tableView->reloadData();
}

void TRVShopTransferViewController::requestTransferShops()
{
    TRVShopTransferListInputUIData input;
    input.setWaybillID(m_waybillID);
    input.setPageNumber(QStringLiteral("1"));
    input.setPageSize(QStringLiteral("10"));
    answerTickets().hold(DCManager().getTransferDeliveryShopListWithData(&input));
}

void TRVShopTransferViewController::requestMyShopList()
{
    const TRVUserLocationInfo& here = DCManager().userLocationInfo();
    TRVMyShopListInputUIData input;
    input.setPageNumber(QStringLiteral("1"));
    input.setPageSize(QStringLiteral("5"));
    input.setLongitude(TRVShopRules::coordinateText(here.longitude()));
    input.setLatitude(TRVShopRules::coordinateText(here.latitude()));
    answerTickets().hold(DCManager().getMyShopListByData(&input));
}

void TRVShopTransferViewController::alertFailure(const TRVOutputUIData* data)
{
    if (data && data->status() == QStringLiteral("0"))
        TRVMessageAlert::showMessageOf(*data);
}

void TRVShopTransferViewController::TRVDataController_GetTransferDeliveryShopListDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    if (const auto* list = recordAs<TRVShopTransferListOutputUIData>(data)) {
        for (const TRVShopTransferItemOutputUIData& shop : list->stores())
            m_aryShops.append(shop);
    }
    m_tableView->reloadData();
    alertFailure(data);
}

void TRVShopTransferViewController::TRVDataController_GetMyShopListDidFinished(const TRVOutputUIData* data)
{
    // The followed points other screens open (the member's own list) are not this choice's rows.
    if (!answerTickets().take(data))
        return;
    if (const auto* list = recordAs<TRVShopListOutputUIData>(data)) {
        for (const TRVShopSummaryItemOutputUIData& shop : list->results())
            m_aryMyShops.append(shop);
    }
    m_tableView->reloadData();
    alertFailure(data);
}

const QList<TRVShopItemOutputUIData>* TRVShopTransferViewController::section(int index) const
{
    return index == 0 ? &m_aryMyShops : index == 1 ? &m_aryShops : nullptr;
}

int TRVShopTransferViewController::numberOfSections(ui::TableView* table)
{
    Q_UNUSED(table);
    return 2;
}

int TRVShopTransferViewController::numberOfRows(ui::TableView* table, int index)
{
    Q_UNUSED(table);
    const auto* shops = section(index);
    return shops ? static_cast<int>(shops->size()) : 0;
}

ui::TableViewCell* TRVShopTransferViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    auto* cell =
        static_cast<TRVShopNearTableViewCell*>(table->dequeueReusableCell(TRVShopNearTableViewCell::reuseIdentifier()));
    cell->setDelegate(this);
    const auto* shops = section(path.section);
    if (shops && path.row < shops->size())
        cell->setDataShopinfo(shops->at(path.row));
    return cell;
}

int TRVShopTransferViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    return TRVShopNearTableViewCell::Height;
}

int TRVShopTransferViewController::heightForHeader(ui::TableView* table, int index)
{
    Q_UNUSED(table);
    Q_UNUSED(index);
    return HeaderHeight;
}

QWidget* TRVShopTransferViewController::viewForHeader(ui::TableView* table, int index)
{
    Q_UNUSED(table);
    auto* header = new ui::View;
    header->setBackgroundColor(QColor(211, 211, 211));
    header->resize(320, HeaderHeight);
    auto* label = new ui::Label(index == 0 ? TRVLocalizedString("我关注的服务点") : TRVLocalizedString("推荐附近服务点"),
                                header);
    label->setFont(ui::Font::system(14));
    label->setGeometry(10, 0, 300, HeaderHeight);
    return header;
}

void TRVShopTransferViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    const auto* shops = section(path.section);
    if (shops && path.row < shops->size())
        TRVShopOpen::detailToSelect(shops->at(path.row), m_waybillID, this);
}

void TRVShopTransferViewController::shopNearCellDidSelectedGotoShop(TRVShopNearTableViewCell* cell)
{
    TRVShopOpen::routeMap(cell->dataShopinfo(), this);
}

void TRVShopTransferViewController::pressSearch()
{
    auto* search = new TRVShopSearchViewController;
    search->setBSelecteShop(true);
    search->setWaybillID(m_waybillID);
    TRVPageUtility::pushViewController(search, this, true);
}
