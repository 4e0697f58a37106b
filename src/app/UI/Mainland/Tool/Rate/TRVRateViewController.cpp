/*
 * Runs the exchange-rate query from four rows that are made on first demand and then kept: source,
 * destination, a gap and the date. The two currency codes live in members, while the amount and
 * the date are read from the rows' text fields when the query is sent. A swipe opens the chooser,
 * whose answer comes back with the row it was opened for and updates label and code together. The
 * server's answer is matched by ticket, and its amount goes into the destination row.
 */
#include "UI/Mainland/Tool/Rate/TRVRateViewController.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Tools/DataModel/UI/TRVToolOutputUIData.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/QueryTool/TRVQueryToolRules.h"
#include "UI/Mainland/Tool/Rate/TRVRateCell.h"

#include "Scheduler.h"
#include "controls/Label.h"
#include "overlays/AlertView.h"
#include "table/TableView.h"
#include "core/Screen.h"

namespace {
constexpr int kPickerHeight = 216;
}

TRVRateViewController::TRVRateViewController(QObject* parent) : TRVBaseViewController(parent) {}

void TRVRateViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("汇率查询"));
    addRightBarButton(TRVLocalizedString("查询"), this, [this] { queryRate(); }, QString(), QString());
    // These codes must agree with the labels that cellForRow gives the two new currency rows,
    // because the query sends the codes and not the labels.
    m_selectedCurrencyCodeFirst = QStringLiteral("CNY");
    m_selectedCurrencyCodeSecond = QStringLiteral("USD");
    // The time comes from the scheduler, not straight from the system clock, so the dates follow
    // whatever clock the scheduler runs on.
    m_dateArray = TRVQueryToolRules::rateDates(platform::Scheduler::current().currentDateTime());

    QWidget* root = view();
    m_queryConditionsTV = new ui::TableView(ui::TableView::Style::Plain, root);
    m_queryConditionsTV->setObjectName(QStringLiteral("queryConditionsTV"));
    m_queryConditionsTV->setGeometry(ui::Screen::contentBounds());
    m_queryConditionsTV->setDataSource(this);
    m_queryConditionsTV->setDelegate(this);
    m_queryConditionsTV->show();

    // Made after the table, so it lies above it as a later sibling; it stays hidden until the date
    // row is tapped.
    m_datePV = new ui::PickerView(root);
    m_datePV->setObjectName(QStringLiteral("datePV"));
    // Sits at the bottom of the content area: with a content height of 480 the top is at 480 - 216
    // = 264.
    m_datePV->setGeometry(0, ui::Screen::contentBounds().height() - kPickerHeight, root->width(), kPickerHeight);
    // Without a filled background the rows under the picker could show through; the palette below
    // makes the fill white.
    m_datePV->setAutoFillBackground(true);
    QPalette palette = m_datePV->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_datePV->setPalette(palette);
    m_datePV->setDataSource(this);
    m_datePV->setDelegate(this);
    m_datePV->reloadAllComponents();
    m_datePV->hide();
}

// --- list: each row is made once and kept, so its texts survive reloads

int TRVRateViewController::numberOfRows(ui::TableView*, int) { return 4; }

// Row 2 is only a gap, so the four rows take 52 + 52 + 10 + 52 = 166 in height.
int TRVRateViewController::heightForRow(ui::TableView*, const ui::IndexPath& path) { return path.row == 2 ? 10 : 52; }

ui::TableViewCell* TRVRateViewController::cellForRow(ui::TableView*, const ui::IndexPath& path)
{
    // A row with a parent goes back to it when the list lets it go, so the
    // screen keeps its rows.
    const auto keep = [this](auto* cell) {
        cell->setParent(view());
        cell->hide();
        return cell;
    };
    // Makes either currency row. The swipe handler is told which cell was swiped, as both rows
    // share it, and the connection ends with the cell or with this screen.
    const auto currencyRow = [this, &keep](const QString& name, const QString& label, const QColor& colour, bool editable) {
        auto* cell = keep(new TRVRateCell);
        cell->currencyCodeLbl()->setText(label);
        cell->currencyCodeLbl()->setTextColor(colour);
        cell->currencyLbl()->setText(name);
        cell->numberTF()->setDelegate(this);
        cell->numberTF()->setEnabled(editable);
        connect(cell, &ui::SwipeCell::swiped, this, [this, cell](ui::SwipeCell::Swipe swipe) { swipeTableViewCell(cell, swipe); });
        return cell;
    };
    switch (path.row) {
    case 0:
        // The QPointer is null before the first request and again if the cell was destroyed;
        // otherwise the same cell returns with the amount typed into it.
        if (!m_sourceRateCell) {
            m_sourceRateCell = currencyRow(TRVLocalizedString("人民币"), TRVLocalizedString("人民币 CNY"),
                                           TRVColors::kRed, true);
            m_sourceRateCell->setObjectName(QStringLiteral("sourceRateCell"));
        }
        return m_sourceRateCell;
    case 1:
        if (!m_destRateCell) {
            // Not editable: this amount is written by the server's answer or reset when the
            // currency changes.
            m_destRateCell = currencyRow(TRVLocalizedString("美元"), TRVLocalizedString("美元 USD"), QColor(0, 122, 255), false);
            m_destRateCell->setObjectName(QStringLiteral("destRateCell"));
        }
        return m_destRateCell;
    case 2:
        if (!m_spacerCell) {
            m_spacerCell = keep(new ui::TableViewCell(ui::TableViewCell::Style::Default, QStringLiteral("null")));
            m_spacerCell->setBackgroundColor(Qt::transparent);
            m_spacerCell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
        }
        return m_spacerCell;
    // With four rows in the list, this is row 3, the date.
    default:
        if (!m_dateCell) {
            m_dateCell = keep(new TRVRateDateCell);
            m_dateCell->setObjectName(QStringLiteral("dateCell"));
            // Starts with the date at the picker's current row, so the picker must exist before
            // this row is built; later choices arrive through the picker's didSelectRow.
            m_dateCell->dateTF()->setText(m_dateArray.value(m_datePV->selectedRow(0)));
        }
        return m_dateCell;
    }
}

