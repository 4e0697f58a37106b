// Goods descriptions and the courier of a waybill, as the stand-in server receives them.
#include "TestSupport.h"
#include "ServerMethodTable.h"

namespace {

using testing_support::kSampleWaybill;

// Expected parameters of a rating request. It starts from a full set and lets the given entries
// replace those with the same key, so a case spells out only what differs. With empName,
// empCooperate and evaluate given as "" all ten keys stay, three of them empty.
QVariantMap reviewParams(const QVariantMap& given)
{
    // These values mirror the arguments of the case named "rating": its 5, 4, 5, 3, 4 land in
    // empImage, empManner, sendSpeed, empProficiency and empCooperate in that order. Change one
    // here and that call has to change too.
    QVariantMap params{{"waybillNo", kSampleWaybill}, {"memNo", kTableMember},  {"empNo", "E1001"},   {"empName", "张师傅"},
                       {"empImage", "5"},       {"empManner", "4"},  {"sendSpeed", "5"},   {"empProficiency", "3"},
                       {"empCooperate", "4"},   {"evaluate", "准时"}};
    // Inserting a whole map overwrites keys already present, which is what makes the set above a
    // list of defaults.
    params.insert(given);
    return params;
}

// Expected parameters of a flowers, eggs or tag request. The first three arguments are the codes
// as the server gets them, not the integers passed to the manager, so each case states the
// translation it expects.
QVariantMap markParams(const QString& evaluate, const QString& add, const QString& side, const QVariantMap& tag = {})
{
    // tagId and tagName are present but empty unless a tag is given: the flowers and eggs cases
    // expect the keys all the same.
    QVariantMap params{{"waybillNo", kSampleWaybill}, {"memNo", kTableMember}, {"empName", "张师傅"}, {"empNo", "E1001"},
                       {"evaluateType", evaluate}, {"isAdd", add}, {"tagId", ""}, {"tagName", ""}, {"type", side}};
    params.insert(tag);
    return params;
}

} // namespace

