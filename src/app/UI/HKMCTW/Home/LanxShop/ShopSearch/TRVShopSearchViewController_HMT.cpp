/*
 * Finds service points near a typed place in a chosen district, and offers remembered searches in
 * the same table while there are no results. The shared state is m_search, which holds the region,
 * the position, the service filter and the points found. shouldReturn starts a search: the text is
 * geocoded, the position and city are stored in m_search, and only then does searchShopPages ask
 * for points, whose answer arrives in TRVDataController_GetShopListDidFinished. The table
 * callbacks show results or history depending on whether aryShops() is empty. The region comes
 * from the user's location, the region picker, an address book entry or a recalled search.
 */
#include "UI/HKMCTW/Home/LanxShop/ShopSearch/TRVShopSearchViewController_HMT.h"

#include "Common/TRVGMapHelper.h"
#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookItemOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/ShopSearch/TRVShopSearchFields.h"
#include "UI/Common/ShopSearch/TRVShopSearchRows.h"
#include "UI/Mainland/LanxShop/ShopCell/TRVShopListTable.h"
#include "UI/Mainland/LanxShop/ShopCell/TRVShopListTableViewCell.h"
#include "UI/Mainland/LanxShop/TRVShopEmptyView.h"
#include "UI/Common/Shop/TRVShopOpen.h"
#include "UI/Common/Base/TRVPlaceNameScript.h"
#include "UI/Common/Shop/TRVShopRules.h"
#include "UI/HKMCTW/Home/LanxShop/ShopSearch/TRVShopSearchTableViewCell_HMT.h"
#include "UI/HKMCTW/MyLanx/AddressBook/TRVAddressBookViewController_HMT.h"

#include "Kits.h"
#include "NotificationCenter.h"
#include "location/WebGeocoder.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "core/Font.h"
#include "core/Screen.h"
#include "core/View.h"
#include "table/TableViewCell.h"

namespace {
constexpr int kShopSearchHmtFieldsHeight = TRVShopSearchFields::Height;
// Also moves what lies below: the table, the placeholder and the filter panel start at the fields'
// height plus this 30.
constexpr int kShopSearchHmtTypeHeight = 30;
// The base height of a result row; heightForRow passes growthFor along with it, while the estimate
// gets this figure alone.
constexpr int kShopSearchHmtResultRow = 110;
const QColor kShopSearchHmtLine(220, 220, 220);
const QColor kShopSearchHmtGrey(118, 118, 118);

// The codes follow the order of the segments in the panel: 0 to 2 are the first row and 3 to 5 the
// second. Code 0 has no case of its own and takes the default text, as does a code outside the
// table.
QString shopSearchHmtStoreTypeText(int code)
{
    switch (code) {
    case 1:
        return TRVLocalizedString("澜迅店");
    case 2:
        return TRVLocalizedString("个体店");
    case 3:
        return TRVLocalizedString("分点部");
    case 4:
        return TRVLocalizedString("连锁店");
    case 5:
        return TRVLocalizedString("澜迅站");
    default:
        return TRVLocalizedString("全部");
    }
}

// The code equals the index in the service segment, so 0 is the first segment and falls to the
// default text.
QString shopSearchHmtServiceText(int code)
{
    switch (code) {
    case 1:
        return TRVLocalizedString("寄件服务");
    case 2:
        return TRVLocalizedString("自取服务");
    case 3:
        return TRVLocalizedString("寄取服务");
    default:
        return TRVLocalizedString("全部");
    }
}
} // namespace

// answerTickets() comes from the base class, which is constructed before the members, so it can be
// used to build m_search.
TRVShopSearchViewController_HMT::TRVShopSearchViewController_HMT(QObject* parent)
    : TRVShopViewController_HMT(parent), m_search(answerTickets(), TRVShopSearchPolicy{true, true})
{
}

TRVShopSearchViewController_HMT::~TRVShopSearchViewController_HMT() = default;

// Keeps 0 to 5 and turns anything else into 0: 4 stays 4, while 6 and -1 become 0.
int TRVShopSearchViewController_HMT::storeTypeCode(int code) { return code >= 0 && code <= 5 ? code : 0; }

