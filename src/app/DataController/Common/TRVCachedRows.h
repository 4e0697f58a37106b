#pragma once

#include <QList>

#include <algorithm>
#include <functional>
#include <memory>

// The entries of a cached first page, read from their table only when a row
// wants one. The page keeps the row ids of its entries (one short read) and
// maps the rows of a window of them into entries when the first of the window
// is wanted, so a list of thousands of cached rows opens at the cost of the
// rows it shows. A row deleted from the table before its window is read is
// left out (count() then falls by one).
template <class Item>
class TRVCachedRows
{
public:
    // The entries of these row ids, in their order; a row gone is left out.
    using Reader = std::function<QList<Item>(const QList<qint64>& ids)>;
    // A screenful of the shortest rows (a phone screen shows ten to twelve): one
    // read fills what a list shows when it opens, and reads no more rows than that.
    static constexpr qsizetype Window = 16;
    static constexpr qsizetype MostRead = 500;

    TRVCachedRows(QList<qint64> ids, Reader read)
        : m_ids(std::move(ids))
        , m_read(std::move(read))
    {
    }

    // Makes the entries of a record class's rows, each mapped by `toItem`.
    template <class Record, class ToItem>
    static std::shared_ptr<TRVCachedRows> of(QList<qint64> ids, ToItem toItem)
    {
        return std::make_shared<TRVCachedRows>(std::move(ids), [toItem](const QList<qint64>& window) {
            QList<Item> items;
            const QList<Record> records = Record::findByIDs(window);
            items.reserve(records.size());
            for (const Record& record : records)
                items.append(toItem(record));
            return items;
        });
    }

    int count() const { return int(m_ids.size() - (m_next - m_items.size())); }
    bool isEmpty() const { return count() == 0; }

    // The entry on a row, its window read when it is the first wanted; null
    // outside the list. Valid until the next call.
    const Item* at(int row) const
    {
        if (row < 0)
            return nullptr;
        readUntil(row + 1);
        return row < m_items.size() ? &m_items.at(row) : nullptr;
    }

    // Every entry, the rows not read yet read now.
    const QList<Item>& all() const
    {
        readUntil(m_ids.size());
        return m_items;
    }

private:
    void readUntil(qsizetype wanted) const
    {
        while (m_items.size() < wanted && m_next < m_ids.size()) {
            // Reading on to a far row goes in statements of at most MostRead ids (each id is a bound value).
            const qsizetype length =
                std::min({m_ids.size() - m_next, std::max(Window, wanted - m_items.size()), MostRead});
            m_items.append(m_read(m_ids.mid(m_next, length)));
            m_next += length;
        }
    }

    QList<qint64> m_ids;
    Reader m_read;
    mutable QList<Item> m_items;  // the entries of the ids read so far
    mutable qsizetype m_next = 0; // the first id not read yet
};
