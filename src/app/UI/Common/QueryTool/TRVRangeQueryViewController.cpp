/*
 * Runs a form with a region row, an optional postal code row and a query button, above one area
 * that holds either the latest answer or the earlier queries. The region picker, the postal code
 * field and a tapped history row all feed m_selectedAddress, m_desText and m_postalCode, and the
 * form's cells are rebuilt from these on each reload. queryRange copies them into a search, has
 * the subclass remember the query and holds a ticket for it; the finished callback accepts only an
 * answer that matches a held ticket. The form's height follows its row count and the length of the
 * place, so the lists are laid out again before the form reloads.
 */
#include "UI/Common/QueryTool/TRVRangeQueryViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolHistoryColumns.h"
#include "DataController/Tools/DataModel/UI/TRVToolInputUIData.h"
#include "DataController/Tools/DataModel/UI/TRVToolOutputUIData.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPlaceNameScript.h"
#include "UI/Common/QueryTool/TRVQueryToolScaffold.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Screen.h"
#include "core/View.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "text/TextView.h"

namespace {
// The panel in such a row is 44 tall, so the 30-point field at 7 has 7 points above and below it.
constexpr int kRangeQueryConditionRowHeight = 46;
// The button's panel of 44 plus the clear gap of 10 over it, both set in conditionCell.
constexpr int kRangeQueryButtonRowHeight = 54;
constexpr int kRangeQueryResultHeight = 250;
constexpr int kRangeQueryHeaderHeight = 32;
constexpr int kRangeQueryFootHeight = 56;
// Must agree with the scaffold's HistoryLineHeight, or a lone place line no longer sits in the
// middle of its row.
constexpr int kRangeQueryLineHeight = 21;
const QColor kRangeQueryCaptionGrey(80, 80, 80);
} // namespace

// The policy is copied and const, so the layout choices are fixed for the screen's life. The lists
// and buttons wait for viewDidLoad.
TRVRangeQueryViewController::TRVRangeQueryViewController(const Policy& policy, QObject* parent)
    : TRVBaseViewController(parent), m_policy(policy)
{
}

void TRVRangeQueryViewController::viewDidLoad()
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
    // A history row is measured by making it: only those that show are made.
    m_queryHistoryTV->setEstimatedRowHeight(m_policy.historyRowHeight);

    const TRVQueryToolScaffold::FootButtons foot =
        TRVQueryToolScaffold::footButtons(root, width, height - kRangeQueryFootHeight);
    m_hotlineBtn = foot.hotline;
    m_filloderBtn = foot.orderForm;
    connect(m_hotlineBtn, &ui::Button::clicked, this, &TRVRangeQueryViewController::hotlineBtnPressed);
    connect(m_filloderBtn, &ui::Button::clicked, this, &TRVRangeQueryViewController::fillorderBtnPressed);

    // The history has to be read before its count can decide whether the list shows.
    reloadHistory();
    m_queryHistoryTV->setVisible(historyCount() > 0);
    // Starts with the region row alone and gives the three lists their frames.
    setConditionRows(1);
}

// By default a remembered query has no postal code: its row shows one centred line, and tapping it
// brings back the one-row form.
QString TRVRangeQueryViewController::historyPostalCode(int) const { return QString(); }

// The fields of the form for one line; the place's grows with a long place, and its row with it.
QRect TRVRangeQueryViewController::regionFieldFrame() const { return QRect(m_policy.fieldLeft, 7, 200, 30); }

// Measured from m_desText, so the text must be set before layoutLists or a reload asks for the
// height.
int TRVRangeQueryViewController::regionRowHeight() const
{
    return TRVQueryToolScaffold::placeRowHeight(kRangeQueryConditionRowHeight, regionFieldFrame(), m_desText);
}

