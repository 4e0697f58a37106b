/*
 * Builds a fixed-size panel with two wheels, days on the left and the slots of the chosen day on
 * the right, and serves as the picker's own data source and delegate. The type given at
 * construction decides which of the two stored lists is read, and both the row callbacks and
 * currentChoice reach the lists through the same day helpers. New list data reloads both wheels,
 * and turning the day wheel reloads the slots. Submitting reads the wheels, passes a complete
 * choice to the delegate and closes the panel.
 */
#include "UI/HKMCTW/Home/ReserveDatePicker/TRVReserveDatePickerView.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/PagedList/TRVSegmentedListViews.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"

TRVReserveDatePickerView* TRVReserveDatePickerView::reserveDatePickerViewWithType(int type)
{
    // The view starts without a parent, so its caller has to put it into one; close() is what
    // later disposes of it.
    return new TRVReserveDatePickerView(type);
}

TRVReserveDatePickerView::TRVReserveDatePickerView(int type) : m_type(type)
{
    setObjectName(QStringLiteral("reserveDatePickerView"));
    resize(Width, Height);
    TRVSegmentedListViews::fill(this, Qt::white);
    m_titleLabel = new ui::Label(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(ui::Font::boldSystem(16));
    m_titleLabel->setTextAlignment(Qt::AlignCenter);
    m_titleLabel->setText(type != 0 ? TRVLocalizedString("设置预约派件时间") : TRVLocalizedString("设置预约取件时间"));
    m_titleLabel->setGeometry(0, 10, Width, 30);
    m_datePicker = new ui::PickerView(this);
    m_datePicker->setObjectName(QStringLiteral("datePicker"));
    m_datePicker->setGeometry(10, 45, Width - 20, 170);
    // Both lists are still empty here, so a row question from the picker is answered with zero
    // rows until one of the setters brings data.
    m_datePicker->setDataSource(this);
    m_datePicker->setDelegate(this);
    m_tipLabel = new ui::Label(this);
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    m_tipLabel->setFont(ui::Font::system(12));
    m_tipLabel->setTextColor(TRVColors::kRed);
    m_tipLabel->setTextAlignment(Qt::AlignCenter);
    m_tipLabel->setText(TRVLocalizedString("时间设置后将不可修改!"));
    m_tipLabel->setGeometry(0, 220, Width, 20);
    auto makeButton = [this](const QString& title, const QString& name, const QColor& background) {
        auto* button = new ui::Button(ui::Button::Type::Custom, this);
        button->setObjectName(name);
        button->setTitle(title);
        button->setFont(ui::Font::system(15));
        // The background picks the title colour: the white cancel button gets grey text, the red
        // submit button white text.
        button->setTitleColor(background == Qt::white ? QColor(109, 109, 114) : QColor(Qt::white));
        button->setBackgroundColor(background);
        button->setBorder(1, TRVColors::kRed);
        button->setCornerRadius(4);
        return button;
    };
    m_cancelButton = makeButton(TRVLocalizedString("取消"), QStringLiteral("cancelButton"), Qt::white);
    m_cancelButton->setGeometry(15, 250, 115, 36);
    m_submitButton = makeButton(TRVLocalizedString("确认"), QStringLiteral("submitButton"), TRVColors::kRed);
    // Width - 130 is 170, so the button ends at 285 and leaves the same 15 at the right that the
    // cancel button leaves at the left.
    m_submitButton->setGeometry(Width - 130, 250, 115, 36);
    connect(m_cancelButton, &ui::Button::clicked, this, &TRVReserveDatePickerView::cancelButtonTouched);
    connect(m_submitButton, &ui::Button::clicked, this, &TRVReserveDatePickerView::submitButtonTouched);
}

void TRVReserveDatePickerView::setBookPickupTimeListData(const TRVBookPickupTimeListOutputUIData& data)
{
    // Stored before the reload, because the wheels fetch their rows from this member through the
    // callbacks. A picker of another type keeps the data but never reads it.
    m_pickup = data;
    m_datePicker->reloadAllComponents();
}

void TRVReserveDatePickerView::setBookDeliverTimeListData(const TRVBookDeliverTimeListOutputUIData_HK& data)
{
    m_delivery = data;
    m_datePicker->reloadAllComponents();
}

int TRVReserveDatePickerView::dayCount() const
{
    // Type 0 counts the pick-up days and any other type the delivery days. dayDate and daySlots
    // split the same way, so an index checked against this count fits the list they then read.
    return int(m_type == 0 ? m_pickup.bookTimeList().size() : m_delivery.bookTimeList().size());
}

std::optional<QString> TRVReserveDatePickerView::dayDate(int day) const
{
    // With three days only 0 to 2 pass; an empty list lets no index through, whatever row the
    // wheel reports.
    if (day < 0 || day >= dayCount())
        return std::nullopt;
    return m_type == 0 ? m_pickup.bookTimeList().at(day).date() : m_delivery.bookTimeList().at(day).date();
}

std::optional<QVariantList> TRVReserveDatePickerView::daySlots(int day) const
{
    if (day < 0 || day >= dayCount())
        return std::nullopt;
    return m_type == 0 ? m_pickup.bookTimeList().at(day).timeList() : m_delivery.bookTimeList().at(day).timeList();
}

int TRVReserveDatePickerView::numberOfComponents(ui::PickerView* picker)
{
    Q_UNUSED(picker);
    return 2;
}

int TRVReserveDatePickerView::numberOfRows(ui::PickerView* picker, int component)
{
    if (component == 0)
        return dayCount();
    // The slot count hangs on the day wheel's present row, so it goes stale as soon as the day
    // changes; didSelectRow reloads this wheel for that reason.
    return int(daySlots(picker->selectedRow(0)).value_or(QVariantList()).size());
}

QString TRVReserveDatePickerView::titleForRow(ui::PickerView* picker, int row, int component)
{
    if (component == 0)
        return dayDate(row).value_or(QString());
    const QVariantList slots = daySlots(picker->selectedRow(0)).value_or(QVariantList());
    // A row beyond the present day's slots gets an empty title instead of a read past the end of
    // the list.
    if (row < 0 || row >= slots.size())
        return {};
    const QVariant slot = slots.at(row);
    // Pick-up slots are plain strings, while delivery slots are maps of which only the value entry
    // is shown.
    if (m_type == 0)
        return slot.typeId() == QMetaType::QString ? slot.toString() : QString();
    return slot.toMap().value(QStringLiteral("bookDeliveryTimeValue")).toString();
}

// The slot column is the wider: a range such as "09:00-13:00" shows whole.
int TRVReserveDatePickerView::widthForComponent(ui::PickerView* picker, int component)
{
    // The picker is 280 wide here: 280 * 13 / 28 gives the days 130 and leaves the slots 150.
    // Subtracting for the second wheel makes the two add up to the full width whatever the
    // division rounds off.
    return component == 0 ? picker->width() * 13 / 28 : picker->width() - picker->width() * 13 / 28;
}

void TRVReserveDatePickerView::didSelectRow(ui::PickerView* picker, int row, int component)
{
    Q_UNUSED(row);
    if (component == 0) {
        // The reload comes first so that the wheel holds the new day's slots when it goes back to
        // the first one; the old position may not exist in a shorter day.
        picker->reloadComponent(1);
        picker->selectRow(0, 1);
    }
}

std::optional<QVariantMap> TRVReserveDatePickerView::currentChoice() const
{
    // The choice is read from the wheels when asked for, not gathered from selection callbacks, so
    // wheels the user never turned count as well.
    const int day = m_datePicker->selectedRow(0);
    const std::optional<QString> date = dayDate(day);
    if (!date)
        return std::nullopt;
    const QVariantList slots = daySlots(day).value_or(QVariantList());
    const int row = m_datePicker->selectedRow(1);
    if (row < 0 || row >= slots.size())
        return std::nullopt;
    const QVariant slot = slots.at(row);
    if (m_type == 0) {
        // The type is tested first because toString would also turn other variants, such as
        // numbers, into text.
        if (slot.typeId() != QMetaType::QString || slot.toString().isEmpty())
            return std::nullopt;
        return QVariantMap{{QStringLiteral("date"), *date}, {QStringLiteral("timeRange"), slot.toString()}};
    }
    const QVariantMap entries = slot.toMap();
    const QString key = QStringLiteral("bookDeliveryTimeKey");
    const QString value = QStringLiteral("bookDeliveryTimeValue");
    if (!entries.contains(key) || !entries.contains(value))
        return std::nullopt;
    return QVariantMap{{QStringLiteral("date"), *date},
                       {key, entries.value(key).toString()},
                       {value, entries.value(value).toString()}};
}

void TRVReserveDatePickerView::submitButtonTouched()
{
    // One choice, once: a second touch before the picker is gone hands over nothing.
    if (m_handedOver || !m_delegate)
        return;
    const std::optional<QVariantMap> choice = currentChoice();
    if (!choice)
        return;
    // Raised before the delegate runs, so that a touch handled during that call already returns
    // early.
    m_handedOver = true;
    m_delegate->reserveDatePicker(this, *choice, m_type);
    close();
}

void TRVReserveDatePickerView::cancelButtonTouched()
{
    close();
}

// Leaving its popover takes the popover with it.
void TRVReserveDatePickerView::close()
{
    hide();
    setParent(nullptr);
    // Deletion is deferred because close() runs inside the clicked signal of a button that is a
    // child of this view; deleting at once would destroy the sender while it is still emitting.
    deleteLater();
}
