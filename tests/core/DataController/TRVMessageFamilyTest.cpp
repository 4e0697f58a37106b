#include "TestSupport.h"
#include "MessageTestSupport.h"
#include "FamilyRequestCase.h"
#include "StandInServerFixture.h"

#include "DataController/Message/DataModel/Service/TRVMessageInputNetData.h"
#include "DataController/Message/DataModel/UI/TRVMessageCountOutputUIData.h"
#include "DataController/Message/DataModel/UI/TRVMessageInputUIData.h"
#include "DataController/Common/TRVOutputUIDataCopy.h"
#include "Persistence/TRVPersistentManager.h"

#include <gtest/gtest.h>

#include <functional>

using platform::Error;
using namespace message_test;

namespace {

using testing_support::kSampleMember;

// Gives the absent value its full type for EXPECT_EQ. An absent field is not the same as one that
// is present but empty, and the tests below tell the two apart.
std::optional<QString> none()
{
    return std::nullopt;
}

// Page and size are texts so that a case can pass something like " 2x". The facade takes a
// pointer, so callers first keep the returned record in a local.
TRVMessageListInputUIData listOf(int type, const char* page, const char* size = "10")
{
    TRVMessageListInputUIData data;
    data.setMessageType(type);
    data.setPageNumber(QString::fromUtf8(page));
    data.setPageSize(QString::fromUtf8(size));
    return data;
}

// ---------------------------------------------------------------------------
// What the server receives and what the listener hears, request by request.

const FamilyRequestCase kMessageRequests[] = {
    {"shipment messages go as server type 0", true,
     [](TRVDataControllerManager& f) { const auto d = listOf(1, "1"); f.getMessageListWithData(&d); },
     "message.query", {{"memNo", kSampleMember}, {"type", "0"}, {"pageNo", "1"}, {"pageSize", "10"}},
     "GetShipmentMessageListDidFinished",
     [](const TRVOutputUIData& r) {
         // The listener is given the base record, and recordAs returns the list record or null.
         // The ASSERT that follows stops the check before a null pointer is used.
         const auto* page = TRVDataControllerInterface::recordAs<TRVMessageListOutputUIData>(&r);
         ASSERT_TRUE(page);
         // The request asked for 10 a page, so two of the twelve are missing here, while the total
         // still counts them all.
         ASSERT_EQ(page->results().size(), 10) << "the first page of the sample's twelve";
         EXPECT_EQ(page->totalRecordCount(), QStringLiteral("12"));
         const TRVMessageItemOutputUIData& item = page->results()[0];
         // This is the server's type, "0", although the request was made with facade type 1. The
         // item's own kind is kept apart in messageType.
         EXPECT_EQ(item.notificationType(), QStringLiteral("0"));
         EXPECT_EQ(item.messageID(), QStringLiteral("01001"));
         EXPECT_EQ(item.messageType(), QStringLiteral("101"));
         EXPECT_EQ(item.employeeID(), QStringLiteral("E10086"));
         EXPECT_EQ(item.employeeMobile(), QStringLiteral("13800000000"));
         EXPECT_EQ(item.waybillID(), QStringLiteral("612345678904"));
         EXPECT_FALSE(page->isCache());
     }},
    {"outgoing page reads the leading number of the page texts", true,
     [](TRVDataControllerManager& f) { const auto d = listOf(2, " 2x", "5 per page"); f.getMessageListWithData(&d); },
     "message.query", {{"type", "1"}, {"pageNo", "2"}, {"pageSize", "5"}}, "GetShipmentOutgoingMessageListDidFinished",
     nullptr},
    {"incoming", true,
     [](TRVDataControllerManager& f) { const auto d = listOf(3, "1"); f.getMessageListWithData(&d); },
     "message.query", {{"type", "2"}}, "GetShipmentIncomingMessageListDidFinished", nullptr},
    {"other messages", true,
     [](TRVDataControllerManager& f) { const auto d = listOf(4, "1"); f.getMessageListWithData(&d); },
     "message.query", {{"type", "3"}}, "GetOtherMessageListDidFinished",
     [](const TRVOutputUIData& r) {
         const auto* page = TRVDataControllerInterface::recordAs<TRVMessageListOutputUIData>(&r);
         ASSERT_TRUE(page);
         // The list of this type is shorter than the page size of 10, so the page holds everything
         // there is.
         ASSERT_EQ(page->results().size(), 2);
         EXPECT_EQ(page->results()[0].notificationType(), QStringLiteral("3"));
     }},
    {"a list without a member is refused and still heard on its type", false,
     [](TRVDataControllerManager& f) { const auto d = listOf(3, "1"); f.getMessageListWithData(&d); },
     nullptr, {}, "GetShipmentIncomingMessageListDidFinished",
     [](const TRVOutputUIData& r) {
         // No member is stored for this case, so nothing is sent. The refusal still arrives as a
         // list record on the broadcast of type 3, with no results and no page number.
         const auto* page = TRVDataControllerInterface::recordAs<TRVMessageListOutputUIData>(&r);
         ASSERT_TRUE(page);
         EXPECT_TRUE(page->results().isEmpty());
         EXPECT_EQ(page->message(), QStringLiteral("网络异常"));
         EXPECT_EQ(page->pageNumber(), none());
     }},
    {"mark read sends the stored member, not the record's", true,
     [](TRVDataControllerManager& f) {
         TRVMessageMarkInputUIData d;
         // A decoy: the expected memNo below is the stored member, so a value set here must not
         // reach the server.
         d.setUserID(QStringLiteral("someone-else"));
         d.setMessageID(QStringLiteral("0001"));
         f.markMessageAsReadWithData(&d);
     },
     "message.read", {{"memNo", kSampleMember}, {"id", "0001"}}, "MarkMessageAsReadDidFinished", nullptr},
    {"mark read without a member is refused", false,
     [](TRVDataControllerManager& f) {
         // The record is complete; the refusal comes from the missing member alone.
         TRVMessageMarkInputUIData d;
         d.setMessageID(QStringLiteral("0001"));
         f.markMessageAsReadWithData(&d);
     },
     nullptr, {}, "MarkMessageAsReadDidFinished",
     [](const TRVOutputUIData& r) { EXPECT_EQ(r.message(), QStringLiteral("网络异常")); }},
    {"push seen goes with its business number and type", true,
     [](TRVDataControllerManager& f) {
         // The record names no member. The memNo expected below comes from the stored login, as
         // with the other requests.
         TRVNotificationMarkInputUIData d;
         d.setBizID(QStringLiteral("612345678904"));
         d.setNotificationType(QStringLiteral("005"));
         f.markNotificationAsReadWithData(&d);
     },
     "waybill.modifyPushMessage", {{"memNo", kSampleMember}, {"bizNo", "612345678904"}, {"type", "005"}},
     "MarkNotificationAsReadDidFinished",
     [](const TRVOutputUIData& r) {
         // The answer to this request has a record type of its own, which carries a count besides
         // the usual status and message.
         const auto* count = TRVDataControllerInterface::recordAs<TRVNotificationMarkOutputUIData>(&r);
         ASSERT_TRUE(count);
         EXPECT_EQ(count->unSignedcount(), QStringLiteral("0"));
     }},
    {"delete of type 2 goes as server type 1", true,
     [](TRVDataControllerManager& f) {
         TRVMessageDeleteInputUIData d;
         d.setMessageIDs({QStringLiteral("1001")});
         // Deletes shift the type just as lists do, so 2 is sent as "1".
         d.setType(2);
         f.deleteMessageWithData(&d);
     },
     "message.delete", {{"memNo", kSampleMember}, {"type", "1"}, {"ids", QVariantList{QStringLiteral("1001")}}},
     "DeleteMessageDidFinished", nullptr},
    {"delete of no type is refused", true,
     [](TRVDataControllerManager& f) {
         TRVMessageDeleteInputUIData d;
         d.setMessageIDs({QStringLiteral("1001")});
         // Facade types run from 1 to 4, so 7 has no server type. Even with a member stored the
         // delete is refused without a request, yet the listener still hears it; a list of an
         // unknown type stays silent instead.
         d.setType(7);
         f.deleteMessageWithData(&d);
     },
     nullptr, {}, "DeleteMessageDidFinished", nullptr},
    {"unread count", true, [](TRVDataControllerManager& f) { f.getMessageUnsignedCount(); }, "message.amount",
     {{"memNo", kSampleMember}}, "GetMessageUnsignedCountDidFinished",
     [](const TRVOutputUIData& r) {
         // Another record type than the one for a seen push, although both offer a getter of the
         // same name.
         const auto* count = TRVDataControllerInterface::recordAs<TRVMessageUnsignedCountOutputUIData>(&r);
         ASSERT_TRUE(count);
         EXPECT_EQ(count->unSignedcount(), QStringLiteral("1"));
     }},
};

class MessageRequests : public StandInServerTest
{
};

TEST_F(MessageRequests, EachRequestSendsTheFieldsTheServerExpects)
{
    // The cases run in one test on the same facade and server. Whether a member is stored is part
    // of each case, so a case does not lean on the login of the one before.
    for (const FamilyRequestCase& c : kMessageRequests)
        runFamilyRequestCase(c, facade(), server());
}

TEST_F(MessageRequests, RecordsThatAskForNothingSendNothingAndNothingIsHeard)
{
    // With a member stored, the silence below comes from the records themselves and not from a
    // missing login.
    TRVPersistentManager::getInstance().setM_userID(kSampleMember);
    RecordingListener listener;
    facade().addObserver(&listener);
    // Types 0 and 5 lie just outside the valid range of 1 to 4 on either side.
    const auto type0 = listOf(0, "1");
    const auto type5 = listOf(5, "1");
    // Only the type is set. Without a business number there is no push to mark, so the call ends
    // without a refusal.
    TRVNotificationMarkInputUIData noBusinessNumber;
    noBusinessNumber.setNotificationType(QStringLiteral("005"));
    // The type is valid but there are no ids, so there is nothing to send and nothing to hide.
    TRVMessageDeleteInputUIData noIds;
    noIds.setType(1);

    facade().getMessageListWithData(nullptr);
    facade().getMessageListWithData(&type0);
    facade().getMessageListWithData(&type5);
    facade().markMessageAsReadWithData(nullptr);
    facade().markNotificationAsReadWithData(nullptr);
    facade().markNotificationAsReadWithData(&noBusinessNumber);
    facade().deleteMessageWithData(nullptr);
    facade().deleteMessageWithData(&noIds);
    // Pending answers and queued events are run first. Otherwise a late broadcast could be missed
    // and the empty checks would prove nothing.
    testing_support::clock().settle();
    testing_support::processEvents();

    EXPECT_TRUE(listener.heard.empty());
    EXPECT_TRUE(server().requestLog().requests().isEmpty());
    // None of the deletes above may leave an id behind, as it would go on hiding a message.
    EXPECT_TRUE(facade().messageFilterArray().isEmpty());
    facade().removeObserver(&listener);
}

// ---------------------------------------------------------------------------
// Replies turned into records, delivered as the service manager does.

using Forwarder = void (TRVServiceManager::*)(const TRVHttpAnswer&);

// Has neither a server nor a login. Replies enter at the same callbacks that the HTTP service
// would call.
class MessageAnswers : public testing::Test
{
protected:
    void SetUp() override { fixture.facade.addObserver(&listener); }
    void TearDown() override { fixture.facade.removeObserver(&listener); }

