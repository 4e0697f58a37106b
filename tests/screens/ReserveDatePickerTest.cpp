// The day and slot picker of the Hong Kong received list, shown in its
// popover over the window: two wheels, only a complete choice handed over,
// and only once.
#include "ScreenTestSupport.h"

#include "UI/Common/Popup/TRVPopoverView.h"
#include "UI/HKMCTW/Home/ReserveDatePicker/TRVReserveDatePickerView.h"

#include "controllers/ViewController.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "testing/Snapshot.h"

#include <QPointer>

namespace {

// Keeps all calls and not just the last, with the choice and its type at the same index. The size
// of the lists is what proves that a choice was handed over once or not at all.
struct Chooser : TRVReserveDatePickerViewDelegate
{
    void reserveDatePicker(TRVReserveDatePickerView*, const QVariantMap& choice, int type) override
    {
        choices.append(choice);
        types.append(type);
    }
    QList<QVariantMap> choices;
    QList<int> types;
};

// A day given no slots has its time list left unset instead of set to an empty one, so the picker
// meets a day on which that field was never filled.
TRVBookPickupTimeListOutputUIData pickupDays(const QList<std::pair<QString, QVariantList>>& days)
{
    QList<TRVBookPickupTimeItemOutputUIData> items;
    for (const auto& [date, slots] : days) {
        TRVBookPickupTimeItemOutputUIData day;
        day.setDate(date);
        if (!slots.isEmpty())
            day.setTimeList(slots);
        items.append(day);
    }
    TRVBookPickupTimeListOutputUIData list;
    list.setBookTimeList(items);
    return list;
}

// A null argument leaves the entry out of the map altogether, which is different from an entry
// with an empty text. The incomplete delivery cases depend on this.
QVariantMap slot(const char* key, const char* value)
{
    QVariantMap entries;
    if (key)
        entries.insert(QStringLiteral("bookDeliveryTimeKey"), QString::fromLatin1(key));
    if (value)
        entries.insert(QStringLiteral("bookDeliveryTimeValue"), QString::fromLatin1(value));
    return entries;
}

// The order is showPicker, then the data, then present. Both pointers are QPointers, which turn
// null when their object is destroyed, and this is how the tests see that the picker and its
// popover have closed.
class ReserveDatePickerTest : public ScreenTest
{
protected:
    // Returns the picker so that its data can be set in the same statement.
    TRVReserveDatePickerView* showPicker(int type)
    {
        picker = TRVReserveDatePickerView::reserveDatePickerViewWithType(type);
        picker->setDelegate(&chooser);
        return picker;
    }
    void present()
    {
        popover = new TRVPopoverView(picker);
        // Raised by a screen of the window, as the received list raises it.
        if (!window->rootViewController())
            window->setRootViewController(new ui::ViewController);
        window->rootViewController()->raiseOverlay(popover);
        popover->setHorizontalAlignment(1);
        popover->setVorizontalAlignment(1);
        ui::user::settle();
    }
    // A touch one row below the band of a wheel turns it one row on.
    void nextRow(int component)
    {
        // The chosen row lies in the middle of the wheel, so the touch goes one row height below
        // the centre: in a wheel 200 high with rows of 40, at y 140.
        QWidget* wheel = picker->datePicker()->componentView(component);
        ASSERT_TRUE(ui::user::tap(wheel, QPoint(wheel->width() / 2, wheel->height() / 2 + ui::PickerView::RowHeight)));
    }

    Chooser chooser;
    QPointer<TRVReserveDatePickerView> picker;
    QPointer<TRVPopoverView> popover;
};

} // namespace

TEST_F(ReserveDatePickerTest, APickUpChoicePairsTheDayAndSlotOnShowAndIsHandedOverOnce)
{
    showPicker(0)->setBookPickupTimeListData(
        pickupDays({{"2026-12-13", {"10:00-12:00", "12:00-15:00"}}, {"2026-12-14", {"15:00-19:00"}}}));
    present();
    EXPECT_EQ(picker->titleLabel()->text(), QStringLiteral("设置预约取件时间"));
    EXPECT_EQ(picker->tipLabel()->text(), QStringLiteral("时间设置后将不可修改!"));
    EXPECT_EQ(picker->datePicker()->numberOfRows(1), 2);
    // The slot is turned to its second row before the day changes. The new day has a single slot,
    // so that row no longer exists and the choice must fall back to 15:00-19:00 instead of keeping
    // an index past the end.
    nextRow(1);
    nextRow(0);
    EXPECT_EQ(picker->datePicker()->numberOfRows(1), 1) << "the new day's slots";
    ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/reserve-date-picker.png"));
    ASSERT_TRUE(ui::user::tap(picker->submitButton()));
    ASSERT_EQ(chooser.choices.size(), 1);
    EXPECT_EQ(chooser.choices.first(), (QVariantMap{{"date", "2026-12-14"}, {"timeRange", "15:00-19:00"}}));
    EXPECT_EQ(chooser.types, QList<int>{0});
    // The closed views are destroyed only once the event loop has run, so the pointers are read
    // after this.
    ui::user::settle();
    EXPECT_TRUE(picker.isNull()) << "closed";
    EXPECT_TRUE(popover.isNull()) << "with its popover";
}

