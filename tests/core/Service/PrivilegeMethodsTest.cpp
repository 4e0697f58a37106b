// The privilege and card family through the service manager, against the stand-in server.
#include "ServerMethodTest.h"

#include "Service/details/protocolOperation/TRVHttpGetPointRuleRequest.h"

namespace {
using M = TRVServiceManager;
} // namespace

using PrivilegeMethodsTest = ServerMethodTest;

// A row holds a title, the call, the callback that must fire, the expected envelope and, for the
// coupon lists, the echoed status. An empty envelope stands for a refusal. Most methods are tried
// twice, once with good arguments and once with a required text left empty; some rows pass "" and
// others a null QString, and both must be refused.
TEST_F(PrivilegeMethodsTest, EachMethodSendsItsFieldsOrIsRefused)
{
    // Limits differ from method to method, so do not carry them over. Point detail accepts page 0
    // and size 0 but refuses page -1 and kind 3. Coupon lists run from 0 to 3, and the refused
    // numbers 4 and -1 are echoed unchanged as text. For a monthly card only the number is shown
    // to be required besides the member: a missing id or note is sent as an empty text, and the
    // default flag turns from true or false into "1" or "0". Deleting a card does need the id.
    runCases({
        {"point detail, first page of everything",
         [](M& m) { m.getPointDetailWithMemberNo(kMember, 1, 10, 2); }, "OnGetPointDetail",
         envelope("user.getPointDetail",
                  {{"memNo", kMember}, {"currentPage", "1"}, {"pageSize", "10"}, {"type", "ALL"}})},
        {"point detail, page and size 0", [](M& m) { m.getPointDetailWithMemberNo(kMember, 0, 0, 0); },
         "OnGetPointDetail",
         envelope("user.getPointDetail",
                  {{"memNo", kMember}, {"currentPage", "0"}, {"pageSize", "0"}, {"type", "ADD"}})},
        {"point detail, page -1",
         [](M& m) { m.getPointDetailWithMemberNo(kMember, -1, 10, 0); },
         "OnGetPointDetail",
         {}},
        {"point detail, kind 3",
         [](M& m) { m.getPointDetailWithMemberNo(kMember, 1, 10, 3); },
         "OnGetPointDetail",
         {}},
        {"point detail while logged out",
         [](M& m) { m.getPointDetailWithMemberNo("", 1, 10, 1); },
         "OnGetPointDetail",
         {}},
        {"check-in status", [](M& m) { m.getCheckinStatusWithMemberNo(kMember); }, "OnGetCheckinStatus",
         envelope("user.getsignInStatus", {{"memNo", kMember}})},
        {"check-in status while logged out",
         [](M& m) { m.getCheckinStatusWithMemberNo(QString()); },
         "OnGetCheckinStatus",
         {}},
        {"check in", [](M& m) { m.checkinWithMemberNo(kMember); }, "OnCheckin",
         envelope("user.signIn", {{"memNo", kMember}})},
        {"check in while logged out", [](M& m) { m.checkinWithMemberNo(""); }, "OnCheckin", {}},
        {"points", [](M& m) { m.getUserPointWithMemberNo(kMember); }, "OnGetUserPoint",
         envelope("userPoint", {{"memNo", kMember}})},
        {"points while logged out", [](M& m) { m.getUserPointWithMemberNo(""); }, "OnGetUserPoint", {}},
        // The digest was computed apart from this code: MD5 of "1700000000000qvj".
        {"point rules", [](M& m) { m.getPointRuleWithTimestamp("1700000000000"); }, "OnGetPointRule",
         envelope("pointRule",
                  {{"timestamp", "1700000000000"}, {"encrypt", "92cfe9d082b33cd6f6ce7e2e34870322"}})},
        {"point rules without time stamp",
         [](M& m) { m.getPointRuleWithTimestamp(""); },
         "OnGetPointRule",
         {}},
        {"coupons in effect", [](M& m) { m.getCouponWithMemberNo(kMember, 2); }, "OnGetCoupon",
         envelope("coupon.couponList", {{"memNo", kMember}, {"status", "2"}}), typed("2")},
        {"coupons of list 4",
         [](M& m) { m.getCouponWithMemberNo(kMember, 4); },
         "OnGetCoupon",
         {},
         typed("4")},
        {"coupons of list -1",
         [](M& m) { m.getCouponWithMemberNo(kMember, -1); },
         "OnGetCoupon",
         {},
         typed("-1")},
        {"coupons while logged out",
         [](M& m) { m.getCouponWithMemberNo("", 1); },
         "OnGetCoupon",
         {},
         typed("1")},
        {"coupon usage", [](M& m) { m.getUsageOfCouponWithMemberNo(kMember); }, "OnGetUsageOfCoupon",
         envelope("coupon.couponUseDetail", {{"memNo", kMember}})},
        {"coupon usage while logged out",
         [](M& m) { m.getUsageOfCouponWithMemberNo(""); },
         "OnGetUsageOfCoupon",
         {}},
        {"one partner coupon", [](M& m) { m.getUserCouponsWithMemberNo(kMember, "PT0001"); },
         "OnGetUserCoupons", envelope("coupons.userCoupons", {{"memNo", kMember}, {"couponsNo", "PT0001"}})},
        {"partner coupon without number",
         [](M& m) { m.getUserCouponsWithMemberNo(kMember, QString()); },
         "OnGetUserCoupons",
         {}},
        {"partner coupons", [](M& m) { m.getMyCouponsWithMemberNo(kMember); }, "OnGetMyCoupons",
         envelope("coupons.myCoupons", {{"memNo", kMember}})},
        {"partner coupons while logged out",
         [](M& m) { m.getMyCouponsWithMemberNo(""); },
         "OnGetMyCoupons",
         {}},
        {"new default card, no id or note",
         [](M& m) { m.changeMonthlyCardWithMemberNo(kMember, "7550000002", QString(), QString(), true); },
         "OnChangeMonthlyCard",
         envelope("qubix.addMonthlyCard", {{"memNo", kMember},
                                           {"cardNumber", "7550000002"},
                                           {"id", ""},
                                           {"note", ""},
                                           {"isDefault", "1"}})},
        {"changed card, not the default",
         [](M& m) { m.changeMonthlyCardWithMemberNo(kMember, "7550000002", "3", "仓库", false); },
         "OnChangeMonthlyCard",
         envelope("qubix.addMonthlyCard", {{"memNo", kMember},
                                           {"cardNumber", "7550000002"},
                                           {"id", "3"},
                                           {"note", "仓库"},
                                           {"isDefault", "0"}})},
        {"card without number",
         [](M& m) { m.changeMonthlyCardWithMemberNo(kMember, "", "3", "x", true); },
         "OnChangeMonthlyCard",
         {}},
        {"delete card", [](M& m) { m.deleteMonthlyCardWithMemberNo(kMember, "3"); }, "OnDeleteMonthlyCard",
         envelope("qubix.deleteMonthlyCard", {{"memNo", kMember}, {"id", "3"}})},
        {"delete card without id",
         [](M& m) { m.deleteMonthlyCardWithMemberNo(kMember, ""); },
         "OnDeleteMonthlyCard",
         {}},
        {"cards", [](M& m) { m.getMonthlyCardsWithMemberNo(kMember); }, "OnGetMonthlyCards",
         envelope("qubix.monthlyCardList", {{"memNo", kMember}})},
        {"cards while logged out",
         [](M& m) { m.getMonthlyCardsWithMemberNo(QString()); },
         "OnGetMonthlyCards",
         {}},
    });
}