// The lists below follow the conditions list's height.
void TRVRangeQueryViewController::layoutLists()
{
    const int width = view()->width();
    // The rule's total takes the region row at its one-line height, so only the growth is added: a
    // region row of 63 adds 63 - 46 = 17.
    const int conditions = TRVQueryToolRules::rangeConditionsHeight(m_rowsOfConditionTV) + regionRowHeight() -
                           kRangeQueryConditionRowHeight;
    m_queryConditionsTV->setGeometry(0, 0, width, conditions);
    // Fills what is left above the foot buttons: a content height of 500 with conditions of 146
    // leaves 500 - 146 - 56 = 298. The answer and the history share this frame because they take
    // turns.
    const QRect below(0, conditions, width, ui::Screen::contentBounds().height() - conditions - kRangeQueryFootHeight);
    m_queryResultsTV->setGeometry(below);
    m_queryHistoryTV->setGeometry(below);
}

// The count is stored first because both layoutLists and numberOfRows read it. The reload rebuilds
// the cells, so the place and postal code must already be in their members.
void TRVRangeQueryViewController::setConditionRows(int rows)
{
    m_rowsOfConditionTV = rows;
    layoutLists();
    m_queryConditionsTV->reloadData();
}

// Reads the store first, since the list takes its row count and cells from what was read.
void TRVRangeQueryViewController::reloadHistory()
{
    readHistory();
    m_queryHistoryTV->reloadData();
}

// --- lists

int TRVRangeQueryViewController::numberOfSections(ui::TableView* table) { return table == m_queryConditionsTV ? 2 : 1; }

int TRVRangeQueryViewController::numberOfRows(ui::TableView* table, int section)
{
    // Section 0 holds the form rows and section 1 the query button, which keeps its place in its
    // own section whether or not the postal code row is there.
    if (table == m_queryConditionsTV)
        return section == 0 ? m_rowsOfConditionTV : 1;
    if (table == m_queryResultsTV)
        return 1;
    return historyCount();
}

int TRVRangeQueryViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (table == m_queryConditionsTV) {
        if (path.section != 0)
            return kRangeQueryButtonRowHeight;
        // Only the region row can grow; the postal code stays on one line.
        return path.row == 0 ? regionRowHeight() : kRangeQueryConditionRowHeight;
    }
    if (table == m_queryResultsTV)
        return kRangeQueryResultHeight;
    // No range check is needed here, because historyCell answers an unknown row with a blank cell
    // of the policy's height.
    return TRVQueryToolScaffold::rowHeightOf(historyCell(path.row));
}

int TRVRangeQueryViewController::heightForHeader(ui::TableView* table, int)
{
    return table == m_queryConditionsTV ? 0 : kRangeQueryHeaderHeight;
}

QWidget* TRVRangeQueryViewController::viewForHeader(ui::TableView* table, int)
{
    if (table == m_queryConditionsTV)
        return nullptr;
    const int width = table->width();
    const QRect labelRect(10, 1, width - 20, 30);
    if (table == m_queryResultsTV)
        return TRVQueryToolScaffold::sectionHeader(width, kRangeQueryHeaderHeight, labelRect,
                                                   TRVLocalizedString("查询结果"));
    if (!m_policy.clearableHistory)
        return TRVQueryToolScaffold::sectionHeader(width, kRangeQueryHeaderHeight, labelRect,
                                                   TRVLocalizedString("历史查询"));
    // The button only opens the question; rows are deleted once the alert is confirmed.
    return TRVQueryToolScaffold::historyHeader(width, kRangeQueryHeaderHeight, labelRect, TRVLocalizedString("历史查询"),
                                               this, [this] { clearHistoryData(); });
}

ui::TableViewCell* TRVRangeQueryViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (table == m_queryConditionsTV)
        return conditionCell(path);
    // The cell's text view is also stored in m_resultView, so that pointer follows the latest cell
    // made.
    if (table == m_queryResultsTV)
        return TRVQueryToolScaffold::richTextCell(view()->width(), kRangeQueryResultHeight, m_queryResult, m_resultView);
    return historyCell(path.row);
}

