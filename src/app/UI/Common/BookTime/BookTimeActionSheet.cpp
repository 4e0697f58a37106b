/*
 * Turns the offered days and each day's slots into one chosen text for the delegate. offering()
 * builds the sheet, fills the lists and reloads both views. The day table and the slot grid lie on
 * the same rectangle, and showDates() decides which is seen. Picking a day swaps in its slots and
 * turns to the grid; picking a slot reports at once, as the confirm button does. Slot, confirm and
 * cancel all go through reportAndHide(), where m_shown lets one report through each time the sheet
 * is up.
 */
#include "UI/Common/BookTime/BookTimeActionSheet.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/FillOrder/TRVFillOrderRules.h"

#include "Scheduler.h"
#include "collection/CollectionViewCell.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Animation.h"
#include "core/Font.h"
#include "core/FontFitting.h"
#include "core/Screen.h"
#include "core/Image.h"
#include "core/View.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

namespace {

const QColor kTabBlue(51, 153, 255);
const QColor kCancelGrey(190, 190, 190);
using TRVColors::kRed;
const QColor kGroupedBackground(239, 239, 244);
const QColor kLightGrey(170, 170, 170);
// The dates tab is 160 wide, so the 12-wide arrow is centred under it at 80 - 6 = 74. showDates()
// compares the arrow's x with these values exactly, so 74 + 154 must stay equal to 228, or the
// arrow would rest where neither test matches and stop moving.
constexpr int kArrowAtDates = 74;
constexpr int kArrowAtTimes = 228;
constexpr int kTabShift = 154;

ui::Button* tabButton(QWidget* parent, const QString& name, const QString& title, const QRect& frame)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, parent);
    button->setObjectName(name);
    button->setGeometry(frame);
    button->setBackgroundColor(kTabBlue);
    button->setTitle(title);
    button->setTitle(title, ui::Button::State::Highlighted);
    button->setTitleColor(Qt::white);
    button->setFont(ui::Font::boldSystem(15));
    return button;
}

// Both states set the fill and the style sheet, because cells are reused: a row once chosen would
// otherwise keep its frame when it serves another day.
void frameSelected(QWidget* content, bool selected, int radius)
{
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, selected ? kGroupedBackground : QColor(Qt::white));
    content->setPalette(palette);
    content->setProperty("selectedFrame", selected);
    content->setStyleSheet(selected ? QStringLiteral("border: 1px solid rgb(170,170,170); border-radius: %1px;").arg(radius)
                                    : QString());
}

QString dayWord(int offset)
{
    switch (offset) {
    case 0:
        return TRVLocalizedString("今天");
    case 1:
        return TRVLocalizedString("明天");
    case 2:
        return TRVLocalizedString("后天");
    default:
        return QString();
    }
}

} // namespace

// Makes no buttons or lists: dateTV() and timeCV() stay null until buildBookTimeActionSheet() has
// run.
BookTimeActionSheet::BookTimeActionSheet(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("bookTimeSheet"));
    ui::setLaidOverScreen(this);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

