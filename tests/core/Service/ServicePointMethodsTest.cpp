// The service-point family through the service manager, against the stand-in server.
#include "ServerMethodTest.h"

namespace {

using M = TRVServiceManager;
// Sent as memNo wherever a row acts for a signed-in member; rows for a guest or a logged-out user
// pass an empty string in its place.
const QString kMember = "100000001";

} // namespace

using ServicePointMethodsTest = ServerMethodTest;

// A row gives a label, the call, the observer callback awaited and the envelope the call must
// produce; {} in place of the envelope marks a call that is refused. Two search rows add a further
// map, expected alongside the answer, whose "type" equals the storeType sent. Numbers go out as
// decimal strings, so page 2 with size 5 becomes "2" and "5".
TEST_F(ServicePointMethodsTest, EachMethodSendsItsFieldsOrIsRefused)
{
    // Which empty arguments are refused differs by method: nearby sends an empty cityCode but
    // refuses an empty latitude, and detail accepts an empty member number where follow and the
    // followed list refuse it. The follow flag is inverted on the wire: true sends type "0" and
    // false sends "1". The count call takes latitude before longitude, the reverse of the nearby
    // query, and since these are all strings a swap would still compile. Page 0 and page size 0
    // are refused.
    runCases({
        {"nearby, no city", [](M& m) { m.queryNearbyStoreWithCityCode(QString(), "121.59", "31.20", 1, 10); },
         "OnQueryNearbyStore",
         envelope("store.nearList", {{"cityCode", ""},
                                     {"longitude", "121.59"},
                                     {"latitude", "31.20"},
                                     {"pageNo", "1"},
                                     {"pageSize", "10"}})},
        {"nearby without latitude",
         [](M& m) { m.queryNearbyStoreWithCityCode("310100", "121.59", "", 1, 10); },
         "OnQueryNearbyStore",
         {}},
        {"nearby, page 0",
         [](M& m) { m.queryNearbyStoreWithCityCode("310100", "121.59", "31.20", 0, 10); },
         "OnQueryNearbyStore",
         {}},
        {"followed", [](M& m) { m.queryFollowStoreWithMemberNo(kMember, "121.59", "31.20", 2, 5); },
         "OnQueryFollowStore",
         envelope("store.attentionList", {{"memNo", kMember},
                                          {"longitude", "121.59"},
                                          {"latitude", "31.20"},
                                          {"pageNo", "2"},
                                          {"pageSize", "5"}})},
        {"followed while logged out",
         [](M& m) { m.queryFollowStoreWithMemberNo("", "121.59", "31.20", 1, 5); },
         "OnQueryFollowStore",
         {}},
        {"followed, size 0",
         [](M& m) { m.queryFollowStoreWithMemberNo(kMember, "121.59", "31.20", 1, 0); },
         "OnQueryFollowStore",
         {}},
        {"like", [](M& m) { m.favoriteStoreWithStoreId("S1001", kMember); }, "OnFavoriteStore",
         envelope("store.comment", {{"memNo", kMember}, {"store_id", "S1001"}})},
        {"like without point", [](M& m) { m.favoriteStoreWithStoreId("", kMember); }, "OnFavoriteStore", {}},
        {"follow", [](M& m) { m.followStoreWithStoreId("S1001", kMember, true); }, "OnFollowStore",
         envelope("store.attention", {{"memNo", kMember}, {"store_id", "S1001"}, {"type", "0"}})},
        {"stop following", [](M& m) { m.followStoreWithStoreId("S1001", kMember, false); }, "OnFollowStore",
         envelope("store.attention", {{"memNo", kMember}, {"store_id", "S1001"}, {"type", "1"}})},
        {"follow while logged out",
         [](M& m) { m.followStoreWithStoreId("S1001", "", true); },
         "OnFollowStore",
         {}},
        {"detail for a guest", [](M& m) { m.getStoreDetailWithStoreId("S1001", QString()); },
         "OnGetStoreDetail", envelope("store.detail", {{"store_id", "S1001"}, {"memNo", ""}})},
        {"detail without point",
         [](M& m) { m.getStoreDetailWithStoreId("", kMember); },
         "OnGetStoreDetail",
         {}},
        {"nearby count", [](M& m) { m.getCountOfNearbyShopWithCityCode("310100", "31.20", "121.59"); },
         "OnGetCountOfNearbyShop",
         envelope("store.nearTotalCount",
                  {{"cityCode", "310100"}, {"latitude", "31.20"}, {"longitude", "121.59"}})},
        {"nearby count without longitude",
         [](M& m) { m.getCountOfNearbyShopWithCityCode("310100", "31.20", ""); },
         "OnGetCountOfNearbyShop",
         {}},
        {"search every kind and service",
         [](M& m) { m.queryShopWithCountyId("810008", 6, 4, 1, 10); },
         "OnSearchStore",
         envelope("store.search", {{"storeType", ""},
                                   {"serviceContentType", ""},
                                   {"countyId", "810008"},
                                   {"pageNo", "1"},
                                   {"pageSize", "10"}}),
         {{"type", ""}}},
        {"search branch points for pick-up",
         [](M& m) { m.queryShopWithCountyId("310104", 3, 2, 1, 10); },
         "OnSearchStore",
         envelope("store.search", {{"storeType", "3"},
                                   {"serviceContentType", "2"},
                                   {"countyId", "310104"},
                                   {"pageNo", "1"},
                                   {"pageSize", "10"}}),
         {{"type", "3"}}},
        {"search kind 0", [](M& m) { m.queryShopWithCountyId("310104", 0, 2, 1, 10); }, "OnSearchStore", {}},
        {"search kind 7", [](M& m) { m.queryShopWithCountyId("310104", 7, 2, 1, 10); }, "OnSearchStore", {}},
        {"search service 5",
         [](M& m) { m.queryShopWithCountyId("310104", 3, 5, 1, 10); },
         "OnSearchStore",
         {}},
        {"search without county",
         [](M& m) { m.queryShopWithCountyId("", 3, 2, 1, 10); },
         "OnSearchStore",
         {}},
    });
}

// Walks through the accepted values of the two search arguments, one at a time, while the other
// stays fixed at its "every" value. The last value of each range, kind 6 and service 4, is sent as
// an empty string; the lower ones are sent as their own digits.
TEST_F(ServicePointMethodsTest, SearchKindsAndServicesAreSentAsTheServersCodes)
{
    // Service stays at 4, so only storeType varies. The kind is marked as echoed because the
    // search also hands it back as "type", as the two search rows of the table above expect: kind
    // 3 gives "3", kind 6 gives "".
    checkCodes([](M& m, int kind) { m.queryShopWithCountyId("310104", kind, 4, 1, 10); }, "storeType",
               {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, ""}}, /*echoed=*/true);
    // Kind stays at 6 here. The service code is not echoed: the pick-up row above sends service
    // "2", yet its extra map holds only the kind.
    checkCodes([](M& m, int service) { m.queryShopWithCountyId("310104", 6, service, 1, 10); },
               "serviceContentType", {{1, "1"}, {2, "2"}, {3, "3"}, {4, ""}}, /*echoed=*/false);
}
