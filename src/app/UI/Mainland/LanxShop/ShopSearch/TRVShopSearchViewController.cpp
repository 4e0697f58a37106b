#include "UI/Mainland/LanxShop/ShopSearch/TRVShopSearchViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookItemOutputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopInputUIData.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "MapServices/TRVMapManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/PagedList/TRVSegmentedListViews.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"
#include "UI/Mainland/LanxShop/ShopCell/TRVShopSearchTableViewCell.h"
#include "UI/Mainland/LanxShop/TRVShopEmptyView.h"
#include "UI/Mainland/LanxShop/TRVShopOpen.h"
#include "UI/Mainland/LanxShop/TRVShopRules.h"

#include "NotificationCenter.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/View.h"
#include "table/TableViewCell.h"

namespace {

const QColor kHint(190, 190, 190);
const QColor kLineGrey(220, 220, 220);
constexpr int kTop = 0;
constexpr int kFieldsHeight = 50;
constexpr int kBookButtonWidth = 44;

} // namespace

TRVShopSearchViewController::TRVShopSearchViewController(QObject* parent) : TRVShopViewController(parent) {}

TRVShopSearchViewController::~TRVShopSearchViewController()
{
    if (m_mapManager)
        m_mapManager->setDelegate(nullptr);
}

TRVMapManager& TRVShopSearchViewController::mapManager()
{
    if (!m_mapManager) {
        m_mapManager = std::make_unique<TRVMapManager>();
        m_mapManager->setDelegate(this);
    }
    return *m_mapManager;
}

QStringList TRVShopSearchViewController::arySearchHistory() const
{
    return TRVPersistentManager::getInstance().m_shopSearchHistory().value_or(QStringList());
}

void TRVShopSearchViewController::viewDidLoad()
{
    TRVShopViewController::viewDidLoad();
    setTitle(TRVLocalizedString("搜索服务点"));
    QWidget* root = view();
    const int width = root->width();

    auto* fields = new ui::View(root);
    fields->setBackgroundColor(Qt::white);
    fields->setGeometry(0, kTop, width, kFieldsHeight);
    m_regionButton = new ui::Button(ui::Button::Type::Custom, fields);
    m_regionButton->setObjectName(QStringLiteral("regionButton"));
    m_regionButton->setGeometry(0, 0, 96, kFieldsHeight);
    connect(m_regionButton, &ui::Button::clicked, this, &TRVShopSearchViewController::gotoAddressPicker);
    m_regionLabel = new ui::Label(m_regionButton);
    m_regionLabel->setObjectName(QStringLiteral("regionLabel"));
    m_regionLabel->setFont(ui::Font::system(14));
    m_regionLabel->setTextAlignment(Qt::AlignCenter);
    m_regionLabel->setGeometry(4, 0, 80, kFieldsHeight);
    m_regionLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* arrow = new ui::Label(QStringLiteral("▾"), m_regionButton);
    arrow->setTextColor(kHint);
    arrow->setGeometry(82, 0, 12, kFieldsHeight);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* split = new ui::View(fields);
    split->setBackgroundColor(kLineGrey);
    split->setGeometry(96, 10, 1, kFieldsHeight - 20);
    m_descTextField = new ui::TextField(fields);
    m_descTextField->setObjectName(QStringLiteral("descTextField"));
    m_descTextField->setBackgroundColor(Qt::white);
    m_descTextField->setPlaceholderText(TRVLocalizedString("地点/服务点名称"));
    m_descTextField->setGeometry(106, 8, width - 106 - kBookButtonWidth - 4, kFieldsHeight - 16);
    m_descTextField->setDelegate(this);
    m_addressBookButton = new ui::Button(ui::Button::Type::Custom, fields);
    m_addressBookButton->setObjectName(QStringLiteral("addressBookButton"));
    m_addressBookButton->setImage(ui::Image::named(QStringLiteral("contact")));
    m_addressBookButton->setGeometry(width - kBookButtonWidth, 0, kBookButtonWidth, kFieldsHeight);
    connect(m_addressBookButton, &ui::Button::clicked, this, &TRVShopSearchViewController::gotoAddressBook);

    const QRect below(0, kTop + kFieldsHeight + 1, width, root->height() - kTop - kFieldsHeight - 1);
    m_tableview = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setGeometry(below);
    m_tableview->registerCell(TRVShopSearchTableViewCell::reuseIdentifier(), [] { return new TRVShopSearchTableViewCell; });
    m_tableview->registerCell(TRVShopNearTableViewCell::reuseIdentifier(), [] { return new TRVShopNearTableViewCell; });
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);
    m_backgroudView = TRVShopEmptyView::make(root, below, TRVLocalizedString("暂无附近服务点信息"));

    const TRVUserLocationInfo& here = DCManager().userLocationInfo();
    m_regionStr = TRVShopRules::regionOfLocation(here.province(), here.city(), here.district());
    showRegion(m_regionStr.isEmpty() ? QString() : here.district());

}