// Keeps 1 to 3 and turns the rest into 0, so 3 stays 3 and 4 becomes 0.
int TRVShopSearchViewController_HMT::serviceTypeCode(int code) { return code >= 1 && code <= 3 ? code : 0; }

// Read from the engine at each call through a static function, so the screen holds no copy that
// could fall behind.
QStringList TRVShopSearchViewController_HMT::arySearchHistory() const { return TRVShopSearchEngine::history(); }

void TRVShopSearchViewController_HMT::viewDidLoad()
{
    TRVShopViewController_HMT::viewDidLoad();
    setTitle(TRVLocalizedString("搜索服务点"));
    QWidget* root = view();
    const int width = ui::Screen::contentBounds().width();
    const int height = ui::Screen::contentBounds().height();

    const TRVShopSearchFields fields = TRVShopSearchFields::make(root, width, 40, 44, this);
    m_regionButton = fields.regionButton;
    m_regionLabel = fields.regionLabel;
    m_descTextField = fields.descTextField;
    m_addressBookButton = fields.addressBookButton;
    connect(m_regionButton, &ui::Button::clicked, this, &TRVShopSearchViewController_HMT::gotoAddressPicker);
    connect(m_addressBookButton, &ui::Button::clicked, this, &TRVShopSearchViewController_HMT::gotoAddressBook);

    // The filter line: what is chosen, and the button that opens the panel.
    auto* typeLine = new ui::View(root);
    typeLine->setBackgroundColor(QColor(242, 242, 242));
    typeLine->setGeometry(0, kShopSearchHmtFieldsHeight, width, kShopSearchHmtTypeHeight);
    m_selectedTypeLabel = new ui::Label(typeLine);
    m_selectedTypeLabel->setObjectName(QStringLiteral("selectedTypeLabel"));
    m_selectedTypeLabel->setFont(ui::Font::system(13));
    m_selectedTypeLabel->setTextColor(kShopSearchHmtGrey);
    m_selectedTypeLabel->setGeometry(10, 0, width - 20, kShopSearchHmtTypeHeight);
    m_typeButton = new ui::Button(ui::Button::Type::Custom, typeLine);
    m_typeButton->setObjectName(QStringLiteral("typeButton"));
    // The button covers the whole line and, being created after the label, lies above it, so a tap
    // on the text opens the panel too. The line needs its own geometry before rect() is read here.
    m_typeButton->setGeometry(typeLine->rect());
    connect(m_typeButton, &ui::Button::clicked, this, &TRVShopSearchViewController_HMT::pressSelectShopType);

    const int top = kShopSearchHmtFieldsHeight + kShopSearchHmtTypeHeight;
    const QRect below(0, top, width, height - top);
    m_tableview = TRVShopListTable::make(root, below, this, this);
    // The class adds no identifier of its own, so this factory is registered under the one
    // inherited from the shared history cell.
    m_tableview->registerCell(TRVShopSearchTableViewCell_HMT::reuseIdentifier(),
                              [] { return new TRVShopSearchTableViewCell_HMT; });
    m_backgroudView = TRVShopEmptyView::make(root, below, TRVLocalizedString("暂无附近服务点信息"));

    // The filter panel over the list.
    m_selectedView = new ui::View(root);
    m_selectedView->setObjectName(QStringLiteral("selectedView"));
    m_selectedView->setBackgroundColor(Qt::white);
    // The panel starts below the filter line, so the summary stays readable while it is open. Its
    // last row ends at 152 + 30 = 182, which leaves 8 of the 190 as a margin.
    m_selectedView->setGeometry(0, top, width, 190);
    const auto caption = [&](const QString& text, int y) {
        auto* label = new ui::Label(text, m_selectedView);
        label->setFont(ui::Font::system(13));
        label->setTextColor(kShopSearchHmtGrey);
        label->setGeometry(10, y, 200, 20);
    };
    caption(TRVLocalizedString("服务点类别"), 6);
    // The six store types are one choice spread over two controls of three segments, so the
    // handlers below must keep the two in step.
    m_typeA = new ui::SegmentedControl(
        {TRVLocalizedString("全部"), TRVLocalizedString("澜迅店"), TRVLocalizedString("个体店")}, m_selectedView);
    m_typeA->setObjectName(QStringLiteral("selecteShopTypeASegment"));
    m_typeA->setGeometry(10, 28, width - 20, 28);
    m_typeB = new ui::SegmentedControl(
        {TRVLocalizedString("分点部"), TRVLocalizedString("连锁店"), TRVLocalizedString("澜迅站")}, m_selectedView);
    m_typeB->setObjectName(QStringLiteral("selectedShopTypeBSegment"));
    m_typeB->setGeometry(10, 62, width - 20, 28);
    caption(TRVLocalizedString("服务类别"), 96);
    m_kind = new ui::SegmentedControl({TRVLocalizedString("全部"), TRVLocalizedString("寄件服务"),
                                       TRVLocalizedString("自取服务"), TRVLocalizedString("寄取服务")},
                                      m_selectedView);
    m_kind->setObjectName(QStringLiteral("selectedShopKindSegment"));
    m_kind->setGeometry(10, 118, width - 20, 28);
    // Set before the handlers are connected, so these starting values cannot call them while the
    // region is still unset. The call at the end of this method applies the same choice, 0 and 0.
    m_typeA->setSelectedIndex(0);
    m_typeB->setSelectedIndex(-1);
    m_kind->setSelectedIndex(0);
    // Index -1 clears the other row, so a single store type stays marked across both. The service
    // chosen earlier is passed on unchanged.
    connect(m_typeA, &ui::SegmentedControl::valueChanged, this, [this](int index) {
        m_typeB->setSelectedIndex(-1);
        setSegmentedSelectedEnd(index, m_serviceContent);
    });
    // The second row continues the numbering of the first, hence the 3: its segments 0, 1 and 2
    // give the codes 3, 4 and 5.
    connect(m_typeB, &ui::SegmentedControl::valueChanged, this, [this](int index) {
        m_typeA->setSelectedIndex(-1);
        setSegmentedSelectedEnd(index + 3, m_serviceContent);
    });
    // Here the index is already the service code; the store type is passed on as it stands.
    connect(m_kind, &ui::SegmentedControl::valueChanged, this,
            [this](int index) { setSegmentedSelectedEnd(m_storeType, index); });
    const auto panelButton = [&](const char* name, const QString& title, int x) {
        auto* button = new ui::Button(ui::Button::Type::Custom, m_selectedView);
        button->setObjectName(QString::fromLatin1(name));
        // On a width of 360 each button is 160 wide: one runs from 10 to 170, the other from 190
        // to 350, with 20 between them.
        button->setGeometry(x, 152, width / 2 - 20, 30);
        button->setTitle(title);
        button->setTitleColor(kShopSearchHmtGrey);
        button->setBorder(1, kShopSearchHmtLine);
        button->setCornerRadius(4);
        // Both buttons only close the panel, because a choice takes effect as soon as its segment
        // is tapped.
        connect(button, &ui::Button::clicked, this, &TRVShopSearchViewController_HMT::pressSelectedSure);
        return button;
    };
    m_sureButton = panelButton("selectedSureTypeButton", TRVLocalizedString("确定"), width / 2 + 10);
    m_cancelButton = panelButton("selectedCancelTypeButton", TRVLocalizedString("取消"), 10);
    m_selectedView->hide();

    const TRVUserLocationInfo& here = DCManager().userLocationInfo();
    m_search.setRegionStr(TRVShopRules::regionOfLocation(here.province(), here.city(), here.district()));
    // The province alone decides whether the user counts as located; without it the label is given
    // an empty region, whatever the city or district say.
    if (here.province().isEmpty()) {
        TRVShopSearchEngine::showRegion(m_regionLabel, QString());
    } else {
        // Located: the district, even an empty one, in the screen's characters; the search
        // sends the province and what there is as the map service named them.
        m_regionLabel->setText(TRVPlaceNameInRegionScript(here.district(), {here.province(), here.city()}));
        m_regionLabel->setTextColor(Qt::black);
    }
    // Comes last because it writes to the summary label and reloads the table, which must both
    // exist by now.
    setSegmentedSelectedEnd(0, 0);
}

