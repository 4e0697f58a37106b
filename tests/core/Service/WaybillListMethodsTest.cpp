// The waybill queries and lists, as the stand-in server receives them.
#include "ServerMethodTable.h"

namespace {

// Used for the calls and for the expected parameters alike, so both sides of a row change
// together.
const QString kListMember = QStringLiteral("M20001");
const QString kListWaybill = QStringLiteral("612345678901");

// Parameters shared by the received, sent and combined lists. Page and size travel as strings, and
// sign is passed in as the server should see it, already translated from the caller's flag or
// type. The rows can thus state that translation openly instead of repeating the code under test.
QVariantMap listParams(const QString& member, const QString& page, const QString& size, const QString& sign)
{
    return {{"memNo", member}, {"pageNo", page}, {"pageSize", size}, {"isSign", sign}};
}

// The member is fixed because only rows that reach the server use this, and the rows without a
// member are refused earlier. The type is the server's value, which for the combined list differs
// from the one the caller passes.
QVariantMap deleteParams(const QStringList& ids, const QString& type)
{
    return {{"memNo", kListMember}, {"ids", ids}, {"type", type}};
}

} // namespace

// One table for the route query, the member detail, the three lists and the two ways to delete.
// Each row gives the call, the callback that must hear the answer, the server method with its
// parameters, and the values expected back in the result. Where the method and parameters are
// empty, the call is refused, yet the callback is still expected. A refused list or delete call
// must also bring its type back, so a listener can tell which list the refusal belongs to.
TEST_F(ServerMethodTest, WaybillQueriesAndLists)
{
    using M = TRVServiceManager;
    // Only a list with no entries at all is refused. The blank second entry shows that entries are
    // not checked one by one, and the same list must come back unchanged in the result.
    const QStringList two = {kListWaybill, QString()}; // empty numbers pass the check and go as they are
    // For received and sent lists, true becomes "1" and false "0". The combined list, both when
    // fetched and when deleted from, swaps two values: type 0 stays "0", 1 (signed for) becomes
    // "2" and 2 (not yet signed for) becomes "1". A type outside 0 to 2 is refused and comes back
    // as it was given, so 3 gives "3" and -1 gives "-1". The swap happens before the other checks:
    // signed for with page 0 is refused with "2". Plain deletes know just 0 and 1 and send them
    // without a swap.
    const std::vector<ServerMethodCase> cases = {
        {"route query", [](M& m) { m.trackShipmentWithWaybillID(kListWaybill, kListMember); }, "OnTrackShipment",
         "waybill.querywaybill", {{"waybillNo", kListWaybill}, {"memNo", kListMember}}, {{"waybillNo", kListWaybill}}},
        {"route query, nobody logged in", [](M& m) { m.trackShipmentWithWaybillID(kListWaybill, QString()); },
         "OnTrackShipment", "waybill.querywaybill", {{"waybillNo", kListWaybill}, {"memNo", ""}}, {{"waybillNo", kListWaybill}}},
        {"route query, no number", [](M& m) { m.trackShipmentWithWaybillID("", kListMember); }, "OnTrackShipment", {}, {},
         {}},
        {"member detail", [](M& m) { m.getWaybillDetailWithMemberNo(kListMember, kListWaybill); }, "OnGetWaybillDetail",
         "waybill.querywaybillByMem", {{"waybillNo", kListWaybill}, {"memNo", kListMember}}, {}},
        {"member detail, no member", [](M& m) { m.getWaybillDetailWithMemberNo(QString(), kListWaybill); },
         "OnGetWaybillDetail", {}, {}, {}},
        {"member detail, no number", [](M& m) { m.getWaybillDetailWithMemberNo(kListMember, ""); }, "OnGetWaybillDetail",
         {}, {}, {}},

        {"received, delivered", [](M& m) { m.getIncommingShipmentesWithUserID(kListMember, 1, 20, true); },
         "OnTrackIncommingShipment", "waybill.recwaybill", listParams(kListMember, "1", "20", "1"), {{"type", "1"}}},
        {"received, not delivered, nobody logged in",
         [](M& m) { m.getIncommingShipmentesWithUserID(QString(), 2, 5, false); }, "OnTrackIncommingShipment",
         "waybill.recwaybill", listParams("", "2", "5", "0"), {{"type", "0"}}},
        {"received, page 0", [](M& m) { m.getIncommingShipmentesWithUserID(kListMember, 0, 20, true); },
         "OnTrackIncommingShipment", {}, {}, {{"type", "1"}}},
        {"received, page size 0", [](M& m) { m.getIncommingShipmentesWithUserID(kListMember, 1, 0, false); },
         "OnTrackIncommingShipment", {}, {}, {{"type", "0"}}},
        {"received, negative page size", [](M& m) { m.getIncommingShipmentesWithUserID(kListMember, 1, -5, true); },
         "OnTrackIncommingShipment", {}, {}, {{"type", "1"}}},

        {"sent, delivered", [](M& m) { m.getOutgoingShipmentesWithMemberNo(kListMember, 3, 10, true); },
         "OnTrackOutgoingShipment", "waybill.sendwaybill", listParams(kListMember, "3", "10", "1"), {{"type", "1"}}},
        {"sent, not delivered", [](M& m) { m.getOutgoingShipmentesWithMemberNo(kListMember, 1, 10, false); },
         "OnTrackOutgoingShipment", "waybill.sendwaybill", listParams(kListMember, "1", "10", "0"), {{"type", "0"}}},
        {"sent, page 0", [](M& m) { m.getOutgoingShipmentesWithMemberNo(kListMember, 0, 10, false); },
         "OnTrackOutgoingShipment", {}, {}, {{"type", "0"}}},

        {"orders and waybills, cancelled",
         [](M& m) { m.getOutgoingShipmentesAndWayBillWithMemberNo(kListMember, 1, 10, 0); },
         "OnTrackOutgoingShipmentAndWaybill", "waybill.sendwaybillCN", listParams(kListMember, "1", "10", "0"),
         {{"type", "0"}}},
        {"orders and waybills, signed for",
         [](M& m) { m.getOutgoingShipmentesAndWayBillWithMemberNo(kListMember, 1, 10, 1); },
         "OnTrackOutgoingShipmentAndWaybill", "waybill.sendwaybillCN", listParams(kListMember, "1", "10", "2"),
         {{"type", "2"}}},
        {"orders and waybills, not yet signed for",
         [](M& m) { m.getOutgoingShipmentesAndWayBillWithMemberNo(kListMember, 2, 10, 2); },
         "OnTrackOutgoingShipmentAndWaybill", "waybill.sendwaybillCN", listParams(kListMember, "2", "10", "1"),
         {{"type", "1"}}},
        {"orders and waybills, type 3", [](M& m) { m.getOutgoingShipmentesAndWayBillWithMemberNo(kListMember, 1, 10, 3); },
         "OnTrackOutgoingShipmentAndWaybill", {}, {}, {{"type", "3"}}},
        {"orders and waybills, type -1",
         [](M& m) { m.getOutgoingShipmentesAndWayBillWithMemberNo(kListMember, 1, 10, -1); },
         "OnTrackOutgoingShipmentAndWaybill", {}, {}, {{"type", "-1"}}},
        {"orders and waybills, signed for, page 0",
         [](M& m) { m.getOutgoingShipmentesAndWayBillWithMemberNo(kListMember, 0, 10, 1); },
         "OnTrackOutgoingShipmentAndWaybill", {}, {}, {{"type", "2"}}},

        {"delete from the sent list", [two](M& m) { m.deleteShipmentsWithMemberNo(kListMember, two, 1); },
         "OnDeleteShipments", "waybill.deleteWaybills", deleteParams(two, "1"), {{"type", "1"}, {"ids", two}}},
        {"delete from the received list", [](M& m) { m.deleteShipmentsWithMemberNo(kListMember, {kListWaybill}, 0); },
         "OnDeleteShipments", "waybill.deleteWaybills", deleteParams({kListWaybill}, "0"),
         {{"type", "0"}, {"ids", QStringList{kListWaybill}}}},
        {"delete, no numbers", [](M& m) { m.deleteShipmentsWithMemberNo(kListMember, {}, 1); }, "OnDeleteShipments", {},
         {}, {{"type", "1"}}},
        {"delete, no member", [](M& m) { m.deleteShipmentsWithMemberNo("", {kListWaybill}, 0); }, "OnDeleteShipments", {},
         {}, {{"type", "0"}}},
        {"delete, type 2", [](M& m) { m.deleteShipmentsWithMemberNo(kListMember, {kListWaybill}, 2); }, "OnDeleteShipments",
         {}, {}, {{"type", "2"}}},

        {"clear the signed-for list", [](M& m) { m.deleteShipmentsAndWaybillsWithMemberNo(kListMember, {"-1"}, 1); },
         "OnDeleteShipmentsAndWaybills", "waybill.deleteSendWaybillsCN", deleteParams({"-1"}, "2"),
         {{"type", "2"}, {"ids", QStringList{"-1"}}}},
        {"delete not yet signed for", [](M& m) { m.deleteShipmentsAndWaybillsWithMemberNo(kListMember, {"O1", "O2"}, 2); },
         "OnDeleteShipmentsAndWaybills", "waybill.deleteSendWaybillsCN", deleteParams({"O1", "O2"}, "1"),
         {{"type", "1"}, {"ids", QStringList{"O1", "O2"}}}},
        {"delete cancelled", [](M& m) { m.deleteShipmentsAndWaybillsWithMemberNo(kListMember, {"O3"}, 0); },
         "OnDeleteShipmentsAndWaybills", "waybill.deleteSendWaybillsCN", deleteParams({"O3"}, "0"),
         {{"type", "0"}, {"ids", QStringList{"O3"}}}},
        // The refusal names the list the facade routes to: signed for is "2", not the type's "1".
        {"delete signed for, no numbers", [](M& m) { m.deleteShipmentsAndWaybillsWithMemberNo(kListMember, {}, 1); },
         "OnDeleteShipmentsAndWaybills", {}, {}, {{"type", "2"}}},
        {"delete not yet signed for, no member",
         [](M& m) { m.deleteShipmentsAndWaybillsWithMemberNo("", {"O1"}, 2); }, "OnDeleteShipmentsAndWaybills", {}, {},
         {{"type", "1"}}},
        {"delete, type 3", [](M& m) { m.deleteShipmentsAndWaybillsWithMemberNo(kListMember, {"O1"}, 3); },
         "OnDeleteShipmentsAndWaybills", {}, {}, {{"type", "3"}}},
    };
    // The rows share one fixture, so a row must not rely on what an earlier one did. A member is
    // optional for the route query and the received list, but the member detail and both deletes
    // are refused without one.
    runCases(cases);
}