ui::Button* TRVShopSearchViewController::clearButton()
{
    if (!m_clearButton) {
        m_clearButton = TRVSegmentedListViews::clearAllBar(view(), view()->width());
        connect(m_clearButton, &ui::Button::pressed, this, &TRVShopSearchViewController::buttonTouchDown);
    }
    return m_clearButton;
}

void TRVShopSearchViewController::showRegion(const QString& name)
{
    m_regionLabel->setText(name.isEmpty() ? TRVLocalizedString("选择地区") : name);
    m_regionLabel->setTextColor(name.isEmpty() ? kHint : QColor(Qt::black));
}

void TRVShopSearchViewController::viewWillAppear(bool animated)
{
    TRVShopViewController::viewWillAppear(animated);
    if (!arySearchHistory().isEmpty())
        m_backgroudView->hide();
    m_tableview->reloadData();
}

void TRVShopSearchViewController::viewDidDisappear(bool animated)
{
    TRVShopViewController::viewDidDisappear(animated);
    endGeocoding();
}

// --- region ---

void TRVShopSearchViewController::gotoAddressPicker()
{
    endEditing();
    auto* picker = new TRVAddressPickerViewController;
    picker->setDelegate(this);
    picker->setModuleType(TRVAddressPickerViewController::ServicePointModule);
    TRVPageUtility::pushViewController(picker, this, true);
}

void TRVShopSearchViewController::takeRegion(const TRVRegionPersistentData& region)
{
    m_selectedAddress = region;
    m_regionStr = region.description();
    showRegion(region.county_name());
}

void TRVShopSearchViewController::didFinishedSelectedAddress(const TRVRegionPersistentData& address, int owner)
{
    Q_UNUSED(owner);
    takeRegion(address);
}

void TRVShopSearchViewController::gotoAddressBook()
{
    endEditing();
    if (!DCManager().isLogin()) {
        auto* question = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("亲，登录后才可使用地址薄哦"),
                                           TRVLocalizedString("稍后处理"), {TRVLocalizedString("立即登录")}, this);
        question->setTag(LoginAlertTag);
        question->show();
        return;
    }
    auto* book = new TRVAddressBookViewController(0, TRVAddressBookViewController::PickMode);
    book->setDelegate(this);
    TRVPageUtility::pushViewController(book, this, true);
}

void TRVShopSearchViewController::AddressBookViewController(TRVAddressBookViewController* list,
                                                            const TRVAddressBookItemOutputUIData& item)
{
    Q_UNUSED(list);
    takeRegion(item.region());
    m_descTextField->setText(item.address().value_or(QString()));
    endEditing();
}

// --- search ---

void TRVShopSearchViewController::alert(const QString& title, const QString& message)
{
    (new ui::AlertView(title, message, TRVLocalizedString("确定")))->show();
}