    // The callback is a parameter, so one helper can push the same reply through each kind of
    // answer. It settles before returning, so broadcasts can be checked at once.
    void deliver(Forwarder forward, const QVariantMap& reply, const Error& error = Error::success())
    {
        (fixture.service.manager.*forward)({error, reply});
        testing_support::clock().settle();
    }

    // The members end in reverse order, the listener first. TearDown runs before that, so the
    // facade has let go of the listener by then.
    FacadeFixture fixture;
    PageListener listener;
};

TEST_F(MessageAnswers, AnItemTakesEachFieldFromItsKeyByTheTextRule)
{
    // Mixes numbers, texts, a null and missing keys on purpose. The first item has every kind of
    // field, and the second only an id, which shows what stays absent.
    const QVariantMap reply = json(R"({"status":"1","type":"1","result":{"pageNo":"2","pageSize":10,
      "totalPage":4,"totalRecord":"31","results":[
      {"id":7001,"memNo":"100000001","bizNo":"612345678904","createTm":"c","modifyTm":"m","type":5,
       "title":null,"content":"x","sendStatus":"1","isRead":0,"isDelete":"0",
       "paramChr":{"employeeCode":"E9","employeeName":"王","regionCode":"CN","emptel":"138","bno":"b1","mediaType":2}},
      {"id":"7002"}]}})");
    std::optional<TRVMessageListOutputUIData> heard;
    // Copies the record while it is being broadcast, so the checks after deliver() do not depend
    // on how long the pointer stays valid.
    listener.onHeard = [&](const QString&, const TRVOutputUIData* data) {
        if (const auto* page = TRVDataControllerInterface::recordAs<TRVMessageListOutputUIData>(data))
            heard = *page;
    };
    deliver(&TRVServiceManager::TRVHttpService_OnGetMyMessages, reply);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->pageNumber(), QStringLiteral("2"));
    // The reply gives the size as the number 10 and the page as the text "2"; both end up as text.
    EXPECT_EQ(heard->pageSize(), QStringLiteral("10"));
    EXPECT_EQ(heard->totalPage(), QStringLiteral("4"));
    EXPECT_EQ(heard->totalRecordCount(), QStringLiteral("31"));
    ASSERT_EQ(heard->results().size(), 2);
    const TRVMessageItemOutputUIData& full = heard->results()[0];
    // Two keys named type meet here: the reply's "1" becomes notificationType, and the item's own
    // 5 becomes messageType.
    EXPECT_EQ(full.notificationType(), QStringLiteral("1")) << "the list's type, not the item's";
    EXPECT_EQ(full.messageType(), QStringLiteral("5"));
    EXPECT_EQ(full.messageID(), QStringLiteral("7001"));
    EXPECT_EQ(full.title(), QString(QLatin1String(""))) << "null is the empty text";
    EXPECT_EQ(full.isRead(), QStringLiteral("0"));
    EXPECT_EQ(full.createTime(), QStringLiteral("c"));
    EXPECT_EQ(full.updateTime(), QStringLiteral("m"));
    // Courier fields are read from the nested paramChr map and not from the item itself, so an
    // item without that map has none of them.
    EXPECT_EQ(full.employeeName(), QStringLiteral("王"));
    EXPECT_EQ(full.regionCode(), QStringLiteral("CN"));
    EXPECT_EQ(full.bno(), QStringLiteral("b1"));
    EXPECT_EQ(full.mediaType(), QStringLiteral("2"));
    // Keys that are missing give absent fields, unlike the null title above, which counts as
    // present.
    const TRVMessageItemOutputUIData& bare = heard->results()[1];
    EXPECT_EQ(bare.employeeID(), none()) << "no paramChr: no courier fields";
    EXPECT_EQ(bare.bno(), none());
    EXPECT_EQ(bare.title(), none());
    EXPECT_EQ(bare.status(), none()) << "items carry no envelope";

    // The copy keeps what belongs to the list, its page number and both items, but leaves the
    // envelope's status behind.
    const TRVMessageListOutputUIData copy = ownFieldsCopy(*heard);
    EXPECT_EQ(copy.status(), none());
    EXPECT_EQ(copy.results().size(), 2);
    EXPECT_EQ(copy.pageNumber(), QStringLiteral("2"));
    EXPECT_FALSE(copy.isCache());
}

