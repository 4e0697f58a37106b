#include "UI/HKMCTW/Home/LanxShop/ShopTransfer/TRVShopTransferViewController_HK.h"

#include "Common/TRVGMapHelper.h"
#include "Common/TRVLocalizedString.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/HKMCTW/Home/LanxShop/ShopSearch/TRVShopSearchViewController_HMT.h"
#include "UI/Mainland/LanxShop/TRVShopOpen.h"

#include "controls/Label.h"
#include "core/Screen.h"
#include "overlays/AlertView.h"

TRVShopTransferViewController_HK::TRVShopTransferViewController_HK(QObject* parent)
    : TRVShopViewController_HMT(parent)
{
}

QString TRVShopTransferViewController_HK::cityIDOf(const QString& citycode)
{
    return citycode.isEmpty() ? QStringLiteral("852") : citycode.mid(1);
}

void TRVShopTransferViewController_HK::viewDidLoad()
{
    TRVShopViewController_HMT::viewDidLoad();
    setTitle(TRVLocalizedString("选择自取服务点"));
    addRightBarButton(std::nullopt, this, [this] { pressSearch(); }, QStringLiteral("navigationbar_button_search_normal"),
                      QStringLiteral("navigationbar_button_search_normal"));
    m_tableView = new ui::TableView(ui::TableView::Style::Plain, view());
    m_tableView->setObjectName(QStringLiteral("m_tableView"));
    m_tableView->setGeometry(ui::Screen::contentBounds());
    m_tableView->setBackgroundColor(QColor(242, 242, 242));
    m_tableView->registerCell(TRVShopNearTableViewCell::reuseIdentifier(), [] { return new TRVShopNearTableViewCell; });
    m_tableView->setSeparatorStyle(ui::TableView::Separator::None);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->show();
}

// The base screen's appearance work is done first, as on every screen.
void TRVShopTransferViewController_HK::viewWillAppear(bool animated)
{
    TRVShopViewController_HMT::viewWillAppear(animated);
    showLoadingView(true);
    TRVGMapHelper::getInstance().trackUserLocation(true);
    clearData();
    answerTickets().clear();
    requestTransferShops();
    requestMyShopList();
}

void TRVShopTransferViewController_HK::viewWillDisappear(bool animated)
{
    TRVShopViewController_HMT::viewWillDisappear(animated);
    TRVGMapHelper::getInstance().trackUserLocation(false);
}

void TRVShopTransferViewController_HK::clearData()
{
    m_aryMyShops.clear();
    m_aryShops.clear();
    m_tableView->reloadData();
}

void TRVShopTransferViewController_HK::requestTransferShops()
{
    const TRVUserLocationInfo& here = DCManager().userLocationInfo();
    TRVShopListInputUIData input;
    input.setPageNumber(QStringLiteral("1"));
    input.setPageSize(QStringLiteral("10"));
    input.setLatitude(QString::asprintf("%f", here.gLatitude()));
    input.setLongitude(QString::asprintf("%f", here.gLongitude()));
    input.setCityID(cityIDOf(here.citycode()));
    answerTickets().hold(DCManager().getShopListByData(&input));
}

void TRVShopTransferViewController_HK::requestMyShopList()
{
    const TRVUserLocationInfo& here = DCManager().userLocationInfo();
    TRVMyShopListInputUIData input;
    input.setPageNumber(QStringLiteral("1"));
    input.setPageSize(QStringLiteral("5"));
    input.setLatitude(QString::asprintf("%f", here.gLatitude()));
    input.setLongitude(QString::asprintf("%f", here.gLongitude()));
    answerTickets().hold(DCManager().getMyShopListByData(&input));
}

void TRVShopTransferViewController_HK::alertFailure(const TRVOutputUIData* data)
{
    if (data && data->status() == QLatin1String("0"))
        TRVMessageAlert::showMessageOf(*data);
}

void TRVShopTransferViewController_HK::TRVDataController_GetMyShopListDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return; // another screen's list
    if (const auto* list = recordAs<TRVShopListOutputUIData>(data))
        m_aryMyShops.append(list->results());
    m_tableView->reloadData();
    alertFailure(data);
}

void TRVShopTransferViewController_HK::TRVDataController_GetShopListDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return; // another screen's list
    showLoadingView(false);
    if (const auto* list = recordAs<TRVShopListOutputUIData>(data))
        m_aryShops.append(list->results());
    m_tableView->reloadData();
    alertFailure(data);
}

const QList<TRVShopSummaryItemOutputUIData>* TRVShopTransferViewController_HK::section(int index) const
{
    return index == 0 ? &m_aryMyShops : index == 1 ? &m_aryShops : nullptr;
}

int TRVShopTransferViewController_HK::numberOfSections(ui::TableView*) { return 2; }

int TRVShopTransferViewController_HK::numberOfRows(ui::TableView*, int index)
{
    const auto* shops = section(index);
    return shops ? int(shops->size()) : 0;
}

ui::TableViewCell* TRVShopTransferViewController_HK::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    auto* cell =
        static_cast<TRVShopNearTableViewCell*>(table->dequeueReusableCell(TRVShopNearTableViewCell::reuseIdentifier()));
    cell->setDelegate(this);
    const auto* shops = section(path.section);
    if (shops && path.row < shops->size())
        cell->setDataShopinfo(shops->at(path.row));
    return cell;
}

int TRVShopTransferViewController_HK::heightForRow(ui::TableView*, const ui::IndexPath&) { return RowHeight; }

int TRVShopTransferViewController_HK::heightForHeader(ui::TableView*, int) { return HeaderHeight; }

QWidget* TRVShopTransferViewController_HK::viewForHeader(ui::TableView* table, int index)
{
    auto* header = new ui::Label(index == 0 ? TRVLocalizedString("我关注的服务点") : TRVLocalizedString("附近服务点"));
    header->resize(table->width(), HeaderHeight);
    header->setBackgroundColor(QColor(211, 211, 211));
    return header;
}

void TRVShopTransferViewController_HK::didSelectRow(ui::TableView*, const ui::IndexPath& path)
{
    const auto* shops = section(path.section);
    if (shops && path.row >= 0 && path.row < shops->size())
        TRVShopOpen::detailToSelect(shops->at(path.row), m_waybillID, this);
}

void TRVShopTransferViewController_HK::pressSearch()
{
    auto* search = new TRVShopSearchViewController_HMT;
    search->setBSelecteShop(true);
    search->setWaybillID(m_waybillID);
    TRVPageUtility::pushViewController(search, this, true);
}

void TRVShopTransferViewController_HK::shopNearCellDidSelectedGotoShop(TRVShopNearTableViewCell* cell)
{
    const TRVUserLocationInfo& here = DCManager().userLocationInfo();
    openWalkingDirections(here.gLatitude(), here.gLongitude(), cell->dataShopinfo().latitude().value_or(QString()),
                          cell->dataShopinfo().longitude().value_or(QString()));
}
