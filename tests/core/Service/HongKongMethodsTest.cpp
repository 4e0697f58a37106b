// The Hong Kong waybill services and pick-up reservations, as the stand-in server receives them.
#include "ServerMethodTable.h"

namespace {

// The calls and the expected parameters both use these two constants, so either value can change
// here without touching a case.
const QString kHKMember = QStringLiteral("M20001");
const QString kHKWaybill = QStringLiteral("812345678901");

// Expected parameters of the requests that carry nothing but these two values. The manager's
// methods do not agree on argument order: HK_trackShipmentWithWaybillID takes the waybill first,
// HK_getScheduleDeliveryTimeWithMemberNo the member. As the map is keyed by name, two swapped
// arguments would show up as a mismatch.
QVariantMap waybillAndMember() { return {{"waybillNo", kHKWaybill}, {"memNo", kHKMember}}; }

// Expected parameters of hk.waybillChange, which both the store delivery and the booked delivery
// time use. changeType is not among the defaults, so the caller has to give it: "1" for a store,
// "2" for a time.
QVariantMap changeParams(const QVariantMap& given)
{
    // Fields of the other kind of change are expected as empty strings, not left out. A store
    // delivery therefore has three empty bookDelivery fields, and a booked time has empty store,
    // department and virtual address fields.
    QVariantMap params{{"waybillNo", kHKWaybill}, {"memNo", kHKMember},     {"store_id", ""},
                       {"store_name", ""},      {"deptCode", ""},       {"virtualAddr", ""},
                       {"countryCode", "852"},  {"bookDeliveryDate", ""}, {"bookDeliveryTimeKey", ""},
                       {"bookDeliveryTimeValue", ""}};
    // Given entries replace the empty defaults of the same key, and changeType is added as an
    // eleventh key.
    params.insert(given);
    return params;
}

} // namespace

