#include "UI/HKMCTW/Tool/TRVRangeViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Tools/DataModel/UI/TRVToolInputUIData.h"
#include "DataController/Tools/DataModel/UI/TRVToolOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"

#include "UI/Common/Base/TRVMessageAlert.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Screen.h"
#include "core/View.h"
#include "overlays/AlertView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "text/TextField.h"
#include "text/TextView.h"

namespace {
constexpr int kRangeHmtRegionRowHeight = 46;
constexpr int kRangeHmtButtonRowHeight = 54;
constexpr int kRangeHmtResultHeight = 250;
constexpr int kRangeHmtHeaderHeight = 32;
constexpr int kRangeHmtHistoryRowHeight = 31;
constexpr int kRangeHmtFootHeight = 56;
} // namespace

TRVRangeViewController_HMT::TRVRangeViewController_HMT(QObject* parent) : TRVBaseViewController(parent) {}

void TRVRangeViewController_HMT::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    m_scaffold = new TRVQueryToolScaffold(this);
    setTitle(TRVLocalizedString("服务范围查询"));
    QWidget* root = view();
    const int width = ui::Screen::contentBounds().width();
    const int height = ui::Screen::contentBounds().height();
    m_queryConditionsTV = TRVQueryToolScaffold::list(root, QStringLiteral("queryConditionsTV"), this, this);
    m_queryResultsTV = TRVQueryToolScaffold::list(root, QStringLiteral("queryResultsTV"), this, this);
    m_queryResultsTV->hide();
    m_queryHistoryTV = TRVQueryToolScaffold::list(root, QStringLiteral("queryHistoryTV"), this, this);
    const int form = kRangeHmtRegionRowHeight + kRangeHmtButtonRowHeight;
    m_queryConditionsTV->setGeometry(0, 0, width, form);
    const QRect below(0, form, width, height - form - kRangeHmtFootHeight);
    m_queryResultsTV->setGeometry(below);
    m_queryHistoryTV->setGeometry(below);

    const TRVQueryToolScaffold::FootButtons foot = TRVQueryToolScaffold::footButtons(root, width, height - kRangeHmtFootHeight);
    m_hotlineBtn = foot.hotline;
    m_filloderBtn = foot.orderForm;
    connect(m_hotlineBtn, &ui::Button::clicked, this, &TRVRangeViewController_HMT::hotlineBtnPressed);
    connect(m_filloderBtn, &ui::Button::clicked, this, &TRVRangeViewController_HMT::fillorderBtnPressed);

    reloadHistory();
    m_queryHistoryTV->setVisible(!m_cacheDataArray.isEmpty());
    m_queryConditionsTV->reloadData();
}

void TRVRangeViewController_HMT::reloadHistory()
{
    m_cacheDataArray = TRVPersistentManager::getInstance().HMT_allRangeQueryHistoryCacheData();
    m_queryHistoryTV->reloadData();
}

void TRVRangeViewController_HMT::fillorderBtnPressed()
{
    m_scaffold->openOrderForm(TRVQueryToolRules::orderFormForRegion(DCManager().regionType()));
}

int TRVRangeViewController_HMT::numberOfSections(ui::TableView* table) { return table == m_queryConditionsTV ? 2 : 1; }

int TRVRangeViewController_HMT::numberOfRows(ui::TableView* table, int)
{
    return table == m_queryHistoryTV ? int(m_cacheDataArray.size()) : 1;
}

int TRVRangeViewController_HMT::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (table == m_queryConditionsTV)
        return path.section == 0 ? kRangeHmtRegionRowHeight : kRangeHmtButtonRowHeight;
    return table == m_queryResultsTV ? kRangeHmtResultHeight : kRangeHmtHistoryRowHeight;
}

int TRVRangeViewController_HMT::heightForHeader(ui::TableView* table, int)
{
    return table == m_queryConditionsTV ? 0 : kRangeHmtHeaderHeight;
}

QWidget* TRVRangeViewController_HMT::viewForHeader(ui::TableView* table, int)
{
    if (table == m_queryConditionsTV)
        return nullptr;
    const int width = table->width();
    return TRVQueryToolScaffold::sectionHeader(
        width, kRangeHmtHeaderHeight, QRect(10, 1, width - 20, 30),
        table == m_queryResultsTV ? TRVLocalizedString("查询结果") : TRVLocalizedString("历史查询"));
}

ui::TableViewCell* TRVRangeViewController_HMT::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (table == m_queryConditionsTV)
        return conditionCell(path);
    if (table == m_queryResultsTV)
        return resultCell();
    return historyCell(path.row);
}

