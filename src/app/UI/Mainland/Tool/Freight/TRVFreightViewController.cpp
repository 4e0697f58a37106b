/*
 * Runs the freight query screen: a table of conditions, an information button, and result and
 * history lists that take turns in being shown. m_form holds what the user chose, and the
 * condition cells are rebuilt from it, so a change goes into the form first and then through
 * reloadConditions(). Places come from the region picker or a history row, the weight from a
 * picker that slides in from below. A query stores its conditions as history, sends the form's
 * data and shows the answer through m_scaffold if the ticket matches.
 */
#include "UI/Mainland/Tool/Freight/TRVFreightViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Animation.h"
#include "core/Font.h"
#include "core/TextMeasure.h"
#include "controllers/ViewController.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "text/TextField.h"

#include <QFontMetrics>
#include <QtMath>
#include "core/Screen.h"

namespace {
constexpr int kConditionRows = 4;
constexpr int kHistoryRowHeight = 73;
constexpr int kFootHeight = 56;
constexpr int kInfoHeight = 30;
// A history caption has the room up to its value (at 100).
constexpr int kHistoryCaptionWidth = 78;
const QColor kLightGreyText(150, 150, 150);

ui::Label* label(const QString& text, const QRect& frame, int size, QWidget* parent, const QColor& colour = Qt::black)
{
    return TRVQueryToolScaffold::label(text, frame, size, parent, colour);
}

// The height of 44 is only a start: historyCell() resizes the cells it fills.
ui::TableViewCell* plainCell(int width)
{
    return TRVQueryToolScaffold::plainCell(width, 44);
}

// How far right of where it stands in Chinese (at 75, the caption at 20) a
// place row's field must go so that it keeps clear of the longest caption's
// text as far as the Chinese caption's: "Destination" ran into its hint.
int placeFieldShift(const QStringList& captions)
{
    constexpr int kCaptionLeft = 20;
    constexpr int kFieldLeft = 75;
    constexpr int kClear = 13;
    qreal widest = 0;
    for (const QString& text : captions)
        widest = qMax(widest, ui::textAdvance(text, ui::Font::system(14)));
    // With a widest caption of 42 the sum is 20 + 42 + 13 - 75 = 0 and the field stays put; with
    // 80 it moves right by 38. A shorter caption never pulls it left.
    return qMax(0, kCaptionLeft + qCeil(widest) + kClear - kFieldLeft);
}
} // namespace

TRVFreightViewController::TRVFreightViewController(QObject* parent) : TRVBaseViewController(parent)
{
    // The picker's arrays are filled here, before viewDidLoad() makes the picker that asks this
    // object for its rows.
    m_weightArr = TRVQueryToolRules::freightWeights();
    m_weightUnitArr = {QStringLiteral("kg")};
}

void TRVFreightViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    // Made before anything else on the screen, since the lists, layoutLists() and the popups go
    // through it.
    m_scaffold = new TRVQueryToolScaffold(this);
    setTitle(TRVLocalizedString("运费查询"));
    QWidget* root = view();
    const int width = ui::Screen::contentBounds().width();
    const int height = ui::Screen::contentBounds().height();

    const TRVQueryToolScaffold::FreightListViews lists = m_scaffold->freightLists(root, this, kHistoryRowHeight);
    m_queryConditionsTV = lists.conditions;
    m_queryResultsTV = lists.results;
    m_queryHistoryTV = lists.history;
    // The information control between the conditions and the lists.
    m_infoBtn = TRVQueryToolScaffold::infoButton(root);
    connect(m_infoBtn, &ui::Button::clicked, this, &TRVFreightViewController::popupInfoView);
    // Needs both the lists and m_infoBtn, so it comes after they are made.
    layoutLists();

    const TRVQueryToolScaffold::FootButtons foot =
        TRVQueryToolScaffold::footButtons(root, width, height - kFootHeight);
    m_hotlineBtn = foot.hotline;
    m_filloderBtn = foot.orderForm;
    connect(m_hotlineBtn, &ui::Button::clicked, this, &TRVFreightViewController::hotlineBtnPressed);
    connect(m_filloderBtn, &ui::Button::clicked, this, &TRVFreightViewController::fillorderBtnPressed);

    // Just below the visible screen until the weight row asks for it.
    m_weightPV = TRVQueryToolScaffold::bottomPicker(root, QStringLiteral("weightPV"), PickerHeight, this, this);

    // The cache must be read before the next line, which shows the history only if it has entries.
    reloadHistory();
    m_queryHistoryTV->setVisible(!m_cacheDataArray.isEmpty());
}