// Most services here come as a pair: a complete call with the request it must produce, and the
// same call with one required value empty, for which the case holds no server method and no
// parameters.
TEST_F(ServerMethodTest, HongKongWaybillServices)
{
    using M = TRVServiceManager;
    // The received list differs from the rest in two ways. It is still requested with nobody
    // logged in, with memNo sent as "", whereas the member detail is not. Its cases also fill the
    // last map: the delivered flag gives type "1" or "0" there, even for page 0 or page size 0,
    // where no request is expected. In the request the same flag appears as isSign, and numbers
    // travel as text, so page 4 is "4".
    const std::vector<ServerMethodCase> cases = {
        {"received, delivered", [](M& m) { m.HK_getIncommingShipmentesWithUserID(kHKMember, 1, 10, true); },
         "OnTrackIncommingShipment_HK", "waybill.recwaybillHK",
         {{"memNo", kHKMember}, {"pageNo", "1"}, {"pageSize", "10"}, {"isSign", "1"}}, {{"type", "1"}}},
        {"received, not delivered, nobody logged in",
         [](M& m) { m.HK_getIncommingShipmentesWithUserID(QString(), 4, 10, false); }, "OnTrackIncommingShipment_HK",
         "waybill.recwaybillHK", {{"memNo", ""}, {"pageNo", "4"}, {"pageSize", "10"}, {"isSign", "0"}},
         {{"type", "0"}}},
        {"received, page size 0", [](M& m) { m.HK_getIncommingShipmentesWithUserID(kHKMember, 1, 0, true); },
         "OnTrackIncommingShipment_HK", {}, {}, {{"type", "1"}}},
        {"received, page 0", [](M& m) { m.HK_getIncommingShipmentesWithUserID(kHKMember, 0, 10, false); },
         "OnTrackIncommingShipment_HK", {}, {}, {{"type", "0"}}},

        {"member detail", [](M& m) { m.HK_trackShipmentWithWaybillID(kHKWaybill, kHKMember); }, "OnTrackShipment_HK",
         "waybill.queryHKwaybill", waybillAndMember(), {}},
        {"member detail, nobody logged in", [](M& m) { m.HK_trackShipmentWithWaybillID(kHKWaybill, QString()); },
         "OnTrackShipment_HK", {}, {}, {}},
        {"delivery times", [](M& m) { m.HK_getScheduleDeliveryTimeWithMemberNo(kHKMember, kHKWaybill); },
         "OnGetScheduleDeliveryTime_HK", "hk.book.deliverTime", waybillAndMember(), {}},
        {"delivery times, no waybill", [](M& m) { m.HK_getScheduleDeliveryTimeWithMemberNo(kHKMember, ""); },
         "OnGetScheduleDeliveryTime_HK", {}, {}, {}},

        {"deliver to a store",
         [](M& m) { m.HK_transferDeliveryWithMemberNo(kHKMember, kHKWaybill, "H01", "旺角店", "852A", "V-852-01", "852"); },
         "OnTransferDelivery_HK", "hk.waybillChange",
         changeParams({{"store_id", "H01"}, {"store_name", "旺角店"}, {"deptCode", "852A"}, {"virtualAddr", "V-852-01"},
                       {"changeType", "1"}}),
         {}},
        {"deliver to a store, no country code",
         [](M& m) { m.HK_transferDeliveryWithMemberNo(kHKMember, kHKWaybill, "H01", "旺角店", "852A", "V-852-01", ""); },
         "OnTransferDelivery_HK", {}, {}, {}},
        {"book a delivery time",
         [](M& m) { m.HK_scheduleDeliveryWithMemberNo(kHKMember, kHKWaybill, "852", "2026-12-14", "2", "14:00-18:00"); },
         "OnScheduleDelivery_HK", "hk.waybillChange",
         changeParams({{"bookDeliveryDate", "2026-12-14"}, {"bookDeliveryTimeKey", "2"},
                       {"bookDeliveryTimeValue", "14:00-18:00"}, {"changeType", "2"}}),
         {}},
        {"book a delivery time, no time value",
         [](M& m) { m.HK_scheduleDeliveryWithMemberNo(kHKMember, kHKWaybill, "852", "2026-12-14", "2", ""); },
         "OnScheduleDelivery_HK", {}, {}, {}},

        {"pick-up times", [](M& m) { m.getSchedulePickupTimeWithWaybillNo(kHKWaybill, kHKMember); },
         "OnGetSchedulePickupTime", "reserve.reserveTime", waybillAndMember(), {}},
        {"pick-up times, no member", [](M& m) { m.getSchedulePickupTimeWithWaybillNo(kHKWaybill, ""); },
         "OnGetSchedulePickupTime", {}, {}, {}},
        {"reserve a pick-up", [](M& m) { m.schedulePickupWithWaybillNo(kHKWaybill, kHKMember, "2026-12-13", "10:00-12:00"); },
         "OnSchedulePickUp", "reserve.userSeek",
         {{"waybillNo", kHKWaybill}, {"memNo", kHKMember}, {"reserveDate", "2026-12-13"}, {"reserveTimeRange", "10:00-12:00"}},
         {}},
        {"reserve a pick-up, no time range",
         [](M& m) { m.schedulePickupWithWaybillNo(kHKWaybill, kHKMember, "2026-12-13", ""); }, "OnSchedulePickUp", {}, {},
         {}},
        {"pick-up reservation", [](M& m) { m.getSchedulePickupDetailWithWaybillNo(kHKWaybill, kHKMember); },
         "OnSchedulePickUpDetail", "reserve.userSeekInfo", waybillAndMember(), {}},
        {"pick-up reservation, no waybill", [](M& m) { m.getSchedulePickupDetailWithWaybillNo(QString(), kHKMember); },
         "OnSchedulePickUpDetail", {}, {}, {}},
    };
    // One run covers the whole table, so a new service needs only a new entry above.
    runCases(cases);
}
