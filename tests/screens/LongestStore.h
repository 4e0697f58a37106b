#pragma once

#include "LongestValues.h"

namespace devserver {
class Store;
}

namespace longest_values {

// The address form saves a mobile whatever its length; twenty digits are the
// most its tests type.
inline const QString kLongestMobile = QStringLiteral("13800138000123456789");
// A courier's telephone comes as a text of no stated bound, as a member's
// mobile does, and every screen shows and dials it as given: as long as the
// longest mobile the store holds.
inline const QString kLongestCourierMobile = kLongestMobile;

// Every text of the stand-in server's store that a screen shows, at the
// longest value its source holds in `region`, written in `script`: members'
// names, points and cards and their address books, waybills' cities and route
// steps, the received lists' notes, orders (parties, their places and
// addresses, the remark at the order form's limit), senders of the sent
// lists, couriers (name and telephone), the goods messages' texts at the
// editor's limit, the message centre's messages (a courier's on the way, a
// shipment at a service point, a member offer, each naming those values), the
// stores a shipment goes to and the pick-up reservations (names, addresses,
// the farthest distance), the service points (names, addresses, telephones and
// opening hours), and today's check-in done. Use with ASSERT_NO_FATAL_FAILURE.
void fillStore(devserver::Store& store, Region region, Script script);

// The texts of data fillStore writes for `region` and `script`, each whole as
// the store holds it: the name, the mobiles, the entry's places, the detail
// address and the whole address, the cities, the route step, the service
// point, its address, first telephone and opening hours, the remark, the
// card's number and memo, the points, the messages' texts and the goods
// message's (a level the region has no places of is left out).
QStringList storedValues(Region region, Script script);

} // namespace longest_values
