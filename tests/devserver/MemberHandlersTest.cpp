// The member families of the stand-in server: every method answers, members,
// SMS codes, address books and orders behave as the company's server does.
#include "TestSupport.h"
#include "ServerTestSupport.h"
#include "handlers/MethodTable.h"
#include "server/ServerOptions.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

using testing_support::kSampleMember;

// Adds the steps the member tests share: ask() sends a method and returns the whole envelope,
// while okResult() and errCode() build on it and pick out what a test of a success or of a refusal
// needs.
class MemberHandlersTest : public ServerTest
{
protected:
    // Wraps the parameters as {"method": ..., "requstParams": {...}}, with the key spelled as it
    // goes over the wire, and sends it with the headers of a device in the given region. Nothing
    // is checked here, so callers can expect a refusal as well as a success.
    QJsonObject ask(const QString& method, const QVariantMap& params, const QByteArray& region = "CN")
    {
        const QJsonObject body{{QStringLiteral("method"), method},
                               {QStringLiteral("requstParams"), QJsonObject::fromVariantMap(params)}};
        return envelopeOf(call(QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)),
                               deviceHeaders(region)));
    }
    // The "result" of a call that must succeed.
    QJsonObject okResult(const QString& method, const QVariantMap& params)
    {
        // A failed call is reported with its method and message, but the test goes on with
        // whatever result there is. An ASSERT cannot be used in a function that returns a value,
        // so callers that depend on the result check it themselves.
        const QJsonObject envelope = ask(method, params);
        EXPECT_EQ(envelope.value(QStringLiteral("status")).toString().toStdString(), "1")
            << method.toStdString() << ": "
            << envelope.value(QStringLiteral("message")).toString().toStdString();
        return envelope.value(QStringLiteral("result")).toObject();
    }
    // Returns an empty text when the call succeeded, so the tables can use "" for an accepted
    // call. The region is the default one.
    std::string errCode(const QString& method, const QVariantMap& params)
    {
        return ask(method, params).value(QStringLiteral("errCode")).toString().toStdString();
    }
};

// The names are those sent on the wire, odd spellings such as "order.vaildateCodeOrder" included.
// They are written out here and not taken from the server, so a method that drops out of its table
// is noticed.
const char* const kMemberFamilyMethods[] = {
    "user.userLogin",
    "user.userRegister",
    "user.resetRetrievePassword",
    "user.sendMobileCaptcha",
    "user.getRegisterCaptcha",
    "user.qubixValidModifyMobile",
    "user.updatePassword",
    "user.modifyNickName",
    "user.getMyInfo",
    "user.userLogout",
    "user.mailRegister",
    "user.resetMailPassword",
    "user.sendPublicCaptcha",
    "user.noPasswordRegister",
    "user.noPasswordLogin",
    "user.registrationId",
    "user.getPointDetail",
    "user.getsignInStatus",
    "user.signIn",
    "userPoint",
    "pointRule",
    "coupon.couponList",
    "coupon.couponUseDetail",
    "coupons.userCoupons",
    "coupons.myCoupons",
    "qubix.addMonthlyCard",
    "qubix.deleteMonthlyCard",
    "qubix.monthlyCardList",
    "message.query",
    "message.read",
    "message.delete",
    "message.amount",
    "waybill.modifyPushMessage",
    "getServerTime",
    "welcome.getWelcomeImage",
    "mobile.checkVersion",
    "qubix.getSystemUrl",
    "qubix.getLanxShareUrl",
    "advice",
    "empPicUrl",
    "findProdPrice",
    "exchangeRate",
    "deliveryService",
    "qubix.toolServerList",
    "order.callNewOrder",
    "order.vaildateCodeOrder",
    "order.callOrderNoLogin",
    "order.sendOrderCode",
    "order.getOrders",
    "order.changeOrder",
    "order.deleteOrders",
    "order.getOrderDetails",
    "book.bookTime",
    "qubix.userAddress",
    "qubix.updateIsDefault",
    "qubix.deleteAddress",
    "qubix.addressPage",
    "qubix.rangeAlter",
    "threeInOneCity",
    "store.nearList",
    "store.attentionList",
    "store.comment",
    "store.attention",
    "store.detail",
    "store.nearTotalCount",
    "store.search",
};

} // namespace

// Asked with nothing but a member number, every method answers the envelope;
// none is unknown, and a refusal says why.
TEST_F(MemberHandlersTest, EveryMethodOfTheMemberFamiliesAnswersAWellFormedEnvelope)
{
    // The method table is looked at apart from the answers, so a name that is not registered fails
    // even if the call itself returns something.
    const QStringList known = devserver::standardMethods().methods();
    for (const char* method : kMemberFamilyMethods) {
        SCOPED_TRACE(method);
        EXPECT_TRUE(known.contains(QLatin1String(method)));
        // Many methods need more than a member number, so a refusal is fine here; what counts is
        // its form. The calls run one after another against the same server.
        const QJsonObject envelope = ask(QLatin1String(method), {{QStringLiteral("memNo"), kSampleMember}});
        // The presence of the key is checked and not its value, since a refusal may carry a null
        // result.
        for (const char* key : {"status", "errCode", "message", "result"})
            EXPECT_TRUE(envelope.contains(QLatin1String(key))) << key;
        const QString status = envelope.value(QStringLiteral("status")).toString();
        EXPECT_TRUE(status == QLatin1String("1") || status == QLatin1String("0"));
        // "004" is the code for a method the server does not know.
        EXPECT_NE(envelope.value(QStringLiteral("errCode")).toString().toStdString(), "004");
        if (status == QLatin1String("0")) {
            EXPECT_FALSE(envelope.value(QStringLiteral("message")).toString().isEmpty());
        }
    }
}

