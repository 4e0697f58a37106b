#include "UI/Mainland/Tool/TRVRangeViewController.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Tools/DataModel/UI/TRVToolOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"

#include "UI/Common/Base/TRVMessageAlert.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "text/TextView.h"
#include "core/Screen.h"

namespace {
constexpr int kConditionRowHeight = 46;
constexpr int kButtonRowHeight = 54;
constexpr int kResultHeight = 250;
constexpr int kRangeHeaderHeight = 32;
constexpr int kRangeHistoryRowHeight = 52;
constexpr int kRangeFootHeight = 56;
const QColor kDarkGrey(80, 80, 80);

ui::Label* rangeLabel(const QString& text, const QRect& frame, int size, QWidget* parent, const QColor& colour = Qt::black)
{
    return TRVQueryToolScaffold::label(text, frame, size, parent, colour);
}
} // namespace

TRVRangeViewController::TRVRangeViewController(QObject* parent) : TRVBaseViewController(parent) {}

void TRVRangeViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    m_scaffold = new TRVQueryToolScaffold(this);
    setTitle(TRVLocalizedString("服务范围查询"));
    QWidget* root = view();
    const int width = ui::Screen::contentBounds().width();
    const int height = ui::Screen::contentBounds().height();
    const auto makeTable = [&](const char* name) {
        return TRVQueryToolScaffold::list(root, QString::fromLatin1(name), this, this);
    };
    m_queryConditionsTV = makeTable("queryConditionsTV");
    m_queryResultsTV = makeTable("queryResultsTV");
    m_queryResultsTV->hide();
    m_queryHistoryTV = makeTable("queryHistoryTV");

    const TRVQueryToolScaffold::FootButtons foot =
        TRVQueryToolScaffold::footButtons(root, width, height - kRangeFootHeight);
    m_hotlineBtn = foot.hotline;
    m_filloderBtn = foot.orderForm;
    connect(m_hotlineBtn, &ui::Button::clicked, this, &TRVRangeViewController::hotlineBtnPressed);
    connect(m_filloderBtn, &ui::Button::clicked, this, &TRVRangeViewController::fillorderBtnPressed);

    reloadHistory();
    m_queryHistoryTV->setVisible(!m_cacheDataArray.isEmpty());
    setConditionRows(1);
}

// The lists below follow the conditions list's height.
void TRVRangeViewController::layoutLists()
{
    const int width = view()->width();
    const int conditions = TRVQueryToolRules::rangeConditionsHeight(m_rowsOfConditionTV);
    m_queryConditionsTV->setGeometry(0, 0, width, conditions);
    const QRect below(0, conditions, width, ui::Screen::contentBounds().height() - conditions - kRangeFootHeight);
    m_queryResultsTV->setGeometry(below);
    m_queryHistoryTV->setGeometry(below);
}

void TRVRangeViewController::setConditionRows(int rows)
{
    m_rowsOfConditionTV = rows;
    layoutLists();
    m_queryConditionsTV->reloadData();
}

void TRVRangeViewController::reloadHistory()
{
    m_cacheDataArray = TRVPersistentManager::getInstance().allRangeQueryHistoryCacheData();
    m_queryHistoryTV->reloadData();
}

// --- lists

int TRVRangeViewController::numberOfSections(ui::TableView* table) { return table == m_queryConditionsTV ? 2 : 1; }

int TRVRangeViewController::numberOfRows(ui::TableView* table, int section)
{
    if (table == m_queryConditionsTV)
        return section == 0 ? m_rowsOfConditionTV : 1;
    if (table == m_queryResultsTV)
        return 1;
    return int(m_cacheDataArray.size());
}

int TRVRangeViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (table == m_queryConditionsTV)
        return path.section == 0 ? kConditionRowHeight : kButtonRowHeight;
    return table == m_queryResultsTV ? kResultHeight : kRangeHistoryRowHeight;
}

int TRVRangeViewController::heightForHeader(ui::TableView* table, int)
{
    return table == m_queryConditionsTV ? 0 : kRangeHeaderHeight;
}

