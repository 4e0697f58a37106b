#include "DataControllerTestSupport.h"
#include "FamilyRequestCase.h"
#include "StandInServerFixture.h"
#include "TestSupport.h"

#include "DataController/Card/DataModel/UI/TRVCardInputUIData.h"
#include "DataController/Card/DataModel/UI/TRVCardListOutputUIData.h"
#include "DataController/Common/TRVOutputUIDataCopy.h"
#include "Persistence/TRVPersistentManager.h"

#include "Error.h"
#include "Scheduler.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <functional>

using platform::Error;

namespace {

using testing_support::kSampleMember;

// A null id or flag leaves that field unset, which is not the same as setting an empty text. The
// memo carries quotes and Chinese characters so that the first table row proves they reach the
// request unchanged.
TRVCardItemInputUIData card(const char* number, const char* id, const char* isDefault)
{
    TRVCardItemInputUIData data;
    data.setCardNumber(QString::fromUtf8(number));
    if (id)
        data.setCardID(QString::fromUtf8(id));
    data.setMemo(QStringLiteral("公司 'A' 月结"));
    if (isDefault)
        data.setIsDefault(QString::fromUtf8(isDefault));
    return data;
}

// A row without a method name expects no request, yet it still names a broadcast, because a
// refused call must be answered too. The flag goes out as "1" for the text "1" alone: "0", "true"
// and an unset flag are each expected as "0". An unset id is expected as an empty text. Rows about
// one field list just that field.
const FamilyRequestCase kCardRequests[] = {
    {"a default card", true,
     [](TRVDataControllerManager& f) { const auto d = card("7550000001", "9", "1"); f.updateCardWithData(&d); },
     "qubix.addMonthlyCard",
     {{"memNo", kSampleMember}, {"cardNumber", "7550000001"}, {"id", "9"}, {"note", "公司 'A' 月结"}, {"isDefault", "1"}},
     "UpdateCardDidFinished"},
    {"\"0\" is no default", true,
     [](TRVDataControllerManager& f) { const auto d = card("7550000001", "9", "0"); f.updateCardWithData(&d); },
     "qubix.addMonthlyCard", {{"isDefault", "0"}}, "UpdateCardDidFinished"},
    {"\"true\" is no default", true,
     [](TRVDataControllerManager& f) { const auto d = card("7550000001", "9", "true"); f.updateCardWithData(&d); },
     "qubix.addMonthlyCard", {{"isDefault", "0"}}, "UpdateCardDidFinished"},
    {"a new card without id or flag", true,
     [](TRVDataControllerManager& f) { const auto d = card("7550000002", nullptr, nullptr); f.updateCardWithData(&d); },
     "qubix.addMonthlyCard", {{"id", ""}, {"isDefault", "0"}}, "UpdateCardDidFinished"},
    {"an empty card number is refused", true,
     [](TRVDataControllerManager& f) { const auto d = card("", "9", "1"); f.updateCardWithData(&d); }, nullptr, {},
     "UpdateCardDidFinished"},
    {"no change without a member", false,
     [](TRVDataControllerManager& f) { const auto d = card("7550000001", "9", "1"); f.updateCardWithData(&d); },
     nullptr, {}, "UpdateCardDidFinished"},
    {"delete", true,
     [](TRVDataControllerManager& f) {
         // The record is a local of the lambda, so whatever the facade needs after the call
         // returns has to be taken from it during the call.
         TRVCardDeleteInputUIData d;
         d.setCardID(QStringLiteral("9"));
         f.deleteCardWithData(&d);
     },
     "qubix.deleteMonthlyCard", {{"memNo", kSampleMember}, {"id", "9"}}, "DeleteCardDidFinished"},
    {"delete without a card id is refused", true,
     [](TRVDataControllerManager& f) {
         TRVCardDeleteInputUIData d;
         f.deleteCardWithData(&d);
     },
     nullptr, {}, "DeleteCardDidFinished"},
    {"list", true, [](TRVDataControllerManager& f) { f.getCardList(); }, "qubix.monthlyCardList", {{"memNo", kSampleMember}},
     "GetCardListDidFinished"},
    {"no list without a member", false, [](TRVDataControllerManager& f) { f.getCardList(); }, nullptr, {},
     "GetCardListDidFinished"},
};

class CardRequests : public StandInServerTest
{
};

TEST_F(CardRequests, EachRequestSendsTheFieldsTheServerExpects)
{
    // The cases share one facade and one server, so each runs after whatever the earlier ones left
    // there.
    for (const FamilyRequestCase& c : kCardRequests)
        runFamilyRequestCase(c, facade(), server());
}

TEST_F(CardRequests, TheListHoldsTheMembersCardsAndAMissingRecordSendsNothing)
{
    // Stored before the list is asked for, since a list request without a member is not sent.
    TRVPersistentManager::getInstance().setM_userID(kSampleMember);
    RecordingListener listener;
    std::optional<TRVCardListOutputUIData> heard;
    listener.onHeard = [&](const QString&, const TRVOutputUIData* data) {
        // The record is copied inside the callback, so the checks below don't depend on how long
        // the broadcast's data lives. Broadcasts carrying another record leave the optional empty.
        if (const auto* list = TRVDataControllerInterface::recordAs<TRVCardListOutputUIData>(data))
            heard = *list;
    };
    facade().addObserver(&listener);
    // Null records come first so that the listener would hear them. The single name expected below
    // shows that they broadcast nothing, unlike a record refused for an empty field.
    facade().updateCardWithData(nullptr);
    facade().deleteCardWithData(nullptr);
    facade().getCardList();
    ASSERT_TRUE(testing_support::waitUntil([&] { return heard.has_value(); }));
    EXPECT_EQ(listener.names(), QStringList{"GetCardListDidFinished"});
    ASSERT_EQ(heard->results().size(), 1);
    EXPECT_EQ(heard->results()[0].cardNumber(), QStringLiteral("7550000001"));
    EXPECT_EQ(heard->results()[0].userID(), kSampleMember);
    EXPECT_EQ(heard->results()[0].isDefault(), QStringLiteral("1"));
    facade().removeObserver(&listener);
}

class CardAnswers : public testing::Test
{
protected:
    void SetUp() override { fixture.facade.addObserver(&listener); }
    void TearDown() override { fixture.facade.removeObserver(&listener); }

