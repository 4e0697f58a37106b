#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"


#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "DataController/Address/DataModel/UI/TRVRegionOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/AddressPicker/AddressCollectionCell.h"
#include "UI/Common/AddressPicker/AddressCollectionReusableView.h"
#include "UI/Common/Base/TRVPlaceNameScript.h"

#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "core/Font.h"
#include "core/FontFitting.h"
#include "core/LayoutOnResize.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"

#include <QEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr int kSearchBarHeight = 44;
// The tabs sit between the search bar and the grid.
constexpr int kTabsMargin = 49;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 30;
// What a header button's title keeps clear of the button's sides together: the
// clearance of a text on each side (the first button stands at the window's edge).
constexpr int kButtonTitleInsets = 2 * (ui::Screen::textClearance + 1);
// The tabs' titles are drawn in their segments, clear of the dividers; long
// ones (English, three tabs on a phone) take segments as wide as they ask
// and, where even those are too narrow, a smaller size down to the smallest
// a person reads, as the header's buttons do.
constexpr qreal kTabsFontSize = 14;
constexpr qreal kButtonFontSize = 13;
constexpr qreal kSmallestPickerFontSize = ui::Screen::smallestTextSize;
// What a title keeps on either side within its segment: the divider's pixel and the clearance.
constexpr int kTitleSideRoom = ui::Screen::textClearance + 1;

// The tabs' font and whether their segments follow their titles' widths:
// equal segments at the full size where every title fits one, else segments
// by content at the largest size at which all of them fit the bar.
std::pair<QFont, bool> tabsLook(const QStringList& titles, int barWidth)
{
    const QFont full = ui::Font::system(kTabsFontSize);
    const int count = qMax(1, int(titles.size()));
    const qreal equalRoom = qreal(barWidth) / count - 2 * kTitleSideRoom;
    if (std::all_of(titles.cbegin(), titles.cend(),
                    [&](const QString& title) { return ui::textAdvance(title, full) <= equalRoom; }))
        return {full, false};
    QFont fitted = full;
    for (qreal size = kTabsFontSize; size >= kSmallestPickerFontSize; --size) {
        fitted = ui::Font::system(size);
        qreal needed = count * 2 * kTitleSideRoom;
        for (const QString& title : titles)
            needed += ui::textAdvance(title, fitted);
        if (needed <= barWidth)
            break;
    }
    return {fitted, true};
}

} // namespace

TRVAddressPickerViewController::TRVAddressPickerViewController(QObject* parent)
    : TRVBaseViewController(parent)
    , m_rules([this](TRVAddressPickerRules::Query query, const TRVRegionInputUIData& data) { ask(query, data); })
{
}

TRVAddressPickerViewController::~TRVAddressPickerViewController()
{
    resignDataControllerListener();
}

void TRVAddressPickerViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    navigationItem()->setTitle(TRVLocalizedString("选择区域"));
    addBackBarButton();

    m_searchBar = new ui::SearchBar(view());
    m_searchBar->setObjectName(QStringLiteral("searchBar"));
    m_searchBar->setDelegate(this);

    m_hotCityBtn = makeHeaderButton(QStringLiteral("hotCityBtn"), &TRVAddressPickerViewController::hotCityBtnPressed);
    m_provinceBtn = makeHeaderButton(QStringLiteral("provinceBtn"), &TRVAddressPickerViewController::provinceBtnPressed);
    m_cityBtn = makeHeaderButton(QStringLiteral("cityBtn"), &TRVAddressPickerViewController::cityBtnPressed);

    m_addressCV = new ui::CollectionView(view());
    m_addressCV->setObjectName(QStringLiteral("addressCV"));
    constexpr int gap = AddressCollectionCell::Spacing;
    m_addressCV->setSectionInset(QMargins(gap, gap, gap, gap));
    m_addressCV->setMinimumInteritemSpacing(gap);
    m_addressCV->setMinimumLineSpacing(gap);
    m_addressCV->registerCell(AddressCollectionCell::reuseIdentifier(), [] { return new AddressCollectionCell; });
    m_addressCV->registerSupplementaryView(ui::SupplementaryKind::Header, AddressCollectionReusableView::reuseIdentifier(),
                                           [] { return new AddressCollectionReusableView; });

    TRVAddressPickerRules::Setup setup;
    setup.moduleType = m_moduleType;
    setup.addressOwner = m_addressOwner;
    if (m_firstOwnerAddress)
        setup.firstOwnerProvinceID = m_firstOwnerAddress->province_id();
    setup.deviceLanguageCode = TRVDeviceInfo::getLanguageCode();
    setup.deviceCountryID = TRVDeviceInfo::getCountryCode().value_or(QString());
    setup.hotCityLanguageType = qBound(0, DCManager().regionType(), 2);

    const QStringList tabs = TRVAddressPickerRules::tabTitlesOf(m_moduleType);
    if (!tabs.isEmpty()) {
        m_regionSC = new ui::SegmentedControl(tabs, view());
        m_regionSC->setObjectName(QStringLiteral("regionSC"));
        m_regionSC->setTintColor(Qt::red);
        m_regionSC->setFont(ui::Font::system(kTabsFontSize));
        m_regionSC->setSelectedIndex(0);
        connect(m_regionSC, &ui::SegmentedControl::valueChanged, this, [this] { valueChanged(); });
    }
    layoutViews();
    // The view takes its final size once it is placed in the navigation stack.
    ui::layoutOnResize(view(), [this] {
        if (m_addressCV)
            layoutViews();
    });
    registDataControllerListener();
    // The first list comes inside load(); the grid is laid out once, after it.
    m_rules.load(setup);
    m_addressCV->setDataSource(this);
    m_addressCV->setDelegate(this);
    reload();
}

void TRVAddressPickerViewController::layoutViews()
{
    const int width = view()->width();
    m_searchBar->setGeometry(0, 0, width, kSearchBarHeight);
    int top = kSearchBarHeight;
    if (m_regionSC) {
        m_regionSC->setGeometry(10, kSearchBarHeight + 10, width - 20, 29);
        const auto [font, byContent] = tabsLook(m_regionSC->titles(), m_regionSC->width());
        m_regionSC->setFont(font);
        m_regionSC->setWidthsByContent(byContent);
        top += kTabsMargin;
    }
    m_addressCV->setGeometry(0, top, width, qMax(0, view()->height() - top));
}

ui::Button* TRVAddressPickerViewController::makeHeaderButton(const QString& name,
                                                             void (TRVAddressPickerViewController::*action)())
{
    auto* button = new ui::Button(ui::Button::Type::Custom, view());
    button->setObjectName(name);
    button->setTitleColor(QColor(0, 0, 0));
    button->setFont(ui::Font::system(13));
    button->hide();
    connect(button, &ui::Button::clicked, this, [this, action] { (this->*action)(); });
    return button;
}

void TRVAddressPickerViewController::ask(TRVAddressPickerRules::Query query, const TRVRegionInputUIData& data)
{
    switch (query) {
    case TRVAddressPickerRules::Query::Provinces:
        DCManager().getProvincesWithData(&data);
        break;
    case TRVAddressPickerRules::Query::HMTProvinces:
        DCManager().getHMTProvincesWithData(&data);
        break;
    case TRVAddressPickerRules::Query::Cities:
        DCManager().getCitysWithData(&data);
        break;
    case TRVAddressPickerRules::Query::Counties:
        DCManager().getCountiesWithData(&data);
        break;
    }
}

void TRVAddressPickerViewController::reload()
{
    if (m_addressCV)
        m_addressCV->reloadData();
}

// ---------------------------------------------------------------------------
// Answers

