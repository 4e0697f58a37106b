/*
 * Turns a region and an address into a list of service points through a chain of answers:
 * shouldReturn checks the input, the map search gives a position, a second map request gives its
 * city, and the shop list is then asked for by page. m_search holds the region, position, city and
 * results, while m_geocodingAddress and m_reverseGeocoding tell which map answer is still awaited,
 * so late ones are dropped. One table serves two purposes: it lists the results when aryShops()
 * has some and the search history otherwise, and cells, footer, editing and selection branch on
 * that.
 */
#include "UI/Mainland/LanxShop/ShopSearch/TRVShopSearchViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookItemOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "MapServices/TRVMapManager.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/PagedList/TRVSegmentedListViews.h"
#include "UI/Common/ShopSearch/TRVShopSearchFields.h"
#include "UI/Common/ShopSearch/TRVShopSearchRows.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"
#include "UI/Common/Shop/TRVShopSearchTableViewCell.h"
#include "UI/Mainland/LanxShop/TRVShopEmptyView.h"
#include "UI/Common/Shop/TRVShopOpen.h"
#include "UI/Common/Base/TRVPlaceNameScript.h"
#include "UI/Common/Shop/TRVShopRules.h"

#include "NotificationCenter.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Screen.h"
#include "table/TableViewCell.h"

namespace {

constexpr int kSearchTop = 0;
constexpr int kFieldsHeight = TRVShopSearchFields::Height;
constexpr int kBookButtonWidth = 44;

} // namespace

TRVShopSearchViewController::TRVShopSearchViewController(QObject* parent)
    : TRVShopViewController(parent), m_search(answerTickets(), TRVShopSearchPolicy{})
{
}

TRVShopSearchViewController::~TRVShopSearchViewController()
{
    // The manager exists only if a search was made. Its delegate is cleared before the members go,
    // so it cannot call back into a controller that is being destroyed.
    if (m_mapManager)
        m_mapManager->setDelegate(nullptr);
}

// Made on first use, with the delegate set at once, so no request can be sent before there is
// someone to take its answer.
TRVMapManager& TRVShopSearchViewController::mapManager()
{
    if (!m_mapManager) {
        m_mapManager = std::make_unique<TRVMapManager>();
        m_mapManager->setDelegate(this);
    }
    return *m_mapManager;
}

// The history is read from the engine at each call and not kept here, so a reload after remember,
// forget or clearHistory shows the change.
QStringList TRVShopSearchViewController::arySearchHistory() const { return TRVShopSearchEngine::history(); }

void TRVShopSearchViewController::viewDidLoad()
{
    TRVShopViewController::viewDidLoad();
    setTitle(TRVLocalizedString("搜索服务点"));
    QWidget* root = view();
    const int width = root->width();

    const TRVShopSearchFields fields =
        TRVShopSearchFields::make(root, width, kBookButtonWidth, kBookButtonWidth + 4, this);
    m_regionButton = fields.regionButton;
    m_regionLabel = fields.regionLabel;
    m_descTextField = fields.descTextField;
    m_descTextField->setBackgroundColor(Qt::white);
    m_addressBookButton = fields.addressBookButton;
    connect(m_regionButton, &ui::Button::clicked, this, &TRVShopSearchViewController::gotoAddressPicker);
    connect(m_addressBookButton, &ui::Button::clicked, this, &TRVShopSearchViewController::gotoAddressBook);

    // The list ends at the window's foot: the view is not yet laid out under the
    // bars here, so its content's height is the screen's, not the view's.
    const int height = ui::Screen::contentBounds().height();
    // Top and height are cut by the same amount, so the bottom stays at the content height: with
    // fields 90 high and a content height of 600, the list starts at 91 and is 509 high.
    const QRect below(0, kSearchTop + kFieldsHeight + 1, width, height - kSearchTop - kFieldsHeight - 1);
    m_tableview = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setGeometry(below);
    m_tableview->registerCell(TRVShopSearchTableViewCell::reuseIdentifier(), [] { return new TRVShopSearchTableViewCell; });
    // cellForRow casts the dequeued cell to this class without a check, so the factory under this
    // identifier must keep making it.
    m_tableview->registerCell(TRVShopNearTableViewCell::reuseIdentifier(), [] { return new TRVShopNearTableViewCell; });
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);
    // It takes the same rectangle as the list, which is why it is hidden whenever there are
    // history rows to show.
    m_backgroudView = TRVShopEmptyView::make(root, below, TRVLocalizedString("暂无附近服务点信息"));

    const TRVUserLocationInfo& here = DCManager().userLocationInfo();
    // The search is made in the district as the map service named it; the
    // button names it in the screen's characters.
    m_search.setRegionStr(TRVShopRules::regionOfLocation(here.province(), here.city(), here.district()),
                          TRVPlaceNameInRegionScript(here.district(), {here.province(), here.city()}));
    TRVShopSearchEngine::showRegion(m_regionLabel, m_search.regionShown());

}

