#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>
#include <vector>

// The ids of a list, each held once, with its place in the order it came: a
// page's duplicate check, or the key of values kept beside it in a vector.
// The table is sized once for the ids it is to take and probed in place, so a
// page of thousands costs a hash and a probe or two per id and two allocations,
// where a QHash allocates and rehashes as it fills. The hash is seeded per
// process, so that no answer can choose ids that all fall on one slot.
class TRVIdIndex
{
public:
    explicit TRVIdIndex(qsizetype expected = 0);

    // The id's place, added at the end when it was not held; `added` tells which.
    qsizetype place(const QString& id, bool& added);
    // True when the id was not held yet; it is now.
    bool insert(const QString& id)
    {
        bool added = false;
        place(id, added);
        return added;
    }
    // The id's place; -1 when it is not held.
    qsizetype indexOf(QStringView id) const;
    qsizetype size() const { return qsizetype(m_ids.size()); }
    bool isEmpty() const { return m_ids.empty(); }
    void clear();

    // True when no two of `count` ids are equal (`idAt(i)` gives the i-th; empty
    // ids are left out): the check of a page before it is taken whole. Only the
    // ids' hashes and places are held, and ids are compared where hashes meet.
    template <class IdAt>
    static bool allDistinct(qsizetype count, IdAt idAt);
    // The index of `count` ids in their order (`idAt(i)` gives the i-th), made
    // in the same pass as the check: none when two are equal or one is empty.
    // A page checked this way hands its index to what keeps values by the
    // same ids (a countdown), which then hashes none of them again.
    template <class IdAt>
    static std::optional<TRVIdIndex> ofDistinct(qsizetype count, IdAt idAt);

private:
    // An empty slot has index 0; a held id is at m_ids[index - 1].
    struct Slot
    {
        quint32 hash = 0;
        quint32 index = 0;
    };

    static size_t slotsFor(qsizetype count);
    static size_t seed();
    size_t slotOf(QStringView id, size_t hash) const;
    void grow();

    std::vector<Slot> m_slots;
    std::vector<QString> m_ids;
    size_t m_seed;
};

template <class IdAt>
bool TRVIdIndex::allDistinct(qsizetype count, IdAt idAt)
{
    std::vector<Slot> slots(slotsFor(count));
    const size_t mask = slots.size() - 1;
    const size_t hashSeed = seed();
    for (qsizetype i = 0; i < count; ++i) {
        // Held in place where `idAt` hands out a text the entry keeps.
        const QString& id = idAt(i);
        if (id.isEmpty())
            continue;
        const size_t hash = qHash(QStringView(id), hashSeed);
        const quint32 tag = quint32(hash);
        size_t at = hash & mask;
        for (; slots[at].index != 0; at = (at + 1) & mask)
            if (slots[at].hash == tag && idAt(slots[at].index - 1) == id)
                return false;
        slots[at] = Slot{tag, quint32(i + 1)};
    }
    return true;
}

template <class IdAt>
std::optional<TRVIdIndex> TRVIdIndex::ofDistinct(qsizetype count, IdAt idAt)
{
    // Sized for the page: no id placed makes it grow.
    TRVIdIndex index(count);
    for (qsizetype i = 0; i < count; ++i) {
        const QString& id = idAt(i);
        bool added = false;
        if (id.isEmpty() || (index.place(id, added), !added))
            return std::nullopt;
    }
    return index;
}