void TRVAddressPickerViewController::TRVDataController_GetProvincesDidFinished(const TRVOutputUIData* data)
{
    if (const auto* answer = recordAs<TRVRegionOutputUIData>(data))
        m_rules.provincesAnswered(*answer);
    reload();
}

void TRVAddressPickerViewController::TRVDataController_GetHMTProvincesDidFinished(const TRVOutputUIData* data)
{
    if (const auto* answer = recordAs<TRVRegionOutputUIData>(data))
        m_rules.hmtProvincesAnswered(*answer);
    reload();
}

void TRVAddressPickerViewController::TRVDataController_GetCitysDidFinished(const TRVOutputUIData* data)
{
    if (const auto* answer = recordAs<TRVRegionOutputUIData>(data))
        m_rules.citiesAnswered(*answer);
    reload();
}

void TRVAddressPickerViewController::TRVDataController_GetCountiesDidFinished(const TRVOutputUIData* data)
{
    if (const auto* answer = recordAs<TRVRegionOutputUIData>(data))
        m_rules.countiesAnswered(*answer);
    reload();
}

// ---------------------------------------------------------------------------
// Intents

void TRVAddressPickerViewController::valueChanged()
{
    m_rules.tabChanged(m_regionSC->selectedIndex());
    reload();
}

void TRVAddressPickerViewController::hotCityBtnPressed()
{
    m_rules.hotCityButtonPressed();
    reload();
}

void TRVAddressPickerViewController::provinceBtnPressed()
{
    m_rules.provinceButtonPressed();
    reload();
}

void TRVAddressPickerViewController::cityBtnPressed()
{
    m_rules.cityButtonPressed();
    reload();
}

void TRVAddressPickerViewController::didSelectItem(ui::CollectionView*, const ui::IndexPath& path)
{
    m_rules.tapItem(path.section, path.row);
    reload();
    finishIfDone();
}

void TRVAddressPickerViewController::finishIfDone()
{
    if (!m_rules.finished())
        return;
    m_pick.handOverAndPop(this, [this] {
        if (m_delegate)
            m_delegate->didFinishedSelectedAddress(m_rules.address(), m_rules.addressOwner());
    });
}

void TRVAddressPickerViewController::backBarButtonTouched()
{
    resignDataControllerListener();
    TRVBaseViewController::backBarButtonTouched();
}

void TRVAddressPickerViewController::textDidBeginEditing(ui::SearchBar* bar)
{
    bar->setShowsCancelButton(true, true);
}

void TRVAddressPickerViewController::searchButtonClicked(ui::SearchBar* bar)
{
    bar->resignFirstResponder();
    bar->setShowsCancelButton(false, true);
}

void TRVAddressPickerViewController::cancelButtonClicked(ui::SearchBar* bar)
{
    searchButtonClicked(bar);
}

// ---------------------------------------------------------------------------
// Grid

int TRVAddressPickerViewController::numberOfSections(ui::CollectionView*)
{
    return 2;
}

int TRVAddressPickerViewController::numberOfItems(ui::CollectionView*, int section)
{
    return m_rules.numberOfItems(section);
}

ui::CollectionViewCell* TRVAddressPickerViewController::cellForItem(ui::CollectionView* view, const ui::IndexPath& path)
{
    auto* cell = static_cast<AddressCollectionCell*>(view->dequeueReusableCell(AddressCollectionCell::reuseIdentifier()));
    cell->addressLbl()->setText(shownItemText(path));
    return cell;
}

// The rows come from the region database in the phone's language; a row
// names its place in the screen's characters, and what is chosen stays as
// the database gave it.
QString TRVAddressPickerViewController::shownItemText(const ui::IndexPath& path) const
{
    const TRVRegionPersistentData& chosen = m_rules.address();
    QStringList above;
    if (path.section == TRVAddressPickerRules::HotSection) {
        if (m_rules.hotCityArr.isEmpty())
            above << chosen.city_name();
    } else if (m_rules.provinceArr.isEmpty()) {
        above << chosen.province_name();
        if (m_rules.cityArr.isEmpty())
            above << chosen.city_name();
    }
    return TRVPlaceNameInRegionScript(m_rules.itemText(path.section, path.row), above);
}

