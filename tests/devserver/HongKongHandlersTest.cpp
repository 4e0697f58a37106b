// Hong Kong deliveries and pick-up reservations at the stand-in server.
#include "ShipmentServerTest.h"

#include <QDate>
#include <QDateTime>

namespace {

// This waybill is undelivered at the start and heads member M1's open Hong Kong list, which is why
// firstEntry can find it there.
const QString kWaybill = QStringLiteral("812345678901");

// Gives the ISO date the given number of days from today: if today is 2026-12-10, day(2) is
// "2026-12-12". Dates are computed and not fixed because the server offers days relative to the
// current one. The clock is read anew at each call.
QString day(int fromToday)
{
    return QDate::currentDate().addDays(fromToday).toString(Qt::ISODate);
}

// Parameters that ask for delivery at a chosen time: changeType "2", with the store fields left
// empty. The slot's key and its text are passed separately, so that a test can send a pair that
// does not belong together.
QJsonObject booking(const QString& date, const QString& key, const QString& value)
{
    return {{"waybillNo", kWaybill},
            {"memNo", "M1"},
            {"store_id", ""},
            {"store_name", ""},
            {"deptCode", ""},
            {"virtualAddr", ""},
            {"countryCode", "852"},
            {"bookDeliveryDate", date},
            {"bookDeliveryTimeKey", key},
            {"bookDeliveryTimeValue", value},
            {"changeType", "2"}};
}

// Parameters that ask for delivery to a store: changeType "1", with the three booking fields left
// empty, the mirror image of booking().
QJsonObject toStore(const QString& storeId)
{
    return {{"waybillNo", kWaybill},       {"memNo", "M1"},          {"store_id", storeId},
            {"store_name", "旺角店"},      {"deptCode", "852A"},     {"virtualAddr", "V-852-01"},
            {"countryCode", "852"},        {"bookDeliveryDate", ""}, {"bookDeliveryTimeKey", ""},
            {"bookDeliveryTimeValue", ""}, {"changeType", "1"}};
}

// The first row of a paged list. An empty or missing list gives an empty object, so the checks on
// its fields fail instead of the access.
QJsonObject firstEntry(const QJsonObject& list)
{
    return list.value("results").toArray().first().toObject();
}

} // namespace

// The steps act on one waybill in turn, and each expected list state builds on the steps before
// it, so their order cannot be changed freely.
TEST_F(ShipmentServerTest, HongKongDeliveriesGoToAStoreOrAnOfferedTime)
{
    const QJsonArray days = resultOf("hk.book.deliverTime", {{"waybillNo", kWaybill}, {"memNo", "M1"}})
                                .value("bookDeliverList")
                                .toArray();
    ASSERT_EQ(days.size(), 3);
    // The offer begins tomorrow, which is why booking today is refused in the first step below.
    EXPECT_EQ(days.first().toObject().value("date"), day(1));
    const QJsonObject slot = days.first().toObject().value("timeList").toArray().at(1).toObject();
    EXPECT_EQ(slot.value("bookDeliveryTimeKey"), "2");
    EXPECT_EQ(slot.value("bookDeliveryTimeValue"), "14:00-18:00");

    struct Step
    {
        const char* label;
        QJsonObject params;
        const char* status;
        QString changeType;       // on the list afterwards
        QString bookDeliveryTime; // on the list afterwards
        QString reverveStatus;    // on the list afterwards
    };
    // The list joins day and time range in one text, for example "2026-12-12 14:00-18:00".
    const QString booked = day(2) + " 14:00-18:00";
    // The second step sends a valid key with a time that is not offered, so the key alone must not
    // be enough. The fourth is refused after a booking was made, and the booking has to survive
    // it. The fifth replaces the booking: the type becomes "1" and the booked time is emptied.
    const Step steps[] = {
        {"today is not offered", booking(day(0), "2", "14:00-18:00"), "0", "", "", "0"},
        {"a slot that does not exist", booking(day(2), "2", "08:00-09:00"), "0", "", "", "0"},
        {"an offered slot", booking(day(2), "2", "14:00-18:00"), "1", "2", booked, "0"},
        {"a store without its id", toStore(""), "0", "2", booked, "0"},
        {"a store it has not reached: no reservation yet", toStore("H01"), "1", "1", "", "-1"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.label);
        EXPECT_EQ(ask("hk.waybillChange", s.params).value("status"), QLatin1String(s.status));
        // The list is read again after every step, refused ones included, so a refusal that still
        // wrote something to the waybill would show.
        const QJsonObject entry = firstEntry(resultOf(
            "waybill.recwaybillHK", {{"memNo", "M1"}, {"pageNo", "1"}, {"pageSize", "9"}, {"isSign", "0"}}));
        EXPECT_EQ(entry.value("waybillNo"), kWaybill);
        EXPECT_EQ(entry.value("changeType").toString(), s.changeType);
        EXPECT_EQ(entry.value("bookDeliveryTime").toString(), s.bookDeliveryTime);
        EXPECT_EQ(entry.value("reverveStatus").toString(), s.reverveStatus);
    }
    // The number replaces the one toStore() put in. This waybill is on the signed list in the
    // region test below; everything else about the request would be acceptable.
    QJsonObject delivered = toStore("H01");
    delivered.insert("waybillNo", "812345678902");
    EXPECT_EQ(ask("hk.waybillChange", delivered).value("status"), "0") << "a delivered waybill";
}