TEST_F(MemberHandlersTest, AMemberNumberTheServerDoesNotKnowIsALoginNoLongerValid)
{
    struct Case
    {
        const char* method;
        QString memberNo;
        const char* errCode;
    };
    // A number that is given but unknown answers "001", which the client takes as an expired
    // login; a missing number is a faulty request and answers "003". The number with quotes must
    // be compared as plain text, so it is just another unknown member. The last row shows that the
    // same call works for a known one.
    const Case cases[] = {
        {"user.getMyInfo", QStringLiteral("999"), "001"},
        {"user.getMyInfo", QString(), "003"},
        {"qubix.addressPage", QStringLiteral("999"), "001"},
        {"order.getOrders", QStringLiteral("999"), "001"},
        {"coupon.couponList", QStringLiteral("999"), "001"},
        {"message.query", QStringLiteral("999"), "001"},
        {"qubix.userAddress", QStringLiteral("1' OR '1'='1"), "001"},
        {"user.getMyInfo", kSampleMember, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.memberNo.toStdString());
        EXPECT_EQ(errCode(QLatin1String(c.method), {{QStringLiteral("memNo"), c.memberNo}}), c.errCode);
    }
}

// The fault plan expires the login of a chosen method at the moment a test or a
// walk of the running application wants: that method is refused as the
// company's server refuses an expired login, before it changes anything, and
// the other methods answer as before.
TEST_F(MemberHandlersTest, AnExpiredLoginFaultRefusesItsMethodBeforeItRuns)
{
    const QString rename = QStringLiteral("user.modifyNickName");
    const QVariantMap renamed{{QStringLiteral("memNo"), kSampleMember}, {QStringLiteral("nickName"), QStringLiteral("改过的名字")}};
    // Reads the name with a different method from the one under the fault. That gives the stored
    // value, and at the same time shows that the fault touches its own method alone.
    const auto nameNow = [this] {
        return okResult(QStringLiteral("user.getMyInfo"), {{QStringLiteral("memNo"), kSampleMember}})
            .value(QStringLiteral("name"))
            .toString();
    };
    const QString before = nameNow();
    // If the sample member already had the new name, neither the refusal nor the later success
    // could be told from the name.
    ASSERT_NE(before, QStringLiteral("改过的名字"));

    // The plan is a text of the form method=fault, here "user.modifyNickName=expired". It takes
    // effect on the running server, without a restart.
    ASSERT_TRUE(server().faults().apply(rename + QStringLiteral("=expired")));
    const QJsonObject refused = ask(rename, renamed);
    EXPECT_EQ(refused.value(QStringLiteral("status")).toString(), QStringLiteral("0"));
    EXPECT_EQ(refused.value(QStringLiteral("errCode")).toString(), QStringLiteral("001"));
    EXPECT_FALSE(refused.value(QStringLiteral("message")).toString().isEmpty());
    EXPECT_EQ(nameNow(), before) << "the refused call changed the member; another method still answers";
    // The last logged request is the one nameNow() has just made, so no other call may be put
    // between that check and this one.
    EXPECT_EQ(server().requestLog().last()->method, QStringLiteral("user.getMyInfo"));

    // "none" lifts the fault. The very same request then goes through, which proves that the fault
    // alone caused the refusal and not the parameters.
    ASSERT_TRUE(server().faults().apply(rename + QStringLiteral("=none")));
    okResult(rename, renamed);
    EXPECT_EQ(nameNow(), QStringLiteral("改过的名字"));
}

TEST_F(MemberHandlersTest, AnSmsCodeCountsOnlyForTheNumberAndPurposeItWasSentFor)
{
    okResult(QStringLiteral("user.sendPublicCaptcha"), {{"mobile", "13600136000"}, {"codeType", "06"}});
    struct Case
    {
        const char* mobile;
        const char* code;
        const char* status;
    };
    // The order counts. The wrong tries come first and must not use up the code, so the fourth row
    // still registers with it. The fifth repeats that request and is refused.
    const Case cases[] = {
        {"13700137000", "123456", "0"}, // no code was sent to this number
        {"13600136000", "654321", "0"}, {"13600136000", "", "0"},
        {"13600136000", "123456", "1"}, {"13600136000", "123456", "0"}, // registered now
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mobile) + " " + c.code);
        const QJsonObject envelope =
            ask(QStringLiteral("user.noPasswordRegister"), {{"username", c.mobile}, {"captcha", c.code}});
        EXPECT_EQ(envelope.value(QStringLiteral("status")).toString().toStdString(), c.status);
    }
    // A login code is another purpose: the registration code does not log in.
    EXPECT_EQ(
        ask(QStringLiteral("user.noPasswordLogin"), {{"username", "13600136000"}, {"captcha", "123456"}})
            .value(QStringLiteral("status"))
            .toString()
            .toStdString(),
        "0");
}

TEST_F(MemberHandlersTest, EachBookHasOneDefaultAndAMemberReachesOnlyOwnEntries)
{
    // Adds an entry to the sender book "S" or the receiver book "R" and returns its id. No
    // userAddressId is sent, which is what makes it a new entry and not a change.
    const auto add = [&](const char* book, const char* name, const char* isDefault) {
        return okResult(QStringLiteral("qubix.userAddress"), {{"memNo", kSampleMember},
                                                              {"addressType", book},
                                                              {"fullname", name},
                                                              {"mobile", "13900139000"},
                                                              {"isDefault", isDefault}})
            .value(QStringLiteral("addressId"))
            .toString();
    };
    // Both new entries ask to be the default. The second has to take the flag from the first, or
    // the count below would be 2.
    add("S", "甲", "1");
    const QString second = add("S", "乙", "1");
    const QJsonArray senders =
        okResult(QStringLiteral("qubix.addressPage"),
                 {{"memNo", kSampleMember}, {"addressType", "S"}, {"currentPage", "1"}, {"pageSize", "10"}})
            .value(QStringLiteral("result"))
            .toArray();
    // Counts the flag over the whole sender book, entries that were there before included, so a
    // default left on any of them would be found.
    int defaults = 0;
    for (const QJsonValue& entry : senders)
        defaults +=
            entry.toObject().value(QStringLiteral("isDefault")).toString() == QLatin1String("1") ? 1 : 0;
    EXPECT_EQ(defaults, 1);
    EXPECT_EQ(senders.first().toObject().value(QStringLiteral("userAddressId")).toString(), second)
        << "the default comes first";
    // Making a sender the default must leave the receiver book alone; the flag is unique per book,
    // not per member.
    const QJsonArray receivers =
        okResult(QStringLiteral("qubix.addressPage"),
                 {{"memNo", kSampleMember}, {"addressType", "R"}, {"currentPage", "1"}, {"pageSize", "10"}})
            .value(QStringLiteral("result"))
            .toArray();
    ASSERT_EQ(receivers.size(), 1); // the sample one, untouched
    EXPECT_EQ(receivers.first().toObject().value(QStringLiteral("isDefault")).toString().toStdString(), "0");

    // Another member can neither change nor delete it.
    const QString other =
        okResult(QStringLiteral("user.mailRegister"), {{"mail", "b@example.com"}, {"password", "pw"}})
            .value(QStringLiteral("memNo"))
            .toString();
    // Another member's entry answers "002", the same as one that does not exist, so the reply does
    // not tell that the id is taken.
    EXPECT_EQ(errCode(QStringLiteral("qubix.deleteAddress"), {{"memNo", other}, {"userAddressId", second}}),
              "002");
    EXPECT_EQ(errCode(QStringLiteral("qubix.userAddress"),
                      {{"memNo", other}, {"userAddressId", second}, {"addressType", "S"}, {"mobile", "1"}}),
              "002");
    // The owner can still delete the entry, so the two refused requests did not remove it.
    EXPECT_EQ(errCode(QStringLiteral("qubix.deleteAddress"), {{"memNo", kSampleMember}, {"userAddressId", second}}),
              "");
}

