#pragma once

#include <QString>
#include <QVariantMap>

namespace devserver {

class Store;

// Writes one row: the map's keys are the columns (names of the schema's own,
// never from a request), its values are bound. `replace` overwrites a row with
// the same key. Null texts are written as empty texts.
bool insertRow(Store& store, const QString& table, const QVariantMap& row, bool replace = false);

} // namespace devserver