ui::Button* TRVShopSearchViewController::clearButton()
{
    // The pointer is a QPointer: should the view delete the button, it reads null and the next
    // call makes and connects a new one.
    if (!m_clearButton) {
        m_clearButton = TRVSegmentedListViews::clearAllBar(view(), view()->width());
        connect(m_clearButton, &ui::Button::pressed, this, &TRVShopSearchViewController::buttonTouchDown);
    }
    return m_clearButton;
}

void TRVShopSearchViewController::viewWillAppear(bool animated)
{
    TRVShopViewController::viewWillAppear(animated);
    // This only hides the empty view. Without history it stays as viewDidLoad or the last answer
    // left it.
    if (!arySearchHistory().isEmpty())
        m_backgroudView->hide();
    m_tableview->reloadData();
}

void TRVShopSearchViewController::viewDidDisappear(bool animated)
{
    TRVShopViewController::viewDidDisappear(animated);
    // With the timer stopped, neither the timeout nor searchRequestFailed raises its alert over
    // the screen that follows.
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
    // The engine takes the region and hands back what the label is to show, so the search and the
    // label change together.
    TRVShopSearchEngine::showRegion(m_regionLabel, m_search.takeRegion(region));
}

void TRVShopSearchViewController::didFinishedSelectedAddress(const TRVRegionPersistentData& address, int owner)
{
    Q_UNUSED(owner);
    takeRegion(address);
}

void TRVShopSearchViewController::memberDidChange()
{
    // The entry is forgotten even when the view is not loaded. The widgets exist only after
    // viewDidLoad, so clearing them depends on isViewLoaded().
    const TRVShopSearchEngine::BookEntry forgotten = m_search.forgetBookEntry();
    if (isViewLoaded())
        m_search.clearShownEntry(forgotten, m_regionLabel, m_descTextField, m_backgroudView, m_tableview);
}

void TRVShopSearchViewController::gotoAddressBook()
{
    endEditing();
    if (!DCManager().isLogin()) {
        auto* question = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("亲，登录后才可使用地址薄哦"),
                                           TRVLocalizedString("稍后处理"), {TRVLocalizedString("立即登录")}, this);
        // Both questions of this screen are answered in clickedButtonAtIndex, and the tag is what
        // tells them apart.
        question->setTag(LoginAlertTag);
        question->show(this);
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
    TRVShopSearchEngine::showRegion(m_regionLabel, m_search.takeBookEntry(item.region()));
    // An entry without an address empties the field, so the previous text is not left beside the
    // new region. No search starts here; the user still has to press Return.
    m_descTextField->setText(item.address().value_or(QString()));
    endEditing();
}

// --- search ---

void TRVShopSearchViewController::alert(const QString& title, const QString& message)
{
    (new ui::AlertView(title, message, TRVLocalizedString("确定")))->show(this);
}