bool TRVShopSearchViewController::shouldReturn(ui::TextField* field)
{
    if (m_regionStr.isEmpty()) {
        alert(TRVLocalizedString("消息"), TRVLocalizedString("地区必填"));
        return false;
    }
    const QString text = field->text();
    if (text.isEmpty()) {
        alert(TRVLocalizedString("消息"), TRVLocalizedString("详细地址必填"));
        return false;
    }
    endEditing();
    showLoadingView(true);
    TRVPersistentManager::getInstance().addShopSearchHistory(TRVShopRules::historyEntry(m_regionStr, text));
    // The search made is in the history rows at once, as when the screen appears.
    if (m_aryShops.isEmpty()) {
        m_backgroudView->hide();
        m_tableview->reloadData();
    }
    latitudeAndLongitudeByAddress(m_regionStr + text);
    return true;
}

void TRVShopSearchViewController::latitudeAndLongitudeByAddress(const QString& address)
{
    platform::GeocodeSearchRequest request;
    request.searchType = 5;
    request.address = address;
    QPointer<TRVShopSearchViewController> self(this);
    m_geocodeTimer.start(GeocodeTimeoutMs, [self] {
        if (self)
            self->geocodingFailed();
    });
    mapManager().AMapGeocodeSearch(request);
}

void TRVShopSearchViewController::endGeocoding()
{
    m_geocodeTimer.stop();
}

// A geocoding that fails or never answers must not leave the loading view up.
void TRVShopSearchViewController::geocodingFailed()
{
    endGeocoding();
    showLoadingView(false);
    alert(TRVLocalizedString("消息"), TRVLocalizedString("地址解析失败，请稍后再试"));
}

void TRVShopSearchViewController::searchRequestFailed(const platform::Error& error)
{
    Q_UNUSED(error);
    if (m_geocodeTimer.isActive())
        geocodingFailed();
}

void TRVShopSearchViewController::onGeocodeSearchDone(const platform::GeocodeSearchRequest& request,
                                                      const platform::GeocodeSearchResponse& response)
{
    Q_UNUSED(request);
    if (response.geocodes.isEmpty()) {
        endGeocoding();
        showLoadingView(false);
        alert(TRVLocalizedString("消息"), TRVLocalizedString("没有找到这个地点，请检查地区和地址"));
        return;
    }
    const platform::SearchPoint location = response.geocodes.first().location;
    m_searchLatitude = TRVShopRules::coordinateText(location.latitude);
    m_searchLongitude = TRVShopRules::coordinateText(location.longitude);
    platform::ReGeocodeSearchRequest reverse;
    reverse.searchType = 6;
    reverse.location = location;
    mapManager().AMapReGoecodeSearch(reverse);
}

void TRVShopSearchViewController::onReGeocodeSearchDone(const platform::ReGeocodeSearchRequest& request,
                                                        const platform::ReGeocodeSearchResponse& response)
{
    Q_UNUSED(request);
    endGeocoding();
    if (response.regeocode && response.regeocode->addressComponent &&
        !response.regeocode->addressComponent->citycode.isEmpty())
        m_searchCity = TRVShopRules::searchCityID(response.regeocode->addressComponent->citycode);
    if (m_searchCity.isEmpty() || !searchShopPages(1))
        showLoadingView(false);
}

bool TRVShopSearchViewController::searchShopPages(int page)
{
    if (m_searchCity.isEmpty() || m_searchLatitude.isEmpty() || m_searchLongitude.isEmpty())
        return false;
    TRVShopListInputUIData input;
    input.setCityID(m_searchCity);
    input.setPageNumber(QString::number(page));
    input.setPageSize(QStringLiteral("10"));
    input.setLongitude(m_searchLongitude);
    input.setLatitude(m_searchLatitude);
    // Only the latest search's points are shown; the map under this screen
    // asks for points too.
    answerTickets().clear();
    answerTickets().hold(DCManager().getShopListByData(&input));
    return true;
}

void TRVShopSearchViewController::TRVDataController_GetShopListDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    const auto* list = recordAs<TRVShopListOutputUIData>(data);
    m_aryShops = list && list->isSuccess() ? list->results() : QList<TRVShopSummaryItemOutputUIData>();
    m_backgroudView->setHidden(!m_aryShops.isEmpty());
    m_tableview->reloadData();
}

// --- history ---

