/*
 * Checks how the replies about one waybill of a member and about its pickup days become UI
 * records, and how the facade announces them. The first tests hand made-up replies straight to the
 * conversion or to the facade's reply callbacks. The fixture's tests take the whole path: the
 * stored member and a number go into a request, the server logs and answers it, and a listener
 * keeps the record. Throughout, an absent value means something other than an empty text, above
 * all in the status, which is absent when the request failed before reaching the server.
 */
#include "StandInServerFixture.h"
#include "WaybillTestSupport.h"

#include "DataController/Common/TRVOutputUIDataCopy.h"
#include "DataController/Waybill/DataModel/UI/TRVBookPickupTimeListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillMemberInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillPrivateDetailOutputUIData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"
#include "Persistence/TRVPersistentManager.h"

#include <gtest/gtest.h>

using platform::Error;

namespace {

using Detail = TRVWaybillPrivateDetailOutputUIData;
using Pickup = TRVBookPickupTimeListOutputUIData;
using Text = std::optional<QString>;

// Stored as the login before a request and expected back as memNo in what the server logged.
const QString kDetailMember = QStringLiteral("100000001");

// Days as "date=range,range", absent parts as "-".
QStringList daysOf(const Pickup& list)
{
    QStringList days;
    for (const TRVBookPickupTimeItemOutputUIData& day : list.bookTimeList()) {
        QString ranges = QStringLiteral("-");
        // An absent range list stays "-", while an empty one would give "date=" with nothing after
        // it, so a comparison can tell the two apart. Going through QVariant turns the list into
        // texts to join.
        if (day.timeList())
            ranges = QVariant(*day.timeList()).toStringList().join(u',');
        days << day.date().value_or(QStringLiteral("-")) + u'=' + ranges;
    }
    return days;
}

// An invalid QVariant leaves its key out of the map, which is how a day without a date is made:
// day(QVariant(), ranges) holds nothing but timeList and is later listed as "-=12:00-15:00".
QVariantMap day(const QVariant& date, const QVariant& ranges)
{
    QVariantMap d;
    if (date.isValid())
        d.insert(QStringLiteral("day"), date);
    if (ranges.isValid())
        d.insert(QStringLiteral("timeList"), ranges);
    return d;
}

} // namespace

TEST(WaybillPrivateDetailConversion, TheMembersViewCarriesReservationAndArrivalButNoSmsMark)
{
    // Mixes the forms a reply can take: the waybill number and reserveStatus are numbers,
    // waybillMessage is null, and destCityName is left out. The record holds texts, so the numbers
    // have to arrive as digits, the null as an empty text and the missing key as absent.
    const QVariantMap result{
        {"waybillNo", qlonglong(612345678901)}, {"waybillStatus", "3"},     {"waybillMessage", jsonNull()},
        {"exceptTime", "2026-12-12 18:00"},     {"reserveStatus", 1},        {"sourceCityName", "上海市"},
        {"reserveSeekInfo", "已预约取件"},        {"productType", "标准快递"}, {"stubTag", "1"},
        {"wqsImageTag", "N"},                   {"isSms", "N"},
        {"router", QVariantList{QVariantMap{{"address", "上海"}, {"routeMsg", "<b>快件</b> 已 揽收"}, {"scanDateTime", "t1"}},
                                QVariantMap{{"routeMsg", "\t派送中\t"}}}}};
    const Detail d = TRVWaybillDataController().waybillPrivateDetailDataWithDictionary(
        waybillReply("1", result, "ok"), Error::success());

    EXPECT_EQ(d.status(), QStringLiteral("1"));
    EXPECT_EQ(d.message(), QStringLiteral("ok"));
    EXPECT_EQ(d.waybillID(), QStringLiteral("612345678901"));
    EXPECT_EQ(d.waybillStatus(), QStringLiteral("3"));
    EXPECT_EQ(d.waybillMessage(), QStringLiteral("")) << "JSON null arrives as the empty text";
    EXPECT_EQ(d.exceptTime(), QStringLiteral("2026-12-12 18:00"));
    EXPECT_EQ(d.reserveStatus(), QStringLiteral("1")) << "a number arrives as its digits";
    EXPECT_EQ(d.reserveSeekInfo(), QStringLiteral("已预约取件"));
    EXPECT_EQ(d.sourceCityName(), QStringLiteral("上海市"));
    EXPECT_EQ(d.destCityName(), std::nullopt) << "a key left out stays absent";
    EXPECT_EQ(d.productType(), QStringLiteral("标准快递"));
    EXPECT_EQ(d.stubTag(), QStringLiteral("1"));
    EXPECT_EQ(d.wqsImageTag(), QStringLiteral("N"));
    ASSERT_EQ(d.router().size(), 2);
    // The markup and the blanks inside the text are both removed, so "<b>快件</b> 已 揽收" becomes one
    // unbroken text; the next step loses the tabs around it.
    EXPECT_EQ(d.router().at(0).routeMsg(), QStringLiteral("快件已揽收")) << "cleaned as the route query cleans";
    EXPECT_EQ(d.router().at(1).routeMsg(), QStringLiteral("派送中"));
    EXPECT_EQ(d.router().at(1).address(), std::nullopt);

    // Copies what the detail type adds, route included, but not the status and message, which
    // belong to the answer and not to the waybill.
    const Detail copy = ownFieldsCopy(d);
    EXPECT_EQ(copy.reserveSeekInfo(), d.reserveSeekInfo());
    EXPECT_EQ(copy.router().size(), 2);
    EXPECT_EQ(copy.status(), std::nullopt);
    EXPECT_EQ(copy.message(), std::nullopt);
}

