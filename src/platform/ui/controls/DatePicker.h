/*
 * Declares a date and time control worked through one PickerView. The class is privately the
 * picker's data source and delegate, so the picker asks it for wheels, rows, titles and widths and
 * hands it each selected row, while users of DatePicker can't call those overrides through it. One
 * QDateTime holds the value whatever the mode, beside the limits and the minute step.
 */
#pragma once

#include "controls/PickerView.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

namespace ui {

// Wheels for a date (year, month, day), a time (hour, minute), or both (day,
// hour, minute), kept between optional limits. A user's turn reports the new value.
class DatePicker : public QWidget, private PickerViewDataSource, private PickerViewDelegate
{
    Q_OBJECT
public:
    enum class Mode { Date, Time, DateAndTime };

    explicit DatePicker(Mode mode = Mode::Date, QWidget* parent = nullptr);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    QDateTime date() const { return m_date; }
    // From code: no report.
    void setDate(const QDateTime& date, bool animated = false);
    void setMinimumDate(const std::optional<QDateTime>& date);
    void setMaximumDate(const std::optional<QDateTime>& date);
    void setMinuteInterval(int minutes);
    PickerView* pickerView() const { return m_picker; }

Q_SIGNALS:
    void valueChanged(const QDateTime& date);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int numberOfComponents(PickerView* picker) override;
    int numberOfRows(PickerView* picker, int component) override;
    QString titleForRow(PickerView* picker, int row, int component) override;
    int widthForComponent(PickerView* picker, int component) override;
    void didSelectRow(PickerView* picker, int row, int component) override;

    enum class Wheel { Year, Month, Day, DayOfRange, Hour, Minute };
    QList<Wheel> wheels() const;
    QDate firstYearDate() const;
    QDate rangeStart() const;
    int rangeDays() const;
    QDateTime clamp(const QDateTime& date) const;
    void showDate();

    Mode m_mode;
    QDateTime m_date;
    // Empty means no limit on that side, so test each limit before reading it.
    std::optional<QDateTime> m_minimum;
    std::optional<QDateTime> m_maximum;
    int m_minuteInterval = 1;
    // Null until it is assigned, so nothing may go through it earlier.
    PickerView* m_picker = nullptr;
};

} // namespace ui
