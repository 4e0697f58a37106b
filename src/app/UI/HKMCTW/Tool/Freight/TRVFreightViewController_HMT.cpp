/*
 * Runs the freight query: a condition table over m_form, a result list, a list of past queries and
 * a sliding goods-type picker. Choosing a place, a goods type or a past query changes m_form or
 * the goods type and rebuilds the condition rows, which also recomputes whether the query button
 * is enabled. The table has four rows, or five when the two places call for a goods type. A query
 * is saved to the history, then sent under a ticket, and its answer goes to the result list
 * through the scaffold.
 */
#include "UI/HKMCTW/Tool/Freight/TRVFreightViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "Common/TRVDeviceInfo.h"

#include "UI/Common/Base/TRVMessageAlert.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/FontFitting.h"
#include "core/Screen.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

namespace {
// The height of a history row whose texts each take one line; historyCell adds whatever longer
// texts need.
constexpr int kFreightHmtHistoryRowHeight = 94;
constexpr int kFreightHmtFootHeight = 56;
constexpr int kFreightHmtInfoHeight = 30;
const QColor kFreightHmtCaptionGrey(150, 150, 150);
constexpr int kFreightHmtCaptionSize = 14;
constexpr qreal kFreightHmtSmallestCaptionSize = 11;
// The room a caption keeps from the field's text beside it.
constexpr int kFreightHmtCaptionRoom = 4;
// Every form row's field, for one line.
constexpr QRect kFreightHmtFieldFrame(95, 7, 200, 30);
} // namespace

TRVFreightViewController_HMT::TRVFreightViewController_HMT(QObject* parent) : TRVBaseViewController(parent)
{
    // The weight caption names kilograms, so the form starts with that unit; clearContent sets it
    // again.
    m_form.weightUnit = QStringLiteral("kg");
}

void TRVFreightViewController_HMT::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    // Made first, because building the lists and every later layout go through it.
    m_scaffold = new TRVQueryToolScaffold(this);
    setTitle(TRVLocalizedString("运费查询"));
    QWidget* root = view();
    const int width = ui::Screen::contentBounds().width();
    const int height = ui::Screen::contentBounds().height();

    const TRVQueryToolScaffold::FreightListViews lists =
        m_scaffold->freightLists(root, this, kFreightHmtHistoryRowHeight);
    m_queryConditionsTV = lists.conditions;
    m_queryResultsTV = lists.results;
    m_queryHistoryTV = lists.history;
    m_infoBtn = TRVQueryToolScaffold::infoButton(root);
    connect(m_infoBtn, &ui::Button::clicked, this, &TRVFreightViewController_HMT::popupInfoView);

    const TRVQueryToolScaffold::FootButtons foot = TRVQueryToolScaffold::footButtons(root, width, height - kFreightHmtFootHeight);
    m_hotlineBtn = foot.hotline;
    m_filloderBtn = foot.orderForm;
    connect(m_hotlineBtn, &ui::Button::clicked, this, &TRVFreightViewController_HMT::hotlineBtnPressed);
    connect(m_filloderBtn, &ui::Button::clicked, this, &TRVFreightViewController_HMT::fillorderBtnPressed);

    // The row index is the goods-type code the server takes.
    m_typeArr = {TRVLocalizedString("文件"), TRVLocalizedString("包裹")};
    // Just below the visible screen until the goods-type row asks for it.
    m_typePV = TRVQueryToolScaffold::bottomPicker(root, QStringLiteral("typePV"), PickerHeight, this, this);

    reloadHistory();
    // Depends on the array that reloadHistory has just filled; with no past queries the list stays
    // hidden.
    m_queryHistoryTV->setVisible(!m_cacheDataArray.isEmpty());
    // No places are chosen yet, so the goods-type row is left out. This also does the first
    // layout, which raises the picker, so m_typePV must exist by now.
    setConditionRows(4);
}

void TRVFreightViewController_HMT::layoutLists()
{
    m_scaffold->layoutFreightLists(m_infoBtn, kFreightHmtInfoHeight, kFreightHmtFootHeight);
    // Puts the picker above its sibling widgets, so the lists do not cover it when it slides in.
    m_typePV->raise();
}

void TRVFreightViewController_HMT::setConditionRows(int rows)
{
    // Stored before the layout and the reload, since rowAt reads the count to decide what each row
    // is.
    m_rowsOfConditionTV = rows;
    layoutLists();
    m_queryConditionsTV->reloadData();
}

