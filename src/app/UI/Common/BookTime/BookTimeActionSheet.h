#pragma once

#include "collection/CollectionView.h"
#include "core/Delegate.h"
#include "table/TableViewDelegate.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace ui {
class Button;
class CollectionView;
class ImageView;
class TableView;
} // namespace ui

// Told the chosen pick-up time: "day slot", or "" when the user cancelled.
class BookTimeActionSheetDelegate
{
public:
    virtual ~BookTimeActionSheetDelegate() = default;
    virtual void selectedBookDateAndTimeFinished(const QString& text) = 0;
};

// The pick-up time sheet of the order forms: it lies just below the bottom of
// its opener's view until `animationOfSelf` slides it up 290 points, and shows
// the offered days ("日期") or the slots of the chosen day ("时间").
class BookTimeActionSheet : public QWidget,
                            public ui::TableViewDataSource,
                            public ui::TableViewDelegate,
                            public ui::CollectionViewDataSource,
                            public ui::CollectionViewDelegate
{
    Q_OBJECT
public:
    static constexpr int SheetHeight = 290;
    static constexpr int SlideMs = 300;

    explicit BookTimeActionSheet(QWidget* parent = nullptr);
    // Lays the sheet out below `screenHeight` and makes its parts; answers itself.
    BookTimeActionSheet* buildBookTimeActionSheet(int screenHeight);
    // A sheet below `view` offering `days` and each day's `slots`, the first
    // day and its first slot chosen; it stays down until toggled.
    static BookTimeActionSheet* offering(QWidget* view, const QStringList& days, const QList<QStringList>& slots,
                                         BookTimeActionSheetDelegate* delegate);

    void setBookDelegate(BookTimeActionSheetDelegate* delegate) { m_delegate = delegate; }
    const QStringList& dateArray() const { return m_dateArray; }
    void setDateArray(const QStringList& days) { m_dateArray = days; }
    const QList<QStringList>& timeArray() const { return m_timeArray; }
    void setTimeArray(const QList<QStringList>& slots) { m_timeArray = slots; }
    const QStringList& timeArrayOfDate() const { return m_timeArrayOfDate; }
    void setTimeArrayOfDate(const QStringList& slots) { m_timeArrayOfDate = slots; }
    QString selectedDate() const { return m_selectedDate; }
    void setSelectedDate(const QString& day) { m_selectedDate = day; }
    QString selectedTime() const { return m_selectedTime; }
    void setSelectedTime(const QString& slot) { m_selectedTime = slot; }

    ui::TableView* dateTV() const { return m_dateTV; }
    ui::CollectionView* timeCV() const { return m_timeCV; }
    bool isShown() const { return m_shown; }

    // Slides the sheet up when it is down, down when it is up.
    void animationOfSelf();

    void dateBtnPressed();
    void timeBtnPressed();
    void cancelBtnPressed();
    void confirmBtnPressed();

    // Date list.
    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;
    // Slot grid.
    int numberOfItems(ui::CollectionView* view, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView* view, const ui::IndexPath& path) override;
    QSize sizeForItem(ui::CollectionView* view, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView* view, const ui::IndexPath& path) override;

private:
    void showDates(bool dates);
    void report();
    // Reports and slides down, only from a sheet that is up.
    void reportAndHide(const std::function<void()>& reportChoice);

    ui::Delegate<BookTimeActionSheetDelegate> m_delegate;
    QStringList m_dateArray;
    QList<QStringList> m_timeArray;
    QStringList m_timeArrayOfDate;
    QString m_selectedDate;
    QString m_selectedTime;
    ui::TableView* m_dateTV = nullptr;
    ui::CollectionView* m_timeCV = nullptr;
    ui::ImageView* m_arrowIV = nullptr;
    ui::Button* m_dateBtn = nullptr;
    ui::Button* m_timeBtn = nullptr;
    int m_screenHeight = 568;
    int m_registeredSlots = 0;
    bool m_shown = false;
};