TEST_F(ShipmentServerTest, APickUpIsReservedOnAnOfferedDayAndRead)
{
    const QJsonArray days = resultOf("reserve.reserveTime", {{"waybillNo", kWaybill}, {"memNo", "M1"}})
                                .value("reserveTimeList")
                                .toArray();
    ASSERT_EQ(days.size(), 3);
    // The three days offered run up to day(3), so the day(5) tried below lies outside them.
    EXPECT_EQ(days.at(2).toObject().value("day"), day(3));
    EXPECT_EQ(days.at(2).toObject().value("timeList").toArray().first(), "10:00-12:00");

    // Asking before anything is reserved answers "002", the code for something not found, so the
    // later successful read must come from the reservation made in between.
    EXPECT_EQ(ask("reserve.userSeekInfo", {{"waybillNo", kWaybill}, {"memNo", "M1"}}).value("errCode"),
              "002");
    EXPECT_EQ(ask("reserve.userSeek", {{"waybillNo", kWaybill},
                                       {"memNo", "M1"},
                                       {"reserveDate", day(5)},
                                       {"reserveTimeRange", "10:00-12:00"}})
                  .value("errCode"),
              "003")
        << "a day not offered";
    const QJsonObject reserved = resultOf("reserve.userSeek", {{"waybillNo", kWaybill},
                                                               {"memNo", "M1"},
                                                               {"reserveDate", day(3)},
                                                               {"reserveTimeRange", "15:00-19:00"}});
    // The keys are compared as a full sorted list, which pins the exact set of fields in the
    // answer.
    EXPECT_EQ(reserved.keys(), (QStringList{"reserveDate", "reserveTimeRange", "selfNo", "storeAddress",
                                            "storeName", "waybillNo"}));
    // Reading back must give an object equal in every field to the one the reservation answered,
    // the selfNo included, so a number made up afresh for each answer would fail.
    EXPECT_EQ(resultOf("reserve.userSeekInfo", {{"waybillNo", kWaybill}, {"memNo", "M1"}}), reserved);
    EXPECT_EQ(ask("reserve.userSeekInfo", {{"waybillNo", kWaybill}, {"memNo", "M2"}}).value("errCode"), "002")
        << "another member's";

    // The reservation also has to reach the waybill's detail and its row in the list. The detail
    // spells the field reserveStatus and the list reverveStatus; both spellings are part of the
    // answers.
    const QJsonObject detail = resultOf("waybill.queryHKwaybill", {{"waybillNo", kWaybill}, {"memNo", "M1"}});
    EXPECT_EQ(detail.value("reserveStatus"), "1");
    EXPECT_TRUE(detail.value("reserveSeekInfo").toString().contains("<br>"));
    EXPECT_EQ(detail.value("router").toArray().size(), 2);
    const QJsonObject entry = firstEntry(resultOf(
        "waybill.recwaybillHK", {{"memNo", "M1"}, {"pageNo", "1"}, {"pageSize", "9"}, {"isSign", "0"}}));
    EXPECT_EQ(entry.value("reverveStatus"), "1");
    // The end time is the reserved day joined with the end of the range: "15:00-19:00" gives
    // "19:00".
    EXPECT_EQ(entry.value("reserveEndTime"), QString(day(3) + " 19:00"));
}