// Each case pairs a call with its callback name, the server method and the parameters expected.
// Where a required argument is missing or out of range, the case names the callback but leaves
// method and parameters empty.
TEST_F(ServerMethodTest, GoodsResourcesAndCouriers)
{
    using M = TRVServiceManager;
    // The integers are translated on the way. For the courier card 1 becomes S, 0 becomes R and 2
    // has no request. For sendFlowerEggsWithMemberNo the evaluation 0, 1, 2 becomes "1", "0", "3",
    // and the operation 0 or 1 becomes "1" or "0", while 5 becomes an empty isAdd. So 2, 5 and
    // side 0 give "3", "" and "R". An empty media type, courier name, cooperation mark or rating
    // text is sent as "", unlike an empty order, speed or courier number.
    const std::vector<ServerMethodCase> cases = {
        {"goods of an order", [](M& m) { m.getOutgoingResourceWithMemberNo(kTableMember, "O61000001", "1"); },
         "OnGetOutgoingResource", "shipment.queryResourcebyOrderNo",
         {{"orderNo", "O61000001"}, {"memNo", kTableMember}, {"mediaType", "1"}}, {}},
        {"goods of an order, no media type", [](M& m) { m.getOutgoingResourceWithMemberNo(kTableMember, "O61000001", {}); },
         "OnGetOutgoingResource", "shipment.queryResourcebyOrderNo",
         {{"orderNo", "O61000001"}, {"memNo", kTableMember}, {"mediaType", ""}}, {}},
        {"goods of an order, no order", [](M& m) { m.getOutgoingResourceWithMemberNo(kTableMember, "", "1"); },
         "OnGetOutgoingResource", {}, {}, {}},
        {"goods of a waybill", [](M& m) { m.getIncomingResourceWithMemberNo(kTableMember, kSampleWaybill, "2"); },
         "OnGetIncomingResource", "shipment.queryResourcebyWaybillNo",
         {{"waybillNo", kSampleWaybill}, {"memNo", kTableMember}, {"mediaType", "2"}}, {}},
        {"goods of a waybill, nobody logged in", [](M& m) { m.getIncomingResourceWithMemberNo({}, kSampleWaybill, "2"); },
         "OnGetIncomingResource", {}, {}, {}},

        {"courier card, sent", [](M& m) { m.getCourierDetailWithMemberNo(kTableMember, kSampleWaybill, 1); }, "OnGetCourierDetail",
         "user.getEmpInfo", {{"waybillNo", kSampleWaybill}, {"memNo", kTableMember}, {"type", "S"}}, {}},
        {"courier card, received", [](M& m) { m.getCourierDetailWithMemberNo(kTableMember, kSampleWaybill, 0); },
         "OnGetCourierDetail", "user.getEmpInfo", {{"waybillNo", kSampleWaybill}, {"memNo", kTableMember}, {"type", "R"}}, {}},
        {"courier card, side 2", [](M& m) { m.getCourierDetailWithMemberNo(kTableMember, kSampleWaybill, 2); },
         "OnGetCourierDetail", {}, {}, {}},

        {"rating",
         [](M& m) { m.reviewCourierWithMemberNo(kTableMember, kSampleWaybill, "E1001", "张师傅", "5", "4", "5", "3", "4", "准时"); },
         "OnReviewCourier", "user.empEvaluate", reviewParams({}), {}},
        {"rating without name, cooperation and text",
         [](M& m) { m.reviewCourierWithMemberNo(kTableMember, kSampleWaybill, "E1001", {}, "5", "4", "5", "3", {}, {}); },
         "OnReviewCourier", "user.empEvaluate", reviewParams({{"empName", ""}, {"empCooperate", ""}, {"evaluate", ""}}),
         {}},
        {"rating without speed",
         [](M& m) { m.reviewCourierWithMemberNo(kTableMember, kSampleWaybill, "E1001", "张师傅", "5", "4", "", "3", "4", "准时"); },
         "OnReviewCourier", {}, {}, {}},
        {"rating without courier",
         [](M& m) { m.reviewCourierWithMemberNo(kTableMember, kSampleWaybill, "", "张师傅", "5", "4", "5", "3", "4", "准时"); },
         "OnReviewCourier", {}, {}, {}},

        {"flowers on a received waybill",
         [](M& m) { m.sendFlowerEggsWithMemberNo(kTableMember, kSampleWaybill, "张师傅", "E1001", 0, 0, {}, {}, 0); },
         "OnSendFlowersEggs", "user.sendFlowersEggs", markParams("1", "1", "R"), {}},
        {"eggs taken back on a sent waybill",
         [](M& m) { m.sendFlowerEggsWithMemberNo(kTableMember, kSampleWaybill, "张师傅", "E1001", 1, 1, {}, {}, 1); },
         "OnSendFlowersEggs", "user.sendFlowersEggs", markParams("0", "0", "S"), {}},
        {"impression tag without operation",
         [](M& m) { m.sendFlowerEggsWithMemberNo(kTableMember, kSampleWaybill, "张师傅", "E1001", 2, 5, "T3", "很专业", 0); },
         "OnSendFlowersEggs", "user.sendFlowersEggs", markParams("3", "", "R", {{"tagId", "T3"}, {"tagName", "很专业"}}),
         {}},
        {"evaluation type 3",
         [](M& m) { m.sendFlowerEggsWithMemberNo(kTableMember, kSampleWaybill, "张师傅", "E1001", 3, 0, {}, {}, 0); },
         "OnSendFlowersEggs", {}, {}, {}},
        {"side 2", [](M& m) { m.sendFlowerEggsWithMemberNo(kTableMember, kSampleWaybill, "张师傅", "E1001", 0, 0, {}, {}, 2); },
         "OnSendFlowersEggs", {}, {}, {}},
        {"no courier", [](M& m) { m.sendFlowerEggsWithMemberNo(kTableMember, kSampleWaybill, "张师傅", "", 0, 0, {}, {}, 0); },
         "OnSendFlowersEggs", {}, {}, {}},
    };
    // The lambdas get the manager as an argument, so building the table calls nothing.
    runCases(cases);
}
