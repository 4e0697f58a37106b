#include "Common/TRVIdIndex.h"

#include <bit>

// Slots for `count` ids, at most half of them taken: a probe ends after a slot or two.
size_t TRVIdIndex::slotsFor(qsizetype count)
{
    return std::bit_ceil(size_t(qMax<qsizetype>(count, 4)) * 2);
}

size_t TRVIdIndex::seed() { return qGlobalQHashSeed(); }

TRVIdIndex::TRVIdIndex(qsizetype expected) : m_slots(slotsFor(expected)), m_seed(seed())
{
    m_ids.reserve(size_t(qMax<qsizetype>(expected, 0)));
}

// The slot that holds the id, or the empty slot where it would go.
size_t TRVIdIndex::slotOf(QStringView id, size_t hash) const
{
    const size_t mask = m_slots.size() - 1;
    const quint32 tag = quint32(hash);
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        if (slot.index == 0 || (slot.hash == tag && m_ids[slot.index - 1] == id))
            return at;
    }
}

qsizetype TRVIdIndex::indexOf(QStringView id) const
{
    return qsizetype(m_slots[slotOf(id, qHash(id, m_seed))].index) - 1;
}

qsizetype TRVIdIndex::place(const QString& id, bool& added)
{
    const size_t hash = qHash(QStringView(id), m_seed);
    const quint32 tag = quint32(hash);
    size_t mask = m_slots.size() - 1;
    size_t at = hash & mask;
    // The probe of slotOf, written out: a page of thousands places every id.
    for (;; at = (at + 1) & mask) {
        const Slot slot = m_slots[at];
        if (slot.index == 0)
            break;
        if (slot.hash == tag && m_ids[slot.index - 1] == id) {
            added = false;
            return qsizetype(slot.index) - 1;
        }
    }
    added = true;
    const size_t count = m_ids.size() + 1;
    if (count * 2 > m_slots.size()) {
        grow();
        at = slotOf(id, hash);
    }
    m_ids.push_back(id);
    m_slots[at] = Slot{tag, quint32(count)};
    return qsizetype(count) - 1;
}

void TRVIdIndex::clear()
{
    m_ids.clear();
    m_slots.assign(slotsFor(0), Slot());
}

// Twice the slots, every id placed again: only when more came than were expected.
void TRVIdIndex::grow()
{
    m_slots.assign(m_slots.size() * 2, Slot());
    const size_t mask = m_slots.size() - 1;
    for (size_t i = 0; i < m_ids.size(); ++i) {
        const size_t hash = qHash(QStringView(m_ids[i]), m_seed);
        size_t at = hash & mask;
        while (m_slots[at].index != 0)
            at = (at + 1) & mask;
        m_slots[at] = Slot{quint32(hash), quint32(i + 1)};
    }
}