// Makes a new cell on each call and fills it from the members. Text typed into the postal code
// field therefore survives a reload only after didEndEditing has put it in m_postalCode.
ui::TableViewCell* TRVRangeQueryViewController::conditionCell(const ui::IndexPath& path)
{
    const int width = view()->width();
    if (path.section == 1) {
        ui::TableViewCell* cell = TRVQueryToolScaffold::plainCell(width, kRangeQueryButtonRowHeight);
        cell->setBackgroundColor(Qt::transparent);
        auto* panel = new ui::View(QRect(0, 10, width, 44), cell->contentView());
        // A rebuilt button gets its state from the same rule that shouldChangeCharacters applies
        // during typing, so a reload and a keystroke agree on whether a query is allowed.
        m_queryBtn = TRVQueryToolScaffold::queryButton(
            panel, QRect(10, 2, 300, 40),
            TRVQueryToolRules::rangeQueryAllowed(m_rowsOfConditionTV, m_desText, m_postalCode));
        connect(m_queryBtn, &ui::Button::clicked, this, &TRVRangeQueryViewController::queryRange);
        return cell;
    }
    // White under the disclosure mark too; the list's lines part the rows.
    const int rowHeight = path.row == 0 ? regionRowHeight() : kRangeQueryConditionRowHeight;
    // The same height that heightForRow gives, so cell and row grow together with a long place.
    ui::TableViewCell* cell = TRVQueryToolScaffold::plainCell(width, rowHeight);
    cell->setBackgroundColor(Qt::white);
    auto* panel = new ui::View(QRect(0, 1, width, rowHeight - 2), cell->contentView());
    ui::Label* caption =
        TRVQueryToolScaffold::label(QString(), m_policy.captionFrame, 14, panel, kRangeQueryCaptionGrey);
    if (path.row == 0) {
        caption->setText(TRVLocalizedString("查询地区"));
        ui::TextField* field = TRVQueryToolScaffold::placeField(panel, regionFieldFrame(),
                                                                TRVLocalizedString("请选择查询地区"), m_desText);
        field->setObjectName(QStringLiteral("regionField"));
        field->setDelegate(this);
        cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
        // Set anew each time the row is built; as a QPointer it turns null if the field is
        // destroyed with its cell.
        m_regionField = field;
    } else {
        auto* field = new ui::TextField(panel);
        field->setFont(ui::Font::system(14));
        // Shares the region field's frame so that the two fields line up.
        field->setGeometry(regionFieldFrame());
        field->setDelegate(this);
        caption->setText(TRVLocalizedString("邮政编码"));
        field->setObjectName(QStringLiteral("postalCodeField"));
        field->setText(m_postalCode);
        field->setPlaceholderText(TRVLocalizedString("请输入邮政编码"));
        field->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
        m_postalCodeField = field;
    }
    return cell;
}