// Turns a table index into a kind of row, so other code need not know which layout is shown. Index
// 2 is the goods type with five rows but the weight with four. An index outside the layout is
// clamped to its first or last row: 7 gives the button.
TRVFreightViewController_HMT::Row TRVFreightViewController_HMT::rowAt(int row) const
{
    if (m_rowsOfConditionTV == 5) {
        static const Row five[] = {Row::Origin, Row::Destination, Row::GoodsType, Row::Weight, Row::Button};
        return five[qBound(0, row, 4)];
    }
    static const Row four[] = {Row::Origin, Row::Destination, Row::Weight, Row::Button};
    return four[qBound(0, row, 3)];
}

void TRVFreightViewController_HMT::reloadHistory()
{
    // Replaces the whole array from storage, so index n in the list and in m_cacheDataArray stay
    // the same entry. Whether the list is visible is left to the caller.
    m_cacheDataArray = TRVPersistentManager::getInstance().HMT_allFreightQueryHistoryCacheData();
    m_queryHistoryTV->reloadData();
}

void TRVFreightViewController_HMT::popupInfoView()
{
    // The popup is given this controller, whose cancelButtonClicked dismisses it.
    m_preferentialVC = m_scaffold->presentPreferential(this);
}

void TRVFreightViewController_HMT::cancelButtonClicked(ui::ViewController*)
{
    dismissPopup(ui::PopupAnimation::SlideFromBottom);
}

void TRVFreightViewController_HMT::fillorderBtnPressed()
{
    m_scaffold->openOrderForm(TRVQueryToolRules::orderFormForRegion(DCManager().regionType()));
}

// --- lists

QWidget* TRVFreightViewController_HMT::historyHeader(int width, int height, const QRect& labelRect)
{
    return TRVQueryToolScaffold::historyHeader(width, height, labelRect, TRVLocalizedString("历史查询"), this,
                                               [this] { clearHistoryData(); });
}

int TRVFreightViewController_HMT::conditionRowHeight(int row) const
{
    const Row kind = rowAt(row);
    // Only the two places can need more than one line. They are measured with the same frame that
    // conditionCell gives the field; with different frames a wrapped address could be cut off or
    // leave a gap.
    if (kind == Row::Origin || kind == Row::Destination)
        return TRVQueryToolScaffold::placeRowHeight(TRVQueryToolScaffold::FreightRowHeight, kFreightHmtFieldFrame,
                                                    kind == Row::Origin ? m_form.originalDesText
                                                                        : m_form.destinationDesText);
    return TRVQueryToolScaffold::FreightRowHeight;
}