TEST_F(ReserveDatePickerTest, AnIncompleteChoiceDoesNothingAndCancelTellsNothing)
{
    struct Case
    {
        const char* label;
        // Type 0 takes pick-up data; 1 and 2 both take delivery data, and only the matching field
        // of the case is used.
        int type;
        TRVBookPickupTimeListOutputUIData pickup;
        QList<QVariantList> delivery; // slots per day
        bool undated = false;         // the server left out the days' "date"
    };
    const Case cases[] = {
        {"no day", 0, pickupDays({}), {}},
        {"a day without slots", 0, pickupDays({{"2026-12-13", {}}}), {}},
        {"an empty pick-up slot", 0, pickupDays({{"2026-12-13", {""}}}), {}},
        {"a delivery slot without its text", 1, {}, {{slot("1", nullptr)}}},
        {"a delivery slot without its code", 2, {}, {{slot(nullptr, "09:00-13:00")}}},
        {"a delivery day without its date", 1, {}, {{slot("1", "09:00-13:00")}}, true},
    };
    // Each case gets a new picker, while the chooser is shared and keeps its calls, so a choice
    // wrongly reported in one case also fails the later ones.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        showPicker(c.type);
        if (c.type == 0) {
            picker->setBookPickupTimeListData(c.pickup);
        } else {
            QList<TRVBookDeliverTimeItemOutputUIData_HK> days;
            for (const QVariantList& slots : c.delivery) {
                TRVBookDeliverTimeItemOutputUIData_HK day;
                // Leaves the date unset, so the slot is complete and only the day is at fault.
                if (!c.undated)
                    day.setDate(QStringLiteral("2026-12-13"));
                day.setTimeList(slots);
                days.append(day);
            }
            TRVBookDeliverTimeListOutputUIData_HK list;
            list.setBookTimeList(days);
            picker->setBookDeliverTimeListData(list);
            EXPECT_EQ(picker->titleLabel()->text(), QStringLiteral("设置预约派件时间"));
        }
        present();
        // Submitting must neither report nor close. The same picker is then cancelled, which
        // closes it together with its popover and still reports nothing.
        ASSERT_TRUE(ui::user::tap(picker->submitButton()));
        EXPECT_TRUE(chooser.choices.isEmpty());
        EXPECT_FALSE(picker.isNull()) << "open for another choice";
        ASSERT_TRUE(ui::user::tap(picker->cancelButton()));
        ui::user::settle();
        EXPECT_TRUE(picker.isNull());
        EXPECT_TRUE(popover.isNull());
        EXPECT_TRUE(chooser.choices.isEmpty());
    }
}

// The wheel shows only a slot's text, but the choice also has to carry its code.
TEST_F(ReserveDatePickerTest, ADeliveryChoiceCarriesTheSlotsCodeAndTextAsSent)
{
    showPicker(1);
    TRVBookDeliverTimeItemOutputUIData_HK day;
    day.setDate(QStringLiteral("2026-12-13"));
    day.setTimeList(QVariantList{slot("1", "09:00-13:00"), slot("2", "14:00-18:00")});
    TRVBookDeliverTimeListOutputUIData_HK list;
    list.setBookTimeList({day});
    picker->setBookDeliverTimeListData(list);
    present();
    EXPECT_EQ(picker->datePicker()->titleForRow(1, 1), QStringLiteral("14:00-18:00"));
    nextRow(1);
    ASSERT_TRUE(ui::user::tap(picker->submitButton()));
    ASSERT_EQ(chooser.choices.size(), 1);
    // Row 1 was chosen and the code is 2: the value comes from the slot as it was sent, not from
    // its place in the wheel.
    EXPECT_EQ(chooser.choices.first(), (QVariantMap{{"date", "2026-12-13"},
                                                     {"bookDeliveryTimeKey", "2"},
                                                     {"bookDeliveryTimeValue", "14:00-18:00"}}));
    EXPECT_EQ(chooser.types, QList<int>{1});
}