TEST_F(PrivilegeMethodsTest, ListsAndKindsAreSentAsTheServersCodes)
{
    // The first two coupon lists swap: list 0 is the server's status "1".
    checkCodes([](M& m, int list) { m.getCouponWithMemberNo(kMember, list); }, "status",
               {{0, "1"}, {1, "0"}, {2, "2"}, {3, "3"}}, /*echoed=*/true);
    // Kinds travel as words here, not numbers: 0 is "ADD", 1 is "SUB" and 2 is "ALL". Unlike the
    // coupon status, the word is not echoed with the answer, so echoed is false and the point
    // detail rows above list no echo either. A new kind needs a pair here, and kind 3 in the table
    // above would then no longer be a refusal.
    checkCodes([](M& m, int kind) { m.getPointDetailWithMemberNo(kMember, 1, 10, kind); }, "type",
               {{0, "ADD"}, {1, "SUB"}, {2, "ALL"}}, /*echoed=*/false);
}

// The server refuses the point rules unless "encrypt" is the digest it expects.
TEST_F(PrivilegeMethodsTest, ThePointRuleSignatureIsTheLowerCaseDigestOfTheTimeStampAndSalt)
{
    // Fixed digests rather than ones computed here, so a change of salt, letter case or text
    // encoding shows up as a mismatch. The first two time stamps differ only in their last digit
    // and still give unrelated digests. The empty time stamp has a digest as well: signature()
    // does not examine its input, and the refusal seen in the table above belongs to the service
    // call.
    const std::pair<QString, QString> known[] = {
        {"1700000000000", "92cfe9d082b33cd6f6ce7e2e34870322"},
        {"1700000000001", "b1ec791d601be286a1eaac45c48cea40"},
        {"", "e933812f4772a17f086a4639f9002b2c"},
        {"时间", "a946b15bc9d06eb6fe57997c4dfb2d8b"}, // UTF-8 bytes, not Latin-1
    };
    // The function is called on the class itself, with no request object and no server, so a
    // failure here points to the digest alone. The time stamp is printed with a mismatch to tell
    // which pair broke.
    for (const auto& [timestamp, digest] : known)
        EXPECT_EQ(str(TRVHttpGetPointRuleRequest::signature(timestamp)), str(digest)) << str(timestamp);

    // The same signature once more, this time through the whole path from the manager to the
    // server's answer. The time stamp is the second known one, not the one used in the table, so a
    // digest that did not follow its time stamp would be refused. If the pairs above pass and this
    // fails, look at how the request sends the two fields.
    const HeardAnswer heard = callAndWait([](M& m) { m.getPointRuleWithTimestamp("1700000000001"); });
    EXPECT_EQ(str(heard.result.value("status").toString()), "1")
        << "the stand-in server checks the signature too";
}
