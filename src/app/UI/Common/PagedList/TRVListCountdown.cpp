#include "UI/Common/PagedList/TRVListCountdown.h"

void TRVListCountdown::seed(const QHash<QString, qint64>& seconds)
{
    m_left.reserve(m_left.size() + seconds.size());
    for (auto it = seconds.begin(); it != seconds.end(); ++it)
        m_left.insert(it.key(), qMax<qint64>(0, it.value()));
    if (!seconds.isEmpty() && !m_timer.isActive())
        m_timer.start(TickMs, [this] { tick(); }, true);
}

void TRVListCountdown::tick()
{
    for (auto it = m_left.begin(); it != m_left.end(); ++it)
        it.value() = qMax<qint64>(0, it.value() - 1);
    if (m_ticked)
        m_ticked();
}
