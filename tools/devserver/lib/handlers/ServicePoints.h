#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace devserver {

// What the sample service point `id` offers ("1" sending only, "2" self
// pick-up, "3" both); none when no sample point has that id.
std::optional<QString> servicePointServices(const QString& id);
// The ids of every sample service point, in the server's order.
QStringList servicePointIds();

class Store;
// The sample service points' texts (name, address, telephone) into the store.
bool seedServicePoints(Store& store);

} // namespace devserver