// Call it once per sheet and before the setters: it empties the days and slots, and each call
// makes new child widgets. With a screenHeight of 568 the sheet covers y 568 to 858, just out of
// sight. A parent without a width gives 320, which the two 160-wide tabs fill.
BookTimeActionSheet* BookTimeActionSheet::buildBookTimeActionSheet(int screenHeight)
{
    m_screenHeight = screenHeight;
    const int width = parentWidget() && parentWidget()->width() > 0 ? parentWidget()->width() : 320;
    setGeometry(0, screenHeight, width, SheetHeight);
    m_dateArray.clear();
    m_timeArray.clear();

    m_dateBtn = tabButton(this, QStringLiteral("dateButton"), TRVLocalizedString("日期"), QRect(0, 0, 160, 35));
    m_timeBtn = tabButton(this, QStringLiteral("timeButton"), TRVLocalizedString("时间"), QRect(160, 0, 160, 35));
    connect(m_dateBtn, &ui::Button::clicked, this, [this] { dateBtnPressed(); });
    connect(m_timeBtn, &ui::Button::clicked, this, [this] { timeBtnPressed(); });

    m_arrowIV = new ui::ImageView(ui::Image::named(QStringLiteral("book_time_arrow")), this);
    m_arrowIV->setObjectName(QStringLiteral("arrowIV"));
    m_arrowIV->setGeometry(kArrowAtDates, 29, 12, 6);

    m_dateTV = new ui::TableView(ui::TableView::Style::Plain, this);
    m_dateTV->setObjectName(QStringLiteral("dateTV"));
    m_dateTV->setGeometry(20, 40, 295, 130);
    m_dateTV->setSeparatorStyle(ui::TableView::Separator::None);
    m_dateTV->setRowHeight(32);
    m_dateTV->setDataSource(this);
    m_dateTV->setDelegate(this);

    m_timeCV = new ui::CollectionView(this);
    m_timeCV->setObjectName(QStringLiteral("timeCV"));
    m_timeCV->setGeometry(20, 40, 295, 130);
    m_timeCV->setSectionInset(QMargins());
    // Three slots fit in a row: 3 * 85 + 2 * 10 = 275 of the 295 points, while a fourth would need
    // 370. sizeForItem() and the label in cellForItem() repeat the 85 by 30, so change them
    // together.
    m_timeCV->setItemSize(QSize(85, 30));
    m_timeCV->setMinimumLineSpacing(6);
    m_timeCV->setMinimumInteritemSpacing(10);
    m_timeCV->setDataSource(this);
    m_timeCV->setDelegate(this);
    m_timeCV->hide();

    auto* cancel = new ui::Button(ui::Button::Type::Custom, this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // The two buttons side by side, each whole: 取消 on the left, 确定 on the right.
    cancel->setGeometry(15, 182, 140, 40);
    cancel->setCornerRadius(2);
    cancel->setBackgroundColor(kCancelGrey);
    cancel->setTitle(TRVLocalizedString("取消"));
    cancel->setTitleColor(Qt::white);
    cancel->setFont(ui::Font::boldSystem(15));
    connect(cancel, &ui::Button::clicked, this, [this] { cancelBtnPressed(); });

    auto* confirm = new ui::Button(ui::Button::Type::Custom, this);
    confirm->setObjectName(QStringLiteral("confirmButton"));
    confirm->setGeometry(165, 182, 140, 40);
    confirm->setCornerRadius(2);
    confirm->setBackgroundColor(kRed);
    confirm->setTitle(TRVLocalizedString("确定"));
    confirm->setTitleColor(Qt::white);
    confirm->setFont(ui::Font::boldSystem(18));
    connect(confirm, &ui::Button::clicked, this, [this] { confirmBtnPressed(); });

    if (!m_dateArray.isEmpty())
        m_selectedDate = m_dateArray.first();
    if (!m_timeArrayOfDate.isEmpty())
        m_selectedTime = m_timeArrayOfDate.first();
    return this;
}

// m_shown flips before the slide starts, so it tells where the sheet is heading, not where it is.
// A call in mid-slide takes the current y as its start. With a height of 568 the sheet rests at
// 278 when up and at 568 when down.
void BookTimeActionSheet::animationOfSelf()
{
    const int from = y();
    const int to = m_shown ? m_screenHeight : m_screenHeight - SheetHeight;
    m_shown = !m_shown;
    raise();
    ui::Animation::start(this, SlideMs, [this, from, to](qreal t) { move(x(), int(from + (to - from) * t)); });
}

void BookTimeActionSheet::showDates(bool dates)
{
    m_dateTV->setVisible(dates);
    m_timeCV->setVisible(!dates);
    const int arrowX = m_arrowIV->x();
    int target = arrowX;
    if (dates && arrowX == kArrowAtTimes)
        target = arrowX - kTabShift;
    if (!dates && arrowX == kArrowAtDates)
        target = arrowX + kTabShift;
    if (target == arrowX)
        return;
    ui::Animation::start(m_arrowIV, SlideMs,
                         [this, arrowX, target](qreal t) { m_arrowIV->move(int(arrowX + (target - arrowX) * t), 29); });
}

void BookTimeActionSheet::dateBtnPressed() { showDates(true); }

void BookTimeActionSheet::timeBtnPressed() { showDates(false); }

// Sends nothing when there are no days or the chosen day has no slots; the sheet still slides down
// afterwards.
void BookTimeActionSheet::report()
{
    if (!m_dateArray.isEmpty() && !m_timeArrayOfDate.isEmpty() && m_delegate)
        m_delegate->selectedBookDateAndTimeFinished(m_selectedDate + QLatin1Char(' ') + m_selectedTime);
}

void BookTimeActionSheet::confirmBtnPressed()
{
    reportAndHide([this] { report(); });
}

// Does not use report(), so the delegate hears of a cancel even when there was nothing to choose
// from.
void BookTimeActionSheet::cancelBtnPressed()
{
    reportAndHide([this] {
        if (m_delegate)
            m_delegate->selectedBookDateAndTimeFinished(QString(QLatin1String("")));
    });
}

void BookTimeActionSheet::reportAndHide(const std::function<void()>& reportChoice)
{
    // The sheet takes touches while it slides down: a second tap (the slot
    // twice, the slot and Cancel) would report again and bring it back up.
    if (!m_shown)
        return;
    // The delegate is told while isShown() is still true; animationOfSelf() then clears m_shown at
    // once, which shuts out a second tap during the slide.
    reportChoice();
    animationOfSelf();
}

int BookTimeActionSheet::numberOfRows(ui::TableView*, int) { return int(m_dateArray.size()); }

// The word beside the day is worked out from the scheduler's current time on each call, so a
// reload after midnight counts from the new day.
ui::TableViewCell* BookTimeActionSheet::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const QString identifier = QStringLiteral("DateCellIdentifier");
    ui::TableViewCell* cell = table->dequeueReusableCell(identifier);
    if (!cell)
        cell = new ui::TableViewCell(ui::TableViewCell::Style::Value1, identifier);
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    const QString day = m_dateArray.value(path.row);
    const std::optional<int> offset =
        TRVFillOrderRules::bookDayOffset(day, platform::Scheduler::current().currentDateTime());
    // A day already gone has no word; a reused row keeps none of its last day's.
    cell->textLabel()->setText(offset ? dayWord(*offset) : QString());
    cell->detailTextLabel()->setText(day);
    for (ui::Label* label : {cell->textLabel(), cell->detailTextLabel()}) {
        label->setFont(ui::Font::system(15));
        label->setTextColor(Qt::black);
    }
    frameSelected(cell->contentView(), day == m_selectedDate, 2);
    return cell;
}

