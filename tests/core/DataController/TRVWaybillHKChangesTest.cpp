// What a Hong Kong member changes on an undelivered waybill: the delivery
// days and slots as the server sent them, a booking, a pick-up reservation
// and a forwarding, each through the facade to the stand-in server.
#include "StandInServerFixture.h"
#include "WaybillTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Waybill/TRVWaybillDataController.h"
#include "DataController/WaybillHK/TRVBookDeliverTimeListOutputUIData_HK.h"
#include "DataController/WaybillHK/TRVWaybillHKChangeInputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "server/RequestLog.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// The booking and the refused booking use this number; the pick-up and the forwarding below take
// other numbers, so each change meets a waybill that no earlier step of its test has changed.
const QString kChangesMember = QStringLiteral("100000001");
const QString kHongKongWaybill = QStringLiteral("812345678904");

// Builds one slot in the shape the reply carries it. The same helper makes the expected lists, so
// the comparison of slots covers both keys and both texts of each map.
QVariantMap slotOf(const char* key, const char* value)
{
    return {{QStringLiteral("bookDeliveryTimeKey"), QString::fromLatin1(key)},
            {QStringLiteral("bookDeliveryTimeValue"), QString::fromLatin1(value)}};
}

// Counts from today, because the changes are checked against a running server and a fixed date
// would one day lie in the past. With today at 2026-12-13, day(1) gives "2026-12-14".
QString day(int fromToday)
{
    return QDate::currentDate().addDays(fromToday).toString(Qt::ISODate);
}

} // namespace

