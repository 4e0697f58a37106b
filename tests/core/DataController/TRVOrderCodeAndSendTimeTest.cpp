#include "OrderTestSupport.h"

#include "DataController/Order/DataModel/UI/TRVBookSendTimeListOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderRequestInputUIData.h"
#include "DataController/Order/TRVOrderDataController.h"

#include <gtest/gtest.h>

using platform::Error;

namespace {

// A none of the fields' own type, so both sides of a comparison are std::optional<QString>.
std::optional<QString> bookingNone()
{
    return std::nullopt;
}

// An invalid QVariant leaves its key out, while jsonNull() goes in as a value. That is how the
// cases tell a null day, read as "", from a missing one, which stays none.
QVariantMap day(const QVariant& date, const QVariant& slots)
{
    QVariantMap entry;
    if (date.isValid())
        entry.insert(QStringLiteral("day"), date);
    if (slots.isValid())
        entry.insert(QStringLiteral("timeList"), slots);
    return entry;
}

QVariantMap bookReply(const QVariant& days)
{
    return waybillReply(QStringLiteral("1"), QVariantMap{{QStringLiteral("bookWorkList"), days}});
}

TEST(OrderSendTimeConversion, DaysKeepTheServersOrderAndSlotsPassUnchanged)
{
    // The third slot is a number on purpose: slots are handed on as they came, without being
    // turned into text.
    const QVariantList threeSlots{QStringLiteral("09:00-11:00"), QStringLiteral("11:00-13:00"), 14};
    const QVariantMap reply = bookReply(QVariantList{
        day(QStringLiteral("2026-12-12"), threeSlots),
        day(QStringLiteral("2026-12-13"), QVariantList()),
        QStringLiteral("not a day"),
        day(jsonNull(), QStringLiteral("a text")),
        day(QVariant(), QVariant()),
    });
    const TRVBookSendTimeListOutputUIData list =
        TRVOrderDataController().bookSendTimeListDataWithDictionary(reply, Error());
    EXPECT_EQ(list.status(), QStringLiteral("1"));
    // Five entries go in and the text among them is dropped, so the later ones move up by one: the
    // null day is fourth in the reply but has index 2 here.
    ASSERT_EQ(list.bookTimeList().size(), 4) << "an entry that is not a day is left out";
    EXPECT_EQ(list.bookTimeList()[0].date(), QStringLiteral("2026-12-12"));
    EXPECT_EQ(list.bookTimeList()[0].timeList(), threeSlots);
    EXPECT_EQ(list.bookTimeList()[1].timeList(), std::nullopt) << "an empty slot list is none";
    EXPECT_EQ(list.bookTimeList()[2].date(), QStringLiteral("")) << "null reads as \"\"";
    EXPECT_EQ(list.bookTimeList()[2].timeList(), std::nullopt);
    EXPECT_EQ(list.bookTimeList()[3].date(), bookingNone()) << "a missing day stays none";
}

TEST(OrderSendTimeConversion, AnUnusableListIsEmptyNotNone)
{
    const struct
    {
        const char* name;
        QVariantMap reply;
        Error error;
        // The list is empty in all these cases, so only the status separates them: "1" for no days
        // on offer, "0" for a failed or unreadable answer, none for a request that was refused.
        std::optional<QString> status;
    } cases[] = {
        {"null", bookReply(jsonNull()), Error(), QStringLiteral("1")},
        {"a text", bookReply(QStringLiteral("none")), Error(), QStringLiteral("1")},
        {"an empty list", bookReply(QVariantList()), Error(), QStringLiteral("1")},
        // A dictionary where the list of days belongs cannot be read: no day is shown as if there were none.
        {"a dictionary", bookReply(day(QStringLiteral("2026-12-12"), QVariantList{1})), Error(), QStringLiteral("0")},
        {"no result", waybillReply(QStringLiteral("0"), QVariant(), QStringLiteral("暂停预约")), Error(),
         QStringLiteral("0")},
        {"a refused request", refusedReply(), refusedArguments(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TRVBookSendTimeListOutputUIData list =
            TRVOrderDataController().bookSendTimeListDataWithDictionary(c.reply, c.error);
        EXPECT_TRUE(list.bookTimeList().isEmpty());
        EXPECT_EQ(list.status(), c.status);
    }
}

class OrderCodeAndSendTime : public StandInServerTest
{
};

TEST_F(OrderCodeAndSendTime, EachRequestSendsWhatTheServerExpectsOrIsRefused)
{
    // An empty member means nobody is logged in. Only the parameters named in params are compared,
    // so a further key in the request goes unnoticed; the Hong Kong case leaves out the district
    // in this way.
    struct Case
    {
        const char* name;
        int countryCode;
        const char* member;
        std::function<void(TRVDataControllerManager&)> ask;
        const char* method; // nullptr: refused before sending
        std::map<QString, QString> params;
        const char* broadcast;
    };
    const auto sendTimes = [](const char* city) {
        // Only the pointer is captured, so the city has to be a literal or another text that
        // outlives the lambda.
        return [city](TRVDataControllerManager& f) {
            TRVBookSendTimeListInputUIData d;
            d.setCityID(QString::fromUtf8(city));
            d.setDistrictCode(QStringLiteral("310115"));
            // The record is destroyed when this lambda returns, before the loop waits for the
            // answer, so the facade has to take what it needs during the call.
            f.getBookSendTimeListWithData(&d);
        };
    };
    const auto orderCode = [](TRVDataControllerManager& f) {
        TRVOrderCaptchaInputUIData d;
        d.setCaptchaType(QStringLiteral("99")); // not read: the code type is always "07"
        d.setSenderMobile(QStringLiteral("13800138000"));
        f.getOrderCaptchaWithData(&d);
    };
    const Case cases[] = {
        {"send times in the mainland", 0, "", sendTimes("310100"), "book.bookTime",
         {{"cityCode", "310100"}, {"districtCode", "310115"}}, "GetBookSendTimeListDidFinished"},
        {"send times in the mainland need a city", 0, "", sendTimes(""), nullptr, {},
         "GetBookSendTimeListDidFinished"},
        {"send times in Hong Kong go without a city", 2, "", sendTimes(""), "book.bookTime", {{"cityCode", ""}},
         "GetBookSendTimeListDidFinished"},
        {"the order code for a member", 0, "100000001", orderCode, "order.sendOrderCode",
         {{"memNo", "100000001"}, {"sendType", "07"}, {"sendUserMobile", "13800138000"}},
         "GetOrderCaptchaDidFinished"},
        {"the order code needs a member", 0, "", orderCode, nullptr, {}, "GetOrderCaptchaDidFinished"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings outlast a case and must be written every time. An empty city is refused
        // under country code 0 but sent under 2.
        platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), c.countryCode);
        logInAs(QString::fromUtf8(c.member));
        // Refused cases assert that the log is empty, so requests left over from earlier cases
        // have to go first.
        server().requestLog().clear();
        CapturingListener<TRVBookSendTimeListOutputUIData> listener;
        facade().addObserver(&listener);

        c.ask(facade());
        // A refused request is broadcast too, which lets one wait serve both outcomes.
        ASSERT_TRUE(testing_support::waitUntil([&] { return !listener.heard.empty(); }));
        ASSERT_EQ(listener.names(), QStringList{QString::fromUtf8(c.broadcast)});
        if (!c.method) {
            EXPECT_TRUE(server().requestLog().requests().isEmpty());
            // A refusal has no status at all, unlike a failed answer from the server, which has
            // "0". Its message is the general network error text.
            EXPECT_EQ(listener.heard.back().status, bookingNone());
            EXPECT_EQ(listener.heard.back().message, TRVDataController::networkErrorText());
        } else {
            const auto request = server().requestLog().last(QString::fromUtf8(c.method));
            ASSERT_TRUE(request);
            for (const auto& [key, value] : c.params)
                EXPECT_EQ(request->params.value(key).toString(), value) << key.toStdString();
            EXPECT_EQ(listener.heard.back().status, QStringLiteral("1"));
        }
        // The order code's broadcast need not carry a send-time list, hence the guard. Where there
        // is a list, it must be empty exactly when the request was refused.
        if (!listener.records.empty()) {
            const auto& list = listener.records.back().record;
            EXPECT_EQ(list.bookTimeList().isEmpty(), c.method == nullptr) << "the server offers three days";
        }
        // The listener is local to this pass of the loop, so it has to be taken off the facade
        // before it goes out of scope.
        facade().removeObserver(&listener);
    }
}

TEST_F(OrderCodeAndSendTime, AMissingRecordSendsNothing)
{
    RecordingListener listener;
    facade().addObserver(&listener);
    facade().getOrderCaptchaWithData(nullptr);
    facade().getBookSendTimeListWithData(nullptr);
    // Pending events are run first, so that a broadcast or request merely queued by the calls
    // would show up in the checks below.
    testing_support::processEvents();
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_TRUE(server().requestLog().requests().isEmpty());
}

} // namespace
