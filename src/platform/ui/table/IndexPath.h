#pragma once

#include <QHashFunctions>

#include <compare>

namespace ui {

// A row (or grid item) by section and position in it.
struct IndexPath
{
    int section = 0;
    int row = 0;

    auto operator<=>(const IndexPath&) const = default;
    bool operator==(const IndexPath&) const = default;
    // The same place named as a grid item.
    int item() const { return row; }
};

inline size_t qHash(const IndexPath& path, size_t seed = 0) { return qHashMulti(seed, path.section, path.row); }

} // namespace ui