TEST_F(MessageAnswers, ListAnswersGoToTheirTypeAndUnknownTypesToNobody)
{
    // The server knows types "0" to "3", each with its own broadcast. With any other value, or
    // with no type key, there is no broadcast to choose and the answer is dropped.
    struct Case
    {
        QVariant type;
        const char* broadcast; // nullptr: nobody hears it
    } cases[] = {
        {QStringLiteral("0"), "GetShipmentMessageListDidFinished"},
        {QStringLiteral("1"), "GetShipmentOutgoingMessageListDidFinished"},
        {QStringLiteral("2"), "GetShipmentIncomingMessageListDidFinished"},
        {QStringLiteral("3"), "GetOtherMessageListDidFinished"},
        {QStringLiteral("4"), nullptr},
        {QStringLiteral(""), nullptr},
        {QVariant(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toString().toStdString());
        listener.heard.clear();
        // Uses page 2 because a first page would also replace the cached rows of its type.
        QVariantMap reply = listReply(QString(), QStringLiteral("2"), {QStringLiteral("a")});
        // The key is removed and put back only for a valid value, so the last case tests a reply
        // with no type key at all, not one that is empty.
        reply.remove(QStringLiteral("type"));
        if (c.type.isValid())
            reply.insert(QStringLiteral("type"), c.type);
        deliver(&TRVServiceManager::TRVHttpService_OnGetMyMessages, reply);
        EXPECT_EQ(listener.names(), c.broadcast ? QStringList{QString::fromUtf8(c.broadcast)} : QStringList{});
    }
}

TEST_F(MessageAnswers, AnExpiredLoginIsHeardFirstExceptOnLists)
{
    // Lists are the exception: their expired login is heard only as a list answer, so a listener
    // that waits for the authorization broadcast learns nothing from it.
    struct Case
    {
        const char* name;
        Forwarder forward;
        QStringList heard;
    } cases[] = {
        {"mark read", &TRVServiceManager::TRVHttpService_OnMarkMessageAsRead,
         {"AuthorizeFaildDidFinished", "MarkMessageAsReadDidFinished"}},
        {"push seen", &TRVServiceManager::TRVHttpService_OnMarkNotificationAsRead,
         {"AuthorizeFaildDidFinished", "MarkNotificationAsReadDidFinished"}},
        {"delete", &TRVServiceManager::TRVHttpService_OnDeleteMessage,
         {"AuthorizeFaildDidFinished", "DeleteMessageDidFinished"}},
        {"unread count", &TRVServiceManager::TRVHttpService_OnQueryUnreadMessageCount,
         {"AuthorizeFaildDidFinished", "GetMessageUnsignedCountDidFinished"}},
        {"list", &TRVServiceManager::TRVHttpService_OnGetMyMessages, {"GetShipmentMessageListDidFinished"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener.heard.clear();
        // The same reply goes through all five callbacks. Its type matters to the list, which
        // without one would be heard by nobody.
        deliver(c.forward, json(R"({"status":"0","errCode":"001","message":"请重新登录","type":"0"})"));
        ASSERT_EQ(listener.names(), c.heard);
        // Compares pointers: both broadcasts must pass on the same record, not two equal ones. The
        // list case has a single entry, so front and back are the same there.
        EXPECT_EQ(listener.heard.front().record, listener.heard.back().record) << "one record for both";
        EXPECT_EQ(listener.heard.back().message, QStringLiteral("请重新登录"));
    }
}

TEST_F(MessageAnswers, AFailedExchangeIsAFailureWithTheNetworkErrorText)
{
    // The text "down" must not reach the listener, which gets the fixed network message instead.
    const Error down(QStringLiteral("net"), -1001, QStringLiteral("down"));
    // The type is there for the list callback, which needs it to choose a broadcast even when the
    // exchange failed.
    const QVariantMap reply{{QStringLiteral("method"), QStringLiteral("message.x")},
                            {QStringLiteral("type"), QStringLiteral("2")}};
    const Forwarder forwards[] = {
        &TRVServiceManager::TRVHttpService_OnGetMyMessages,
        &TRVServiceManager::TRVHttpService_OnMarkMessageAsRead,
        &TRVServiceManager::TRVHttpService_OnMarkNotificationAsRead,
        &TRVServiceManager::TRVHttpService_OnDeleteMessage,
        &TRVServiceManager::TRVHttpService_OnQueryUnreadMessageCount,
    };
    for (Forwarder forward : forwards) {
        listener.heard.clear();
        deliver(forward, reply, down);
        // One broadcast exactly: a failed exchange is not taken for an expired login, so no
        // authorization broadcast comes before it.
        ASSERT_EQ(listener.heard.size(), 1u);
        // The status is absent rather than a failure code, so a listener cannot wait for a
        // particular status text to spot this failure.
        EXPECT_EQ(listener.heard[0].status, none());
        EXPECT_EQ(listener.heard[0].message, QStringLiteral("网络异常"));
    }
}

TEST(MessageRequestParameters, EveryKeyIsThereAndACopyCarriesTheFieldsOnly)
{
    TRVMessageDeleteInputNetData remove;
    remove.setUserID(QStringLiteral("100000001"));
    // Only the member was set, yet ids and type are there too with empty values. A field left
    // unset does not drop its key from the request.
    EXPECT_EQ(remove.paramsDictionary(), (QVariantMap{{"memNo", "100000001"}, {"ids", QStringList{}}, {"type", ""}}));
    TRVMessageListInputNetData list;
    list.setPageNumber(QStringLiteral("1"));
    EXPECT_EQ(list.paramsDictionary(),
              (QVariantMap{{"memNo", ""}, {"type", ""}, {"pageNo", "1"}, {"pageSize", ""}}));
    TRVNotificationMarkInputNetData mark;
    mark.setBizID(QStringLiteral("612345678904"));
    // Puts a key into the record's own dictionary that belongs to no field, to see whether copy()
    // takes it along.
    mark.paramsDictionary().insert(QStringLiteral("extra"), 1);
    const auto copied = mark.copy();
    // copy() returns the base type, so the cast also proves that the copy is the same kind of
    // record. The pointer is only borrowed; copied still owns the object.
    auto* copy = dynamic_cast<TRVNotificationMarkInputNetData*>(copied.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->bizID(), QStringLiteral("612345678904"));
    // The field survives but the extra key does not, so the copy's dictionary is made from its
    // fields and not taken over from the source.
    EXPECT_FALSE(copy->paramsDictionary().contains(QStringLiteral("extra")));
}

} // namespace