// The new day's slots must be in place before the contains() test, and the reloads come last so
// that the cells draw the new choice. With "09:00-11:00" chosen, a day that lacks it and begins
// with "13:00-15:00" switches to that.
void BookTimeActionSheet::didSelectRow(ui::TableView*, const ui::IndexPath& path)
{
    showDates(false);
    m_selectedDate = m_dateArray.value(path.row);
    // Without lists per day, the one from setTimeArrayOfDate() serves every day. A row beyond the
    // end of m_timeArray gets an empty list, and report() then sends nothing.
    if (!m_timeArray.isEmpty())
        m_timeArrayOfDate = m_timeArray.value(path.row);
    // The slot chosen stays only where the new day offers it; otherwise the
    // day's first slot is chosen, as the sheet opens with the first day's.
    if (!m_timeArrayOfDate.contains(m_selectedTime))
        m_selectedTime = m_timeArrayOfDate.value(0);
    m_dateTV->reloadData();
    m_timeCV->reloadData();
}

// Registers cells for cellForItem() as a side effect. The count outlives a reload: after a day of
// 3 slots, a day of 5 registers only positions 3 and 4.
int BookTimeActionSheet::numberOfItems(ui::CollectionView* view, int)
{
    // Every slot position has an identifier of its own.
    for (; m_registeredSlots < m_timeArrayOfDate.size(); ++m_registeredSlots) {
        const QString identifier = QStringLiteral("TimeCellIdentifier_%1").arg(m_registeredSlots);
        view->registerCell(identifier, [identifier] { return new ui::CollectionViewCell(identifier); });
    }
    return int(m_timeArrayOfDate.size());
}