TEST(WaybillPickupTimeConversion, DaysKeepTheirOrderAndRangesArriveUnchangedOrNotAtAll)
{
    // One usable day, then ranges that are null, a plain text and an empty list, and last a day
    // without a date. The faulty ranges become absent without costing the day its place, and the
    // ranges of the undated day are kept.
    const QVariantList days{day("2026-12-13", QVariantList{"10:00-12:00", "15:00-19:00"}),
                            day("2026-12-14", jsonNull()), day("2026-12-15", "10:00-12:00"),
                            day("2026-12-16", QVariantList()), day(QVariant(), QVariantList{"12:00-15:00"})};
    const Pickup list = TRVWaybillDataController().bookPickupTimeListDataWithDictionary(
        waybillReply("1", QVariantMap{{"reserveTimeList", days}}), Error::success());
    EXPECT_EQ(list.status(), QStringLiteral("1"));
    // The empty list of the 16th arrives as absent too, so a screen has a single case of "no
    // ranges" to handle.
    EXPECT_EQ(daysOf(list), (QStringList{"2026-12-13=10:00-12:00,15:00-19:00", "2026-12-14=-", "2026-12-15=-",
                                         "2026-12-16=-", "-=12:00-15:00"}));

    const Pickup copy = ownFieldsCopy(list);
    EXPECT_EQ(daysOf(copy), daysOf(list));
    EXPECT_EQ(copy.status(), std::nullopt);
    EXPECT_EQ(copy.message(), std::nullopt);

    struct Case
    {
        const char* name;
        QVariantMap reply;
        Error error;
        Text status, message;
    };
    // A list that is text or null gives no days but keeps the reply's status "1": an unreadable
    // list does not turn the answer into a failure. Refused arguments bring no status at all, just
    // the network error text.
    const Case empties[] = {
        {"list as text", waybillReply("1", QVariantMap{{"reserveTimeList", "none"}}), Error::success(), "1", ""},
        {"list null", waybillReply("1", QVariantMap{{"reserveTimeList", jsonNull()}}), Error::success(), "1", ""},
        {"no result", waybillReply("0", QVariant(), "查无此运单"), Error::success(), "0", "查无此运单"},
        {"refused arguments", refusedReply(), refusedArguments(), std::nullopt, "网络异常"},
    };
    for (const Case& c : empties) {
        SCOPED_TRACE(c.name);
        // The conversion is called directly, without a facade or an event loop, so its result is
        // there at once.
        const Pickup p = TRVWaybillDataController().bookPickupTimeListDataWithDictionary(c.reply, c.error);
        EXPECT_EQ(p.status(), c.status);
        EXPECT_EQ(p.message(), c.message);
        EXPECT_TRUE(p.bookTimeList().isEmpty());
    }
}

