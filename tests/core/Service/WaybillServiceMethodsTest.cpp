// The services on one waybill, as the stand-in server receives them.
#include "TestSupport.h"
#include "ServerMethodTable.h"

namespace {

using testing_support::kSampleWaybill;

// Delivering to a store and changing the store send the same fields to the same server method, and
// type alone separates them: "1" for a new delivery, "2" for a change. Keeping the rest here means
// the two rows cannot drift apart.
QVariantMap transferParams(const QString& type)
{
    // The store values repeat the arguments written out in the rows below, so a change here has to
    // be made there too.
    return {{"store_id", "S001"}, {"store_name", "朝阳门店"}, {"deptCode", "010A"}, {"virtualAddr", "V-010-001"},
            {"waybillNo", kSampleWaybill}, {"memNo", kTableMember}, {"type", type}};
}

// The whole request of several services: cancelling a store delivery, the signature from the route
// screen, the electronic stub and the barcode. A function rather than a constant builds the map
// when the test runs, after the strings it uses from elsewhere have been initialised.
QVariantMap memberAndWaybill() { return {{"memNo", kTableMember}, {"waybillNo", kSampleWaybill}}; }

} // namespace

// Each row pairs one call with the callback that must hear its answer and with the request the
// server should get. Rows with an empty method and no parameters are refusals: the callback is
// still expected, but no request. Most services here have a good row followed by rows that each
// spoil one argument, so a refusal points to a single check. When a service gains a required
// argument, it needs a row of that kind as well.
TEST_F(ServerMethodTest, WaybillServices)
{
    using M = TRVServiceManager;
    // The store rows expect their type back even when refused, because both calls answer through
    // OnTransferDelivery and a listener could not tell them apart otherwise. For the signature,
    // side 0 is sent as "R" for received and side 1 as "S" for sent, while 2 and -1 are refused
    // instead of falling back to one of them. The two SMS calls identify the caller by mobile
    // number and send no member at all, whereas the signature from the route screen is refused
    // when nobody is logged in. Pages start at 1, so page 0 and page size 0 are both refused.
    const std::vector<ServerMethodCase> cases = {
        {"deliver to a store",
         [](M& m) { m.submitTransferDeliveryWithMemberNo(kTableMember, "S001", "朝阳门店", "010A", "V-010-001", kSampleWaybill); },
         "OnTransferDelivery", "waybill.change", transferParams("1"), {{"type", "1"}}},
        {"change the store",
         [](M& m) { m.changeTransferDeliveryWithMemberNo(kTableMember, "S001", "朝阳门店", "010A", "V-010-001", kSampleWaybill); },
         "OnTransferDelivery", "waybill.change", transferParams("2"), {{"type", "2"}}},
        {"deliver to a store, no virtual address",
         [](M& m) { m.submitTransferDeliveryWithMemberNo(kTableMember, "S001", "朝阳门店", "010A", "", kSampleWaybill); },
         "OnTransferDelivery", {}, {}, {{"type", "1"}}},
        {"change the store, no member",
         [](M& m) { m.changeTransferDeliveryWithMemberNo(QString(), "S001", "朝阳门店", "010A", "V", kSampleWaybill); },
         "OnTransferDelivery", {}, {}, {{"type", "2"}}},
        {"change the store, no store id",
         [](M& m) { m.changeTransferDeliveryWithMemberNo(kTableMember, "", "朝阳门店", "010A", "V", kSampleWaybill); },
         "OnTransferDelivery", {}, {}, {{"type", "2"}}},

        {"cancel the store delivery", [](M& m) { m.cancelTransferDeliveryWithMemberNo(kTableMember, kSampleWaybill); },
         "OnCancelTransferDelivery", "waybill.cancelChange", memberAndWaybill(), {}},
        {"cancel, no waybill", [](M& m) { m.cancelTransferDeliveryWithMemberNo(kTableMember, ""); },
         "OnCancelTransferDelivery", {}, {}, {}},

        {"stores to deliver to", [](M& m) { m.getTransferDeliveryStoreWithMemberNo(kTableMember, kSampleWaybill, 1, 10); },
         "OnGetTransferDeliveryStore", "store.changes",
         {{"memNo", kTableMember}, {"waybillNo", kSampleWaybill}, {"pageNo", "1"}, {"pageSize", "10"}}, {}},
        {"stores, page 0", [](M& m) { m.getTransferDeliveryStoreWithMemberNo(kTableMember, kSampleWaybill, 0, 10); },
         "OnGetTransferDeliveryStore", {}, {}, {}},
        {"stores, page size 0", [](M& m) { m.getTransferDeliveryStoreWithMemberNo(kTableMember, kSampleWaybill, 1, 0); },
         "OnGetTransferDeliveryStore", {}, {}, {}},
        {"stores, no waybill", [](M& m) { m.getTransferDeliveryStoreWithMemberNo(kTableMember, "", 1, 10); },
         "OnGetTransferDeliveryStore", {}, {}, {}},

        {"signature, received", [](M& m) { m.getWaybillImageWithMemberNo(kTableMember, kSampleWaybill, 0); }, "OnGetWaybillImage",
         "waybill.querywaybillImage", {{"waybillNo", kSampleWaybill}, {"memNo", kTableMember}, {"type", "R"}}, {}},
        {"signature, sent", [](M& m) { m.getWaybillImageWithMemberNo(kTableMember, kSampleWaybill, 1); }, "OnGetWaybillImage",
         "waybill.querywaybillImage", {{"waybillNo", kSampleWaybill}, {"memNo", kTableMember}, {"type", "S"}}, {}},
        {"signature, side 2", [](M& m) { m.getWaybillImageWithMemberNo(kTableMember, kSampleWaybill, 2); }, "OnGetWaybillImage",
         {}, {}, {}},
        {"signature, side -1", [](M& m) { m.getWaybillImageWithMemberNo(kTableMember, kSampleWaybill, -1); },
         "OnGetWaybillImage", {}, {}, {}},
        {"signature, no member", [](M& m) { m.getWaybillImageWithMemberNo("", kSampleWaybill, 0); }, "OnGetWaybillImage",
         {}, {}, {}},

        {"SMS code for the signature", [](M& m) { m.getCaptchaOfWaybillImageWithWaybill(kSampleWaybill, "13800000000"); },
         "OnGetCaptchaOfWaybillImage", "waybill.getwaybillImageCode",
         {{"mobile", "13800000000"}, {"waybillNo", kSampleWaybill}}, {}},
        {"SMS code, no mobile", [](M& m) { m.getCaptchaOfWaybillImageWithWaybill(kSampleWaybill, QString()); },
         "OnGetCaptchaOfWaybillImage", {}, {}, {}},
        {"signature by SMS code",
         [](M& m) { m.getWaybillImageByCaptchaWithWaybill(kSampleWaybill, "13800000000", "123456"); },
         "OnGetWaybillImageByCaptcha", "waybill.validatebillImage",
         {{"mobile", "13800000000"}, {"waybillNo", kSampleWaybill}, {"imageCode", "123456"}}, {}},
        {"signature by SMS code, no code",
         [](M& m) { m.getWaybillImageByCaptchaWithWaybill(kSampleWaybill, "13800000000", ""); },
         "OnGetWaybillImageByCaptcha", {}, {}, {}},
        {"signature from the route screen", [](M& m) { m.getWaybillImageByHomeWithMemberNo(kTableMember, kSampleWaybill); },
         "OnGetWaybillImageByHome", "waybill.querywaybillImageHome", memberAndWaybill(), {}},
        {"signature from the route screen, nobody logged in",
         [](M& m) { m.getWaybillImageByHomeWithMemberNo(QString(), kSampleWaybill); }, "OnGetWaybillImageByHome", {}, {},
         {}},

        {"electronic stub", [](M& m) { m.getElectronicStubWithMemberNo(kTableMember, kSampleWaybill); }, "OnGetElectronicStub",
         "waybill.electronicStubs", memberAndWaybill(), {}},
        {"electronic stub, no waybill", [](M& m) { m.getElectronicStubWithMemberNo(kTableMember, ""); },
         "OnGetElectronicStub", {}, {}, {}},
        {"barcode", [](M& m) { m.getWaybillBarcodeWithMemberNo(kTableMember, kSampleWaybill); }, "OnGetWaybillBarcode",
         "waybill.barCode", memberAndWaybill(), {}},
        {"barcode, no member", [](M& m) { m.getWaybillBarcodeWithMemberNo("", kSampleWaybill); }, "OnGetWaybillBarcode", {},
         {}, {}},
        {"terminal print", [](M& m) { m.getImageFromTerminalWithMemberNo(kTableMember, "O61000001"); },
         "OnGetImageFromTerminal", "order.selfTerminalsPrint", {{"memNo", kTableMember}, {"orderNo", "O61000001"}}, {}},
        {"terminal print, no order", [](M& m) { m.getImageFromTerminalWithMemberNo(kTableMember, ""); },
         "OnGetImageFromTerminal", {}, {}, {}},
    };
    // The terminal print is the one service here that is keyed by an order number instead of a
    // waybill, so its parameters are written out in the row and do not come from memberAndWaybill.
    runCases(cases);
}