void TRVShopSearchViewController_HMT::viewWillAppear(bool animated)
{
    TRVShopViewController_HMT::viewWillAppear(animated);
    TRVGMapHelper::getInstance().trackUserLocation(true);
    // Before a search, remembered searches are enough to keep the placeholder away; it shows only
    // when there are neither results nor history.
    m_backgroudView->setVisible(aryShops().isEmpty() && arySearchHistory().isEmpty());
    // Another page may have been on top meanwhile, so the rows are read afresh.
    m_tableview->reloadData();
    m_regionLabel->setTextColor(TRVShopSearchEngine::showsRegion(m_regionLabel) ? QColor(Qt::black)
                                                                             : TRVShopSearchEngine::hintColor());
}

// With a district at hand the keyword is what is left to type. The field can
// take the keyboard only once the screen is on the window.
void TRVShopSearchViewController_HMT::viewDidAppear(bool animated)
{
    TRVShopViewController_HMT::viewDidAppear(animated);
    if (TRVShopSearchEngine::showsRegion(m_regionLabel) && !m_descTextField->isFirstResponder())
        m_descTextField->becomeFirstResponder();
}

void TRVShopSearchViewController_HMT::viewWillDisappear(bool animated)
{
    TRVShopViewController_HMT::viewWillDisappear(animated);
    TRVGMapHelper::getInstance().trackUserLocation(false);
    // Takes away the loading view only. This method does not cancel the search, so a late answer
    // can still fill the list.
    showLoadingView(false);
}

