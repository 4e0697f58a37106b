#pragma once

#include "LongestValues.h"

namespace devserver {
class Store;
}

namespace longest_values {

// The address form saves a mobile whatever its length; twenty digits are the
// most its tests type.
inline const QString kLongestMobile = QStringLiteral("13800138000123456789");

// Every text of the stand-in server's store that a screen shows, at the
// longest value its source holds in `region`, written in `script`: members'
// names and their address books, waybills' cities and route steps, the
// received lists' notes, orders (parties, their places and addresses, the
// remark at the order form's limit), senders of the sent lists, couriers, the
// stores a shipment goes to and the pick-up reservations (names, addresses,
// the farthest distance), and today's check-in done. Use with ASSERT_NO_FATAL_FAILURE.
void fillStore(devserver::Store& store, Region region, Script script);

// The texts of data fillStore writes for `region` and `script`, each whole as
// the store holds it: the name, the mobile, the entry's places, the detail
// address and the whole address, the cities, the route step, the service
// point and the remark (a level the region has no places of is left out).
QStringList storedValues(Region region, Script script);

} // namespace longest_values