// Builds a new cell at each call and points the matching member at the new field or button. The
// contents come from m_form and m_deliveryTypeText, so a value must be stored there before a
// reload if it is to appear.
ui::TableViewCell* TRVFreightViewController_HMT::conditionCell(int row)
{
    ui::TableViewCell* cell = TRVQueryToolScaffold::plainCell(view()->width(), conditionRowHeight(row));
    QWidget* content = cell->contentView();
    ui::Label* caption = TRVQueryToolScaffold::label(QString(), QRect(15, 11, 80, 21), kFreightHmtCaptionSize, content,
                                                     kFreightHmtCaptionGrey);
    // Remembers the field that the row made. It stays null in the button row, which has no caption
    // to fit.
    ui::TextField* named = nullptr;
    const auto field = [&](const char* name, const QString& placeholder, const QString& text) {
        auto* made = new ui::TextField(content);
        named = made;
        made->setObjectName(QString::fromLatin1(name));
        made->setFont(ui::Font::system(14));
        made->setGeometry(kFreightHmtFieldFrame);
        made->setPlaceholderText(placeholder);
        made->setText(text);
        made->setDelegate(this);
        // Fields start disabled. The weight row enables its own again, while the goods type is
        // filled from the picker and not typed.
        made->setEnabled(false);
        return made;
    };
    const auto place = [&](const char* name, const QString& placeholder, const QString& text) {
        ui::TextField* made = TRVQueryToolScaffold::placeField(content, kFreightHmtFieldFrame, placeholder, text);
        named = made;
        made->setObjectName(QString::fromLatin1(name));
        made->setDelegate(this);
        cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
        return made;
    };
    switch (rowAt(row)) {
    case Row::Origin:
        caption->setText(TRVLocalizedString("原寄地"));
        m_originalTF = place("originalTF", TRVLocalizedString("请选择原寄地"), m_form.originalDesText);
        break;
    case Row::Destination:
        caption->setText(TRVLocalizedString("目的地"));
        m_destinationTF = place("destinationTF", TRVLocalizedString("请选择目的地"), m_form.destinationDesText);
        break;
    case Row::GoodsType:
        caption->setText(TRVLocalizedString("快件类型"));
        m_deliveryTypeTF = field("deliveryTypeTF", TRVLocalizedString("请选择快件类型"), m_deliveryTypeText);
        break;
    case Row::Weight:
        caption->setText(TRVLocalizedString("重量(kg)"));
        m_numberTF = field("numberTF", QString(), m_form.weightNumber);
        m_numberTF->setEnabled(true);
        m_numberTF->setKeyboardType(ui::TextField::KeyboardType::DecimalPad);
        m_numberTF->setClearButtonMode(ui::TextField::ViewMode::WhileEditing);
        break;
    case Row::Button: {
        m_queryBtn = TRVQueryToolScaffold::queryButton(content, QRect(10, 5, 300, 34), false);
        connect(m_queryBtn, &ui::Button::clicked, this, &TRVFreightViewController_HMT::queryFreight);
        // The button is new at every rebuild, so its state is worked out again from the stored
        // form.
        setQueryButtonState(m_form.weightNumber);
        break;
    }
    }
    // The captions' frame is fixed and the fields begin where it ends: a
    // longer caption (English) takes a smaller size, the same in every row,
    // rather than running into the field's text.
    if (named) {
        // The caption may use its own width of 80, or less if the field's text begins too near.
        // For a field at x 95 whose text starts at its very edge, that is 95 - 4 - 15 = 76; with a
        // text inset of 4 or more the full 80 remains.
        const int room = qMin(caption->width(), named->x() + named->textRect().left() - kFreightHmtCaptionRoom - caption->x());
        caption->setFont(ui::fontFittingWidth(
            caption->font(),
            {TRVLocalizedString("原寄地"), TRVLocalizedString("目的地"), TRVLocalizedString("快件类型"),
             TRVLocalizedString("重量(kg)")},
            room, kFreightHmtSmallestCaptionSize));
    }
    return cell;
}

// The weight is a parameter because the editing callbacks ask about a text the field does not hold
// yet. Both places and a sendable weight are needed, and in the five-row layout a goods type as
// well.
void TRVFreightViewController_HMT::setQueryButtonState(const QString& weight)
{
    const bool enabled = m_form.hasBothEnds() &&
                         TRVQueryToolRules::weightSendable(weight) &&
                         (m_rowsOfConditionTV == 4 || !m_deliveryTypeText.isEmpty());
    TRVQueryToolScaffold::setQueryButtonEnabled(m_queryBtn, enabled);
}

ui::TableViewCell* TRVFreightViewController_HMT::historyCell(int row)
{
    ui::TableViewCell* cell = TRVQueryToolScaffold::plainCell(view()->width(), kFreightHmtHistoryRowHeight);
    cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
    // A row outside the array gives an empty cell.
    if (row < 0 || row >= m_cacheDataArray.size())
        return cell;
    const TRVToolFreightQueryHistoryPersistentData_HMT& entry = m_cacheDataArray.at(row);
    QWidget* content = cell->contentView();
    const bool typed = !entry.goodsType().isEmpty();
    // Collects the height by which the lines so far exceed one line each, and shifts the following
    // lines down. If the origin comes out 17 taller than HistoryLineHeight, the destination of a
    // typed entry moves from 26 to 43 and the cell becomes 94 + 17 = 111 high.
    int extra = 0;
    const auto pair = [&](const QString& caption, const QString& value, int top, const char* name) {
        extra += TRVQueryToolScaffold::historyLine(content, caption, value, top + extra, 78, QString::fromLatin1(name)) -
                 TRVQueryToolScaffold::HistoryLineHeight;
    };
    pair(TRVLocalizedString("原寄地"),
         TRVQueryToolRules::placeText(entry.originProvince(), entry.originCity(), entry.originCounty()), 5, "historyOrigin");
    // With a goods type the four lines start at 5, 26, 47 and 68. Without one the destination
    // moves to 36, about midway between the origin at 5 and the weight at 68.
    pair(TRVLocalizedString("目的地"), TRVQueryToolRules::placeText(entry.destProvince(), entry.destCity(), entry.destCounty()),
         typed ? 26 : 36, "historyDestination");
    if (typed)
        pair(TRVLocalizedString("快件类型"), entry.goodsTypeDes(), 47, "historyGoodsType");
    pair(TRVLocalizedString("重量(kg)"), entry.weightNum(), 68, "historyWeight");
    cell->resize(cell->width(), kFreightHmtHistoryRowHeight + extra);
    return cell;
}

