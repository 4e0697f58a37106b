// The members' waybill lists of the stand-in server, read and changed through the wire.
#include "ShipmentServerTest.h"

#include <QDate>

namespace {

// Each value travels as text, page and size included, so a case can send "0" or "x" where a number
// belongs. isSign takes "1" for delivered and "0" for on the way; the sent orders test below
// passes its list codes "0" to "2" through the same field. The default page of 20 holds the
// longest list M1 has here, 7 entries, so callers that don't test paging get the whole list.
QJsonObject listParams(const QString& member, const QString& sign, const QString& page = "1",
                       const QString& size = "20")
{
    return {{"memNo", member}, {"pageNo", page}, {"pageSize", size}, {"isSign", sign}};
}

} // namespace

TEST_F(ShipmentServerTest, ListsTheMembersWaybillsByDeliveryAndPage)
{
    // A refused row fills only errCode and leaves totalRecord at its default, because the loop
    // stops before it compares lists.
    struct Case
    {
        const char* label;
        QString method;
        QJsonObject params;
        QStringList numbers; // empty with a non-empty errCode: refused
        const char* errCode = "";
        const char* totalRecord = "";
    };
    // totalRecord counts the whole list and not the page. With 3 delivered waybills and a size of
    // 2, page 2 holds only the third, yet the total stays "3"; the 7 Hong Kong waybills split into
    // 5 and 2. A page past the end is no error: it gives an empty list with the same total, while
    // page 0 is refused with "003".
    const Case cases[] = {
        {"received, delivered",
         "waybill.recwaybill",
         listParams("M1", "1"),
         {"612345678901", "612345678906", "612345678908"},
         "",
         "3"},
        {"received, on the way",
         "waybill.recwaybill",
         listParams("M1", "0"),
         {"612345678902", "612345678904", "612345678905", "612345678903", "612345678909", "612345678907"},
         "",
         "6"},
        {"received, second page of two",
         "waybill.recwaybill",
         listParams("M1", "1", "2", "2"),
         {"612345678908"},
         "",
         "3"},
        {"received, past the last page", "waybill.recwaybill", listParams("M1", "1", "9", "2"), {}, "", "3"},
        {"sent, delivered", "waybill.sendwaybill", listParams("M1", "1"), {"612345678901"}, "", "1"},
        {"sent, on the way",
         "waybill.sendwaybill",
         listParams("M1", "0"),
         {"612345678903", "612345678907"},
         "",
         "2"},
        {"Hong Kong, delivered",
         "waybill.recwaybillHK",
         listParams("M1", "1"),
         {"812345678902", "812345678909"},
         "",
         "2"},
        {"Hong Kong, on the way",
         "waybill.recwaybillHK",
         listParams("M1", "0", "1", "5"),
         {"812345678901", "812345678903", "812345678904", "812345678905", "812345678906"},
         "",
         "7"},
        {"Hong Kong, on the way, second page",
         "waybill.recwaybillHK",
         listParams("M1", "0", "2", "5"),
         {"812345678907", "812345678908"},
         "",
         "7"},
        {"nobody logged in", "waybill.recwaybill", listParams("", "1"), {}, "003"},
        {"page 0", "waybill.sendwaybill", listParams("M1", "1", "0"), {}, "003"},
        {"page size not a number", "waybill.recwaybillHK", listParams("M1", "1", "1", "x"), {}, "003"},
        {"delivery code 2", "waybill.recwaybill", listParams("M1", "2"), {}, "003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The whole envelope is kept, since the refused rows are judged by errCode and status.
        const QJsonObject envelope = ask(c.method, c.params);
        EXPECT_EQ(envelope.value("errCode").toString(), QLatin1String(c.errCode));
        // The first character of the code is tested: an empty string starts with its terminator,
        // so accepted rows pass on to the list checks. A refused row must also carry status "0",
        // and has no list to compare.
        if (*c.errCode) {
            EXPECT_EQ(envelope.value("status"), "0");
            continue;
        }
        const QJsonObject result = envelope.value("result").toObject();
        // The comparison is by position, so the rows above also fix the order in which the server
        // lists the waybills.
        EXPECT_EQ(numbersOf(result), c.numbers);
        EXPECT_EQ(result.value("totalRecord").toString(), QLatin1String(c.totalRecord));
        // Both sides are JSON values, so the type counts as well: a page sent as the text "2" must
        // come back as text, and a number 2 would fail.
        EXPECT_EQ(result.value("pageNo"), c.params.value("pageNo"));
        EXPECT_EQ(result.value("memNo"), "M1");
    }
}

TEST_F(ShipmentServerTest, ListEntriesCarryTheFieldsTheScreensRead)
{
    // The received and the Hong Kong lists name their fields differently, for example store_id
    // against storeId, so each is checked against its own set of keys.
    const QJsonObject received = resultOf("waybill.recwaybill", listParams("M1", "0"));
    // On an empty list first() gives an undefined value, which turns into an empty object, and
    // then every key check below fails instead of the test crashing.
    const QJsonObject entry = received.value("results").toArray().first().toObject();
    // A missing key yields an undefined value, for which isString() is false. An empty text
    // passes, so this loop asks for presence and type, not for content.
    for (const char* key :
         {"waybillNo", "sourceCityName", "destCityName", "waybillStatus", "routeMsg", "scanDateTime",
          "changeFlag", "store_id", "store_name", "remainingTime", "imageCount", "uploadStatus", "mediaType"})
        EXPECT_TRUE(entry.value(QLatin1String(key)).isString()) << key;
    EXPECT_EQ(entry.value("routeMsg"), "快件已从 广州转运中心 发出，下一站 成都转运中心")
        << "the latest step";
    // This waybill has no store delivery yet; once one is made the flag becomes "1", as the store
    // delivery test shows.
    EXPECT_EQ(entry.value("changeFlag"), "0");
    // The paging figures are texts too, like those of the request.
    for (const char* key : {"totalPage", "pageSize"})
        EXPECT_TRUE(received.value(QLatin1String(key)).isString()) << key;

    const QJsonObject hk = resultOf("waybill.recwaybillHK", listParams("M1", "0"));
    EXPECT_FALSE(hk.value("serverTime").toString().isEmpty());
    const QJsonObject hkEntry = hk.value("results").toArray().first().toObject();
    // Keys are matched letter for letter, so reverveStatus has to stay spelled this way on both
    // sides.
    for (const char* key :
         {"waybillNo", "sourceCityName", "destCityName", "waybillStatus", "routeMsg", "scanDateTime",
          "remainingTime", "storeId", "storeName", "bookDeliveryTime", "changeType", "employeeType", "sendTm",
          "msgType", "msgContent", "reverveStatus", "reserveDateRange", "reserveEndTime"})
        EXPECT_TRUE(hkEntry.value(QLatin1String(key)).isString()) << key;
}

TEST_F(ShipmentServerTest, DeletedWaybillsLeaveOnlyThatMembersListOfThatSide)
{
    // One id is on M1's received list and the other is on no list used here. The unknown one does
    // not spoil the request: the status is still "1" and the known waybill goes. Type "0" picks
    // the received side.
    const QJsonObject deleted =
        ask("waybill.deleteWaybills",
            {{"memNo", "M1"}, {"ids", QJsonArray{"612345678901", "000000000000"}}, {"type", "0"}});
    // The lists below mean nothing if the deletion failed, so the test stops here in that case.
    ASSERT_EQ(deleted.value("status"), "1");
    EXPECT_EQ(numbersOf(resultOf("waybill.recwaybill", listParams("M1", "1"))),
              (QStringList{"612345678906", "612345678908"}));
    // 612345678901 was chosen because M1 has it on both the received and the sent list, so a
    // deletion that reached across sides would show here.
    EXPECT_EQ(numbersOf(resultOf("waybill.sendwaybill", listParams("M1", "1"))), QStringList{"612345678901"})
        << "the sent list is another list";
    EXPECT_EQ(numbersOf(resultOf("waybill.recwaybill", listParams("M2", "1"))).size(), 3)
        << "another member's";

    // No expected code is stored, because each of these requests must end in "003".
    struct Refusal
    {
        const char* label;
        QJsonObject params;
    };
    // Each row spoils one thing in an otherwise well-formed request. In the second the valid id
    // stands before the number 5, so a server that deleted while still checking the ids would
    // already have removed something.
    const Refusal refusals[] = {
        {"no ids", {{"memNo", "M1"}, {"ids", QJsonArray{}}, {"type", "1"}}},
        {"a number among the ids", {{"memNo", "M1"}, {"ids", QJsonArray{"612345678901", 5}}, {"type", "1"}}},
        {"ids as a text", {{"memNo", "M1"}, {"ids", "612345678901"}, {"type", "1"}}},
        {"type 2", {{"memNo", "M1"}, {"ids", QJsonArray{"612345678901"}}, {"type", "2"}}},
        {"no member", {{"memNo", ""}, {"ids", QJsonArray{"612345678901"}}, {"type", "1"}}},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(ask("waybill.deleteWaybills", r.params).value("errCode"), "003");
    }
    // The refused requests named this waybill with type "1"; finding it still on the sent list
    // shows that a refusal changes nothing.
    EXPECT_EQ(numbersOf(resultOf("waybill.sendwaybill", listParams("M1", "1"))), QStringList{"612345678901"});
}

TEST_F(ShipmentServerTest, SentOrdersAreListedAndClearedByListCode)
{
    // The rows of this list are told apart by orderNo, so that key is passed to numbersOf in place
    // of its default. The code goes into the isSign field of the request.
    const auto orders = [&](const QString& member, const QString& code) {
        return numbersOf(resultOf("waybill.sendwaybillCN", listParams(member, code)), "orderNo");
    };
    EXPECT_EQ(orders("M1", "0"), QStringList{"O61000003"});
    EXPECT_EQ(orders("M1", "1"), (QStringList{"O61000004", "O61000001"})) << "newest order first";
    EXPECT_EQ(orders("M1", "2"), QStringList{"O61000002"});

    // The list with code "2" was just shown to hold only O61000002, so index 0 is that order.
    const QJsonObject entry =
        resultOf("waybill.sendwaybillCN", listParams("M1", "2")).value("results")[0].toObject();
    for (const char* key : {"waybillNo", "sourceCityName", "destCityName", "status", "routeMsg",
                            "scanDateTime", "orderNo", "orderType", "orderTm", "isRemind", "bookTag",
                            "cannelOrderTm", "imageCount", "uploadStatus", "mediaType"})
        EXPECT_TRUE(entry.value(QLatin1String(key)).isString()) << key;
    EXPECT_EQ(entry.value("status"), "4");

    // "-1" clears the list it names, and only that member's.
    ASSERT_EQ(ask("waybill.deleteSendWaybillsCN", {{"memNo", "M1"}, {"ids", QJsonArray{"-1"}}, {"type", "1"}})
                  .value("status"),
              "1");
    // The single id "-1" removed both orders of this list, O61000004 and O61000001, without naming
    // them.
    EXPECT_TRUE(orders("M1", "1").isEmpty());
    EXPECT_EQ(orders("M1", "2"), QStringList{"O61000002"});
    // Code "1" is read for the second member because it is the very list that was cleared for M1.
    EXPECT_EQ(orders("M2", "1").size(), 2);

    // A real order number removes just that order, and type has to be the code of the list it
    // stands on.
    ASSERT_EQ(ask("waybill.deleteSendWaybillsCN",
                  {{"memNo", "M1"}, {"ids", QJsonArray{"O61000003"}}, {"type", "0"}})
                  .value("status"),
              "1");
    EXPECT_TRUE(orders("M1", "0").isEmpty());
    // O61000002 is still listed at this point, so only the type can be the reason for the refusal:
    // the list codes end at "2".
    EXPECT_EQ(ask("waybill.deleteSendWaybillsCN",
                  {{"memNo", "M1"}, {"ids", QJsonArray{"O61000002"}}, {"type", "3"}})
                  .value("errCode"),
              "003");
}

TEST_F(ShipmentServerTest, TheMembersDetailOfAWaybillCarriesItsReservation)
{
    // This snapshot has to be taken before the reservation, since it fixes the state that the
    // later checks compare with.
    const QJsonObject before =
        resultOf("waybill.querywaybillByMem", {{"memNo", "M1"}, {"waybillNo", "612345678902"}});
    for (const char* key :
         {"waybillNo", "waybillStatus", "waybillMessage", "exceptTime", "reserveStatus", "sourceCityName",
          "destCityName", "reserveSeekInfo", "productType", "stubTag", "wqsImageTag"})
        EXPECT_TRUE(before.value(QLatin1String(key)).isString()) << key;
    EXPECT_EQ(before.value("router").toArray().size(), 3);
    // "0" means nothing is reserved yet; without this check the "1" further down would not prove
    // that the request caused it.
    EXPECT_EQ(before.value("reserveStatus"), "0");

    // Tomorrow is worked out at run time, so the reserved day lies ahead whenever the test runs.
    // addDays carries over the end of a month or year, and the ISO form is year, month and day
    // joined by hyphens.
    const QString day = QDate::currentDate().addDays(1).toString(Qt::ISODate);
    ASSERT_EQ(ask("reserve.userSeek", {{"memNo", "M1"},
                                       {"waybillNo", "612345678902"},
                                       {"reserveDate", day},
                                       {"reserveTimeRange", "10:00-12:00"}})
                  .value("status"),
              "1");
    // The detail is asked for again because the first answer is a copy that does not follow the
    // server.
    const QJsonObject after =
        resultOf("waybill.querywaybillByMem", {{"memNo", "M1"}, {"waybillNo", "612345678902"}});
    EXPECT_EQ(after.value("reserveStatus"), "1");
    // Only the day is looked for inside the text, so its other wording may change freely.
    EXPECT_TRUE(after.value("reserveSeekInfo").toString().contains(day));

    // The two refusals differ: a request without a member is "003", while a well-formed one for an
    // unknown waybill is "002".
    EXPECT_EQ(
        ask("waybill.querywaybillByMem", {{"memNo", ""}, {"waybillNo", "612345678902"}}).value("errCode"),
        "003");
    EXPECT_EQ(
        ask("waybill.querywaybillByMem", {{"memNo", "M1"}, {"waybillNo", "000000000000"}}).value("errCode"),
        "002");
}
