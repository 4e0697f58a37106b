/*
 * Lets the user choose a date or time on the wheels of a PickerView, for which this class is both
 * data source and delegate. The mode decides which wheels exist and in what order, and a component
 * number is an index into that list. One date is the shared state: showDate turns it into rows,
 * and didSelectRow turns a row back into a date, limits it, refreshes the wheels and reports it.
 * Row counts and the first year or day can depend on that date, so it must be updated before the
 * wheels are reloaded, and they must be reloaded before rows are selected.
 */
#include "controls/DatePicker.h"

#include "Scheduler.h"
#include "TextLookup.h"

namespace ui {

namespace {
// Monday comes first because QDate::dayOfWeek() gives 1 for Monday, and titleForRow subtracts 1 to
// get the index.
const QStringList Weekdays = {QStringLiteral("周一"), QStringLiteral("周二"), QStringLiteral("周三"), QStringLiteral("周四"),
                              QStringLiteral("周五"), QStringLiteral("周六"), QStringLiteral("周日")};
} // namespace

DatePicker::DatePicker(Mode mode, QWidget* parent)
    : QWidget(parent), m_mode(mode), m_date(platform::Scheduler::current().currentDateTime())
{
    setObjectName(QStringLiteral("datePicker"));
    resize(320, 216);
    // Drops the seconds and milliseconds of the current time, which no wheel can show.
    m_date.setTime(QTime(m_date.time().hour(), m_date.time().minute()));
    m_picker = new PickerView(this);
    // Both roles are set before the first reload, which needs them to ask for counts and titles.
    m_picker->setDataSource(this);
    m_picker->setDelegate(this);
    m_picker->reloadAllComponents();
    showDate();
}

void DatePicker::setMode(Mode mode)
{
    m_mode = mode;
    m_picker->reloadAllComponents();
    showDate();
}

void DatePicker::setDate(const QDateTime& date, bool)
{
    // The date is brought within the limits first. Nothing is emitted here: valueChanged is for
    // wheel turns.
    m_date = clamp(date);
    m_picker->reloadAllComponents();
    showDate();
}

void DatePicker::setMinimumDate(const std::optional<QDateTime>& date)
{
    m_minimum = date;
    // Setting the current date again pulls it inside the new limit and rebuilds the wheels, whose
    // range may have changed.
    setDate(m_date);
}

void DatePicker::setMaximumDate(const std::optional<QDateTime>& date)
{
    m_maximum = date;
    setDate(m_date);
}

void DatePicker::setMinuteInterval(int minutes)
{
    // The lower bound of 1 also protects the divisions by the interval in numberOfRows and
    // showDate.
    m_minuteInterval = qBound(1, minutes, 30);
    m_picker->reloadAllComponents();
    showDate();
}

QList<DatePicker::Wheel> DatePicker::wheels() const
{
    switch (m_mode) {
    case Mode::Date:
        return {Wheel::Year, Wheel::Month, Wheel::Day};
    case Mode::Time:
        return {Wheel::Hour, Wheel::Minute};
    case Mode::DateAndTime:
        return {Wheel::DayOfRange, Wheel::Hour, Wheel::Minute};
    }
    return {};
}

// Years run from the minimum (or 50 years before the date) to the maximum (or 50 after).
QDate DatePicker::firstYearDate() const
{
    // Without a minimum the first year moves with the date: for 2024 it is 1974, and after 2034 is
    // chosen it becomes 1984, which puts the chosen year back at row 50.
    return m_minimum ? m_minimum->date() : QDate(m_date.date().year() - 50, 1, 1);
}

QDate DatePicker::rangeStart() const { return m_minimum ? m_minimum->date() : m_date.date().addYears(-1); }

int DatePicker::rangeDays() const
{
    const QDate end = m_maximum ? m_maximum->date() : m_date.date().addYears(1);
    // Both ends count, so 1 to 10 January gives 10 rows; a maximum before the start still leaves
    // one row.
    return int(qMax<qint64>(1, rangeStart().daysTo(end) + 1));
}

QDateTime DatePicker::clamp(const QDateTime& date) const
{
    QDateTime result = date;
    if (m_minimum && result < *m_minimum)
        result = *m_minimum;
    // Tested last, so the maximum wins if the two limits ever cross.
    if (m_maximum && result > *m_maximum)
        result = *m_maximum;
    return result;
}

int DatePicker::numberOfComponents(PickerView*) { return int(wheels().size()); }

int DatePicker::numberOfRows(PickerView*, int component)
{
    switch (wheels().value(component)) {
    case Wheel::Year: {
        const int last = m_maximum ? m_maximum->date().year() : m_date.date().year() + 50;
        return qMax(1, last - firstYearDate().year() + 1);
    }
    case Wheel::Month:
        return 12;
    case Wheel::Day:
        // Follows the month of the current date, which is why a change of year or month needs a
        // reload.
        return m_date.date().daysInMonth();
    case Wheel::DayOfRange:
        return rangeDays();
    case Wheel::Hour:
        return 24;
    case Wheel::Minute:
        // An interval of 15 gives 4 rows: 0, 15, 30 and 45.
        return 60 / m_minuteInterval;
    }
    return 0;
}

QString DatePicker::titleForRow(PickerView*, int row, int component)
{
    switch (wheels().value(component)) {
    case Wheel::Year:
        return platform::lookUpText(QStringLiteral("%1年")).arg(firstYearDate().year() + row);
    case Wheel::Month:
        return platform::lookUpText(QStringLiteral("%1月")).arg(row + 1);
    case Wheel::Day:
        return platform::lookUpText(QStringLiteral("%1日")).arg(row + 1);
    case Wheel::DayOfRange: {
        const QDate day = rangeStart().addDays(row);
        // Today comes from the platform scheduler's clock, the same source as the initial date.
        if (day == platform::Scheduler::current().currentDateTime().date())
            return platform::lookUpText(QStringLiteral("今天"));
        return platform::lookUpText(QStringLiteral("%1月%2日 %3"))
            .arg(day.month())
            .arg(day.day())
            .arg(platform::lookUpText(Weekdays.value(day.dayOfWeek() - 1)));
    }
    case Wheel::Hour:
        return QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
    case Wheel::Minute:
        return QStringLiteral("%1").arg(row * m_minuteInterval, 2, 10, QLatin1Char('0'));
    }
    return {};
}

int DatePicker::widthForComponent(PickerView*, int component)
{
    return wheels().value(component) == Wheel::DayOfRange ? width() / 2 : PickerViewDelegate::Default;
}

void DatePicker::didSelectRow(PickerView*, int row, int component)
{
    QDate day = m_date.date();
    QTime time = m_date.time();
    switch (wheels().value(component)) {
    case Wheel::Year:
        // Built on the 1st, which exists in every month, and then moved to the old day or the
        // month's last one: 29 February 2024 turned to 2023 becomes 28 February. The month wheel
        // does the same, so 31 January turned to April gives 30 April.
        day = QDate(firstYearDate().year() + row, day.month(), 1);
        day = day.addDays(qMin(m_date.date().day(), day.daysInMonth()) - 1);
        break;
    case Wheel::Month:
        day = QDate(day.year(), row + 1, 1);
        day = day.addDays(qMin(m_date.date().day(), day.daysInMonth()) - 1);
        break;
    case Wheel::Day:
        day = QDate(day.year(), day.month(), row + 1);
        break;
    case Wheel::DayOfRange:
        // The row counts from the start of the range as it was shown, so this must be read before
        // m_date changes; without a minimum, the start moves with the date.
        day = rangeStart().addDays(row);
        break;
    case Wheel::Hour:
        time = QTime(row, time.minute());
        break;
    case Wheel::Minute:
        time = QTime(time.hour(), row * m_minuteInterval);
        break;
    }
    // With a maximum of 10 May, turning the day wheel to 20 May gives the maximum itself,
    // including its time.
    m_date = clamp(QDateTime(day, time));
    // The day wheel follows the month's length; a limit may turn the other wheels back.
    m_picker->reloadAllComponents();
    showDate();
    Q_EMIT valueChanged(m_date);
}

void DatePicker::showDate()
{
    const QList<Wheel> list = wheels();
    for (int c = 0; c < list.size(); ++c) {
        int row = 0;
        switch (list[c]) {
        case Wheel::Year:
            row = m_date.date().year() - firstYearDate().year();
            break;
        case Wheel::Month:
            row = m_date.date().month() - 1;
            break;
        case Wheel::Day:
            row = m_date.date().day() - 1;
            break;
        case Wheel::DayOfRange:
            row = int(rangeStart().daysTo(m_date.date()));
            break;
        case Wheel::Hour:
            row = m_date.time().hour();
            break;
        case Wheel::Minute:
            // Whole division picks the row at or below the minute: 37 with an interval of 15
            // selects row 2, shown as 30, while m_date keeps 37.
            row = m_date.time().minute() / m_minuteInterval;
            break;
        }
        m_picker->selectRow(row, c);
    }
}

void DatePicker::resizeEvent(QResizeEvent*) { m_picker->setGeometry(rect()); }

} // namespace ui