// The information control and the lists below follow the conditions, which
// grow with a long place.
void TRVFreightViewController::layoutLists() { m_scaffold->layoutFreightLists(m_infoBtn, kInfoHeight, kFootHeight); }

void TRVFreightViewController::reloadConditions()
{
    // The layout comes first because a new place text can change the height of the conditions; the
    // reload then rebuilds the cells from m_form.
    layoutLists();
    m_queryConditionsTV->reloadData();
}

void TRVFreightViewController::popupInfoView()
{
    m_preferentialVC = m_scaffold->presentPreferential(this);
}

void TRVFreightViewController::cancelButtonClicked(ui::ViewController*)
{
    dismissPopup(ui::PopupAnimation::SlideFromBottom);
}

bool TRVFreightViewController::isWeightPickerShown() const { return m_pickerShown; }

void TRVFreightViewController::reloadHistory()
{
    // The array and the table are renewed together, since historySelected() uses the table's row
    // as an index into the array.
    m_cacheDataArray = TRVPersistentManager::getInstance().allFreightQueryHistoryCacheData();
    m_queryHistoryTV->reloadData();
}

// --- lists

int TRVFreightViewController::conditionRowCount() const { return kConditionRows; }

// The two place rows keep their captions and fields in line.
QRect TRVFreightViewController::placeFieldFrame() const
{
    const int placeExtra = placeFieldShift({TRVLocalizedString("原寄地"), TRVLocalizedString("目的地")});
    // What the field's left edge gains its width loses, so the right edge stays at 275: a shift of
    // 38 gives x 113 and width 162.
    return QRect(75 + placeExtra, 7, 200 - placeExtra, 30);
}

int TRVFreightViewController::conditionRowHeight(int row) const
{
    // Only the place rows can grow, each by its own text; they are measured with the same frame
    // that conditionCell() gives the field.
    if (row == 0 || row == 1)
        return TRVQueryToolScaffold::placeRowHeight(TRVQueryToolScaffold::FreightRowHeight, placeFieldFrame(),
                                                    row == 0 ? m_form.originalDesText : m_form.destinationDesText);
    return TRVQueryToolScaffold::FreightRowHeight;
}