QSize TRVAddressPickerViewController::referenceSizeForHeader(ui::CollectionView*, int section)
{
    return m_rules.headerSize(section);
}

QSize TRVAddressPickerViewController::sizeForItem(ui::CollectionView*, const ui::IndexPath& path)
{
    return AddressCollectionCell::sizeForName(shownItemText(path));
}

// An empty section leaves no gap.
std::optional<QMargins> TRVAddressPickerViewController::insetForSection(ui::CollectionView*, int section)
{
    if (m_rules.numberOfItems(section) == 0)
        return QMargins();
    return std::nullopt;
}

int TRVAddressPickerViewController::placeButton(ui::Button* button, QWidget* header,
                                                const std::optional<QString>& title, int x, int room)
{
    if (!title) {
        if (button->parentWidget() == header) {
            button->hide();
            button->setParent(view());
        }
        return x;
    }
    button->setParent(header);
    button->setTitle(*title);
    // A long name ("黔西南布依族苗族自治州", "Shennongjia Forestry District")
    // takes the room the header has beside the other button, then a smaller
    // font, rather than losing its middle.
    const QFont full = ui::Font::system(kButtonFontSize);
    const int needed = qCeil(ui::textAdvance(*title, full)) + kButtonTitleInsets;
    const int width = qBound(kButtonWidth, needed, qMax(kButtonWidth, room));
    button->setFont(ui::fontFittingWidth(full, {*title}, width - kButtonTitleInsets, kSmallestPickerFontSize));
    button->setGeometry(x, 0, width, kButtonHeight);
    button->show();
    button->raise();
    return x + width;
}

QWidget* TRVAddressPickerViewController::viewForSupplementary(ui::CollectionView* view, ui::SupplementaryKind kind,
                                                              int section)
{
    if (kind != ui::SupplementaryKind::Header)
        return nullptr;
    auto* header = static_cast<AddressCollectionReusableView*>(
        view->dequeueReusableSupplementaryView(kind, AddressCollectionReusableView::reuseIdentifier()));
    header->titleLbl()->setText(m_rules.headerTitle(section));
    // A reused header may still carry the buttons of the other section.
    for (ui::Button* button : {m_hotCityBtn.data(), m_provinceBtn.data(), m_cityBtn.data()})
        placeButton(button, header, std::nullopt, 0, 0);
    const int width = m_rules.headerSize(section).width();
    // The places chosen so far, as the rows named them.
    const QString chosenProvince = m_rules.address().province_name();
    const auto shown = [](const std::optional<QString>& name, const QStringList& above) -> std::optional<QString> {
        return name ? std::optional<QString>(TRVPlaceNameInRegionScript(*name, above)) : std::nullopt;
    };
    if (section == TRVAddressPickerRules::HotSection) {
        placeButton(m_hotCityBtn, header, shown(m_rules.hotCityButtonTitle(), {}), 0, width);
    } else {
        // The province's button leaves the city's its least width beside it.
        const std::optional<QString> province = shown(m_rules.provinceButtonTitle(), {});
        const int provinceEnd = placeButton(m_provinceBtn, header, province, 0, width - kButtonWidth);
        const int cityLeft = province ? provinceEnd : kButtonWidth;
        placeButton(m_cityBtn, header, shown(m_rules.cityButtonTitle(), {chosenProvince}), cityLeft, width - cityLeft);
    }
    const bool buttons = m_hotCityBtn->parentWidget() == header || m_provinceBtn->parentWidget() == header ||
                         m_cityBtn->parentWidget() == header;
    header->titleLbl()->setVisible(!buttons);
    return header;
}