void TRVShopSearchViewController::buttonTouchDown()
{
    auto* question = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("确定删除") + QStringLiteral("?"),
                                       TRVLocalizedString("取消"), {TRVLocalizedString("确定")}, this);
    question->setTag(ClearAlertTag);
    question->show();
}

void TRVShopSearchViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    if (buttonIndex != 1)
        return;
    if (alert->tag() == LoginAlertTag) {
        platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginViewControllerTransfer);
        return;
    }
    if (alert->tag() != ClearAlertTag)
        return;
    if (m_aryShops.isEmpty() && !arySearchHistory().isEmpty()) {
        TRVPersistentManager::getInstance().removeAllShopSearchHistory();
        m_tableview->reloadData();
    }
}

// --- list ---

int TRVShopSearchViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return static_cast<int>(m_aryShops.isEmpty() ? arySearchHistory().size() : m_aryShops.size());
}

ui::TableViewCell* TRVShopSearchViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (!m_aryShops.isEmpty()) {
        auto* cell =
            static_cast<TRVShopNearTableViewCell*>(table->dequeueReusableCell(TRVShopNearTableViewCell::reuseIdentifier()));
        if (path.row < m_aryShops.size())
            cell->setDataShopinfo(m_aryShops[path.row]);
        cell->setDelegate(this);
        return cell;
    }
    auto* cell = static_cast<TRVShopSearchTableViewCell*>(table->dequeueReusableCell(TRVShopSearchTableViewCell::reuseIdentifier()));
    const QStringList history = arySearchHistory();
    if (path.row < history.size())
        cell->setHistoryEntry(history[path.row]);
    return cell;
}

bool TRVShopSearchViewController::canEditRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    return m_aryShops.isEmpty();
}

void TRVShopSearchViewController::commitEditingStyle(ui::TableView* table, ui::EditingStyle style,
                                                     const ui::IndexPath& path)
{
    const QStringList history = arySearchHistory();
    if (style != ui::EditingStyle::Delete || !m_aryShops.isEmpty() || path.row >= history.size())
        return;
    TRVPersistentManager::getInstance().removeObjectsInsearchHistory({history[path.row]});
    table->reloadData();
}

int TRVShopSearchViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    return m_aryShops.isEmpty() ? 62 : TRVShopNearTableViewCell::Height;
}

int TRVShopSearchViewController::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 30;
}

int TRVShopSearchViewController::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return m_aryShops.isEmpty() ? 25 : 0;
}

QWidget* TRVShopSearchViewController::viewForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(section);
    auto* header = new ui::View;
    header->setBackgroundColor(kLineGrey);
    header->resize(table->width(), 30);
    auto* label = new ui::Label(TRVLocalizedString("搜索历史"), header);
    label->setFont(ui::Font::system(16));
    label->setTextColor(QColor(118, 118, 118));
    label->setGeometry(10, 0, table->width(), 30);
    return header;
}

QWidget* TRVShopSearchViewController::viewForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return m_aryShops.isEmpty() ? clearButton() : nullptr;
}

void TRVShopSearchViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (table->isEditing())
        return;
    if (!m_aryShops.isEmpty()) {
        if (path.row >= m_aryShops.size())
            return;
        if (m_bSelecteShop)
            TRVShopOpen::detailToSelect(m_aryShops[path.row], m_waybillID, this);
        else
            TRVShopOpen::detail(m_aryShops[path.row], this);
        return;
    }
    const QStringList history = arySearchHistory();
    const TRVShopRules::HistoryParts parts =
        path.row < history.size() ? TRVShopRules::splitHistoryEntry(history[path.row]) : TRVShopRules::HistoryParts();
    if (parts.hasRegion) {
        m_descTextField->setText(parts.text);
        showRegion(TRVShopRules::lastRegionWord(parts.region));
    } else {
        m_descTextField->setText(QString());
        showRegion(QString());
    }
}

void TRVShopSearchViewController::shopNearCellDidSelectedGotoShop(TRVShopNearTableViewCell* cell)
{
    TRVShopOpen::routeMap(cell->dataShopinfo(), this);
}
