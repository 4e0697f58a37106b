#pragma once

namespace devserver {

class Store;

// Fills each family's tables with sample data when they are empty, so that a
// data folder from an older build gains the families added since. False when
// the store failed (nothing of the failing family is kept).
bool seedStore(Store& store);

bool seedUrls(Store& store);
bool seedBanners(Store& store);
bool seedWaybills(Store& store);
bool seedShipments(Store& store);
bool seedMembers(Store& store);
bool seedMessages(Store& store);
bool seedCoupons(Store& store);
// The Hong Kong and overseas members, seeded with the others.
bool seedRegionalMembers(Store& store);
// A second mainland member with books and an order of its own, seeded with the others.
bool seedSecondMainlandMember(Store& store);

} // namespace devserver