// Calls the conversion directly, without a server. The table checks the order, the dates and the
// presence of slots; the part after the loop compares the slots themselves and then what a copy
// carries.
TEST(HongKongDeliveryDays, DaysKeepTheirOrderAndTheirSlotsAsSent)
{
    struct Case
    {
        const char* label;
        QVariant days;
        QStringList dates;
        QList<bool> withSlots;
    };
    // The second day has an empty slot list, which is expected to read as no list at all (false in
    // withSlots). The third has a null date, which is expected as an empty text and not as a
    // missing one.
    const QVariantList three{
        QVariantMap{{"date", "2026-12-13"}, {"timeList", QVariantList{slotOf("1", "09:00-13:00"), slotOf("2", "14:00-18:00")}}},
        QVariantMap{{"date", "2026-12-14"}, {"timeList", QVariantList{}}},
        QVariantMap{{"date", jsonNull()}, {"timeList", QVariantList{slotOf("3", "19:00-22:00")}}}};
    // The first day lacks the "date" key, so date() holds no value and shows as "-" below. The
    // second sends the number 20261215, which must arrive as the text "20261215".
    const QVariantList undated{QVariantMap{{"timeList", QVariantList{slotOf("1", "09:00-13:00")}}},
                               QVariantMap{{"date", 20261215}, {"timeList", QVariantList{slotOf("1", "09:00-13:00")}}}};
    const Case cases[] = {
        {"three days, the second without slots", three, {"2026-12-13", "2026-12-14", ""}, {true, false, true}},
        {"a day without its date, a day as a number", undated, {"-", "20261215"}, {true, true}},
        {"no list", QVariant(), {}, {}},
        {"a null list", jsonNull(), {}, {}},
        {"a text", QStringLiteral("none"), {}, {}},
        {"an empty list", QVariantList{}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QVariantMap result;
        // An invalid QVariant stands for a reply without the key. jsonNull() is a valid value, so
        // it is inserted and the null list is tested apart from the absent one.
        if (c.days.isValid())
            result.insert(QStringLiteral("bookDeliverList"), c.days);
        const TRVBookDeliverTimeListOutputUIData_HK list = TRVWaybillDataController().HK_bookDeliverTimeListDataWithDictionary(
            waybillReply("1", result), platform::Error());
        EXPECT_EQ(list.status(), QStringLiteral("1"));
        QStringList dates;
        QList<bool> withSlots;
        for (const TRVBookDeliverTimeItemOutputUIData_HK& item : list.bookTimeList()) {
            // The "-" is given only when date() has no value, which keeps a missing date apart
            // from the empty text that a null date yields.
            dates << item.date().value_or(QStringLiteral("-"));
            withSlots << item.timeList().has_value();
        }
        EXPECT_EQ(dates, c.dates);
        EXPECT_EQ(withSlots, c.withSlots);
    }
    const TRVBookDeliverTimeListOutputUIData_HK list = TRVWaybillDataController().HK_bookDeliverTimeListDataWithDictionary(
        waybillReply("1", QVariantMap{{"bookDeliverList", three}}), platform::Error());
    ASSERT_EQ(list.bookTimeList().size(), 3);
    // List equality goes down into the maps, so a slot that was reordered, renamed or reformatted
    // would fail here, while the table above only sees whether slots exist.
    EXPECT_EQ(list.bookTimeList().first().timeList(), (QVariantList{slotOf("1", "09:00-13:00"), slotOf("2", "14:00-18:00")}))
        << "the slots as the server sent them";

    // A copy keeps the days and their slots, not the answer's status and message.
    const TRVBookDeliverTimeListOutputUIData_HK copy = list.copy();
    EXPECT_FALSE(copy.status().has_value());
    EXPECT_FALSE(copy.message().has_value());
    ASSERT_EQ(copy.bookTimeList().size(), 3);
    EXPECT_EQ(copy.bookTimeList()[0].date(), list.bookTimeList()[0].date());
    EXPECT_EQ(copy.bookTimeList()[0].timeList(), list.bookTimeList()[0].timeList());
    TRVBookDeliverTimeItemOutputUIData_HK day = list.bookTimeList()[0];
    // Sets a status before copying, so that a copy which wrongly carried it over would show "1" in
    // the check below.
    day.setStatus(QStringLiteral("1"));
    const TRVBookDeliverTimeItemOutputUIData_HK dayCopy = day.copy();
    EXPECT_FALSE(dayCopy.status().has_value());
    EXPECT_EQ(dayCopy.date(), QStringLiteral("2026-12-13"));
}

namespace {

// Runs as a logged-in Hong Kong member whose listener collects the broadcasts. Both tests send
// through the facade and then compare what was heard with what the server logged.
class HongKongChanges : public StandInServerTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, and the member and the country are put in place before a
        // test sends its first request.
        StandInServerTest::SetUp();
        TRVPersistentManager::getInstance().setM_countryCode(2);
        TRVPersistentManager::getInstance().setM_userID(kChangesMember);
        facade().addObserver(&listener);
    }
    // The count is the total since the test began, because nothing clears the listener between
    // steps. The first request therefore waits for 1, the second for 2, and so on.
    bool waitForHeard(size_t count)
    {
        return testing_support::waitUntil([&] { return listener.heard.size() >= count; });
    }
    // Gives the parameters of the latest logged request of that method. When there is none it
    // returns an empty map, so a later value() comparison fails as an ordinary expectation instead
    // of reading an empty optional.
    QVariantMap lastParams(const QString& method)
    {
        const auto last = server().requestLog().last(method);
        return last ? last->params : QVariantMap();
    }

    RecordingListener listener;
};

} // namespace