void TRVRateViewController::didSelectRow(ui::TableView*, const ui::IndexPath& path)
{
    // Closes the keyboard first, so that it does not stay open together with the date picker.
    endEditing();
    if (path.row == 3) {
        // Toggles: a first tap on the date row shows the picker, a second one hides it again.
        m_datePV->setVisible(m_datePV->isHidden());
        m_datePV->raise();
    } else if (path.row == 0 && m_sourceRateCell) {
        // Taking the focus also leads to didBeginEditing, which empties the old amount.
        m_sourceRateCell->numberTF()->becomeFirstResponder();
        m_datePV->hide();
    }
}

// --- date picker

int TRVRateViewController::numberOfComponents(ui::PickerView*) { return 1; }

int TRVRateViewController::numberOfRows(ui::PickerView*, int) { return int(m_dateArray.size()); }

QString TRVRateViewController::titleForRow(ui::PickerView*, int row, int) { return m_dateArray.value(row); }

void TRVRateViewController::didSelectRow(ui::PickerView*, int row, int)
{
    // Before the date row exists there is nothing to update; the row reads the picker's position
    // when it is made.
    if (m_dateCell)
        m_dateCell->dateTF()->setText(m_dateArray.value(row));
}

// --- currencies

void TRVRateViewController::swipeTableViewCell(TRVRateCell* cell, ui::SwipeCell::Swipe swipe)
{
    // Only swipes to the right count, short or long; the others leave the screen as it is.
    if (swipe != ui::SwipeCell::Swipe::ShortRight && swipe != ui::SwipeCell::Swipe::LongRight)
        return;
    auto* chooser = new TRVChangeCurrencyViewController;
    chooser->setDelegate(this);
    // The row number travels through the chooser and returns as changeIndexPath, which is how the
    // answer finds its row: 0 for the source, 1 for the destination.
    chooser->setNeedChangeIndexPath(ui::IndexPath{0, cell == m_sourceRateCell ? 0 : 1});
    chooser->setSelectedCurrencyCodeFirst(m_selectedCurrencyCodeFirst);
    chooser->setSelectedCurrencyCodeSecond(m_selectedCurrencyCodeSecond);
    TRVPageUtility::pushViewController(chooser, this, true);
}

// Typing starts from an empty field, so new digits are not appended to the old amount.
void TRVRateViewController::didBeginEditing(ui::TextField* field) { field->setText(QString()); }

void TRVRateViewController::didFinishedSelectCurrencyCode(const QString& code, const QString& description,
                                                          const ui::IndexPath& changeIndexPath)
{
    const QString label = TRVQueryToolRules::currencyLabel(code, description, TRVDeviceInfo::getLanguageCode());
    // Any row number other than 0 means the destination, here and in the branch below.
    TRVRateCell* row = changeIndexPath.row != 0 ? m_destRateCell.data() : m_sourceRateCell.data();
    // Leaves before either code is changed, so a code never moves on without its label.
    if (!row)
        return;
    row->currencyCodeLbl()->setText(label);
    row->currencyLbl()->setText(description);
    if (changeIndexPath.row != 0) {
        m_selectedCurrencyCodeSecond = code;
        // The amount shown was converted into the former currency, so it is reset until the next
        // query.
        row->numberTF()->setText(QStringLiteral("0"));
    } else {
        m_selectedCurrencyCodeFirst = code;
    }
}

// --- query

void TRVRateViewController::queryRate()
{
    endEditing();
    TRVExchangeRateInputUIData input;
    input.setSourceCurrency(m_selectedCurrencyCodeFirst);
    input.setDestCurrency(m_selectedCurrencyCodeSecond);
    // amountToSend turns the field's text into what is sent; a source row not yet made counts as
    // empty text.
    input.setMoney(TRVQueryToolRules::amountToSend(m_sourceRateCell ? m_sourceRateCell->numberTF()->text() : QString()));
    input.setDatetime(m_dateCell ? m_dateCell->dateTF()->text() : QString());
    showLoadingView(true);
    // Listening starts before the request goes out, so that an early answer is not missed; the
    // ticket of the request is then held for the check in the answer handler.
    registDataControllerListener();
    answerTickets().hold(DCManager().searchExchangeRateWithData(&input));
}

void TRVRateViewController::TRVDataController_SearchExchangeRateDidFinished(const TRVOutputUIData* data)
{
    // Every tool hears every answer: a tool lower in the stack leaves the
    // upper one's answer alone.
    if (!answerTickets().take(data))
        return;
    // Done before the record is examined, so the loading view also goes away when the answer has
    // an unexpected type.
    showLoadingView(false);
    const auto* record = recordAs<TRVExchangeRateOutputUIData>(data);
    if (!record)
        return;
    if (record->isSuccess()) {
        // A missing total is passed on as an empty string. The destination changes only if
        // convertedAmount yields a value; otherwise it keeps its former text.
        if (const auto amount = TRVQueryToolRules::convertedAmount(record->total().value_or(QString())); amount && m_destRateCell)
            m_destRateCell->numberTF()->setText(*amount);
        m_queryConditionsTV->reloadData();
        return;
    }
    // A refused query only shows the server's message; amounts, currencies and date stay for
    // another try.
    TRVMessageAlert::showMessageOf(this, *record);
}