void TRVFreightViewController_HMT::historySelected(int row)
{
    // Fills the form from the entry but sends nothing; the user still has to press the query
    // button. The row must be a valid index into m_cacheDataArray.
    copyHistoryRow(m_cacheDataArray.at(row));
}

void TRVFreightViewController_HMT::conditionSelected(int row)
{
    switch (rowAt(row)) {
    case Row::Origin:
        // The first argument says which end is being chosen: 0 for the origin, 1 for the
        // destination. didFinishedSelectedAddress tests its owner for the same 0.
        m_scaffold->pickRegion(0, 1, this);
        break;
    case Row::Destination:
        m_scaffold->pickRegion(1, 1, this, m_form.originAddress);
        break;
    case Row::GoodsType:
        // Takes over the row the picker already stands on, so a user who is content with it need
        // not scroll. A further tap on the goods-type row slides the picker out again.
        chooseGoodsType(m_typePV->selectedRow(0));
        animationForPickerView(m_typePV);
        break;
    default:
        break;
    }
}

void TRVFreightViewController_HMT::chooseGoodsType(int row)
{
    // An index without a goods type, such as -1 for no selection, changes nothing.
    if (row < 0 || row >= m_typeArr.size())
        return;
    m_deliveryTypeText = m_typeArr.at(row);
    // The code and its label are set together: row 1 stores "1" for the query and the second name
    // for display. The reload then shows the name and updates the query button.
    m_inputUIData.setGoodsType(QString::number(row));
    m_queryConditionsTV->reloadData();
}

void TRVFreightViewController_HMT::copyHistoryRow(const TRVToolFreightQueryHistoryPersistentData_HMT& row)
{
    // An entry saved without a unit is read as kilograms.
    m_form.copyHistoryRow(row, row.weightNum(), row.weightUnit().isEmpty() ? QStringLiteral("kg") : row.weightUnit());
    m_inputUIData.setGoodsType(row.goodsType());
    m_deliveryTypeText = row.goodsTypeDes();
    // Comes last, because the rebuild reads the form and the goods-type label set above. An entry
    // with a goods type brings back the five-row layout it needs.
    setConditionRows(row.goodsType().isEmpty() ? 4 : 5);
}

void TRVFreightViewController_HMT::didFinishedSelectedAddress(const TRVRegionPersistentData& address, int owner)
{
    // Stored first, since the goods-type rule below looks at both ends as the form now holds them.
    m_form.takeRegion(address, owner);
    if (owner == 0 && TRVQueryToolRules::originClearsDestination(address))
        m_form.destinationDesText.clear();
    const bool typed = TRVQueryToolRules::needsGoodsType(m_form.originAddress, m_form.destAddress);
    // The row is about to disappear, so its value goes too; otherwise the next query would still
    // carry a goods type the user can no longer see.
    if (!typed) {
        m_inputUIData.setGoodsType(QString());
        m_deliveryTypeText.clear();
    }
    // Without the table the form still takes the address, and only the redraw is skipped.
    if (m_queryConditionsTV)
        setConditionRows(typed ? 5 : 4);
}

// --- goods-type picker

int TRVFreightViewController_HMT::numberOfComponents(ui::PickerView*) { return 1; }

int TRVFreightViewController_HMT::numberOfRows(ui::PickerView*, int) { return int(m_typeArr.size()); }

QString TRVFreightViewController_HMT::titleForRow(ui::PickerView*, int row, int) { return m_typeArr.value(row); }

void TRVFreightViewController_HMT::didSelectRow(ui::PickerView*, int row, int) { chooseGoodsType(row); }

void TRVFreightViewController_HMT::animationForPickerView(ui::PickerView* picker)
{
    // This is a toggle: the flag flips first and the picker slides to match it. Code that only
    // wants the picker gone must call hidePickerIfShown, or it would open a closed one.
    m_pickerShown = !m_pickerShown;
    TRVQueryToolScaffold::slidePicker(picker, m_pickerShown, PickerAnimationMs);
}

void TRVFreightViewController_HMT::hidePickerIfShown()
{
    if (m_pickerShown)
        animationForPickerView(m_typePV);
}

// --- weight

void TRVFreightViewController_HMT::didBeginEditing(ui::TextField*) { hidePickerIfShown(); }