bool TRVShopSearchViewController::shouldReturn(ui::TextField* field)
{
    const QString region = m_search.regionStr();
    if (region.isEmpty()) {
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
    // Remembered before the reload below, which reads the history again; the other way round the
    // new row would be missing.
    m_search.remember(region, text);
    // The search made is in the history rows at once, as when the screen appears.
    if (aryShops().isEmpty()) {
        m_backgroudView->hide();
        m_tableview->reloadData();
    }
    // Region and text are joined without a separator, and the joined string is also the key by
    // which the answer is recognised.
    latitudeAndLongitudeByAddress(region + text);
    return true;
}

void TRVShopSearchViewController::latitudeAndLongitudeByAddress(const QString& address)
{
    // The awaited address is set and the timer started before the request goes out, because the
    // answer methods check the first and searchRequestFailed the second. Clearing
    // m_reverseGeocoding puts the search back at its first step.
    m_search.begin();
    m_geocodingAddress = address;
    m_reverseGeocoding.reset();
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

// Stops the timeout only. Callers that no longer want an answer clear m_geocodingAddress and
// m_reverseGeocoding themselves.
void TRVShopSearchViewController::endGeocoding()
{
    m_geocodeTimer.stop();
}

// A geocoding that fails or never answers must not leave the loading view up.
void TRVShopSearchViewController::geocodingFailed()
{
    endGeocoding();
    // Told as failed: an answer after that is not applied.
    m_geocodingAddress.clear();
    // With both cleared nothing matches any more: an address that was sent is never empty, and
    // onReGeocodeSearchDone needs a position to compare with.
    m_reverseGeocoding.reset();
    showLoadingView(false);
    alert(TRVLocalizedString("消息"), TRVLocalizedString("地址解析失败，请稍后再试"));
}

void TRVShopSearchViewController::searchRequestFailed(const platform::Error& error)
{
    Q_UNUSED(error);
    // The running timer stands for a search still waiting. A failure reported after the timeout
    // finds it stopped, so the user is not told twice.
    if (m_geocodeTimer.isActive())
        geocodingFailed();
}

void TRVShopSearchViewController::onGeocodeSearchDone(const platform::GeocodeSearchRequest& request,
                                                      const platform::GeocodeSearchResponse& response)
{
    // Drops the answer to an earlier address, and also a repeated answer to the current one once
    // the reverse request is under way.
    if (request.address != m_geocodingAddress || m_reverseGeocoding)
        return;
    if (response.geocodes.isEmpty()) {
        endGeocoding();
        m_geocodingAddress.clear();
        showLoadingView(false);
        alert(TRVLocalizedString("消息"), TRVLocalizedString("没有找到这个地点，请检查地区和地址"));
        return;
    }
    // The first match is taken and the others are ignored.
    const platform::SearchPoint location = response.geocodes.first().location;
    m_search.setPosition(TRVShopRules::coordinateText(location.latitude),
                         TRVShopRules::coordinateText(location.longitude));
    platform::ReGeocodeSearchRequest reverse;
    reverse.searchType = 6;
    reverse.location = location;
    // Set before the request is sent, so the answer finds it. The timer keeps running from the
    // first request: if geocoding took 9 of the 15 seconds, 6 are left for this step.
    m_reverseGeocoding = location;
    mapManager().AMapReGoecodeSearch(reverse);
}

void TRVShopSearchViewController::onReGeocodeSearchDone(const platform::ReGeocodeSearchRequest& request,
                                                        const platform::ReGeocodeSearchResponse& response)
{
    if (!m_reverseGeocoding || request.location != *m_reverseGeocoding)
        return;
    m_reverseGeocoding.reset();
    m_geocodingAddress.clear();
    endGeocoding();
    // Each part is tested before the next is read. If one is missing or the code is empty, setCity
    // is skipped and the check below decides with the city the engine has.
    if (response.regeocode && response.regeocode->addressComponent &&
        !response.regeocode->addressComponent->citycode.isEmpty())
        m_search.setCity(TRVShopRules::searchCityID(response.regeocode->addressComponent->citycode));
    // Once page 1 has been asked for, the loading view stays until the shop list answer. Without a
    // city or a request it has to be taken down here.
    if (m_search.searchCity().isEmpty() || !searchShopPages(1))
        showLoadingView(false);
}

bool TRVShopSearchViewController::searchShopPages(int page) { return m_search.ask(page); }

void TRVShopSearchViewController::TRVDataController_GetShopListDidFinished(const TRVOutputUIData* data)
{
    // An answer the engine does not take changes nothing, not even the loading view.
    if (!m_search.takeAnswer(data))
        return;
    showLoadingView(false);
    m_backgroudView->setHidden(!aryShops().isEmpty());
    m_tableview->reloadData();
}

// --- history ---

void TRVShopSearchViewController::buttonTouchDown()
{
    auto* question = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("确定删除") + QStringLiteral("?"),
                                       TRVLocalizedString("取消"), {TRVLocalizedString("确定")}, this);
    question->setTag(ClearAlertTag);
    question->show(this);
}

void TRVShopSearchViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    // Both alerts have one button besides the cancel button, and it has index 1.
    if (buttonIndex != 1)
        return;
    if (alert->tag() == LoginAlertTag) {
        platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginViewControllerTransfer);
        return;
    }
    if (alert->tag() != ClearAlertTag)
        return;
    // Checked again because the question may be answered after results have replaced the history
    // in the list.
    if (aryShops().isEmpty() && !arySearchHistory().isEmpty()) {
        TRVShopSearchEngine::clearHistory();
        m_tableview->reloadData();
    }
}

