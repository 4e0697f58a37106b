/*
 * Keeps the seconds in a vector parallel to the waybill index, so each newly placed waybill must
 * gain a slot there before its count is written.
 */
#include "UI/Common/PagedList/TRVListCountdown.h"

void TRVListCountdown::expect(qsizetype count)
{
    if (m_ids.isEmpty())
        m_ids = TRVIdIndex(count);
    m_left.reserve(m_left.size() + size_t(count));
}

void TRVListCountdown::set(const QString& waybillID, qint64 seconds)
{
    bool added = false;
    const qsizetype at = m_ids.place(waybillID, added);
    if (added)
        m_left.push_back(0);
    m_left[size_t(at)] = qMax<qint64>(0, seconds);
}

void TRVListCountdown::run()
{
    if (!m_timer.isActive())
        m_timer.start(TickMs, [this] { tick(); }, true);
}

void TRVListCountdown::tick()
{
    // A count at 0 stays there: max(0, 0 - 1) is 0.
    for (qint64& left : m_left)
        left = qMax<qint64>(0, left - 1);
    if (m_ticked)
        m_ticked();
}