// A remembered place with its postal code takes two lines from the top; a
// place alone takes one line in the middle of its row.
ui::TableViewCell* TRVRangeQueryViewController::historyCell(int row)
{
    ui::TableViewCell* cell = TRVQueryToolScaffold::plainCell(view()->width(), m_policy.historyRowHeight);
    cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
    // A row out of range is returned blank at the plain height, which lets heightForRow measure it
    // without a check of its own.
    if (row < 0 || row >= historyCount())
        return cell;
    const TRVToolPlaceColumns& place = historyPlace(row);
    const QString postalCode = historyPostalCode(row);
    // With a row height of 52, a lone line starts at (52 - 21) / 2 = 15. With a postal code the
    // place starts at 5 and ends at 26, where the second line begins.
    const int top = postalCode.isEmpty() ? (m_policy.historyRowHeight - kRangeQueryLineHeight) / 2 : 5;
    QWidget* content = cell->contentView();
    const QStringList names =
        TRVPlaceNamesInRegionScript({place.queryProvince(), place.queryCity(), place.queryCounty()});
    // `extra` is what the place takes beyond one line. A place 42 points tall gives 42 - 21 = 21,
    // which moves the postal code from 26 to 47.
    int extra = TRVQueryToolScaffold::historyLine(content, TRVLocalizedString("查询地区"),
                                                  TRVQueryToolRules::placeText(names.at(0), names.at(1), names.at(2)),
                                                  top, 58, QStringLiteral("historyPlace")) -
                TRVQueryToolScaffold::HistoryLineHeight;
    if (!postalCode.isEmpty())
        extra += TRVQueryToolScaffold::historyLine(content, TRVLocalizedString("邮政编码"), postalCode, 26 + extra, 58,
                                                   QStringLiteral("historyPostalCode")) -
                 TRVQueryToolScaffold::HistoryLineHeight;
    // heightForRow reads the row's height from the made cell, so the growth has to be put into its
    // size: 52 with an `extra` of 21 becomes 73.
    cell->resize(cell->width(), m_policy.historyRowHeight + extra);
    return cell;
}

void TRVRangeQueryViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    // Typing ends before the row's values go into the form; the other way round, the field's old
    // text could be stored over the postal code taken from the history.
    endEditing();
    if (table == m_queryConditionsTV && path.section == 0 && path.row == 0) {
        // The owner stays at the picker's default.
        m_scaffold->pickRegion(0, 2, this);
        return;
    }
    // Other rows of the form and the answer do not react to a tap, and a history row must still
    // exist.
    if (table != m_queryHistoryTV || path.row < 0 || path.row >= historyCount())
        return;
    // Into the form without asking; the row's own postal code decides its row.
    m_selectedAddress = TRVQueryToolRules::placeOf(historyPlace(path.row));
    m_desText = TRVRegionDescriptionInRegionScript(m_selectedAddress);
    m_postalCode = historyPostalCode(path.row);
    // Comes last because the rebuilt cells and the region row's height read the members set above.
    // A remembered postal code brings its row back; without one the form has the region row alone.
    setConditionRows(m_postalCode.isEmpty() ? 1 : 2);
}

// The owner number is ignored, as this form has a single place to fill. A postal code already
// entered stays when the new region asks for one too.
void TRVRangeQueryViewController::didFinishedSelectedAddress(const TRVRegionPersistentData& address, int)
{
    m_selectedAddress = address;
    m_desText = TRVRegionDescriptionInRegionScript(address);
    const int rows = conditionRowsFor(address);
    // With one row the postal code is always empty, so no hidden code is sent.
    if (rows == 1)
        m_postalCode.clear();
    // Before the lists are made there is nothing to lay out, so only the values are kept.
    if (m_queryConditionsTV)
        setConditionRows(rows);
}

// Called while the field still holds its old text, so the coming text is put together here to
// judge the button: "1234" with "5" inserted at 4 is judged as "12345". The change is always
// accepted, and m_postalCode itself waits for didEndEditing.
bool TRVRangeQueryViewController::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                         const QString& replacement)
{
    QString text = field->text();
    text.replace(location, length, replacement);
    TRVQueryToolScaffold::setQueryButtonEnabled(
        m_queryBtn, TRVQueryToolRules::rangeQueryAllowed(m_rowsOfConditionTV, m_desText, text));
    return true;
}

void TRVRangeQueryViewController::didEndEditing(ui::TextField* field)
{
    // The region field has the same delegate, but its text comes from the picker and must not land
    // in the postal code.
    if (field == m_postalCodeField)
        m_postalCode = field->text();
}

// --- query

