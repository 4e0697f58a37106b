#include "UI/Common/PagedList/TRVListCountdown.h"

void TRVListCountdown::seed(qsizetype count, const std::function<Count(qsizetype)>& at)
{
    if (count <= 0)
        return;
    if (m_ids.isEmpty())
        m_ids = TRVIdIndex(count);
    m_left.reserve(m_left.size() + size_t(count));
    for (qsizetype i = 0; i < count; ++i) {
        const Count shipment = at(i);
        bool added = false;
        const qsizetype place = m_ids.place(shipment.first, added);
        if (added)
            m_left.push_back(0);
        m_left[size_t(place)] = qMax<qint64>(0, shipment.second);
    }
    if (!m_timer.isActive())
        m_timer.start(TickMs, [this] { tick(); }, true);
}

void TRVListCountdown::tick()
{
    for (qint64& left : m_left)
        left = qMax<qint64>(0, left - 1);
    if (m_ticked)
        m_ticked();
}