// The one place where the two codes change, so the summary, the filter and the table cannot drift
// apart. Codes outside the tables become 0 first; 4 and 1, for example, give "连锁店/寄件服务". The store
// type is merely stored here and goes out with the next search, whereas the service also filters
// the points already loaded.
void TRVShopSearchViewController_HMT::setSegmentedSelectedEnd(int storeType, int serviceContent)
{
    m_storeType = storeTypeCode(storeType);
    m_serviceContent = serviceTypeCode(serviceContent);
    m_selectedTypeLabel->setText(shopSearchHmtStoreTypeText(m_storeType) + QStringLiteral("/") +
                                 shopSearchHmtServiceText(m_serviceContent));
    // The list follows the service the summary names, at once.
    m_search.setServiceFilter(m_serviceContent);
    // Before the first answer the table may be showing remembered searches, so the placeholder is
    // left as it is.
    if (m_search.answered())
        m_backgroudView->setVisible(aryShops().isEmpty());
    // Must follow the filter, because the rows are counted and drawn from the filtered points.
    m_tableview->reloadData();
}

// The keyboard and the panel exclude each other: editing ends here before the panel opens, and
// shouldBeginEditing hides the panel before typing starts.
void TRVShopSearchViewController_HMT::pressSelectShopType()
{
    endEditing();
    m_selectedView->show();
    // Puts the panel above its sibling views, the table and the placeholder among them.
    m_selectedView->raise();
}

void TRVShopSearchViewController_HMT::pressSelectedSure() { m_selectedView->hide(); }

bool TRVShopSearchViewController_HMT::shouldBeginEditing(ui::TextField*)
{
    m_selectedView->hide();
    return true;
}

// The picker answers through didFinishedSelectedAddress, which passes the region on to takeRegion.
void TRVShopSearchViewController_HMT::gotoAddressPicker()
{
    m_selectedView->hide();
    auto* picker = new TRVAddressPickerViewController;
    picker->setDelegate(this);
    picker->setModuleType(3);
    TRVPageUtility::pushViewController(picker, this, true);
}

// m_search stores the region first and returns the text for the label, so what is shown and what
// is searched come from the same value.
void TRVShopSearchViewController_HMT::takeRegion(const TRVRegionPersistentData& region)
{
    TRVShopSearchEngine::showRegion(m_regionLabel, m_search.takeRegion(region));
}

void TRVShopSearchViewController_HMT::didFinishedSelectedAddress(const TRVRegionPersistentData& address, int)
{
    takeRegion(address);
}