void TRVRangeQueryViewController::queryRange()
{
    showLoadingView(true);
    // Ending the typing lets didEndEditing store the postal code before it is read for the search
    // below.
    endEditing();
    // Emptied before the list reloads, so an earlier region's answer does not stand under the new
    // query. A policy that keeps answers leaves it in view until a new one replaces it.
    if (!m_policy.answerOutlivesQuery)
        m_queryResult.clear();
    addRightBarButton(TRVLocalizedString("清除"), this, [this] { clearContent(); }, QString(), QString());
    m_queryResultsTV->show();
    m_queryResultsTV->reloadData();
    m_queryHistoryTV->hide();
    // Listening starts before the search is sent, so the answer finds the screen registered.
    registDataControllerListener();
    TRVScopeInputUIData input;
    input.setProvinceName(m_selectedAddress.province_name());
    input.setCityName(m_selectedAddress.city_name());
    input.setCountryCode(m_selectedAddress.country_id());
    input.setPostalCode(m_postalCode);
    // The history is read again only if something was stored. Its list is hidden at this point,
    // but is then up to date when clearContent shows it.
    if (rememberQuery(m_selectedAddress, m_postalCode))
        reloadHistory();
    // The form's latest query is the one the screen waits for.
    answerTickets().clear();
    // Dropping the earlier tickets makes a late answer fail the check in the finished callback. If
    // region A is asked and then region B, A's answer is ignored even when it comes last.
    answerTickets().hold(DCManager().searchScopeWithData(&input));
}

void TRVRangeQueryViewController::TRVDataController_SearchScopeDidFinished(const TRVOutputUIData* data)
{
    // Every tool hears every answer: a tool lower in the stack leaves the
    // upper one's answer alone.
    if (!answerTickets().take(data))
        return;
    // Reached only with this screen's own answer, so another tool's answer does not end the
    // loading view here. It comes before the record check, so an answer of another type ends it
    // too.
    showLoadingView(false);
    const auto* record = recordAs<TRVScopeOutputUIData>(data);
    if (!record)
        return;
    // A success replaces the text and redraws the row. A failure leaves m_queryResult as it is and
    // shows the record's message.
    if (record->isSuccess()) {
        m_queryResult = answerHtml(*record);
        m_queryResultsTV->reloadData();
        return;
    }
    TRVMessageAlert::showMessageOf(this, *record);
}

// Returns the form to a single empty region row and puts the history back in place of the answer.
// An empty history stays hidden.
void TRVRangeQueryViewController::clearContent()
{
    m_desText.clear();
    m_postalCode.clear();
    // When the policy keeps answers, the text stays in memory although its list is hidden below.
    if (!m_policy.answerOutlivesQuery)
        m_queryResult.clear();
    m_rowsOfConditionTV = 1;
    // The members are already cleared here, so the region row is measured for an empty place and
    // shrinks back to one line.
    layoutLists();
    m_queryResultsTV->hide();
    m_queryHistoryTV->setVisible(historyCount() > 0);
    m_queryConditionsTV->reloadData();
}

void TRVRangeQueryViewController::clearHistoryData()
{
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("清空全部") + QStringLiteral("?"),
                                    TRVLocalizedString("取消"), {TRVLocalizedString("确定")}, this);
    // The tag lets clickedButtonAtIndex tell this question from other alerts that report to the
    // same screen.
    alert->setTag(ClearHistoryAlertTag);
    alert->show(this);
}

void TRVRangeQueryViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    // Index 1 is the confirming button; another button or another alert leaves the history alone.
    if (alert->tag() != ClearHistoryAlertTag || buttonIndex != 1)
        return;
    // The base forgetHistory does nothing, so a region that sets clearableHistory has to override
    // it. The store is read again afterwards so that the rows match what is left.
    forgetHistory();
    reloadHistory();
}

void TRVRangeQueryViewController::hotlineBtnPressed() { m_scaffold->showHotlineSheet(); }

void TRVRangeQueryViewController::fillorderBtnPressed()
{
    // The region type is read at the tap, so the form is that of the region current at that
    // moment.
    m_scaffold->openOrderForm(TRVQueryToolRules::orderFormForRegion(DCManager().regionType()));
}
