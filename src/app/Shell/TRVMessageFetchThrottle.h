#pragma once

#include <QtGlobal>

// At most one message fetch per 30 s for the life of the process: the first
// fetch always goes, later ones only once 30 s have passed since the last.
// Time is the scheduler's steady clock: setting the wall clock back does not
// stop the fetches.
class TRVMessageFetchThrottle
{
public:
    static constexpr qint64 PeriodMs = 30'000;

    // Whether a fetch may go now; counts it when it may.
    bool shouldFetch();
    int fetchCount() const { return m_fetchCount; }

private:
    bool m_started = false;
    qint64 m_lastFetchMs = 0;
    int m_fetchCount = 0;
};