TEST(WaybillMemberAnswers, AnExpiredLoginIsHeardFirstThenTheAnswerWithTheSameRecord)
{
    FacadeFixture f;
    RecordingListener listener;
    f.facade.addObserver(&listener);
    // The last argument is the error code: "001" stands for an expired login and brings the extra
    // notice. The third call uses "002" and is announced by its own name alone, so three calls
    // give five notifications.
    const QVariantMap expired = waybillReply("0", QVariant(), "请重新登录", "001");
    f.facade.TRVHttpService_OnGetWaybillDetail(Error::success(), expired);
    f.facade.TRVHttpService_OnGetSchedulePickupTime(Error::success(), expired);
    f.facade.TRVHttpService_OnGetSchedulePickupTime(Error::success(), waybillReply("0", QVariant(), "x", "002"));
    EXPECT_EQ(listener.names(),
              (QStringList{"AuthorizeFaildDidFinished", "GetWaybillPrivateDetailDidFinished", "AuthorizeFaildDidFinished",
                           "GetBookPickupTimeListDidFinished", "GetBookPickupTimeListDidFinished"}));
    // The notice and the answer after it carry the same record, so a listener to either one can
    // read the error code and message.
    EXPECT_EQ(listener.heard.at(0).record, listener.heard.at(1).record);
}

// --- Against the stand-in server --------------------------------------------

namespace {

// Turns the facade's asynchronous requests into calls that return the record heard, with one
// listener for each kind of answer.
class MemberWaybill : public StandInServerTest
{
protected:
    // Stores no member, unlike the set-up of the list tests, because one case below needs nobody
    // to be logged in.
    void SetUp() override
    {
        StandInServerTest::SetUp();
        facade().addObserver(&details);
        facade().addObserver(&pickups);
    }
    // The caller takes "before" ahead of its request, since an answer might be heard within the
    // call. Records from earlier requests then cannot end the wait.
    template <class Listener> bool waitForMore(const Listener& listener, size_t before)
    {
        return testing_support::waitUntil([&] { return listener.records.size() > before; });
    }
    // Returns nothing when no answer was heard in time; a failed request still gives a record,
    // with the failure in it. The input is a local that lives until the wait is over, and the
    // record is returned as a copy.
    std::optional<Detail> detail(const QString& number)
    {
        TRVWaybillPrivateDetailInputUIData input;
        input.setWaybillID(number);
        const size_t before = details.records.size();
        facade().getWaybillPrivateDetailWithData(&input);
        if (!waitForMore(details, before))
            return std::nullopt;
        return details.records.back().record;
    }
    // Works as detail() does, but counts on the other listener, so an answer of one kind is not
    // taken for the other.
    std::optional<Pickup> pickupTimes(const QString& number)
    {
        TRVBookPickupTimeListInputUIData input;
        input.setWaybillID(number);
        const size_t before = pickups.records.size();
        facade().getBookPickupTimeListWithData(&input);
        if (!waitForMore(pickups, before))
            return std::nullopt;
        return pickups.records.back().record;
    }

    CapturingListener<Detail> details;
    CapturingListener<Pickup> pickups;
};

} // namespace