// Builds a new cell at each call and points the control members at its contents, so m_originalTF,
// m_destinationTF, m_numberLbl and m_queryButton refer to the cell built last. The values live in
// m_form, not in these controls.
ui::TableViewCell* TRVFreightViewController::conditionCell(int row)
{
    ui::TableViewCell* cell = TRVQueryToolScaffold::plainCell(view()->width(), conditionRowHeight(row));
    QWidget* content = cell->contentView();
    const QRect fieldFrame = placeFieldFrame();
    ui::Label* caption = label(QString(), QRect(20, 11, fieldFrame.x() - 20, 21), 14, content, kLightGreyText);
    const auto regionField = [&](const QString& placeholder, const QString& text) {
        cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
        return TRVQueryToolScaffold::placeField(content, fieldFrame, placeholder, text);
    };
    switch (row) {
    case 0:
        caption->setText(TRVLocalizedString("原寄地"));
        m_originalTF = regionField(TRVLocalizedString("请选择原寄地"), m_form.originalDesText);
        m_originalTF->setObjectName(QStringLiteral("originalTF"));
        break;
    case 1:
        caption->setText(TRVLocalizedString("目的地"));
        m_destinationTF = regionField(TRVLocalizedString("请选择目的地"), m_form.destinationDesText);
        m_destinationTF->setObjectName(QStringLiteral("destinationTF"));
        break;
    case 2: {
        // The weight caption sits a little left of the others; the hint keeps
        // its place to the right and the weight stands between them. A caption
        // longer than the Chinese one (English) pushes the weight along rather
        // than running into it.
        const QString captionText = TRVLocalizedString("重量(kg)");
        const int captionEnd = 10 + qCeil(ui::textAdvance(captionText, ui::Font::system(14)));
        caption->setGeometry(10, 11, qMax(80, captionEnd - 10), 21);
        caption->setText(captionText);
        // Keeps 8 points between caption and weight: a caption 60 wide ends at 70, and 70 + 8 - 75
        // moves the weight by 3. One ending at 67 or before leaves it at 75.
        const int shift = qMax(0, captionEnd + 8 - 75);
        const QString hintText = TRVLocalizedString("点击选择快件重量");
        ui::Label* hint = label(hintText, QRect(150, 11, 150, 21), 14, content, kLightGreyText);
        // The English hint is wider than its room at 14: it takes a smaller size.
        hint->setFont(ui::Font::systemFitting(14, hintText, 150));
        hint->setObjectName(QStringLiteral("weightHintLbl"));
        m_numberLbl = label(QStringLiteral("%1 %2").arg(m_form.weightNumber, m_form.weightUnit),
                            QRect(75 + shift, 7, 80, 30), 14, content);
        m_numberLbl->setObjectName(QStringLiteral("numberLbl"));
        break;
    }
    default: {
        // The button is given whether both ends are set at the time it is built, so a change of
        // place has to rebuild this row.
        m_queryButton = TRVQueryToolScaffold::queryButton(content, QRect(10, 5, 300, 34), m_form.hasBothEnds());
        connect(m_queryButton, &ui::Button::clicked, this, &TRVFreightViewController::queryFreight);
        break;
    }
    }
    return cell;
}

ui::TableViewCell* TRVFreightViewController::historyCell(int row)
{
    ui::TableViewCell* cell = plainCell(view()->width());
    cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
    // A row outside the cache gets an empty cell instead of an index error.
    if (row < 0 || row >= m_cacheDataArray.size())
        return cell;
    const TRVToolFreightQueryHistoryPersistentData& entry = m_cacheDataArray.at(row);
    QWidget* content = cell->contentView();
    // Collects how much the lines so far have outgrown their normal height and pushes the later
    // ones down. If the origin is 20 too tall, the destination moves from 26 to 46, the weight
    // from 47 to 67, and the cell becomes 93 high instead of 73.
    int extra = 0;
    const auto line = [&](const QString& caption, const QString& value, int top, const QString& name) {
        extra += TRVQueryToolScaffold::historyLine(content, caption, value, top + extra, kHistoryCaptionWidth, name) -
                 TRVQueryToolScaffold::HistoryLineHeight;
    };
    line(TRVLocalizedString("原寄地"),
         TRVQueryToolRules::placeText(entry.originProvince(), entry.originCity(), entry.originCounty()), 5,
         QStringLiteral("historyOrigin"));
    line(TRVLocalizedString("目的地"),
         TRVQueryToolRules::placeText(entry.destProvince(), entry.destCity(), entry.destCounty()), 26,
         QStringLiteral("historyDestination"));
    line(TRVLocalizedString("重量(kg)"), entry.weightNum(), 47, QStringLiteral("historyWeight"));
    cell->resize(cell->width(), kHistoryRowHeight + extra);
    return cell;
}

void TRVFreightViewController::historySelected(int row)
{
    // The row must be a valid index, as at() requires. The reference passed on stays good because
    // copying it reloads the conditions, not the cache.
    copyHistoryRow(m_cacheDataArray.at(row));
}

void TRVFreightViewController::conditionSelected(int row)
{
    switch (row) {
    case 0:
    case 1:
        m_scaffold->pickRegion(row, 1, this);
        break;
    case 2:
        // A tap on the weight row takes over what the picker stands on, so a weight is set even if
        // the wheel is never turned. The same tap slides the picker in, or out if it was shown.
        m_form.weightNumber = TRVQueryToolRules::weightText(m_weightArr.value(m_weightPV->selectedRow(0)));
        m_form.weightUnit = m_weightUnitArr.value(m_weightPV->selectedRow(1));
        animationForPickerView(m_weightPV);
        reloadConditions();
        break;
    default:
        break;
    }
}