// Sends four requests one after the other and waits for each answer before the next. That order
// matters: names().last(), heard.back() and lastParams() all speak of the latest step only.
TEST_F(HongKongChanges, EachChangeGoesToTheServerAndIsAnsweredUnderItsOwnBroadcast)
{
    TRVBookDeliverTimeListInputUIData_HK days;
    days.setWaybillID(kHongKongWaybill);
    // The facade takes the input by address; the object is a local of the test and so outlives the
    // wait for the answer.
    facade().HK_getBookDeliverTimeListWithData(&days);
    ASSERT_TRUE(waitForHeard(1));
    EXPECT_EQ(listener.names().last(), QStringLiteral("HK_GetBookDeliverTimeListDidFinished"));
    EXPECT_EQ(lastParams(QStringLiteral("hk.book.deliverTime")).value("waybillNo"), kHongKongWaybill);

    TRVWaybillBookDeliverInputUIData_HK booking;
    booking.setWaybillID(kHongKongWaybill);
    booking.setBookDeliveryDate(day(1));
    // A slot is sent as its key and its text together. The next test leaves out the text alone and
    // gets no request through.
    booking.setBookDeliveryTimeKey(QStringLiteral("2"));
    booking.setBookDeliveryTimeValue(QStringLiteral("14:00-18:00"));
    booking.setCountryCode(QStringLiteral("852"));
    facade().HK_bookDeliverWithData(&booking);
    ASSERT_TRUE(waitForHeard(2));
    EXPECT_EQ(listener.names().last(), QStringLiteral("HK_BookDeliverDidFinished"));
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));
    // Booking and forwarding share the method "hk.waybillChange" and differ in changeType, "2"
    // here and "1" for the forwarding. The parameters have to be read now, since the forwarding
    // becomes the latest request of this method.
    const QVariantMap booked = lastParams(QStringLiteral("hk.waybillChange"));
    EXPECT_EQ(booked.value("changeType"), QStringLiteral("2"));
    EXPECT_EQ(booked.value("countryCode"), QStringLiteral("852"));
    EXPECT_EQ(booked.value("bookDeliveryTimeValue"), QStringLiteral("14:00-18:00"));

    TRVReservePickUpInputUIData_HK pickUp;
    pickUp.setWaybillID(QStringLiteral("812345678906"));
    pickUp.setReserveDate(day(2));
    pickUp.setReserveTimeRange(QStringLiteral("12:00-15:00"));
    facade().HK_reservePickUpWithData(&pickUp);
    ASSERT_TRUE(waitForHeard(3));
    EXPECT_EQ(listener.names().last(), QStringLiteral("HK_ReservePickUpDidFinished"));
    EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));

    TRVWaybillForwardInputUIData_HK forward;
    forward.setWaybillID(QStringLiteral("812345678905"));
    forward.setStoreID(QStringLiteral("HK002"));
    forward.setStoreName(QStringLiteral("銅鑼灣服務點"));
    forward.setDeptCode(QStringLiteral("852A2"));
    forward.setVirtualAddr(QStringLiteral("V-852-002"));
    forward.setCountryCode(QStringLiteral("852"));
    facade().HK_forwardWaybillWithData(&forward);
    // Fourth broadcast in all: days, booking, pick-up, forwarding.
    ASSERT_TRUE(waitForHeard(4));
    EXPECT_EQ(listener.names().last(), QStringLiteral("HK_ForwardWaybillDidFinished"));
    EXPECT_EQ(lastParams(QStringLiteral("hk.waybillChange")).value("changeType"), QStringLiteral("1"));
}

// Leaves out setBookDeliveryTimeValue and is otherwise the booking above. The refusal happens
// before anything is sent, yet the caller still hears the usual broadcast, so a waiting screen is
// not left without an answer.
TEST_F(HongKongChanges, ABookingWithoutItsSlotTextIsRefusedAsAFailedExchange)
{
    TRVWaybillBookDeliverInputUIData_HK booking;
    booking.setWaybillID(kHongKongWaybill);
    booking.setBookDeliveryDate(day(1));
    booking.setBookDeliveryTimeKey(QStringLiteral("2"));
    booking.setCountryCode(QStringLiteral("852"));
    facade().HK_bookDeliverWithData(&booking);
    ASSERT_TRUE(waitForHeard(1));
    // Compares the whole list of names, so a second broadcast heard by now would fail as well as a
    // wrong one.
    EXPECT_EQ(listener.names(), QStringList{QStringLiteral("HK_BookDeliverDidFinished")});
    EXPECT_EQ(listener.heard.back().message, TRVLocalizedString("网络异常"));
    // last() gives an empty optional when no such request was logged, which shows that the booking
    // never reached the server.
    EXPECT_FALSE(server().requestLog().last(QStringLiteral("hk.waybillChange")));
}