// The address book entry is forgotten even when the view was never loaded. The widgets are touched
// only after loading, since their pointers are null before that. What was forgotten is handed on,
// so that clearShownEntry can tell what to remove from the screen.
void TRVShopSearchViewController_HMT::memberDidChange()
{
    const TRVShopSearchEngine::BookEntry forgotten = m_search.forgetBookEntry();
    if (isViewLoaded())
        m_search.clearShownEntry(forgotten, m_regionLabel, m_descTextField, m_backgroudView, m_tableview);
}

void TRVShopSearchViewController_HMT::gotoAddressBook()
{
    m_selectedView->hide();
    // The address book belongs to a member, so a guest gets the login question and the method
    // ends; after a login the button has to be pressed again.
    if (!DCManager().isLogin()) {
        auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("会员享有更多特权，赶紧加入吧！"),
                                        TRVLocalizedString("稍后处理"), {TRVLocalizedString("立即登录")}, this);
        alert->setTag(LoginAlertTag);
        alert->show(this);
        return;
    }
    auto* book = new TRVAddressBookViewController_HMT(TRVAddressBookViewController_HMT::PickMode);
    book->setDelegate(this);
    TRVPageUtility::pushViewController(book, this, true);
}

void TRVShopSearchViewController_HMT::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    // The tag tells the login question from other alerts of this screen, such as the one for a
    // missing region. Button 1 is the login choice; any other answer does nothing.
    if (alert->tag() == LoginAlertTag && buttonIndex == 1)
        platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginViewControllerTransfer);
}

// Called when an entry is picked in the address book. It copies the entry's region part by part,
// with an empty string for a part that is missing, and puts the street address into the keyword
// field. No search starts here; that still takes the return key.
void TRVShopSearchViewController_HMT::AddressBookViewController(TRVRegionalAddressBookViewController*,
                                                                const TRVAddressBookItemOutputUIData& item)
{
    TRVRegionPersistentData region;
    region.setCountry_id(item.countryID().value_or(QString()));
    region.setCountry_name(item.countryName().value_or(QString()));
    region.setProvince_id(item.provinceID().value_or(QString()));
    region.setProvince_name(item.provinceName().value_or(QString()));
    region.setCity_id(item.cityID().value_or(QString()));
    region.setCity_name(item.cityName().value_or(QString()));
    region.setCounty_id(item.countyID().value_or(QString()));
    region.setCounty_name(item.countyName().value_or(QString()));
    // takeBookEntry is used instead of takeRegion, so that memberDidChange can later have this
    // entry forgotten.
    TRVShopSearchEngine::showRegion(m_regionLabel, m_search.takeBookEntry(region));
    m_descTextField->setText(item.address().value_or(QString()));
    m_descTextField->resignFirstResponder();
}

// Starts a search from the return key. Only the region is required: without it an alert is shown,
// and the keyboard stays up because false is returned before the field gives up its focus.
bool TRVShopSearchViewController_HMT::shouldReturn(ui::TextField* field)
{
    const QString region = m_search.regionStr();
    if (region.isEmpty()) {
        (new ui::AlertView(TRVLocalizedString("消息"), TRVLocalizedString("地区必填"), TRVLocalizedString("确定")))->show(this);
        return false;
    }
    field->resignFirstResponder();
    showLoadingView(true);
    const QString keyword = field->text();
    // Remembered before any answer is there, so a search that finds nothing is kept in the history
    // as well.
    m_search.remember(region, keyword);
    // Region and keyword go out as one text with a space between them: "A" and "B" become "A B".
    latitudeAndLongitudeByAddress(region + QLatin1Char(' ') + keyword);
    return true;
}

// The web geocoder's request has a time-out: a failed or late answer ends
// the wait and leaves the list as it was. The answer of a search the member
// has since replaced by another is dropped: the newer one is waited for.
void TRVShopSearchViewController_HMT::latitudeAndLongitudeByAddress(const QString& address)
{
    // The number is captured by the callback. If search 7 is followed by search 8, the answer to 7
    // fails the isCurrent test and returns without touching the loading view, which by then
    // belongs to 8.
    const int search = m_search.begin();
    platform::Kits::webGeocoder().geocodeAddress(
        address, QString(), QString(), {},
        [this, search](const std::optional<platform::WebGeocodeResponse>& response, const platform::Error&) {
            if (!m_search.isCurrent(search))
                return;
            if (!response) {
                showLoadingView(false);
                return;
            }
            // The position is stored as text with six decimals, so 22.3 becomes "22.300000".
            m_search.setPosition(QString::asprintf("%lf", response->location.latitude),
                                 QString::asprintf("%lf", response->location.longitude));
            // This is the city of the user's own location, read when the answer arrives, and not
            // taken from the geocoded place.
            m_search.setCity(DCManager().userLocationInfo().citycode());
            // If the request is not sent, no answer will come to end the wait, so it is ended
            // here. Otherwise TRVDataController_GetShopListDidFinished ends it.
            if (!searchShopPages(1))
                showLoadingView(false);
        },
        this);
}

