// The services on one waybill, as the stand-in server receives them.
#include "ServerMethodTable.h"

namespace {

const QString kMember = QStringLiteral("M20001");
const QString kWaybill = QStringLiteral("612345678901");

QVariantMap transferParams(const QString& type)
{
    return {{"store_id", "S001"}, {"store_name", "朝阳门店"}, {"deptCode", "010A"}, {"virtualAddr", "V-010-001"},
            {"waybillNo", kWaybill}, {"memNo", kMember}, {"type", type}};
}

QVariantMap memberAndWaybill() { return {{"memNo", kMember}, {"waybillNo", kWaybill}}; }

} // namespace

TEST_F(ServerMethodTest, WaybillServices)
{
    using M = TRVServiceManager;
    const std::vector<ServerMethodCase> cases = {
        {"deliver to a store",
         [](M& m) { m.submitTransferDeliveryWithMemberNo(kMember, "S001", "朝阳门店", "010A", "V-010-001", kWaybill); },
         "OnTransferDelivery", "waybill.change", transferParams("1"), {{"type", "1"}}},
        {"change the store",
         [](M& m) { m.changeTransferDeliveryWithMemberNo(kMember, "S001", "朝阳门店", "010A", "V-010-001", kWaybill); },
         "OnTransferDelivery", "waybill.change", transferParams("2"), {{"type", "2"}}},
        {"deliver to a store, no virtual address",
         [](M& m) { m.submitTransferDeliveryWithMemberNo(kMember, "S001", "朝阳门店", "010A", "", kWaybill); },
         "OnTransferDelivery", {}, {}, {{"type", "1"}}},
        {"change the store, no member",
         [](M& m) { m.changeTransferDeliveryWithMemberNo(QString(), "S001", "朝阳门店", "010A", "V", kWaybill); },
         "OnTransferDelivery", {}, {}, {{"type", "2"}}},
        {"change the store, no store id",
         [](M& m) { m.changeTransferDeliveryWithMemberNo(kMember, "", "朝阳门店", "010A", "V", kWaybill); },
         "OnTransferDelivery", {}, {}, {{"type", "2"}}},

        {"cancel the store delivery", [](M& m) { m.cancelTransferDeliveryWithMemberNo(kMember, kWaybill); },
         "OnCancelTransferDelivery", "waybill.cancelChange", memberAndWaybill(), {}},
        {"cancel, no waybill", [](M& m) { m.cancelTransferDeliveryWithMemberNo(kMember, ""); },
         "OnCancelTransferDelivery", {}, {}, {}},

        {"stores to deliver to", [](M& m) { m.getTransferDeliveryStoreWithMemberNo(kMember, kWaybill, 1, 10); },
         "OnGetTransferDeliveryStore", "store.changes",
         {{"memNo", kMember}, {"waybillNo", kWaybill}, {"pageNo", "1"}, {"pageSize", "10"}}, {}},
        {"stores, page 0", [](M& m) { m.getTransferDeliveryStoreWithMemberNo(kMember, kWaybill, 0, 10); },
         "OnGetTransferDeliveryStore", {}, {}, {}},
        {"stores, page size 0", [](M& m) { m.getTransferDeliveryStoreWithMemberNo(kMember, kWaybill, 1, 0); },
         "OnGetTransferDeliveryStore", {}, {}, {}},
        {"stores, no waybill", [](M& m) { m.getTransferDeliveryStoreWithMemberNo(kMember, "", 1, 10); },
         "OnGetTransferDeliveryStore", {}, {}, {}},

        {"signature, received", [](M& m) { m.getWaybillImageWithMemberNo(kMember, kWaybill, 0); }, "OnGetWaybillImage",
         "waybill.querywaybillImage", {{"waybillNo", kWaybill}, {"memNo", kMember}, {"type", "R"}}, {}},
        {"signature, sent", [](M& m) { m.getWaybillImageWithMemberNo(kMember, kWaybill, 1); }, "OnGetWaybillImage",
         "waybill.querywaybillImage", {{"waybillNo", kWaybill}, {"memNo", kMember}, {"type", "S"}}, {}},
        {"signature, side 2", [](M& m) { m.getWaybillImageWithMemberNo(kMember, kWaybill, 2); }, "OnGetWaybillImage",
         {}, {}, {}},
        {"signature, side -1", [](M& m) { m.getWaybillImageWithMemberNo(kMember, kWaybill, -1); },
         "OnGetWaybillImage", {}, {}, {}},
        {"signature, no member", [](M& m) { m.getWaybillImageWithMemberNo("", kWaybill, 0); }, "OnGetWaybillImage",
         {}, {}, {}},

        {"SMS code for the signature", [](M& m) { m.getCaptchaOfWaybillImageWithWaybill(kWaybill, "13800000000"); },
         "OnGetCaptchaOfWaybillImage", "waybill.getwaybillImageCode",
         {{"mobile", "13800000000"}, {"waybillNo", kWaybill}}, {}},
        {"SMS code, no mobile", [](M& m) { m.getCaptchaOfWaybillImageWithWaybill(kWaybill, QString()); },
         "OnGetCaptchaOfWaybillImage", {}, {}, {}},
        {"signature by SMS code",
         [](M& m) { m.getWaybillImageByCaptchaWithWaybill(kWaybill, "13800000000", "123456"); },
         "OnGetWaybillImageByCaptcha", "waybill.validatebillImage",
         {{"mobile", "13800000000"}, {"waybillNo", kWaybill}, {"imageCode", "123456"}}, {}},
        {"signature by SMS code, no code",
         [](M& m) { m.getWaybillImageByCaptchaWithWaybill(kWaybill, "13800000000", ""); },
         "OnGetWaybillImageByCaptcha", {}, {}, {}},
        {"signature from the route screen", [](M& m) { m.getWaybillImageByHomeWithMemberNo(kMember, kWaybill); },
         "OnGetWaybillImageByHome", "waybill.querywaybillImageHome", memberAndWaybill(), {}},
        {"signature from the route screen, nobody logged in",
         [](M& m) { m.getWaybillImageByHomeWithMemberNo(QString(), kWaybill); }, "OnGetWaybillImageByHome", {}, {},
         {}},

        {"electronic stub", [](M& m) { m.getElectronicStubWithMemberNo(kMember, kWaybill); }, "OnGetElectronicStub",
         "waybill.electronicStubs", memberAndWaybill(), {}},
        {"electronic stub, no waybill", [](M& m) { m.getElectronicStubWithMemberNo(kMember, ""); },
         "OnGetElectronicStub", {}, {}, {}},
        {"barcode", [](M& m) { m.getWaybillBarcodeWithMemberNo(kMember, kWaybill); }, "OnGetWaybillBarcode",
         "waybill.barCode", memberAndWaybill(), {}},
        {"barcode, no member", [](M& m) { m.getWaybillBarcodeWithMemberNo("", kWaybill); }, "OnGetWaybillBarcode", {},
         {}, {}},
        {"terminal print", [](M& m) { m.getImageFromTerminalWithMemberNo(kMember, "O61000001"); },
         "OnGetImageFromTerminal", "order.selfTerminalsPrint", {{"memNo", kMember}, {"orderNo", "O61000001"}}, {}},
        {"terminal print, no order", [](M& m) { m.getImageFromTerminalWithMemberNo(kMember, ""); },
         "OnGetImageFromTerminal", {}, {}, {}},
    };
    runCases(cases);
}