void TRVFreightViewController_HMT::didEndEditing(ui::TextField* field)
{
    // Stores the typed weight in the form, from which a rebuilt row takes its text.
    if (field == m_numberTF)
        m_form.weightNumber = field->text();
}

// A weight is a number of kilograms with up to three decimals: anything else
// is refused as it is typed, so the server never sees "1.2.3".
bool TRVFreightViewController_HMT::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                          const QString& replacement)
{
    // The field still holds the old text here, so the result of the edit is worked out on a copy:
    // replacing one character at position 1 of "1.25" with nothing gives "125". Deletions skip the
    // format check and are not refused, but the button is judged by the resulting text.
    QString wouldBe = field->text();
    wouldBe.replace(location, length, replacement);
    if (!replacement.isEmpty() && !TRVQueryToolRules::typedWeightAccepted(wouldBe)) {
        TRVMessageAlert::show(this, TRVLocalizedString("快件重量必须是数字，允许保留三位小数！"));
        return false;
    }
    setQueryButtonState(wouldBe);
    return true;
}

bool TRVFreightViewController_HMT::shouldClear(ui::TextField*)
{
    // The field has not been emptied yet, so the empty weight is passed in, which the button's
    // rule then judges.
    setQueryButtonState(QString());
    return true;
}

// --- query

bool TRVFreightViewController_HMT::cacheQueryConditionsData()
{
    TRVToolFreightQueryHistoryPersistentData_HMT row;
    m_form.writeHistoryRow(row);
    row.setGoodsType(m_inputUIData.goodsType());
    row.setGoodsTypeDes(m_deliveryTypeText);
    // The result tells queryFreight whether the history list has to be read again.
    return row.update();
}

void TRVFreightViewController_HMT::queryFreight()
{
    endEditing();
    // Copies the weight straight from the field, so the query does not depend on didEndEditing
    // having run.
    if (m_numberTF)
        m_form.weightNumber = m_numberTF->text();
    // Tested again before anything on screen changes, so an unsendable weight leaves the lists and
    // the history untouched.
    if (!TRVQueryToolRules::weightSendable(m_form.weightNumber))
        return;
    addRightBarButton(TRVLocalizedString("清除"), this, [this] { clearContent(); }, QString(), QString());
    m_queryResultsTV->show();
    m_queryHistoryTV->hide();
    hidePickerIfShown();
    m_form.fillQuery(m_inputUIData);
    showLoadingView(true);
    // Saved before the answer arrives, so a query that later fails is in the history as well.
    if (cacheQueryConditionsData())
        reloadHistory();
    registDataControllerListener();
    // Dropping older tickets means the answer to an earlier query from this screen is ignored, and
    // cannot overwrite the one asked for now.
    answerTickets().clear();
    answerTickets().hold(DCManager().searchFreightWithData(&m_inputUIData));
}

void TRVFreightViewController_HMT::TRVDataController_SearchFreightDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return; // another screen's query
    showLoadingView(false);
    // English answers take a wider face's room.
    if (const std::optional<QString> answer = TRVFreightForm::answerText(this, data))
        m_scaffold->showFreightAnswer(*answer, TRVDeviceInfo::getLanguageCode() == QLatin1String("en_US") ? 42 : 0);
}

void TRVFreightViewController_HMT::clearContent()
{
    // Takes back what queryFreight showed: the results and the clear button go, and the history
    // returns if it has entries.
    m_queryResultsTV->hide();
    m_queryHistoryTV->setVisible(!m_cacheDataArray.isEmpty());
    m_form.clear(QStringLiteral("kg"));
    m_deliveryTypeText.clear();
    removeRightBarButton();
    hidePickerIfShown();
    // Last, because the rebuilt rows are filled from the form just cleared.
    setConditionRows(4);
}

void TRVFreightViewController_HMT::clearHistoryData()
{
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("清空全部") + QStringLiteral("?"),
                                    TRVLocalizedString("取消"), {TRVLocalizedString("确定")}, this);
    // Nothing is deleted here; clickedButtonAtIndex recognises the alert by this tag and acts on
    // the answer.
    alert->setTag(ClearHistoryAlertTag);
    alert->show(this);
}

void TRVFreightViewController_HMT::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    // Index 1 is the confirming button listed after the cancel title. Cancelling, or an alert with
    // another tag, leaves the history alone.
    if (alert->tag() != ClearHistoryAlertTag || buttonIndex != 1)
        return;
    TRVPersistentManager::getInstance().clearFreightCaches();
    // Reads the storage again, so the list matches what is left there.
    reloadHistory();
}
