#pragma once

// The rows the list cases of screen_open_bench open on: caches filled in place
// of what they held, and answers' rows made once per size before any clock starts.

#include <QList>

#include <functional>
#include <map>
#include <string>
#include <utility>

class TRVAddressBookCachePersistentData;
class TRVWaybillPersistentData;

namespace screen_open {

// The current country's cache of delivered received rows holds `rows` rows,
// row i numbered and marked delivered, the rest of it as `fill` writes it.
void seedDeliveredRows(int rows, const std::function<void(TRVWaybillPersistentData& row, int i)>& fill);

// The sender book's cache holds `entries` entries, entry i with its id, book
// and mobile phone type, the rest of it as `fill` writes it.
void seedSenderBook(int entries, const std::function<void(TRVAddressBookCachePersistentData& entry, int i)>& fill);

// The `rows` items of the list named `list`, item i as `make` makes it: made
// at a case's first call for that size and kept, so that no opening pays for them.
template <class Item>
const QList<Item>& rowsMadeOnce(const std::string& list, int rows, const std::function<Item(int i)>& make)
{
    static std::map<std::pair<std::string, int>, QList<Item>> made;
    QList<Item>& items = made[{list, rows}];
    if (items.isEmpty()) {
        items.reserve(rows);
        for (int i = 0; i < rows; ++i)
            items.append(make(i));
    }
    return items;
}

} // namespace screen_open