// --- list ---

int TRVShopSearchViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return TRVShopSearchRows::count(m_search);
}

ui::TableViewCell* TRVShopSearchViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (!aryShops().isEmpty()) {
        auto* cell =
            static_cast<TRVShopNearTableViewCell*>(table->dequeueReusableCell(TRVShopNearTableViewCell::reuseIdentifier()));
        // A row past the end still gets a cell, only without new data, since the table must be
        // given one.
        if (path.row < aryShops().size())
            cell->setDataShopinfo(aryShops()[path.row]);
        cell->setDelegate(this);
        return cell;
    }
    return TRVShopSearchRows::historyRow(table, path.row);
}

bool TRVShopSearchViewController::canEditRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    return aryShops().isEmpty();
}

void TRVShopSearchViewController::commitEditingStyle(ui::TableView* table, ui::EditingStyle style,
                                                     const ui::IndexPath& path)
{
    const QStringList history = arySearchHistory();
    // While results are shown the row number refers to a point, not to a search, so nothing may be
    // removed by it.
    if (style != ui::EditingStyle::Delete || !aryShops().isEmpty() || path.row >= history.size())
        return;
    TRVShopSearchEngine::forget(history[path.row]);
    table->reloadData();
}

int TRVShopSearchViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    // Height and growth come from the same cell class that cellForRow uses for results, so the two
    // must be changed together.
    return TRVShopSearchRows::height(m_search, table, path.row, TRVShopNearTableViewCell::Height,
                                     &TRVShopNearTableViewCell::growthFor);
}

int TRVShopSearchViewController::estimatedHeightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    return TRVShopSearchRows::estimate(m_search, TRVShopNearTableViewCell::Height);
}

int TRVShopSearchViewController::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return TRVShopSearchRows::HeaderHeight;
}

int TRVShopSearchViewController::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    // Must agree with viewForFooter: 25 goes with the clear button, 0 with no footer view.
    return aryShops().isEmpty() ? 25 : 0;
}

QWidget* TRVShopSearchViewController::viewForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(section);
    return TRVShopSearchRows::header(table, TRVLocalizedString("搜索历史"));
}

QWidget* TRVShopSearchViewController::viewForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return aryShops().isEmpty() ? clearButton() : nullptr;
}

void TRVShopSearchViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (table->isEditing())
        return;
    if (!aryShops().isEmpty()) {
        // Select mode and the waybill number travel with the point, so both must be set before a
        // row is tapped.
        TRVShopSearchRows::openPoint(m_search, path.row, m_bSelecteShop, m_waybillID, this);
        return;
    }
    // The district goes back on the button only: the next search is still made
    // in the district chosen before.
    TRVShopSearchRows::recall(m_search, path.row, m_descTextField, m_regionLabel, false);
}

void TRVShopSearchViewController::shopNearCellDidSelectedGotoShop(TRVShopNearTableViewCell* cell)
{
    // The point comes from the cell itself, so no row number has to be looked up.
    TRVShopOpen::routeMap(cell->dataShopinfo(), this);
}