TEST_F(MemberHandlersTest, ACancelledOrderMovesToTheFinishedList)
{
    // The order numbers in one of the member's two lists: status "0" asks for the open orders and
    // "1" for the finished ones. One page of 10 is enough for the sample data.
    const auto listed = [&](const char* finished) {
        QStringList numbers;
        const QJsonArray results =
            okResult(QStringLiteral("order.getOrders"),
                     {{"memNo", kSampleMember}, {"status", finished}, {"pageNo", "1"}, {"pageSize", "10"}})
                .value(QStringLiteral("results"))
                .toArray();
        for (const QJsonValue& order : results)
            numbers << order.toObject().value(QStringLiteral("orderNo")).toString();
        return numbers;
    };
    const QString order = QStringLiteral("900000000001");
    EXPECT_TRUE(listed("0").contains(order));
    // Compared as a whole list, so the cancelled order is the only finished one before the test
    // adds another.
    EXPECT_EQ(listed("1"), QStringList{QStringLiteral("900000000009")}) << "the seeded cancelled order";
    // Operation "3" cancels an order. It leaves the open list and joins the finished one, so both
    // lists are checked afterwards; a check of one would miss an order shown in both or in
    // neither.
    okResult(QStringLiteral("order.changeOrder"),
             {{"memNo", kSampleMember}, {"orderNo", "900000000001"}, {"operationType", "3"}});
    EXPECT_FALSE(listed("0").contains(order));
    EXPECT_TRUE(listed("1").contains(order));
    // The detail has its own status value, "7" for a cancelled order, and must agree with the list
    // the order is now in.
    EXPECT_EQ(
        okResult(QStringLiteral("order.getOrderDetails"), {{"memNo", kSampleMember}, {"orderNo", "900000000001"}})
            .value(QStringLiteral("orderStatus"))
            .toString()
            .toStdString(),
        "7");
    // The ids go as a list even for a single order. Deleting takes the order out of the finished
    // list, the last place where it was shown.
    okResult(QStringLiteral("order.deleteOrders"),
             {{"memNo", kSampleMember}, {"ids", QStringList{"900000000001"}}});
    EXPECT_FALSE(listed("1").contains(order));
}

// What became of an order is said in the caller's script, as the server's other
// words are: the application shows it in an alert.
TEST_F(MemberHandlersTest, AChangedOrDeletedOrderIsToldInTheCallersScript)
{
    const struct
    {
        QByteArray region;
        const char* reminded;
        const char* cancelled;
        const char* deleted;
    } cases[] = {
        {"CN", "催件成功", "订单已取消", "删除成功"},
        {"HK", "催件成功", "訂單已取消", "刪除成功"},
        {"US", "The courier has been reminded", "Order cancelled", "Deleted"},
    };
    // Each region works on an order of its own, because a round ends by deleting the order it
    // used. The index ties the order to the region's row, so both arrays and the loop need the
    // same length.
    const char* orders[] = {"900000000001", "900000000002", "900000000003"};
    for (int i = 0; i < 3; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.region.toStdString());
        const QVariantMap order{{"memNo", kSampleMember}, {"orderNo", orders[i]}};
        // Returns the message of the envelope itself, not one inside the result, and checks that
        // the call succeeded, since a refusal has a message too.
        const auto said = [&](const char* method, QVariantMap params) {
            const QJsonObject envelope = ask(QString::fromLatin1(method), params, c.region);
            EXPECT_EQ(envelope.value(QStringLiteral("status")).toString(), QStringLiteral("1"));
            return envelope.value(QStringLiteral("message")).toString();
        };
        // The two requests are separate copies of the base parameters, so the operation of one
        // does not leak into the other. The order is reminded first, then cancelled and deleted
        // last, as a reminder makes sense for an open order.
        QVariantMap remind = order;
        remind.insert("operationType", "2");
        EXPECT_EQ(said("order.changeOrder", remind), QString::fromUtf8(c.reminded));
        QVariantMap cancel = order;
        cancel.insert("operationType", "3");
        EXPECT_EQ(said("order.changeOrder", cancel), QString::fromUtf8(c.cancelled));
        EXPECT_EQ(said("order.deleteOrders", {{"memNo", kSampleMember}, {"ids", QStringList{orders[i]}}}),
                  QString::fromUtf8(c.deleted));
    }
}