ui::TableViewCell* TRVRangeViewController_HMT::conditionCell(const ui::IndexPath& path)
{
    const int width = view()->width();
    if (path.section == 1) {
        ui::TableViewCell* cell = TRVQueryToolScaffold::plainCell(width, kRangeHmtButtonRowHeight);
        cell->setBackgroundColor(Qt::transparent);
        auto* panel = new ui::View(QRect(0, 10, width, 44), cell->contentView());
        m_queryBtn = TRVQueryToolScaffold::queryButton(panel, QRect(10, 2, 300, 40), !m_desText.isEmpty());
        connect(m_queryBtn, &ui::Button::clicked, this, &TRVRangeViewController_HMT::queryRange);
        return cell;
    }
    ui::TableViewCell* cell = TRVQueryToolScaffold::plainCell(width, kRangeHmtRegionRowHeight);
    cell->setBackgroundColor(Qt::white);
    auto* panel = new ui::View(QRect(0, 1, width, 44), cell->contentView());
    TRVQueryToolScaffold::label(TRVLocalizedString("查询地区"), QRect(20, 11, 80, 21), 14, panel, QColor(85, 85, 85));
    m_regionField = new ui::TextField(panel);
    m_regionField->setObjectName(QStringLiteral("regionField"));
    m_regionField->setFont(ui::Font::system(14));
    m_regionField->setGeometry(85, 7, 200, 30);
    m_regionField->setPlaceholderText(TRVLocalizedString("请选择查询地区"));
    m_regionField->setText(m_desText);
    m_regionField->setEnabled(false);
    cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
    return cell;
}

// The answer is an HTML fragment: its "<br>" breaks stay as they are, for a
// line feed would vanish in rich text.
ui::TableViewCell* TRVRangeViewController_HMT::resultCell()
{
    return TRVQueryToolScaffold::richTextCell(view()->width(), kRangeHmtResultHeight, m_queryResult, m_resultView);
}

ui::TableViewCell* TRVRangeViewController_HMT::historyCell(int row)
{
    ui::TableViewCell* cell = TRVQueryToolScaffold::plainCell(view()->width(), kRangeHmtHistoryRowHeight);
    cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
    if (row < 0 || row >= m_cacheDataArray.size())
        return cell;
    const TRVToolRangeQueryHistoryPersistentData_HMT& entry = m_cacheDataArray.at(row);
    TRVQueryToolScaffold::label(TRVLocalizedString("查询地区"), QRect(20, 5, 78, 21), 12, cell->contentView());
    TRVQueryToolScaffold::label(TRVQueryToolRules::placeText(entry.queryProvince(), entry.queryCity(), entry.queryCounty()),
                                QRect(100, 5, 200, 21), 12, cell->contentView())
        ->setObjectName(QStringLiteral("historyPlace"));
    return cell;
}

void TRVRangeViewController_HMT::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    endEditing();
    if (table == m_queryHistoryTV) {
        if (path.row < 0 || path.row >= m_cacheDataArray.size())
            return;
        m_selectedAddress = TRVQueryToolRules::placeOf(m_cacheDataArray.at(path.row));
        m_desText = m_selectedAddress.description();
        m_queryConditionsTV->reloadData();
        return;
    }
    if (table == m_queryConditionsTV && path.section == 0)
        m_scaffold->pickRegion(0, 2, this);
}

void TRVRangeViewController_HMT::didFinishedSelectedAddress(const TRVRegionPersistentData& address, int)
{
    m_selectedAddress = address;
    m_desText = address.description();
    if (m_queryConditionsTV)
        m_queryConditionsTV->reloadData();
}

bool TRVRangeViewController_HMT::cacheQueryConditionsData()
{
    TRVToolRangeQueryHistoryPersistentData_HMT row;
    TRVQueryToolRules::setPlace(row, m_selectedAddress);
    return row.update();
}

void TRVRangeViewController_HMT::queryRange()
{
    showLoadingView(true);
    addRightBarButton(TRVLocalizedString("清除"), this, [this] { clearContent(); }, QString(), QString());
    m_queryResultsTV->show();
    m_queryHistoryTV->hide();
    registDataControllerListener();
    TRVScopeInputUIData input;
    input.setCountryCode(m_selectedAddress.country_id());
    input.setProvinceName(m_selectedAddress.province_name());
    input.setCityName(m_selectedAddress.city_name());
    input.setPostalCode(QString());
    if (cacheQueryConditionsData())
        reloadHistory();
    answerTickets().clear();
    answerTickets().hold(DCManager().searchScopeWithData(&input));
}

void TRVRangeViewController_HMT::TRVDataController_SearchScopeDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return; // another screen's query
    showLoadingView(false);
    const auto* record = recordAs<TRVScopeOutputUIData>(data);
    if (!record)
        return;
    if (record->isSuccess()) {
        m_queryResult = record->serviceArea().value_or(QString());
        m_queryResultsTV->reloadData();
        return;
    }
    TRVMessageAlert::showMessageOf(*record);
}

void TRVRangeViewController_HMT::clearContent()
{
    m_desText.clear();
    m_queryResultsTV->hide();
    m_queryHistoryTV->setVisible(!m_cacheDataArray.isEmpty());
    m_queryConditionsTV->reloadData();
}