TEST_F(ShipmentServerTest, EachRegionListsItsOwnShipmentsAndItsDeletionsStay)
{
    // Asks for M1's first page of 20 rows and gives back the waybill numbers. The longest list
    // expected here has 7, so one page holds them all.
    const auto list = [this](const char* method, const char* sign, const QByteArray& region) {
        return numbersOf(resultOf(QString::fromLatin1(method),
                                  {{"memNo", "M1"}, {"pageNo", "1"}, {"pageSize", "20"}, {"isSign", sign}}, region));
    };
    struct Case
    {
        const char* method;
        const char* sign;
        QByteArray region;
        QStringList numbers;
    };
    // The numbers are compared in order, not just as a set. Hong Kong, Macau and Taiwan devices
    // draw on the same group of shipments, while the United States and Japan get another group.
    const Case cases[] = {
        {"waybill.recwaybillHK", "0", "HK",
         {"812345678901", "812345678903", "812345678904", "812345678905", "812345678906", "812345678907",
          "812345678908"}},
        {"waybill.recwaybillHK", "1", "HK", {"812345678902", "812345678909"}},
        {"waybill.recwaybill", "0", "MC", {"912345678901", "912345678904"}},
        {"waybill.recwaybill", "1", "TW", {"912345678902", "812345678902"}},
        {"waybill.sendwaybill", "1", "HK", {"912345678903", "812345678909"}},
        {"waybill.recwaybill", "1", "US", {"712345678902", "712345678903"}},
        {"waybill.sendwaybill", "0", "JP", {"712345678904"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.sign + " " + c.region.toStdString());
        EXPECT_EQ(list(c.method, c.sign, c.region), c.numbers);
    }

    // A Hong Kong member's received rows go with a received deletion from a Hong Kong device.
    EXPECT_EQ(resultOf("waybill.deleteWaybills", {{"memNo", "M1"}, {"ids", QJsonArray{"812345678902"}}, {"type", "0"}}, "HK"),
              QJsonObject());
    // The deleted number is gone and its neighbour stays, so the deletion took the named row and
    // not the whole list.
    EXPECT_EQ(list("waybill.recwaybillHK", "1", "HK"), QStringList{"812345678909"});
    // "-1" is the whole sent list of the region, and only of that member.
    resultOf("waybill.deleteWaybills", {{"memNo", "M1"}, {"ids", QJsonArray{"-1"}}, {"type", "1"}}, "MC");
    // The deletion came from a Macau device, yet the lists asked for from Hong Kong and Taiwan are
    // empty too, signed and unsigned alike, because the three regions share their sent shipments.
    EXPECT_TRUE(list("waybill.sendwaybill", "1", "HK").isEmpty());
    EXPECT_TRUE(list("waybill.sendwaybill", "0", "TW").isEmpty());
    // Member M2 still sees the rows M1 deleted, so a deletion is kept per member and does not
    // remove the shipment itself.
    EXPECT_EQ(numbersOf(resultOf("waybill.sendwaybill",
                                 {{"memNo", "M2"}, {"pageNo", "1"}, {"pageSize", "20"}, {"isSign", "1"}}, "HK")),
              (QStringList{"912345678903", "812345678909"}));
    // Deleting the sent list leaves the received one alone. "812345678902" is still here although
    // it was deleted above, since that deletion came from a Hong Kong device and counts for the
    // Hong Kong received list.
    EXPECT_EQ(list("waybill.recwaybill", "1", "MC"), (QStringList{"912345678902", "812345678902"}));
}

TEST_F(ShipmentServerTest, HongKongRowsGiveTheirTimesInMilliseconds)
{
    const QJsonObject entry = firstEntry(resultOf(
        "waybill.recwaybillHK", {{"memNo", "M1"}, {"pageNo", "1"}, {"pageSize", "9"}, {"isSign", "0"}}));
    // The text is read as local time, so the expected number depends on the time zone of the
    // machine running the test, and the server has to read its stored time in the same zone.
    const QDateTime latest = QDateTime::fromString("2026-12-10 23:40:00", "yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(entry.value("scanDateTime").toString(), QString::number(latest.toMSecsSinceEpoch()));
}