// The card-holder flag follows the member's cards: the first card added makes
// the member a holder, the last one deleted ends it.
TEST_F(MemberHandlersTest, TheCardHolderFlagFollowsTheMembersCards)
{
    // A newly registered member starts without cards, so the flag can be followed from the start,
    // which the sample member with its seeded card would not allow.
    const QString member =
        okResult(QStringLiteral("user.mailRegister"), {{"mail", "cards@example.com"}, {"password", "pw1234"}})
            .value(QStringLiteral("memNo"))
            .toString();
    ASSERT_FALSE(member.isEmpty());
    // Reads the flag from the login and from the member's own data and joins them, so "1|0" would
    // show that the two disagree. It logs in anew each time. The return type is written out
    // because a builder expression of the strings could otherwise refer to the local login and
    // info after they are gone.
    const auto flags = [&]() -> QString {
        const QString login =
            okResult(QStringLiteral("user.userLogin"), {{"username", "cards@example.com"}, {"password", "pw1234"}})
                .value(QStringLiteral("isMonthlyCard"))
                .toString();
        const QString info =
            okResult(QStringLiteral("user.getMyInfo"), {{"memNo", member}}).value(QStringLiteral("isMonthlyCard")).toString();
        return login + QLatin1Char('|') + info;
    };
    // The ids are made by the server when a card is added, so they have to be read back from the
    // list before a card can be deleted.
    const auto cardIds = [&] {
        QStringList ids;
        for (const QJsonValue& card : okResult(QStringLiteral("qubix.monthlyCardList"), {{"memNo", member}})
                                          .value(QStringLiteral("results"))
                                          .toArray())
            ids << card.toObject().value(QStringLiteral("id")).toString();
        return ids;
    };
    EXPECT_EQ(flags(), QStringLiteral("0|0")) << "no card yet";
    // An empty id asks for a new card. Neither card is made the default, so the flag has to follow
    // from having a card at all.
    for (const char* number : {"7559990001", "7559990002"})
        okResult(QStringLiteral("qubix.addMonthlyCard"),
                 {{"memNo", member}, {"cardNumber", number}, {"id", ""}, {"note", ""}, {"isDefault", "0"}});
    EXPECT_EQ(flags(), QStringLiteral("1|1")) << "cards added";
    const QStringList ids = cardIds();
    // The two ids are used by position below, so the test stops here if a card is missing.
    ASSERT_EQ(ids.size(), 2);
    // One of two cards goes. The flag must stay, which rules out a server that clears it on any
    // deletion.
    okResult(QStringLiteral("qubix.deleteMonthlyCard"), {{"memNo", member}, {"id", ids.at(0)}});
    EXPECT_EQ(flags(), QStringLiteral("1|1")) << "one card left";
    okResult(QStringLiteral("qubix.deleteMonthlyCard"), {{"memNo", member}, {"id", ids.at(1)}});
    EXPECT_EQ(flags(), QStringLiteral("0|0")) << "the last card deleted";
    // A member who had a card from the beginning must show the flag as well, without any card
    // having been added through the server.
    EXPECT_EQ(okResult(QStringLiteral("user.userLogin"), {{"username", "13800138000"}, {"password", "trelvo1"}})
                  .value(QStringLiteral("isMonthlyCard"))
                  .toString(),
              QStringLiteral("1"))
        << "the sample member holds the seeded card";
}

// A sender mobile that is not the member's own may order five times a day;
// the sixth order needs the code sent to that mobile, the member's own never does.
TEST_F(MemberHandlersTest, ASenderMobileWithFiveOrdersTodayNeedsItsSmsCode)
{
    // Places an order for a sender's number and returns the status. Without a code it uses the
    // ordinary method; with one it uses the method that checks the code. The raw status is
    // returned because there are three outcomes to tell apart here: "1" placed, "0" refused and
    // "3" code needed.
    const auto order = [&](const char* tel, const char* code) {
        const QString method = code[0] ? QStringLiteral("order.vaildateCodeOrder") : QStringLiteral("order.callNewOrder");
        return ask(method,
                   {{"memNo", kSampleMember},
                    {"orderValiCode", code},
                    {"sendInfo", QVariantMap{{"contactName", "王五"}, {"contactTel", tel}}}})
            .value(QStringLiteral("status"))
            .toString()
            .toStdString();
    };
    // The five orders use up the day's allowance of this number. They have to come first, since
    // the later checks depend on the count they leave behind.
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(order("13700137000", ""), "1");
    }
    // "3" is not a plain refusal: it tells the client to ask for the code and send the order
    // again.
    EXPECT_EQ(order("13700137000", ""), "3") << "the sixth asks for the check";
    EXPECT_EQ(order("13800138000", ""), "1") << "the member's own mobile is never checked";
    // The code is the one that will be right two lines further on. It is refused here because it
    // has not been sent to this number yet.
    EXPECT_EQ(order("13700137000", "123456"), "0") << "no code was sent yet";
    // The code is ordered for the sender's mobile and for the purpose "07", apart from the
    // registration code of type "06" used in another test.
    okResult(QStringLiteral("order.sendOrderCode"),
             {{"memNo", kSampleMember}, {"sendUserMobile", "13700137000"}, {"sendType", "07"}});
    EXPECT_EQ(order("13700137000", "123456"), "1") << "with the code it goes through";
}

// Every placed order is confirmed with its number and what the sender does
// next, whichever way the shipment is handed over.
TEST_F(MemberHandlersTest, APlacedOrdersMessageNamesItsNumber)
{
    // The order type decides the second half of the message: "0" and "1" announce the courier, "2"
    // points to a terminal and "3" to a store, where the sender prints the waybill.
    const struct
    {
        const char* orderType;
        const char* next;
    } cases[] = {
        {"0", "快递员将尽快与您联系上门取件"},
        {"1", "快递员将尽快与您联系上门取件"},
        {"2", "请到附近澜迅智能终端扫码打印运单"},
        {"3", "请到附近邻舍店打印运单寄件"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orderType);
        // The sender's number is the sample member's own, so the daily allowance of other numbers
        // does not come into these orders.
        const QJsonObject placed = okResult(
            QStringLiteral("order.callNewOrder"),
            {{"memNo", kSampleMember},
             {"orderType", c.orderType},
             {"sendInfo", QVariantMap{{"contactName", "张三"}, {"contactTel", "13800138000"}}}});
        const QString number = placed.value(QStringLiteral("orderNo")).toString();
        ASSERT_FALSE(number.isEmpty());
        // The whole text is compared. The number goes in for %1 and the hint for %2, both in one
        // arg() call, so a percent sign in the first would not be taken for a place to fill.
        EXPECT_EQ(placed.value(QStringLiteral("orderMessage")).toString(),
                  QStringLiteral("下单成功，订单号：%1，%2").arg(number, QString::fromUtf8(c.next)));
    }
}