    // Returns none when no card list was broadcast, which is different from a broadcast list that
    // is empty.
    std::optional<TRVCardListOutputUIData> list(const QVariantMap& reply)
    {
        std::optional<TRVCardListOutputUIData> heard;
        listener.onHeard = [&](const QString&, const TRVOutputUIData* data) {
            if (const auto* page = TRVDataControllerInterface::recordAs<TRVCardListOutputUIData>(data))
                heard = *page;
        };
        fixture.service.manager.TRVHttpService_OnGetMonthlyCards({Error::success(), reply});
        // Runs the work the answer has scheduled, so the result is read after the broadcast.
        testing_support::clock().settle();
        // The callback refers to a local of this method and must not outlive it, as the listener
        // stays registered until TearDown.
        listener.onHeard = nullptr;
        return heard;
    }

    FacadeFixture fixture;
    RecordingListener listener;
};

TEST_F(CardAnswers, ElementsAreReadByTheTextRuleInTheServersOrder)
{
    const auto heard = list(json(R"({"status":"1","result":{"results":[
        {"memNo":100000001,"cardNumber":"7550000001","id":3,"note":null,"isDefault":1},
        {"cardNumber":"7550000002","id":"4","note":"家"}]}})"));
    ASSERT_TRUE(heard);
    ASSERT_EQ(heard->results().size(), 2);
    const TRVCardItemOutputUIData& first = heard->results()[0];
    EXPECT_EQ(first.userID(), QStringLiteral("100000001"));
    EXPECT_EQ(first.cardID(), QStringLiteral("3"));
    // A null note becomes a present but empty text, whereas the second card's missing flag below
    // stays none.
    EXPECT_EQ(first.memo(), QString(QLatin1String("")));
    EXPECT_EQ(first.isDefault(), QStringLiteral("1"));
    const TRVCardItemOutputUIData second = ownFieldsCopy(heard->results()[1]);
    EXPECT_EQ(second.memo(), QStringLiteral("家")) << "a copy keeps the note";
    EXPECT_EQ(second.isDefault(), std::nullopt) << "a missing field stays none";
}

// Null, a text, a missing list and a missing result all end like an empty array: the list is still
// broadcast, with no cards and the reply's status kept.
TEST_F(CardAnswers, ResultsThatAreNoListGiveAnEmptyList)
{
    const char* replies[] = {
        R"({"status":"1","result":{"results":null}})",
        R"({"status":"1","result":{"results":[]}})",
        R"({"status":"1","result":{"results":"none"}})",
        R"({"status":"1","result":{}})",
        R"({"status":"1"})",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        const auto heard = list(json(reply));
        ASSERT_TRUE(heard);
        EXPECT_TRUE(heard->results().isEmpty());
        EXPECT_EQ(heard->status(), QStringLiteral("1"));
    }
}

TEST_F(CardAnswers, AnExpiredLoginIsHeardFirstAndAFailedExchangeSaysNetworkError)
{
    using Forwarder = void (TRVServiceManager::*)(const TRVHttpAnswer&);
    struct Case
    {
        Forwarder forward;
        const char* broadcast;
    } cases[] = {
        {&TRVServiceManager::TRVHttpService_OnChangeMonthlyCard, "UpdateCardDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnDeleteMonthlyCard, "DeleteCardDidFinished"},
        {&TRVServiceManager::TRVHttpService_OnGetMonthlyCards, "GetCardListDidFinished"},
    };
    // Both answers go in before the clock settles, so three broadcasts are expected in order: the
    // expired login, then the call's own broadcast for that reply, then the same one for the
    // failed exchange. Clearing the listener first keeps these positions valid for every case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.broadcast);
        listener.heard.clear();
        (fixture.service.manager.*c.forward)({Error::success(), json(R"({"status":"0","errCode":"001","message":"请重新登录"})")});
        (fixture.service.manager.*c.forward)({Error(QStringLiteral("net"), -1001, QStringLiteral("down")), {}});
        testing_support::clock().settle();
        ASSERT_EQ(listener.names(), (QStringList{"AuthorizeFaildDidFinished", c.broadcast, c.broadcast}));
        EXPECT_EQ(listener.heard[1].message, QStringLiteral("请重新登录"));
        // A failed exchange has no reply to take a status from, and its message is the general
        // network text, not the error's own "down".
        EXPECT_EQ(listener.heard[2].status, std::nullopt);
        EXPECT_EQ(listener.heard[2].message, QStringLiteral("网络异常"));
    }
}

} // namespace
