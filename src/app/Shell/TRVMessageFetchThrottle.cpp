/*
 * Grants or refuses a fetch and records a granted one in the same call; a refusal leaves the
 * period running unchanged.
 */
#include "Shell/TRVMessageFetchThrottle.h"

#include "Scheduler.h"

bool TRVMessageFetchThrottle::shouldFetch()
{
    const qint64 now = platform::Scheduler::current().now();
    if (!m_started) {
        m_started = true;
        m_lastFetchMs = now;
    }
    if (m_fetchCount >= 1 && now - m_lastFetchMs < PeriodMs)
        return false;
    ++m_fetchCount;
    m_lastFetchMs = now;
    return true;
}