void TRVFreightViewController::copyHistoryRow(const TRVToolFreightQueryHistoryPersistentData& row)
{
    // Only fills in the conditions; the query itself still waits for its button.
    m_form.copyHistoryRow(row, row.weightNum(), row.weightUnit());
    reloadConditions();
}

void TRVFreightViewController::didFinishedSelectedAddress(const TRVRegionPersistentData& address, int owner)
{
    m_form.takeRegion(address, owner);
    // A region can arrive before the view is loaded. The form keeps it, and the cells read it when
    // they are first built.
    if (m_queryConditionsTV)
        reloadConditions();
}

// --- weight picker

int TRVFreightViewController::numberOfComponents(ui::PickerView*) { return 2; }

int TRVFreightViewController::numberOfRows(ui::PickerView*, int component)
{
    // Component 0 is the weight and component 1 its unit; titleForRow() and didSelectRow() rely on
    // the same order.
    if (component == 0)
        return int(m_weightArr.size());
    return component == 1 ? int(m_weightUnitArr.size()) : 0;
}

QString TRVFreightViewController::titleForRow(ui::PickerView*, int row, int component)
{
    if (component == 0)
        return TRVQueryToolRules::weightText(m_weightArr.value(row));
    return component == 1 ? m_weightUnitArr.value(row) : QString();
}

void TRVFreightViewController::didSelectRow(ui::PickerView*, int row, int component)
{
    if (component == 0)
        m_form.weightNumber = TRVQueryToolRules::weightText(m_weightArr.value(row));
    else if (component == 1)
        m_form.weightUnit = m_weightUnitArr.value(row);
    // The weight label is written only when its cell is built, so the row has to be rebuilt to
    // show the new choice.
    reloadConditions();
}

void TRVFreightViewController::animationForPickerView(ui::PickerView* picker)
{
    // Each call flips the state, so a caller that wants the picker closed must check first, as
    // hidePickerIfShown() does.
    m_pickerShown = !m_pickerShown;
    TRVQueryToolScaffold::slidePicker(picker, m_pickerShown, PickerAnimationMs);
}

void TRVFreightViewController::hidePickerIfShown()
{
    if (m_pickerShown)
        animationForPickerView(m_weightPV);
}

// --- query

bool TRVFreightViewController::cacheQueryConditionsData()
{
    TRVToolFreightQueryHistoryPersistentData row;
    m_form.writeHistoryRow(row);
    // The result tells queryFreight() whether the history is worth reading again.
    return row.update();
}

void TRVFreightViewController::queryFreight()
{
    addRightBarButton(TRVLocalizedString("清除"), this, [this] { clearContent(); }, QString(), QString());
    // Results and history are swapped before the answer is there; clearContent() swaps them back.
    m_queryResultsTV->show();
    m_queryHistoryTV->hide();
    hidePickerIfShown();
    // The form is copied into the member at each query, so later edits do not reach m_inputUIData
    // until the next one.
    m_form.fillQuery(m_inputUIData);
    m_inputUIData.setGoodsType(QStringLiteral("1"));
    showLoadingView(true);
    // The conditions are stored before the request goes out, so a query that fails still appears
    // in the history.
    if (cacheQueryConditionsData())
        reloadHistory();
    // Registered before the request is sent, so that the listener is in place when the answer
    // comes.
    registDataControllerListener();
    answerTickets().hold(DCManager().searchFreightWithData(&m_inputUIData));
}

void TRVFreightViewController::TRVDataController_SearchFreightDidFinished(const TRVOutputUIData* data)
{
    // Every tool hears every answer: a tool lower in the stack leaves the
    // upper one's answer alone.
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    // Without a text from answerText() the results list is left as it is.
    if (const std::optional<QString> answer = TRVFreightForm::answerText(this, data))
        m_scaffold->showFreightAnswer(*answer);
}

void TRVFreightViewController::clearContent()
{
    m_queryResultsTV->hide();
    // An empty history stays hidden, the same rule as when the screen loads.
    m_queryHistoryTV->setVisible(!m_cacheDataArray.isEmpty());
    m_form.clear(QString());
    hidePickerIfShown();
    // Comes after the form is cleared, since the rebuilt cells take their texts from it.
    reloadConditions();
}
