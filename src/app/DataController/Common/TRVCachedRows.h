#pragma once

#include "Persistence/TRVMemberChange.h"
#include "Persistence/TRVPagedIDs.h"

#include <QList>
#include <QSet>
#include <QString>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

// The entries of a cached first page, read from their table only when a row
// wants one. The page knows how many rows it has and the row ids of those read
// so far; it learns the ids of a window of rows, and maps those rows into
// entries, when the first of the window is wanted, so a list of thousands of
// cached rows opens at the cost of the rows it shows. A row deleted from the
// table before its window is read is left out (count() then falls by one).
// The rows are the member's who was stored when the page was made: once
// another member (or nobody) is stored, the table holds that member's rows,
// and the page reads no further; it ends where it was read.
template <class Item>
class TRVCachedRows
{
public:
    // The entries of these row ids, in their order; a row gone is left out.
    using Reader = std::function<QList<Item>(const QList<qint64>& ids)>;
    // What an entry is known by (a waybill number, an entry id); "" for none.
    using KeyOf = std::function<QString(const Item&)>;
    // A screenful of the shortest rows (a phone screen shows ten to twelve): one
    // read fills what a list shows when it opens, and reads no more rows than that.
    static constexpr qsizetype Window = 16;
    static constexpr qsizetype MostRead = 500;

    // A list whose shortest row is known reads `window` rows at a time: what its
    // screen shows (every row read beyond it is mapped for nothing when the list opens).
    TRVCachedRows(QList<qint64> ids, Reader read, qsizetype window = Window)
        : m_ids(std::move(ids))
        , m_total(m_ids.size())
        , m_read(std::move(read))
        , m_window(std::max<qsizetype>(window, 1))
    {
    }
    // Rows whose ids are learned as they are wanted.
    TRVCachedRows(TRVPagedIDs ids, Reader read, qsizetype window = Window)
        : m_total(std::max<qsizetype>(ids.count, 0))
        , m_read(std::move(read))
        , m_window(std::max<qsizetype>(window, 1))
    {
        if (m_total > 0 && ids.read)
            m_source = std::move(ids);
        else
            m_total = 0;
    }

    // Makes the entries of a record class's rows, each mapped by `toItem`.
    template <class Record, class Ids, class ToItem>
    static std::shared_ptr<TRVCachedRows> of(Ids ids, ToItem toItem, qsizetype window = Window)
    {
        return std::make_shared<TRVCachedRows>(
            std::move(ids),
            [toItem](const QList<qint64>& read) {
                QList<Item> items;
                const QList<Record> records = Record::findByIDs(read);
                items.reserve(records.size());
                for (const Record& record : records)
                    items.append(toItem(record));
                return items;
            },
            window);
    }

    // Entries are told apart by `keyOf`: an entry whose key was read already
    // is left out (count() then falls by one), as when the table was written
    // anew between two windows and its rows came back under new row ids.
    void setKeyOf(KeyOf keyOf) { m_keyOf = std::move(keyOf); }
    // Rows that are the device's, kept for whoever uses it (a history of numbers
    // asked): they are read on whoever is stored, also after a member changes.
    void setDevicesRows() { m_devices = true; }

    int count() const
    {
        return memberLeft() ? int(m_items.size()) : int(m_total - (m_next - m_items.size()));
    }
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

    // The entries read from the table so far.
    int readCount() const { return int(m_items.size()); }

    // Every entry, the rows not read yet read now.
    const QList<Item>& all() const
    {
        // Not up to the count as it stands: learning ids may find the list longer.
        readUntil(std::numeric_limits<qsizetype>::max());
        return m_items;
    }

private:
    bool memberLeft() const { return !m_devices && TRVMemberChange::since(m_member); }

    void readUntil(qsizetype wanted) const
    {
        if (memberLeft()) {
            m_total = m_next;
            m_source.reset();
        }
        while (m_items.size() < wanted && m_next < m_total) {
            // Reading on to a far row goes in statements of at most MostRead ids (each id is a bound value).
            qsizetype length = std::min({m_total - m_next, std::max(m_window, wanted - m_items.size()), MostRead});
            learnUntil(m_next + length);
            length = std::min(length, m_ids.size() - m_next);
            if (length <= 0)
                break;
            append(m_read(m_ids.mid(m_next, length)));
            m_next += length;
        }
    }

    void append(const QList<Item>& read) const
    {
        if (!m_keyOf) {
            m_items.append(read);
            return;
        }
        for (const Item& item : read) {
            const QString key = m_keyOf(item);
            if (!key.isEmpty()) {
                if (m_keys.contains(key))
                    continue;
                m_keys.insert(key);
            }
            m_items.append(item);
        }
    }

    // Learns the ids up to a position. Once the file was written, positions no longer
    // name the rows they did: the ids left are those of the whole list not known yet,
    // so that no row shows twice and none is skipped. A table written anew gives its
    // rows new ids: their keys tell the entries already read.
    void learnUntil(qsizetype known) const
    {
        if (!m_source || m_ids.size() >= known)
            return;
        if (m_source->changed && m_source->changed()) {
            const std::optional<QList<qint64>> every = m_source->read(0, -1);
            QSet<qint64> held(m_ids.cbegin(), m_ids.cend());
            for (const qint64 id : every.value_or(QList<qint64>()))
                if (!held.contains(id))
                    m_ids.append(id);
            m_total = m_ids.size();
            m_source.reset();
            return;
        }
        const qsizetype asked = known - m_ids.size();
        const std::optional<QList<qint64>> window = m_source->read(m_ids.size(), asked);
        if (window)
            m_ids.append(*window);
        // A window shorter than asked ends the list where it ends.
        if (!window || window->size() < asked)
            m_total = m_ids.size();
        if (m_ids.size() >= m_total)
            m_source.reset();
    }

    mutable QList<qint64> m_ids;  // the ids learned so far, in the list's order
    mutable qsizetype m_total = 0; // the rows of the list, those left out since not counted
    Reader m_read;
    qsizetype m_window = Window;
    mutable std::optional<TRVPagedIDs> m_source; // while ids are left to learn
    mutable QList<Item> m_items;  // the entries of the ids read so far
    KeyOf m_keyOf;
    mutable QSet<QString> m_keys; // the keys of m_items, with m_keyOf
    mutable qsizetype m_next = 0; // the first id not read yet
    TRVMemberChange::Count m_member = TRVMemberChange::count(); // whose rows these are
    bool m_devices = false; // the rows are nobody's: m_member does not end them
};
