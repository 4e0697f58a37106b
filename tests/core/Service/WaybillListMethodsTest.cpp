// The waybill queries and lists, as the stand-in server receives them.
#include "ServerMethodTable.h"

namespace {

const QString kMember = QStringLiteral("M20001");
const QString kWaybill = QStringLiteral("612345678901");

QVariantMap listParams(const QString& member, const QString& page, const QString& size, const QString& sign)
{
    return {{"memNo", member}, {"pageNo", page}, {"pageSize", size}, {"isSign", sign}};
}

QVariantMap deleteParams(const QStringList& ids, const QString& type)
{
    return {{"memNo", kMember}, {"ids", ids}, {"type", type}};
}

} // namespace

TEST_F(ServerMethodTest, WaybillQueriesAndLists)
{
    using M = TRVServiceManager;
    const QStringList two = {kWaybill, QString()}; // empty numbers pass the check and go as they are
    const std::vector<ServerMethodCase> cases = {
        {"route query", [](M& m) { m.trackShipmentWithWaybillID(kWaybill, kMember); }, "OnTrackShipment",
         "waybill.querywaybill", {{"waybillNo", kWaybill}, {"memNo", kMember}}, {{"waybillNo", kWaybill}}},
        {"route query, nobody logged in", [](M& m) { m.trackShipmentWithWaybillID(kWaybill, QString()); },
         "OnTrackShipment", "waybill.querywaybill", {{"waybillNo", kWaybill}, {"memNo", ""}}, {{"waybillNo", kWaybill}}},
        {"route query, no number", [](M& m) { m.trackShipmentWithWaybillID("", kMember); }, "OnTrackShipment", {}, {},
         {}},
        {"member detail", [](M& m) { m.getWaybillDetailWithMemberNo(kMember, kWaybill); }, "OnGetWaybillDetail",
         "waybill.querywaybillByMem", {{"waybillNo", kWaybill}, {"memNo", kMember}}, {}},
        {"member detail, no member", [](M& m) { m.getWaybillDetailWithMemberNo(QString(), kWaybill); },
         "OnGetWaybillDetail", {}, {}, {}},
        {"member detail, no number", [](M& m) { m.getWaybillDetailWithMemberNo(kMember, ""); }, "OnGetWaybillDetail",
         {}, {}, {}},

        {"received, delivered", [](M& m) { m.getIncommingShipmentesWithUserID(kMember, 1, 20, true); },
         "OnTrackIncommingShipment", "waybill.recwaybill", listParams(kMember, "1", "20", "1"), {{"type", "1"}}},
        {"received, not delivered, nobody logged in",
         [](M& m) { m.getIncommingShipmentesWithUserID(QString(), 2, 5, false); }, "OnTrackIncommingShipment",
         "waybill.recwaybill", listParams("", "2", "5", "0"), {{"type", "0"}}},
        {"received, page 0", [](M& m) { m.getIncommingShipmentesWithUserID(kMember, 0, 20, true); },
         "OnTrackIncommingShipment", {}, {}, {{"type", "1"}}},
        {"received, page size 0", [](M& m) { m.getIncommingShipmentesWithUserID(kMember, 1, 0, false); },
         "OnTrackIncommingShipment", {}, {}, {{"type", "0"}}},
        {"received, negative page size", [](M& m) { m.getIncommingShipmentesWithUserID(kMember, 1, -5, true); },
         "OnTrackIncommingShipment", {}, {}, {{"type", "1"}}},

        {"sent, delivered", [](M& m) { m.getOutgoingShipmentesWithMemberNo(kMember, 3, 10, true); },
         "OnTrackOutgoingShipment", "waybill.sendwaybill", listParams(kMember, "3", "10", "1"), {{"type", "1"}}},
        {"sent, not delivered", [](M& m) { m.getOutgoingShipmentesWithMemberNo(kMember, 1, 10, false); },
         "OnTrackOutgoingShipment", "waybill.sendwaybill", listParams(kMember, "1", "10", "0"), {{"type", "0"}}},
        {"sent, page 0", [](M& m) { m.getOutgoingShipmentesWithMemberNo(kMember, 0, 10, false); },
         "OnTrackOutgoingShipment", {}, {}, {{"type", "0"}}},

        {"orders and waybills, cancelled",
         [](M& m) { m.getOutgoingShipmentesAndWayBillWithMemberNo(kMember, 1, 10, 0); },
         "OnTrackOutgoingShipmentAndWaybill", "waybill.sendwaybillCN", listParams(kMember, "1", "10", "0"),
         {{"type", "0"}}},
        {"orders and waybills, signed for",
         [](M& m) { m.getOutgoingShipmentesAndWayBillWithMemberNo(kMember, 1, 10, 1); },
         "OnTrackOutgoingShipmentAndWaybill", "waybill.sendwaybillCN", listParams(kMember, "1", "10", "2"),
         {{"type", "2"}}},
        {"orders and waybills, not yet signed for",
         [](M& m) { m.getOutgoingShipmentesAndWayBillWithMemberNo(kMember, 2, 10, 2); },
         "OnTrackOutgoingShipmentAndWaybill", "waybill.sendwaybillCN", listParams(kMember, "2", "10", "1"),
         {{"type", "1"}}},
        {"orders and waybills, type 3", [](M& m) { m.getOutgoingShipmentesAndWayBillWithMemberNo(kMember, 1, 10, 3); },
         "OnTrackOutgoingShipmentAndWaybill", {}, {}, {{"type", "3"}}},
        {"orders and waybills, type -1",
         [](M& m) { m.getOutgoingShipmentesAndWayBillWithMemberNo(kMember, 1, 10, -1); },
         "OnTrackOutgoingShipmentAndWaybill", {}, {}, {{"type", "-1"}}},
        {"orders and waybills, signed for, page 0",
         [](M& m) { m.getOutgoingShipmentesAndWayBillWithMemberNo(kMember, 0, 10, 1); },
         "OnTrackOutgoingShipmentAndWaybill", {}, {}, {{"type", "2"}}},

        {"delete from the sent list", [two](M& m) { m.deleteShipmentsWithMemberNo(kMember, two, 1); },
         "OnDeleteShipments", "waybill.deleteWaybills", deleteParams(two, "1"), {{"type", "1"}, {"ids", two}}},
        {"delete from the received list", [](M& m) { m.deleteShipmentsWithMemberNo(kMember, {kWaybill}, 0); },
         "OnDeleteShipments", "waybill.deleteWaybills", deleteParams({kWaybill}, "0"),
         {{"type", "0"}, {"ids", QStringList{kWaybill}}}},
        {"delete, no numbers", [](M& m) { m.deleteShipmentsWithMemberNo(kMember, {}, 1); }, "OnDeleteShipments", {},
         {}, {{"type", "1"}}},
        {"delete, no member", [](M& m) { m.deleteShipmentsWithMemberNo("", {kWaybill}, 0); }, "OnDeleteShipments", {},
         {}, {{"type", "0"}}},
        {"delete, type 2", [](M& m) { m.deleteShipmentsWithMemberNo(kMember, {kWaybill}, 2); }, "OnDeleteShipments",
         {}, {}, {{"type", "2"}}},

        {"clear the signed-for list", [](M& m) { m.deleteShipmentsAndWaybillsWithMemberNo(kMember, {"-1"}, 1); },
         "OnDeleteShipmentsAndWaybills", "waybill.deleteSendWaybillsCN", deleteParams({"-1"}, "2"),
         {{"type", "2"}, {"ids", QStringList{"-1"}}}},
        {"delete not yet signed for", [](M& m) { m.deleteShipmentsAndWaybillsWithMemberNo(kMember, {"O1", "O2"}, 2); },
         "OnDeleteShipmentsAndWaybills", "waybill.deleteSendWaybillsCN", deleteParams({"O1", "O2"}, "1"),
         {{"type", "1"}, {"ids", QStringList{"O1", "O2"}}}},
        {"delete cancelled", [](M& m) { m.deleteShipmentsAndWaybillsWithMemberNo(kMember, {"O3"}, 0); },
         "OnDeleteShipmentsAndWaybills", "waybill.deleteSendWaybillsCN", deleteParams({"O3"}, "0"),
         {{"type", "0"}, {"ids", QStringList{"O3"}}}},
        // The refusal names the list the facade routes to: signed for is "2", not the type's "1".
        {"delete signed for, no numbers", [](M& m) { m.deleteShipmentsAndWaybillsWithMemberNo(kMember, {}, 1); },
         "OnDeleteShipmentsAndWaybills", {}, {}, {{"type", "2"}}},
        {"delete not yet signed for, no member",
         [](M& m) { m.deleteShipmentsAndWaybillsWithMemberNo("", {"O1"}, 2); }, "OnDeleteShipmentsAndWaybills", {}, {},
         {{"type", "1"}}},
        {"delete, type 3", [](M& m) { m.deleteShipmentsAndWaybillsWithMemberNo(kMember, {"O1"}, 3); },
         "OnDeleteShipmentsAndWaybills", {}, {}, {{"type", "3"}}},
    };
    runCases(cases);
}