TEST_F(MemberWaybill, AMemberReadsHisWaybillAndItsPickupDays)
{
    TRVPersistentManager::getInstance().setM_userID(kDetailMember);

    const std::optional<Detail> d = detail(QStringLiteral("612345678901"));
    ASSERT_TRUE(d);
    // Looked up by method name, and asserted before use, as the log may hold no such request.
    const auto sent = server().requestLog().last(QStringLiteral("waybill.querywaybillByMem"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->params.value("memNo"), kDetailMember);
    EXPECT_EQ(sent->params.value("waybillNo"), QStringLiteral("612345678901"));
    EXPECT_EQ(d->status(), QStringLiteral("1"));
    EXPECT_EQ(d->waybillID(), QStringLiteral("612345678901"));
    EXPECT_EQ(d->waybillStatus(), QStringLiteral("4"));
    // These two check presence alone, whatever value the server gives; an absent optional tests
    // false.
    EXPECT_TRUE(d->reserveStatus());
    EXPECT_TRUE(d->reserveSeekInfo());
    EXPECT_FALSE(d->router().isEmpty());
    EXPECT_EQ(d->router().last().routeMsg(), QStringLiteral("快件已签收，签收人：本人"));

    const std::optional<Pickup> p = pickupTimes(QStringLiteral("612345678902"));
    ASSERT_TRUE(p);
    const auto asked = server().requestLog().last(QStringLiteral("reserve.reserveTime"));
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->params.value("memNo"), kDetailMember);
    EXPECT_EQ(asked->params.value("waybillNo"), QStringLiteral("612345678902"));
    EXPECT_EQ(p->status(), QStringLiteral("1"));
    ASSERT_EQ(p->bookTimeList().size(), 3);
    QStringList dates;
    for (const TRVBookPickupTimeItemOutputUIData& item : p->bookTimeList()) {
        dates << item.date().value_or(QString());
        // Asserted for each day, because the next line dereferences the optional list.
        ASSERT_TRUE(item.timeList());
        EXPECT_EQ(QVariant(*item.timeList()).toStringList(),
                  (QStringList{"10:00-12:00", "12:00-15:00", "15:00-19:00"}));
    }
    // Dates written year first sort as text in calendar order, so equality with a sorted copy
    // means that the days came earliest first.
    QStringList sorted = dates;
    sorted.sort();
    EXPECT_EQ(dates, sorted) << "the days in the server's order";

    // An unknown number is the server's own refusal, with status "0" and a message naming the
    // number. The local failures of the next test have no status.
    const std::optional<Detail> unknown = detail(QStringLiteral("600000000000"));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status(), QStringLiteral("0"));
    EXPECT_EQ(unknown->message(), QStringLiteral("查无此运单：600000000000"));
    EXPECT_TRUE(unknown->router().isEmpty());
}

TEST_F(MemberWaybill, WithoutMemberOrNumberNothingIsSentAndTheAnswerIsANetworkError)
{
    struct Case
    {
        const char* name;
        std::optional<QString> member;
        QString number;
    };
    // The order matters: the first case relies on no member having been stored yet, and the second
    // stores one that stays for the rest of the test.
    const Case cases[] = {{"nobody logged in", std::nullopt, "612345678901"}, {"no number", kDetailMember, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.member)
            TRVPersistentManager::getInstance().setM_userID(*c.member);
        // Emptied for each case, so that the check for an empty log covers both requests of this
        // case.
        server().requestLog().clear();
        const std::optional<Detail> d = detail(c.number);
        const std::optional<Pickup> p = pickupTimes(c.number);
        ASSERT_TRUE(d && p);
        // Reads the two record types through their common base. The pointers lead into d and p,
        // which live to the end of the loop body.
        for (const TRVOutputUIData* record : {static_cast<const TRVOutputUIData*>(&*d), static_cast<const TRVOutputUIData*>(&*p)}) {
            // Status and error code are what a server says, and none was asked, so both are absent
            // and the message is the local network error text.
            EXPECT_EQ(record->status(), std::nullopt);
            EXPECT_EQ(record->errorCode(), std::nullopt);
            EXPECT_EQ(record->message(), QStringLiteral("网络异常"));
        }
        EXPECT_TRUE(server().requestLog().requests().isEmpty());
    }

    // A null input is met with silence, while a missing number is answered with an error. A member
    // is logged in by now, so a missing login is not the reason for the silence.
    const size_t heard = details.heard.size() + pickups.heard.size();
    facade().getWaybillPrivateDetailWithData(nullptr);
    facade().getBookPickupTimeListWithData(nullptr);
    // Gives a late notification the chance to arrive before the count is compared; without this
    // the check could pass too early.
    testing_support::clock().settle();
    testing_support::processEvents();
    EXPECT_EQ(details.heard.size() + pickups.heard.size(), heard);
}