// Passes only the page and the two codes; the region, position and city must already be in
// m_search. The result tells the caller whether to go on waiting.
bool TRVShopSearchViewController_HMT::searchShopPages(int page)
{
    return m_search.ask(page, m_storeType, m_serviceContent);
}

void TRVShopSearchViewController_HMT::TRVDataController_GetShopListDidFinished(const TRVOutputUIData* data)
{
    if (!m_search.takeAnswer(data))
        return; // another screen's list
    showLoadingView(false);
    // After an answer the results alone decide: an empty answer shows the placeholder even when
    // there are remembered searches, unlike in viewWillAppear.
    m_backgroudView->setVisible(aryShops().isEmpty());
    m_tableview->reloadData();
}

// Scrolling the list puts the keyboard away, which uncovers the rows behind it.
void TRVShopSearchViewController_HMT::scrollViewDidScroll(ui::ScrollView*)
{
    endEditing();
}

// The count has to follow the same choice between results and history that cellForRow and
// didSelectRow make, or rows and taps would not match.
int TRVShopSearchViewController_HMT::numberOfRows(ui::TableView*, int) { return TRVShopSearchRows::count(m_search); }

int TRVShopSearchViewController_HMT::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    return TRVShopSearchRows::height(m_search, table, path.row, kShopSearchHmtResultRow,
                                     &TRVShopListTableViewCell::growthFor);
}

int TRVShopSearchViewController_HMT::estimatedHeightForRow(ui::TableView*, const ui::IndexPath&)
{
    return TRVShopSearchRows::estimate(m_search, kShopSearchHmtResultRow);
}

int TRVShopSearchViewController_HMT::heightForHeader(ui::TableView*, int) { return TRVShopSearchRows::HeaderHeight; }

QWidget* TRVShopSearchViewController_HMT::viewForHeader(ui::TableView* table, int)
{
    return TRVShopSearchRows::header(table, TRVLocalizedString("搜索结果"));
}

ui::TableViewCell* TRVShopSearchViewController_HMT::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    // value() gives an empty point for a row beyond the list, where at() would fail an assertion.
    if (!aryShops().isEmpty())
        return TRVShopListTable::row(table, aryShops().value(path.row), this);
    return TRVShopSearchRows::historyRow(table, path.row);
}

void TRVShopSearchViewController_HMT::didSelectRow(ui::TableView*, const ui::IndexPath& path)
{
    // The same test as in cellForRow, so a tap acts on the kind of row that was drawn.
    if (!aryShops().isEmpty()) {
        // The select flag and the waybill ID travel with the point, so the opener has to set both
        // before a row is tapped.
        TRVShopSearchRows::openPoint(m_search, path.row, m_bSelecteShop, m_waybillID, this);
        return;
    }
    // A remembered search comes back whole: its keyword and the district it
    // was made in, which the next search sends.
    TRVShopSearchRows::recall(m_search, path.row, m_descTextField, m_regionLabel, true);
}

void TRVShopSearchViewController_HMT::shopListCellDidSelectedGotoShop(TRVShopListTableViewCell* cell)
{
    const TRVUserLocationInfo& here = DCManager().userLocationInfo();
    // The route starts at the user's located position, not at the place that was searched. Missing
    // coordinates of the point are passed as empty strings.
    openWalkingDirections(this, here.gLatitude(), here.gLongitude(), cell->dataShopinfo().latitude().value_or(QString()),
                          cell->dataShopinfo().longitude().value_or(QString()));
}