ui::CollectionViewCell* BookTimeActionSheet::cellForItem(ui::CollectionView* view, const ui::IndexPath& path)
{
    ui::CollectionViewCell* cell = view->dequeueReusableCell(QStringLiteral("TimeCellIdentifier_%1").arg(path.row));
    if (!cell)
        return nullptr;
    // A reused cell still holds its last label, and the new text would be drawn over it. The loop
    // runs over a separate list of pointers, so deleting the children does not disturb it.
    for (ui::Label* old : cell->contentView()->findChildren<ui::Label*>(Qt::FindDirectChildrenOnly))
        delete old;
    const QString slot = m_timeArrayOfDate.value(path.row);
    auto* label = new ui::Label(slot, cell->contentView());
    label->setObjectName(QStringLiteral("slotLabel"));
    label->setGeometry(0, 0, 85, 30);
    label->setTextAlignment(Qt::AlignCenter);
    // At 15 points "09:00-11:00" fills the whole 85-point cell, up to the
    // chosen slot's frame: it takes a smaller size that keeps it clear of the
    // frame's line, as far as the floor.
    label->setFont(ui::fontFittingWidth(ui::Font::system(15), {slot}, label->width() - 2 * ui::Screen::framedTextInset,
                                        ui::Screen::smallestTextSize));
    // A child added to a widget already on screen stays hidden until shown.
    label->show();
    frameSelected(cell->contentView(), slot == m_selectedTime, 5);
    return cell;
}

QSize BookTimeActionSheet::sizeForItem(ui::CollectionView*, const ui::IndexPath&) { return QSize(85, 30); }

void BookTimeActionSheet::didSelectItem(ui::CollectionView*, const ui::IndexPath& path)
{
    // Tested before m_selectedTime changes, so a tap during the slide down cannot alter the choice
    // already reported.
    if (!m_shown)
        return;
    m_selectedTime = m_timeArrayOfDate.value(path.row);
    m_timeCV->reloadData();
    showDates(true);
    reportAndHide([this] { report(); });
}

// `view` must not be null, as its height places the sheet. The lists are set after the build,
// which would empty them, and reloaded last because the views got their data source before there
// was data. Slots match days by index, as didSelectRow() looks them up by the day's row.
BookTimeActionSheet* BookTimeActionSheet::offering(QWidget* view, const QStringList& days,
                                                   const QList<QStringList>& slots,
                                                   BookTimeActionSheetDelegate* delegate)
{
    auto* sheet = new BookTimeActionSheet(view);
    sheet->buildBookTimeActionSheet(view->height());
    sheet->show();
    sheet->setBookDelegate(delegate);
    if (!days.isEmpty()) {
        sheet->setDateArray(days);
        sheet->setSelectedDate(days.first());
    }
    if (!slots.isEmpty()) {
        sheet->setTimeArray(slots);
        sheet->setTimeArrayOfDate(slots.first());
        if (!slots.first().isEmpty())
            sheet->setSelectedTime(slots.first().first());
    }
    sheet->dateTV()->reloadData();
    sheet->timeCV()->reloadData();
    return sheet;
}