QWidget* TRVRangeViewController::viewForHeader(ui::TableView* table, int)
{
    if (table == m_queryConditionsTV)
        return nullptr;
    const int width = table->width();
    const QRect labelRect(10, 1, width - 20, 30);
    if (table == m_queryResultsTV)
        return TRVQueryToolScaffold::sectionHeader(width, kRangeHeaderHeight, labelRect, TRVLocalizedString("查询结果"));
    return TRVQueryToolScaffold::historyHeader(width, kRangeHeaderHeight, labelRect, TRVLocalizedString("历史查询"), this,
                                               [this] { clearHistoryData(); });
}

ui::TableViewCell* TRVRangeViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (table == m_queryConditionsTV)
        return conditionCell(path);
    if (table == m_queryResultsTV)
        return resultCell();
    return historyCell(path.row);
}

ui::TableViewCell* TRVRangeViewController::conditionCell(const ui::IndexPath& path)
{
    const int width = view()->width();
    if (path.section == 1) {
        ui::TableViewCell* cell = TRVQueryToolScaffold::plainCell(width, kButtonRowHeight);
        cell->setBackgroundColor(Qt::transparent);
        auto* panel = new ui::View(QRect(0, 10, width, 44), cell->contentView());
        m_queryBtn = TRVQueryToolScaffold::queryButton(
            panel, QRect(10, 2, 300, 40),
            TRVQueryToolRules::rangeQueryAllowed(m_rowsOfConditionTV, m_desText, m_postalCode));
        connect(m_queryBtn, &ui::Button::clicked, this, &TRVRangeViewController::queryRange);
        return cell;
    }
    // White under the disclosure mark too; the list's lines part the rows.
    ui::TableViewCell* cell = TRVQueryToolScaffold::plainCell(width, kConditionRowHeight);
    cell->setBackgroundColor(Qt::white);
    auto* panel = new ui::View(QRect(0, 1, width, 44), cell->contentView());
    ui::Label* caption = rangeLabel(QString(), QRect(15, 11, 100, 21), 14, panel, kDarkGrey);
    auto* field = new ui::TextField(panel);
    field->setFont(ui::Font::system(14));
    field->setGeometry(100, 7, 200, 30);
    field->setDelegate(this);
    if (path.row == 0) {
        caption->setText(TRVLocalizedString("查询地区"));
        field->setObjectName(QStringLiteral("regionField"));
        field->setText(m_desText);
        field->setPlaceholderText(TRVLocalizedString("请选择查询地区"));
        field->setEnabled(false);
        cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
        m_regionField = field;
    } else {
        caption->setText(TRVLocalizedString("邮政编码"));
        field->setObjectName(QStringLiteral("postalCodeField"));
        field->setText(m_postalCode);
        field->setPlaceholderText(TRVLocalizedString("请输入邮政编码"));
        field->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
        m_postalCodeField = field;
    }
    return cell;
}

ui::TableViewCell* TRVRangeViewController::resultCell()
{
    return TRVQueryToolScaffold::richTextCell(view()->width(), kResultHeight, m_queryResult, m_resultView);
}

ui::TableViewCell* TRVRangeViewController::historyCell(int row)
{
    ui::TableViewCell* cell = TRVQueryToolScaffold::plainCell(view()->width(), kRangeHistoryRowHeight);
    cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
    if (row < 0 || row >= m_cacheDataArray.size())
        return cell;
    const TRVToolRangeQueryHistoryPersistentData& entry = m_cacheDataArray.at(row);
    QWidget* content = cell->contentView();
    const bool withPostalCode = !entry.postalCode().isEmpty();
    const int top = withPostalCode ? 5 : 15;
    rangeLabel(TRVLocalizedString("查询地区"), QRect(20, top, 58, 21), 12, content);
    rangeLabel(TRVQueryToolRules::placeText(entry.queryProvince(), entry.queryCity(), entry.queryCounty()),
          QRect(100, top, 200, 21), 12, content)
        ->setObjectName(QStringLiteral("historyPlace"));
    if (withPostalCode) {
        rangeLabel(TRVLocalizedString("邮政编码"), QRect(20, 26, 58, 21), 12, content);
        rangeLabel(entry.postalCode(), QRect(100, 26, 200, 21), 12, content)->setObjectName(QStringLiteral("historyPostalCode"));
    }
    return cell;
}

void TRVRangeViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    endEditing();
    if (table == m_queryConditionsTV && path.section == 0 && path.row == 0) {
        // The owner stays at the picker's default.
        m_scaffold->pickRegion(0, 2, this);
        return;
    }
    if (table != m_queryHistoryTV || path.row < 0 || path.row >= m_cacheDataArray.size())
        return;
    const TRVToolRangeQueryHistoryPersistentData& row = m_cacheDataArray.at(path.row);
    m_selectedAddress = TRVQueryToolRules::placeOf(row);
    m_desText = m_selectedAddress.description();
    m_postalCode = row.postalCode();
    setConditionRows(m_postalCode.isEmpty() ? 1 : 2);
}

void TRVRangeViewController::didFinishedSelectedAddress(const TRVRegionPersistentData& address, int)
{
    m_selectedAddress = address;
    m_desText = address.description();
    const int rows = TRVQueryToolRules::rangeConditionRows(address.country_id(), TRVDeviceInfo::getLanguageCode());
    if (rows == 1)
        m_postalCode.clear();
    if (m_queryConditionsTV)
        setConditionRows(rows);
}

void TRVRangeViewController::setQueryButtonEnabled(bool enabled)
{
    TRVQueryToolScaffold::setQueryButtonEnabled(m_queryBtn, enabled);
}

bool TRVRangeViewController::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                    const QString& replacement)
{
    QString text = field->text();
    text.replace(location, length, replacement);
    setQueryButtonEnabled(TRVQueryToolRules::rangeQueryAllowed(m_rowsOfConditionTV, m_desText, text));
    return true;
}

void TRVRangeViewController::didEndEditing(ui::TextField* field)
{
    if (field == m_postalCodeField)
        m_postalCode = field->text();
}

// --- query

bool TRVRangeViewController::cacheQueryConditionsData()
{
    TRVToolRangeQueryHistoryPersistentData row;
    TRVQueryToolRules::setPlace(row, m_selectedAddress);
    row.setPostalCode(m_postalCode);
    return row.update();
}

void TRVRangeViewController::queryRange()
{
    showLoadingView(true);
    endEditing();
    m_queryResult.clear();
    addRightBarButton(TRVLocalizedString("清除"), this, [this] { clearContent(); }, QString(), QString());
    m_queryResultsTV->show();
    m_queryResultsTV->reloadData();
    m_queryHistoryTV->hide();
    registDataControllerListener();
    TRVScopeInputUIData input;
    input.setProvinceName(m_selectedAddress.province_name());
    input.setCityName(m_selectedAddress.city_name());
    input.setCountryCode(m_selectedAddress.country_id());
    input.setPostalCode(m_postalCode);
    if (cacheQueryConditionsData())
        reloadHistory();
    answerTickets().hold(DCManager().searchScopeWithData(&input));
}

void TRVRangeViewController::TRVDataController_SearchScopeDidFinished(const TRVOutputUIData* data)
{
    // Every tool hears every answer: a tool lower in the stack leaves the
    // upper one's answer alone.
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    const auto* record = recordAs<TRVScopeOutputUIData>(data);
    if (!record)
        return;
    if (record->isSuccess()) {
        m_queryResult += TRVQueryToolRules::rangeAnswerHtml(
            TRVLocalizedString("服务范围："), record->serviceArea().value_or(QString()),
            TRVLocalizedString("非服务范围："), record->noServiceArea().value_or(QString()));
        m_queryResultsTV->reloadData();
        return;
    }
    TRVMessageAlert::showMessageOf(*record);
}

void TRVRangeViewController::clearContent()
{
    m_desText.clear();
    m_postalCode.clear();
    m_queryResult.clear();
    m_rowsOfConditionTV = 1;
    layoutLists();
    m_queryResultsTV->hide();
    m_queryHistoryTV->setVisible(!m_cacheDataArray.isEmpty());
    m_queryConditionsTV->reloadData();
}

void TRVRangeViewController::clearHistoryData()
{
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("清空全部") + QStringLiteral("?"),
                                    TRVLocalizedString("取消"), {TRVLocalizedString("确定")}, this);
    alert->setTag(ClearHistoryAlertTag);
    alert->show();
}

void TRVRangeViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    if (alert->tag() != ClearHistoryAlertTag || buttonIndex != 1)
        return;
    TRVPersistentManager::getInstance().clearRangeCaches();
    reloadHistory();
}

void TRVRangeViewController::fillorderBtnPressed()
{
    m_scaffold->openOrderForm(TRVQueryToolRules::orderFormForRegion(DCManager().regionType()));
}
