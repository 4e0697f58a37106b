#include "OrderTestSupport.h"

#include "DataController/Order/DataModel/UI/TRVOrderItemOutputUIData.h"
#include "DataController/Order/TRVOrderDataController.h"
#include "DataController/Order/TRVOrderSubmission.h"

#include <gtest/gtest.h>

using platform::Error;
using Kind = TRVOrderSubmission::Kind;

namespace {

// Gives std::nullopt the accessors' own type, so that "no text" can be compared with, and told
// apart from, an empty text.
std::optional<QString> submissionNone()
{
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// The check and the copy every submission shares.

struct CodeCase
{
    int orderType;
    int payMethod;
    const char* orderTypeCode; // nullptr: the order is dropped
    // Set or nullptr together with orderTypeCode, and read only when an order came back.
    const char* payMethodCode;
};

// Each refused row breaks one number and keeps the other acceptable: -1 and 4 lie just outside the
// order types, 0 and 4 just outside the pay methods. A refusal can therefore be traced to a single
// check. Pay method 4 is refused as input although "4" is a valid code on the way out.
const CodeCase kCodes[] = {
    {0, 1, "0", "1"},          {2, 2, "2", "2"},          {3, 3, "3", "4"}, // 3 is sent as "4", not "3"
    {-1, 1, nullptr, nullptr}, {4, 1, nullptr, nullptr}, {1, 0, nullptr, nullptr},
    {1, 4, nullptr, nullptr},
};

TEST(OrderSubmissionCopy, TheTwoNumbersAreCheckedAndTurnedIntoServerCodes)
{
    for (const CodeCase& c : kCodes) {
        SCOPED_TRACE(testing::Message() << "orderType " << c.orderType << ", payMethod " << c.payMethod);
        // The codes must not depend on the kind of submission, so each pair goes through all
        // three.
        for (Kind kind : {Kind::LoggedIn, Kind::ByCaptcha, Kind::WithoutLogin}) {
            const auto order = TRVOrderSubmission::orderItemFromInput(orderForm(c.orderType, c.payMethod), kind);
            // Stops at the first disagreement, so below this line an existing order always has
            // expected codes to compare with.
            ASSERT_EQ(order.has_value(), c.orderTypeCode != nullptr);
            if (order) {
                EXPECT_EQ(order->orderType(), QString::fromUtf8(c.orderTypeCode));
                EXPECT_EQ(order->payMethod(), QString::fromUtf8(c.payMethodCode));
            }
        }
    }
}

// Pins the difference between an empty and an absent text. conSign is set to "" and must arrive as
// "", while bookTag and userType are not set here and must arrive as none. Turning one into the
// other would change what the request body can decide later.
TEST(OrderSubmissionCopy, TextsPassUnchangedAndTheMemberIsTheStoredOne)
{
    TRVOrderItemInputUIData form = orderForm();
    // Outer spaces, a quote and SQL-like text show in one value that the copy neither trims nor
    // escapes.
    form.setGoodsName(QStringLiteral("  a quote ' OR 1=1 -- "));
    form.setConSign(QStringLiteral(""));
    form.setReceiver(std::nullopt);

    // With nobody stored the copy still succeeds, even for Kind::LoggedIn. A missing member is no
    // reason to drop the order at this stage; it only leaves memberNo empty.
    logInAs(QString());
    const auto guest = TRVOrderSubmission::orderItemFromInput(form, Kind::LoggedIn);
    ASSERT_TRUE(guest);
    EXPECT_EQ(guest->memberNo(), submissionNone()) << "no member stored: none, not \"\"";
    EXPECT_EQ(guest->comments(), QStringLiteral("请下午来")) << "the remark travels as comments";
    EXPECT_EQ(guest->goodsName(), form.goodsName()) << "nothing trimmed";
    EXPECT_EQ(guest->conSign(), QStringLiteral(""));
    EXPECT_EQ(guest->bookTag(), submissionNone()) << "absent stays absent; the request body decides its default";
    EXPECT_EQ(guest->userType(), submissionNone());
    ASSERT_TRUE(guest->sender());
    EXPECT_EQ(guest->sender()->contactTel(), QStringLiteral("13800138000"));
    EXPECT_EQ(guest->sender()->proviceCode(), QStringLiteral("310000"));
    ASSERT_TRUE(guest->receiver()) << "an absent receiver still gives a contact";
    // Equal to a default-built contact, so code that reads the receiver may dereference it without
    // finding out first whether the form had one.
    EXPECT_EQ(*guest->receiver(), TRVOrderContact());

    // The form is the same as in the call above and only the stored member differs. The number is
    // thus read from the store at the time of the copy, not from the form.
    logInAs(kSampleMember);
    EXPECT_EQ(TRVOrderSubmission::orderItemFromInput(form, Kind::ByCaptcha)->memberNo(), kSampleMember);
}

// For a guest the flag has just two outcomes, "1" for a default sender and "0" for everything
// else, a missing sender included. For both member kinds it stays none even when the sender is a
// default address, so the kind decides before the flag is looked at.
TEST(OrderSubmissionCopy, OnlyTheGuestOrderTellsWhetherTheSenderIsADefaultAddress)
{
    struct Case
    {
        const char* name;
        Kind kind;
        std::optional<bool> senderDefault; // none: no sender on the form
        std::optional<QString> expected;
    } const cases[] = {
        {"guest, default sender", Kind::WithoutLogin, true, QStringLiteral("1")},
        {"guest, other sender", Kind::WithoutLogin, false, QStringLiteral("0")},
        {"guest, no sender", Kind::WithoutLogin, std::nullopt, QStringLiteral("0")},
        {"member, default sender", Kind::LoggedIn, true, std::nullopt},
        {"member by code, default sender", Kind::ByCaptcha, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRVOrderItemInputUIData form = orderForm();
        if (c.senderDefault) {
            // Works on a copy of the contact, which has to be put back with setSender before the
            // form shows the change.
            TRVOrderContactInputUIData sender = *form.sender();
            sender.setIsDefault(*c.senderDefault);
            form.setSender(sender);
        } else {
            form.setSender(std::nullopt);
        }
        // The receiver is marked as default in every case. If the copy carried that flag over, it
        // would show up in the result, whereas an unmarked receiver would prove nothing.
        TRVOrderContactInputUIData receiver = *form.receiver();
        receiver.setIsDefault(true);
        form.setReceiver(receiver);

        const auto order = TRVOrderSubmission::orderItemFromInput(form, c.kind);
        ASSERT_TRUE(order);
        // The sender is dereferenced even in the case that has none on the form, because an absent
        // sender gives a contact too.
        EXPECT_EQ(order->sender()->isDefault(), c.expected);
        EXPECT_EQ(order->receiver()->isDefault(), submissionNone()) << "the receiver's is never sent";
    }
}

// ---------------------------------------------------------------------------
// Submissions through the stand-in server.

class OrderSubmission : public StandInServerTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the facade is used to register the listener.
        StandInServerTest::SetUp();
        facade().addObserver(&listener);
    }
    // Waits for at least count broadcasts, not exactly that many, so tests that care about extra
    // ones compare listener.names() afterwards. If the wait gives up, ASSERT_TRUE fails the test
    // but leaves only this helper, and the calling test runs on.
    void waitForBroadcasts(std::size_t count)
    {
        ASSERT_TRUE(testing_support::waitUntil([&] { return listener.heard.size() >= count; }));
    }

    // Keeps everything heard since it was last cleared. A test with several rounds has to clear it
    // between them, or a wait for one broadcast is met by the round before.
    CapturingListener<TRVOrderItemOutputUIData> listener;
};

// An order that fails the number check disappears: no request and no broadcast. This differs from
// an order refused further down in the service layer, which is still answered. A caller that waits
// for an answer has to know which of the two applies.
TEST_F(OrderSubmission, AnOrderOutsideTheCodesIsDroppedWithoutRequestOrAnswer)
{
    logInAs(kSampleMember);
    // Wrapping the member functions in std::function lets one loop call all three with the facade
    // as first argument.
    const std::function<void(TRVDataControllerManager&, const TRVOrderItemInputUIData*)> submissions[] = {
        &TRVDataControllerManager::submitOrderWithData,
        &TRVDataControllerManager::submitOrderByCaptchaWithData,
        &TRVDataControllerManager::submitOrderByCaptchaWithoutLoginWithData,
    };
    for (const auto& submit : submissions) {
        // Only the first pair needs its type spelled out; the braces after it take the same type.
        // These are the four refused rows of kCodes again, now sent through the public entry
        // points.
        for (const auto& [orderType, payMethod] : {std::pair{-1, 1}, {4, 1}, {1, 0}, {1, 4}}) {
            const TRVOrderItemInputUIData form = orderForm(orderType, payMethod);
            submit(facade(), &form);
        }
        // A null form takes the same silent way out as a form with bad numbers.
        submit(facade(), nullptr);
    }
    // A refused order would be answered through the event loop: turn it, then look.
    testing_support::processEvents();
    EXPECT_TRUE(server().requestLog().requests().isEmpty());
    EXPECT_TRUE(listener.heard.empty());
}

// Follows one order all the way through. The form's pair (2, 3) has to leave as orderType "2" and
// payMethod "4", the remark as orderMemo, and the member number comes from the store. The answer
// is examined only after its broadcast has arrived.
TEST_F(OrderSubmission, AMemberOrderIsPlacedAndAnsweredWithItsNumber)
{
    logInAs(kSampleMember);
    const TRVOrderItemInputUIData form = orderForm(2, 3);
    facade().submitOrderWithData(&form);
    waitForBroadcasts(1);

    const auto request = server().requestLog().last(QStringLiteral("order.callNewOrder"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->params.value(QStringLiteral("memNo")).toString(), kSampleMember);
    EXPECT_EQ(request->params.value(QStringLiteral("payMethod")).toString(), QStringLiteral("4"));
    EXPECT_EQ(request->params.value(QStringLiteral("orderType")).toString(), QStringLiteral("2"));
    EXPECT_EQ(request->params.value(QStringLiteral("orderMemo")).toString(), QStringLiteral("请下午来"));
    EXPECT_EQ(request->params.value(QStringLiteral("sendInfo")).toMap().value(QStringLiteral("contactTel")).toString(),
              QStringLiteral("13800138000"));

    const auto answer = listener.only(QStringLiteral("SubmitOrderDidFinished"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status(), QStringLiteral("1"));
    // The server makes up the number and the message, so only their presence is checked.
    EXPECT_TRUE(answer->orderID() && !answer->orderID()->isEmpty());
    EXPECT_TRUE(answer->orderMessage() && !answer->orderMessage()->isEmpty());
    EXPECT_FALSE(answer->memInfo()) << "only a guest's order names a member";
}

TEST_F(OrderSubmission, AnOrderByCodeSendsTheCodeAndAWrongCodeIsTheServersRefusal)
{
    logInAs(kSampleMember);
    serverSentCode(server(), QStringLiteral("13800138000"), QStringLiteral("07"));
    // The wrong code goes first. As the server is told only once that a code was sent, success in
    // the second round also shows that a refusal does not use the code up.
    for (const QString& code : {QStringLiteral("000000"), kServerSmsCode}) {
        SCOPED_TRACE(code.toStdString());
        // Without this the second round's wait would be satisfied at once by the first round's
        // broadcast, and the wrong answer would be examined.
        listener.heard.clear();
        listener.records.clear();
        TRVOrderItemInputUIData form = orderForm();
        form.setOrderValiCode(code);
        facade().submitOrderByCaptchaWithData(&form);
        waitForBroadcasts(1);
        // The request is logged for both codes with the code unchanged, so the client does not
        // judge it and the "0" below is the server's own decision.
        EXPECT_EQ(server().requestLog().last(QStringLiteral("order.vaildateCodeOrder"))->params.value(
                      QStringLiteral("orderValiCode")),
                  code);
        const auto answer = listener.only(QStringLiteral("SubmitOrderByCaptchaDidFinished"));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status(), code == kServerSmsCode ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

// The numbers of this form are valid, so it passes the first check and is stopped later by the
// code it carries. No request leaves, yet the listener gets the usual broadcast with no status and
// the network error text, just as if the exchange had failed.
TEST_F(OrderSubmission, AnOrderTheServiceLayerRefusesIsStillAnsweredAsANetworkFailure)
{
    logInAs(kSampleMember);
    TRVOrderItemInputUIData withCode = orderForm();
    withCode.setOrderValiCode(kServerSmsCode); // a plain order must not carry a code
    facade().submitOrderWithData(&withCode);
    waitForBroadcasts(1);
    EXPECT_TRUE(server().requestLog().requests().isEmpty());
    ASSERT_EQ(listener.names(), QStringList{QStringLiteral("SubmitOrderDidFinished")});
    EXPECT_EQ(listener.heard.front().status, submissionNone());
    EXPECT_EQ(listener.heard.front().message, TRVDataController::networkErrorText());
}

TEST_F(OrderSubmission, AnExpiredLoginIsHeardFirstThenTheAnswer)
{
    logInAs(QStringLiteral("999999999")); // a member the server no longer knows
    const TRVOrderItemInputUIData form = orderForm();
    facade().submitOrderWithData(&form);
    // One expired login gives two broadcasts, so waiting for a single one could end before the
    // submission's own answer is heard.
    waitForBroadcasts(2);
    EXPECT_EQ(listener.names(),
              (QStringList{QStringLiteral("AuthorizeFaildDidFinished"), QStringLiteral("SubmitOrderDidFinished")}));
    EXPECT_EQ(listener.heard[0].record, listener.heard[1].record) << "the same record twice";
    EXPECT_EQ(listener.heard[1].errorCode, QStringLiteral("001"));
}

// Covers the whole guest path: the order is placed, the member named in the reply is stored, and
// the first pages of both address books are requested for that new member. Nobody is logged in
// beforehand, so whatever is in the store afterwards came from the reply.
TEST_F(OrderSubmission, AGuestOrderLogsTheServersMemberInAndAsksForItsAddressBooks)
{
    logInAs(QString());
    const QString mobile = QStringLiteral("13700137000"); // no member yet: the server registers one
    serverSentCode(server(), mobile, QStringLiteral("09"));
    TRVOrderItemInputUIData form = orderForm();
    form.setUserMobile(mobile);
    form.setOrderValiCode(kServerSmsCode);
    facade().submitOrderByCaptchaWithoutLoginWithData(&form);
    waitForBroadcasts(1);

    const auto answer = listener.only(QStringLiteral("SubmitOrderByCaptchaWithoutLoginDidFinished"));
    ASSERT_TRUE(answer && answer->memInfo());
    EXPECT_EQ(answer->status(), QStringLiteral("1"));
    const QString member = answer->memInfo()->userID();
    EXPECT_FALSE(member.isEmpty());
    const TRVPersistentManager& store = TRVPersistentManager::getInstance();
    EXPECT_EQ(store.m_userID(), member);
    EXPECT_EQ(store.m_userName(), mobile);
    EXPECT_EQ(store.bindMobile(), mobile) << "the server says the mobile is verified";
    EXPECT_FALSE(facade().hasPwd());
    // A guest's request has to state the flag, and "0" is the value for a sender that is not a
    // default address.
    EXPECT_EQ(server().requestLog().last(QStringLiteral("order.callOrderNoLogin"))
                  ->params.value(QStringLiteral("sendInfo"))
                  .toMap()
                  .value(QStringLiteral("isDefault")),
              QStringLiteral("0"));

    // The address book requests are not covered by the broadcast waited for above, so the test
    // waits on the request log itself. Reading the log earlier might find none or only one of
    // them.
    ASSERT_TRUE(testing_support::waitUntil([&] {
        return server().requestLog().requestsJson(QStringLiteral("qubix.addressPage")).size() == 2;
    }));
    QStringList books;
    for (const auto& request : server().requestLog().requests()) {
        // The log also holds the guest order, which has no page fields to compare.
        if (request.method != QLatin1String("qubix.addressPage"))
            continue;
        EXPECT_EQ(request.params.value(QStringLiteral("memNo")).toString(), member);
        EXPECT_EQ(request.params.value(QStringLiteral("currentPage")).toString(), QStringLiteral("1"));
        EXPECT_EQ(request.params.value(QStringLiteral("pageSize")).toString(), QStringLiteral("5"));
        books << request.params.value(QStringLiteral("addressType")).toString();
    }
    // Both go out at once, so the server may see them in either order.
    books.sort();
    EXPECT_EQ(books, (QStringList{QStringLiteral("R"), QStringLiteral("S")})) << "both books, first pages";
}

// ---------------------------------------------------------------------------
// The guest order's answer and the stored member, answer by answer.

QVariantMap guestReply(const char* status, const char* errCode, std::optional<QVariantMap> memInfo)
{
    // Refusals get an order number and a message as well. What differs between replies is
    // therefore only the status, the error code and the member information, and these alone can
    // explain different outcomes.
    QVariantMap result{{QStringLiteral("orderNo"), QStringLiteral("900000000777")},
                       {QStringLiteral("orderMessage"), QStringLiteral("下单成功")}};
    // With no value the key is left out altogether rather than inserted as an empty map.
    if (memInfo)
        result.insert(QStringLiteral("memInfo"), *memInfo);
    return waybillReply(QString::fromUtf8(status), result, QStringLiteral(""), QString::fromUtf8(errCode));
}

// The mobile is the same for every member built here. Whether it becomes the bound mobile depends
// on mobileIsValidation, "1" or "0". The password flag is a number on purpose, not a text.
QVariantMap memberInfo(const char* memNo, const char* mobileIsValidation)
{
    return {{QStringLiteral("memNo"), QString::fromUtf8(memNo)},
            {QStringLiteral("userName"), QVariant(QStringLiteral("guest-") + QString::fromUtf8(memNo))},
            {QStringLiteral("name"), QStringLiteral("访客")},
            {QStringLiteral("mobile"), QStringLiteral("13600136000")},
            {QStringLiteral("mobileIsValidation"), QString::fromUtf8(mobileIsValidation)},
            {QStringLiteral("isHavePassword"), QVariant(1)}};
}

struct GuestCase
{
    const char* name;
    const char* storedBefore; // "" for nobody
    QVariantMap reply;
    QStringList heard;
    std::optional<QString> memberAfter;
    // Each row starts with 13511111111 bound. 13600136000 here means the reply's mobile was taken
    // over, the old number means it was left alone, and none means it was cleared.
    std::optional<QString> bindMobileAfter;
    // Expected to be true only when the reply names somebody other than the member already stored.
    bool reLoginRemind;
    bool asksForAddressBooks;
    // Comes last with a default, so only the row for the lost connection has to give one.
    Error error = Error();
};

const QStringList kAnswered{QStringLiteral("SubmitOrderByCaptchaWithoutLoginDidFinished")};

// The rows add up to these rules. Success with member information stores that member and asks for
// both address books; its mobile is bound only if verified. A refusal that names another member
// clears the stored one together with the bound mobile. Without member information nothing stored
// changes, whether the order succeeded or not. Code "001" stops everything first: even with B2 in
// the reply A1 stays, and the order's own broadcast is not sent.
TEST_F(OrderSubmission, AGuestAnswerChangesTheStoredMemberAsItSays)
{
    const GuestCase cases[] = {
        {"new member, mobile verified", "", guestReply("1", "", memberInfo("A1", "1")), kAnswered,
         QStringLiteral("A1"), QStringLiteral("13600136000"), false, true},
        {"new member, mobile not verified: the bound mobile stays", "", guestReply("1", "", memberInfo("A1", "0")),
         kAnswered, QStringLiteral("A1"), QStringLiteral("13511111111"), false, true},
        {"same member stays logged in", "A1", guestReply("1", "", memberInfo("A1", "1")), kAnswered,
         QStringLiteral("A1"), QStringLiteral("13600136000"), false, true},
        {"another member replaces the stored one", "A1", guestReply("1", "", memberInfo("B2", "1")), kAnswered,
         QStringLiteral("B2"), QStringLiteral("13600136000"), true, true},
        {"success without member information stores nobody", "", guestReply("1", "", std::nullopt), kAnswered,
         std::nullopt, QStringLiteral("13511111111"), false, false},
        {"a refusal naming no member keeps the stored one", "A1", guestReply("0", "002", std::nullopt),
         kAnswered, QStringLiteral("A1"), QStringLiteral("13511111111"), false, false},
        {"a lost connection keeps the stored member", "A1", refusedReply(), kAnswered, QStringLiteral("A1"),
         QStringLiteral("13511111111"), false, false, refusedArguments()},
        {"a refusal naming another member logs out the stored one", "A1",
         guestReply("0", "002", memberInfo("B2", "1")), kAnswered, std::nullopt, std::nullopt, true, false},
        {"success without member information keeps the stored member", "A1", guestReply("1", "", std::nullopt),
         kAnswered, QStringLiteral("A1"), QStringLiteral("13511111111"), false, false},
        {"an expired login is heard alone and changes nothing", "A1", guestReply("0", "001", memberInfo("B2", "1")),
         QStringList{QStringLiteral("AuthorizeFaildDidFinished")}, QStringLiteral("A1"),
         QStringLiteral("13511111111"), false, false},
    };
    const TRVPersistentManager& store = TRVPersistentManager::getInstance();
    for (const GuestCase& c : cases) {
        SCOPED_TRACE(c.name);
        logInAs(QString::fromUtf8(c.storedBefore));
        // The store, the two facade flags, the listener and the log all outlive a row, so each is
        // reset here. Otherwise one row's outcome would leak into the next.
        store.setBindMobile(QStringLiteral("13511111111"));
        facade().setReLoginRemind(false);
        facade().setHasPwd(true);
        listener.heard.clear();
        // The count of two address book requests further down must belong to this row alone.
        server().requestLog().clear();

        // Calls the callback directly, so no order request is needed and any reply can be tried.
        // The names are compared right afterwards without turning the event loop, which means the
        // broadcast has to happen inside this call.
        facade().TRVHttpService_OnOrderedWithoutLogin(c.error, c.reply);

        EXPECT_EQ(listener.names(), c.heard);
        EXPECT_EQ(store.m_userID(), c.memberAfter);
        EXPECT_EQ(store.bindMobile(), c.bindMobileAfter);
        EXPECT_EQ(facade().reLoginRemind(), c.reLoginRemind);
        if (c.asksForAddressBooks)
            EXPECT_TRUE(testing_support::waitUntil([&] {
                return server().requestLog().requestsJson(QStringLiteral("qubix.addressPage")).size() == 2;
            }));
        else
            EXPECT_TRUE(server().requestLog().requestsJson(QStringLiteral("qubix.addressPage")).isEmpty());
    }
}

// Whoever reads a guest answer may dereference memInfo and use its texts without further checks,
// even after a failed exchange. A member's own order differs here, as its answer has no memInfo at
// all.
TEST_F(OrderSubmission, AGuestAnswerAlwaysCarriesAMemberRecordOfTexts)
{
    QVariantMap odd = memberInfo("A1", "1");
    odd.insert(QStringLiteral("mail"), jsonNull());
    // A number, which has to come out as the text "0". The null mail above has to become ""
    // instead.
    odd.insert(QStringLiteral("isMonthlyCard"), 0);
    odd.remove(QStringLiteral("phone"));
    const struct
    {
        const char* name;
        QVariantMap reply;
        Error error;
    } cases[] = {
        {"values that are not texts become texts", guestReply("1", "", odd), Error()},
        {"no member information", guestReply("1", "", std::nullopt), Error()},
        {"a failed exchange", refusedReply(), refusedArguments()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Uses only the step that turns a reply into a record, so the stored member and the
        // listeners play no part.
        const TRVOrderItemOutputUIData answer =
            TRVOrderDataController().submitOrderDataByCaptchaWithoutLoginWithDictionary(c.reply, c.error);
        ASSERT_TRUE(answer.memInfo());
        const TRVOrderItemWithoutLoginMemInfoOutputUIData& member = *answer.memInfo();
        // isNull() is true for a QString never given a value but false for "", so empty texts pass
        // here.
        for (const QString& text : {member.userID(), member.mail(), member.telePhone(), member.isMonthlyCard(),
                                    member.deviceId()})
            EXPECT_FALSE(text.isNull()) << "never none";
        // Exact values can be expected only from the reply that carries member information; the
        // other two have just the guarantee above.
        if (c.reply.contains(QStringLiteral("result")) && c.reply.value(QStringLiteral("result")).toMap().contains(
                                                              QStringLiteral("memInfo"))) {
            EXPECT_EQ(member.mail(), QStringLiteral(""));
            EXPECT_EQ(member.isMonthlyCard(), QStringLiteral("0"));
            EXPECT_EQ(member.isStrongPass(), QStringLiteral("1"));
        }
        EXPECT_EQ(member.status(), submissionNone()) << "the member record has no status of its own";
    }
}

} // namespace