// The member's cards are kept: added, changed, deleted and listed in the order
// they were added; one default at most; no member reaches another's cards.
TEST_F(MemberHandlersTest, MonthlyCardsAreKeptPerMemberWithOneDefault)
{
    // Shows each card as number|note|flag in list order, so one comparison covers content, order
    // and default: "7553334444||1" is a card without a note that is the default.
    const auto cards = [&](const QString& member) {
        QStringList shown;
        const QJsonArray results = okResult(QStringLiteral("qubix.monthlyCardList"), {{"memNo", member}})
                                       .value(QStringLiteral("results"))
                                       .toArray();
        for (const QJsonValue& value : results) {
            const QJsonObject card = value.toObject();
            shown << card.value(QStringLiteral("cardNumber")).toString() + QLatin1Char('|')
                         + card.value(QStringLiteral("note")).toString() + QLatin1Char('|')
                         + card.value(QStringLiteral("isDefault")).toString();
        }
        return shown;
    };
    // The id of the card at a position in the sample member's list, read anew at each call,
    // because positions change as cards are deleted. A position past the end gives an empty text.
    const auto idOf = [&](int row) {
        return okResult(QStringLiteral("qubix.monthlyCardList"), {{"memNo", kSampleMember}})
            .value(QStringLiteral("results"))
            .toArray()
            .at(row)
            .toObject()
            .value(QStringLiteral("id"))
            .toString();
    };
    EXPECT_EQ(cards(kSampleMember), QStringList{QStringLiteral("7550000001|公司月结|1")}) << "the seeded card";
    // Kept while the seeded card is the only one. It is used below for the attempts of another
    // member and for the final deletion.
    const QString sample = idOf(0);

    // The first card leaves the default where it is and the second asks for it. Both go to the end
    // of the list, and the seeded card's flag drops from 1 to 0.
    okResult(QStringLiteral("qubix.addMonthlyCard"),
             {{"memNo", kSampleMember}, {"cardNumber", "7551112222"}, {"id", ""}, {"note", "仓库"}, {"isDefault", "0"}});
    okResult(QStringLiteral("qubix.addMonthlyCard"),
             {{"memNo", kSampleMember}, {"cardNumber", "7553334444"}, {"id", ""}, {"note", ""}, {"isDefault", "1"}});
    EXPECT_EQ(cards(kSampleMember), (QStringList{QStringLiteral("7550000001|公司月结|0"), QStringLiteral("7551112222|仓库|0"),
                                           QStringLiteral("7553334444||1")}))
        << "a new default takes the flag from the old one";

    // Position 1 is the card "7551112222" added above.
    const QString second = idOf(1);
    // The same method changes a card when an id is given. Number, note and default all change at
    // once, the flag passes over from the third card, and the list must still have three rows with
    // this one in the middle.
    okResult(QStringLiteral("qubix.addMonthlyCard"),
             {{"memNo", kSampleMember}, {"cardNumber", "7551112223"}, {"id", second}, {"note", "二号仓"}, {"isDefault", "1"}});
    EXPECT_EQ(cards(kSampleMember), (QStringList{QStringLiteral("7550000001|公司月结|0"), QStringLiteral("7551112223|二号仓|1"),
                                           QStringLiteral("7553334444||0")}))
        << "a change keeps the card's place";

    // This second member owns no card, so any card that appears in its list later can only come
    // from a request that should have been refused.
    const QString other =
        okResult(QStringLiteral("user.mailRegister"), {{"mail", "c@example.com"}, {"password", "pw"}})
            .value(QStringLiteral("memNo"))
            .toString();
    EXPECT_TRUE(cards(other).isEmpty());
    struct Refusal
    {
        const char* what;
        const char* method;
        QVariantMap params;
        const char* errCode;
    };
    // "003" is for a request that lacks a number or an id, "002" for an id that is not among the
    // member's own cards, whether it belongs to somebody else or to nobody. An id with quotes is
    // compared as plain text and so belongs to nobody.
    const Refusal refusals[] = {
        {"a card without a number", "qubix.addMonthlyCard", {{"memNo", kSampleMember}, {"cardNumber", ""}, {"id", ""}}, "003"},
        {"another member's card changed", "qubix.addMonthlyCard",
         {{"memNo", other}, {"cardNumber", "1"}, {"id", sample}}, "002"},
        {"an id nobody has", "qubix.addMonthlyCard", {{"memNo", kSampleMember}, {"cardNumber", "1"}, {"id", "9999"}}, "002"},
        {"another member's card deleted", "qubix.deleteMonthlyCard", {{"memNo", other}, {"id", sample}}, "002"},
        {"no id to delete", "qubix.deleteMonthlyCard", {{"memNo", kSampleMember}, {"id", ""}}, "003"},
        {"an id with a quote", "qubix.deleteMonthlyCard", {{"memNo", kSampleMember}, {"id", "1' OR '1'='1"}}, "002"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(errCode(QLatin1String(r.method), r.params), r.errCode);
    }
    EXPECT_EQ(cards(kSampleMember).size(), 3) << "refusals change nothing";
    // Changing a card by another member's id must not fall back to adding it as a new card of the
    // caller.
    EXPECT_TRUE(cards(other).isEmpty());

    // The card deleted first is the default. The flag does not pass to another card: the one that
    // remains still shows 0, so a member can have cards and no default.
    okResult(QStringLiteral("qubix.deleteMonthlyCard"), {{"memNo", kSampleMember}, {"id", second}});
    okResult(QStringLiteral("qubix.deleteMonthlyCard"), {{"memNo", kSampleMember}, {"id", sample}});
    EXPECT_EQ(cards(kSampleMember), QStringList{QStringLiteral("7553334444||0")});
    EXPECT_EQ(errCode(QStringLiteral("qubix.deleteMonthlyCard"), {{"memNo", kSampleMember}, {"id", sample}}), "002")
        << "deleted once";
}

// The member tab shows the usage's count of coupons in effect: every count
// and sum is that of the coupons the lists give.
TEST_F(MemberHandlersTest, TheCouponUsageCountsTheCouponsTheListsGive)
{
    // The coupons of one status. The totals are compared with these lists and not with fixed
    // numbers, so the test holds when the sample coupons change.
    const auto listed = [&](const char* status) {
        return okResult(QStringLiteral("coupon.couponList"), {{"memNo", kSampleMember}, {"status", status}})
            .value(QStringLiteral("coupons"))
            .toArray();
    };
    // Adds up the amounts, which come as text. An amount that is not a whole number would count as
    // 0.
    const auto amountOf = [](const QJsonArray& coupons) {
        int amount = 0;
        for (const QJsonValue& coupon : coupons)
            amount += coupon.toObject().value(QStringLiteral("amt")).toString().toInt();
        return amount;
    };
    const QJsonObject usage = okResult(QStringLiteral("coupon.couponUseDetail"), {{"memNo", kSampleMember}});
    // Pairs the status used to ask for a list with the prefix of its fields in the usage: status
    // "0" belongs to usedCount and usedAmt. Status "1" has no pair here and enters through the
    // totals below.
    const struct
    {
        const char* status;
        const char* key; // of the usage's count and sum
    } kinds[] = {{"0", "used"}, {"2", "expi"}, {"3", "effe"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.key);
        const QJsonArray coupons = listed(kind.status);
        EXPECT_EQ(usage.value(QLatin1String(kind.key) + QStringLiteral("Count")).toString(),
                  QString::number(coupons.size()));
        EXPECT_EQ(usage.value(QLatin1String(kind.key) + QStringLiteral("Amt")).toString(),
                  QString::number(amountOf(coupons)));
    }
    // The totals run over all four statuses, one more than the pairs above.
    int count = 0;
    int amount = 0;
    for (const char* status : {"0", "1", "2", "3"}) {
        count += int(listed(status).size());
        amount += amountOf(listed(status));
    }
    // The two totals are read as JSON numbers, while the counts and sums per kind are text. A
    // total sent as text would read as 0 here.
    EXPECT_EQ(usage.value(QStringLiteral("allCount")).toInt(), count);
    EXPECT_EQ(usage.value(QStringLiteral("sumAmt")).toInt(), amount);
}

// The messages, the coupons, the partners' privileges and the service
// points' texts (their opening hours too) are the store's: what it holds is what the lists and the
// detail answer, so that a test can give a member other ones.
TEST_F(MemberHandlersTest, TheMessagesCouponsAndPointsAnswerWhatTheStoreHolds)
{
    // Each row gives a statement that changes the store, a method that should show the change, and
    // the text to look for. The text has to be the same as the one in the statement.
    const struct
    {
        const char* written;
        const char* method;
        QVariantMap params;
        const char* text;
    } cases[] = {
        {"UPDATE message SET content = '快件已放在前台' WHERE id = '01001'", "message.query",
         {{"memNo", kSampleMember}, {"type", "0"}, {"pageNo", "1"}, {"pageSize", "20"}}, "快件已放在前台"},
        {"UPDATE coupon SET checkCode = '20261216' WHERE status = 'NEW'", "coupon.couponList",
         {{"memNo", kSampleMember}, {"status", "1"}}, "20261216"},
        {"UPDATE partner_coupon SET companyName = '星河咖啡'", "coupons.myCoupons", {{"memNo", kSampleMember}},
         "星河咖啡"},
        {"UPDATE service_point SET store_name = '科苑路服务点' WHERE store_id = 'S1001'", "store.detail",
         {{"store_id", "S1001"}}, "科苑路服务点"},
        {"UPDATE service_point SET service_time = '周一至周五 08:00-21:00' WHERE store_id = 'S1001'", "store.detail",
         {{"store_id", "S1001"}}, "周一至周五 08:00-21:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // The whole result is searched as text, so the check does not depend on which field holds
        // the value. The text must be absent at first, or finding it afterwards would prove
        // nothing. Chinese characters stay readable in this JSON, which lets contains() find them.
        const QString before = QString::fromUtf8(QJsonDocument(okResult(QString::fromLatin1(c.method), c.params)).toJson());
        EXPECT_FALSE(before.contains(QString::fromUtf8(c.text)));
        // The store is changed behind the running server. The next answer has to show it, so the
        // handlers may not keep an earlier copy. An update that meets no row also succeeds, and
        // the check after it is what would notice that.
        ASSERT_TRUE(server().store().exec(QString::fromUtf8(c.written)));
        const QString after = QString::fromUtf8(QJsonDocument(okResult(QString::fromLatin1(c.method), c.params)).toJson());
        EXPECT_TRUE(after.contains(QString::fromUtf8(c.text))) << after.toStdString();
    }
}

namespace {

// Hong Kong and Macau numbers have 8 digits, Taiwan's 9 or 10; other regions are not checked.
TEST_F(MemberHandlersTest, ARegionalNumberMustFitItsRegion)
{
    struct Case
    {
        const char* mobile;
        const char* region;
        const char* status;
    };
    // "661234567" has 9 digits, one too many for Macau, while "912345678" with its 9 is right for
    // Taiwan. "5123456a" has the right length for Hong Kong but is not all digits.
    const Case cases[] = {
        {"51234567", "HK", "1"}, {"5123456", "HK", "0"},   {"5123456a", "HK", "0"}, {"66123456", "MC", "1"},
        {"661234567", "MC", "0"}, {"0912345678", "TW", "1"}, {"912345678", "TW", "1"}, {"12345", "TW", "0"},
        {"13900139000", "CN", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mobile) + " " + c.region);
        // The region that counts is the mobileRegion of the request; the device region stays at
        // its default for all of these calls.
        const QJsonObject envelope =
            ask(QStringLiteral("user.getRegisterCaptcha"), {{"mobile", c.mobile}, {"mobileRegion", c.region}});
        EXPECT_EQ(envelope.value(QStringLiteral("status")).toString().toStdString(), c.status);
    }
    // A registration with a number of another region is refused before its code is looked at.
    const QJsonObject refused = ask(QStringLiteral("user.userRegister"), {{"username", "51234567"},
                                                                          {"captcha", "123456"},
                                                                          {"password", "Secret99"},
                                                                          {"mobileRegion", "TW"}});
    // The 8 digits would suit Hong Kong but not Taiwan. The message tells which check refused the
    // registration: no code was sent to this number either, so the status alone would not show
    // that the region came first. It is in simplified script, as the device region is "CN".
    EXPECT_EQ(refused.value(QStringLiteral("message")).toString(), QStringLiteral("手机号码与所在地区不符"));
}

// The sample members the help names (and the README repeats) log in with the
// passwords it names, and with no other.
TEST_F(MemberHandlersTest, EverySampleMemberTheHelpNamesLogsInWithItsPassword)
{
    // Finds the member lines of the help: leading spaces, the account, " / ", the password, then
    // at least two spaces before the description. The multiline option lets ^ match at each line
    // and not just at the start of the text. The two captures are the account and the password, so
    // a change to the layout of these lines has to be matched here.
    static const QRegularExpression memberLine(QStringLiteral("^ +(\\S+) / (\\S+) {2,}\\S"),
                                               QRegularExpression::MultilineOption);
    QStringList accounts;
    // The accounts are taken from the help itself and tried on the server, so the text and the
    // sample data cannot drift apart unnoticed.
    for (auto match = memberLine.globalMatch(devserver::ServerOptions::usage()); match.hasNext();) {
        const QRegularExpressionMatch line = match.next();
        const QString account = line.captured(1);
        SCOPED_TRACE(account.toStdString());
        accounts << account;
        const QJsonObject login = okResult(QStringLiteral("user.userLogin"), {{"username", account}, {"password", line.captured(2)}});
        EXPECT_FALSE(login.value(QStringLiteral("memNo")).toString().isEmpty());
        const QJsonObject refused = ask(QStringLiteral("user.userLogin"), {{"username", account}, {"password", "wrong1"}});
        EXPECT_NE(refused.value(QStringLiteral("status")).toString(), QStringLiteral("1")) << "another password";
    }
    // The full list guards against a pattern that matches nothing, in which case the loop would
    // pass without a login. A sample member added to the help has to be added here at the same
    // place.
    EXPECT_EQ(accounts, QStringList({QStringLiteral("13800138000"), QStringLiteral("nophone@example.com"),
                                     QStringLiteral("15800158000"), QStringLiteral("61234567"), QStringLiteral("91234567"),
                                     QStringLiteral("abroad@example.com"), QStringLiteral("overseas2@example.com")}));
}

TEST_F(MemberHandlersTest, TheHongKongMemberIsAskedToStrengthenAndHasNoValidatedMobile)
{
    // The login succeeds in spite of the weak password: the member is advised to change it,
    // through the flag and a message in the result, but not kept out.
    const QJsonObject login = okResult(QStringLiteral("user.userLogin"), {{"username", "61234567"}, {"password", "hk123"}});
    EXPECT_EQ(login.value(QStringLiteral("isStrongPass")).toString(), QStringLiteral("0"));
    EXPECT_FALSE(login.value(QStringLiteral("message")).toString().isEmpty());
    // The mobile is given and yet marked as not validated, so a client cannot take a filled-in
    // number as proof that it was checked.
    EXPECT_EQ(login.value(QStringLiteral("mobileIsValidation")).toString(), QStringLiteral("0"));
    EXPECT_EQ(login.value(QStringLiteral("mobile")).toString(), QStringLiteral("61234567"));
}

// The prompt is the server's own text, read by the member in the app's region:
// it comes in that region's script.
TEST_F(MemberHandlersTest, TheWeakPasswordPromptIsInTheScriptOfTheRegion)
{
    struct Case
    {
        QByteArray region;
        const char* prompt;
    };
    // Simplified script for the mainland, and also when no region is given; traditional script for
    // Hong Kong, Macau and Taiwan; English for the other regions tried. The member is the same in
    // every row, so the text follows the device's region and not the member's.
    const Case cases[] = {
        {"CN", "您的密码过于简单，建议修改密码"},
        {"", "您的密码过于简单，建议修改密码"},
        {"HK", "您的密碼過於簡單，建議修改密碼"},
        {"MC", "您的密碼過於簡單，建議修改密碼"},
        {"TW", "您的密碼過於簡單，建議修改密碼"},
        {"US", "Your password is too simple; we suggest you change it."},
        {"JP", "Your password is too simple; we suggest you change it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region.toStdString());
        const QJsonObject envelope = ask(QStringLiteral("user.userLogin"),
                                         {{"username", "61234567"}, {"password", "hk123"}}, c.region);
        ASSERT_EQ(envelope.value(QStringLiteral("status")).toString(), QStringLiteral("1"));
        // The prompt stands in the result of the login, not in the message of the envelope.
        EXPECT_EQ(
            envelope.value(QStringLiteral("result")).toObject().value(QStringLiteral("message")).toString(),
            QString::fromUtf8(c.prompt));
    }
    // The region is one that has a prompt, so its absence comes from the password. The comparison
    // accepts an empty message and a missing one alike.
    const QJsonObject strong =
        ask(QStringLiteral("user.userLogin"), {{"username", "91234567"}, {"password", "trelvo3"}}, "HK");
    EXPECT_EQ(strong.value(QStringLiteral("result")).toObject().value(QStringLiteral("message")).toString(),
              QString())
        << "a strong password is not prompted about";
}

TEST_F(MemberHandlersTest, ANewMemberIsCalledByTheNumberOrTheAddressName)
{
    // The code must be sent before the registration that uses it, with the same mobile and region.
    okResult(QStringLiteral("user.getRegisterCaptcha"), {{"mobile", "51234567"}, {"mobileRegion", "HK"}});
    const QJsonObject byPhone = okResult(
        QStringLiteral("user.userRegister"),
        {{"username", "51234567"}, {"captcha", "123456"}, {"password", "Secret99"}, {"mobileRegion", "HK"}});
    const QJsonObject byMail =
        okResult(QStringLiteral("user.mailRegister"), {{"mail", "traveller@example.com"}, {"password", "Secret99"}});
    struct Case
    {
        QString memberNo;
        const char* name;
    };
    // The rows are put together only here, because the member numbers are not known before both
    // registrations have answered.
    for (const Case& c : {Case{byPhone.value(QStringLiteral("memNo")).toString(), "51234567"},
                          Case{byMail.value(QStringLiteral("memNo")).toString(), "traveller"}}) {
        SCOPED_TRACE(c.name);
        const QJsonObject info = okResult(QStringLiteral("user.getMyInfo"), {{"memNo", c.memberNo}});
        EXPECT_EQ(info.value(QStringLiteral("name")).toString(), QString::fromLatin1(c.name));
    }
}

} // namespace

// The regional members' orders: the list's time in milliseconds and "Y" for a
// hastened order, the currency kept, a destination abroad named by its country.
TEST_F(MemberHandlersTest, ARegionalOrderKeepsItsCurrencyAndNamesItsDestinationByCountry)
{
    const QString hongKong = QStringLiteral("100000021");
    // Taken before the order is placed, as a lower bound for the time the list gives further down.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    // The destination is given by its country alone, without a city, and the value and the booking
    // are sent as plain text. The detail has to return these texts unchanged.
    const QJsonObject placed = okResult(
        QStringLiteral("order.callNewOrder"),
        {{"memNo", hongKong},
         {"currencyCode", "HKD"},
         {"currencyValue", "500"},
         {"bookTag", "2"},
         {"bookDate", "2026-12-13 09:00-11:00"},
         {"sendInfo", QVariantMap{{"contactName", "陳大文"}, {"contactTel", "91234567"}}},
         {"destInfo", QVariantMap{{"countryCode", "JP"}, {"countryName", "日本"}}}});
    const QString number = placed.value(QStringLiteral("orderNo")).toString();
    ASSERT_FALSE(number.isEmpty());
    // Operation "2" hastens the order, which the list shows as isRemind "Y". It has to come before
    // the list is read.
    okResult(QStringLiteral("order.changeOrder"), {{"memNo", hongKong}, {"orderNo", number}, {"operationType", "2"}});
    const QJsonArray open = okResult(QStringLiteral("order.getOrders"),
                                     {{"memNo", hongKong}, {"status", "0"}, {"pageNo", "1"}, {"pageSize", "10"}})
                                .value(QStringLiteral("results"))
                                .toArray();
    // The order is looked up by its number, since the member may have other open orders and its
    // position is not fixed. If it is not on the page the object stays empty and the check below
    // stops the test.
    QJsonObject listed;
    for (const QJsonValue& order : open)
        if (order.toObject().value(QStringLiteral("orderNo")).toString() == number)
            listed = order.toObject();
    ASSERT_FALSE(listed.isEmpty());
    EXPECT_EQ(listed.value(QStringLiteral("isRemind")).toString(), QStringLiteral("Y"));
    // The flag tells a real number from other text: a date such as "2026-12-13 09:00" would
    // convert to 0 and leave it false.
    bool milliseconds = false;
    const qint64 now = listed.value(QStringLiteral("currentDate")).toString().toLongLong(&milliseconds);
    EXPECT_TRUE(milliseconds);
    // This also settles the unit, because the same moment in seconds would be about a thousand
    // times smaller than the reading taken before.
    EXPECT_GE(now, before);
    const QJsonObject detail =
        okResult(QStringLiteral("order.getOrderDetails"), {{"memNo", hongKong}, {"orderNo", number}});
    EXPECT_EQ(detail.value(QStringLiteral("currencyCode")).toString(), QStringLiteral("HKD"));
    EXPECT_EQ(detail.value(QStringLiteral("currencyValue")).toString(), QStringLiteral("500"));
    EXPECT_EQ(detail.value(QStringLiteral("bookDate")).toString(), QStringLiteral("2026-12-13 09:00-11:00"));
    // With no city in the destination, the field for the city shows the name of the country.
    EXPECT_EQ(detail.value(QStringLiteral("destCity")).toString(), QStringLiteral("日本"));
}

TEST_F(MemberHandlersTest, TheRegionalMembersHaveASenderOfTheirRegion)
{
    const struct
    {
        const char* member;
        const char* country;
        const char* name;
        // Each level is written as its id, a space and its name, and the three are joined with |.
        // The American address has a state only, so its city and county come out as a single space
        // each: "US-NY New York| | ".
        const char* place; // province, city and county as the address form stores them
    } cases[] = {{"100000021", "HK", "陳大文", "852 香港|85201 香港島|8520101 中西區"},
                 {"100000031", "US", "John Smith", "US-NY New York| | "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        const QJsonArray entries =
            okResult(QStringLiteral("qubix.addressPage"),
                     {{"memNo", c.member}, {"addressType", "S"}, {"currentPage", "1"}, {"pageSize", "5"}})
                .value(QStringLiteral("result"))
                .toArray();
        // Exactly one entry is expected, so the first one below is certain to be the seeded
        // sender.
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(entries.first().toObject().value(QStringLiteral("countryCode")).toString(),
                  QString::fromLatin1(c.country));
        const QJsonObject entry = entries.first().toObject();
        EXPECT_EQ(entry.value(QStringLiteral("fullname")).toString(), QString::fromUtf8(c.name));
        QStringList place;
        // The field names are put together from the level, for example "cityId" and "cityName", so
        // one loop covers all six fields.
        for (const char* level : {"province", "city", "county"})
            place << entry.value(QLatin1String(level) + QStringLiteral("Id")).toString() + QLatin1Char(' ') +
                         entry.value(QLatin1String(level) + QStringLiteral("Name")).toString();
        EXPECT_EQ(place.join(QLatin1Char('|')).toStdString(), c.place);
    }
}
