/*
 * Hands requests to a thread pool that owns and deletes them, and ties that pool's end to the
 * application's.
 */
#include "Service/details/TRVHttpQueue.h"

#include "Common/TRVDeviceInfo.h"
#include "Service/details/TRVHttpEngine.h"
#include "Service/details/TRVHttpRequest.h"

#include <algorithm>

TRVHttpQueue::TRVHttpQueue() : TRVHttpQueue(getCountOfCores()) {}

TRVHttpQueue::TRVHttpQueue(int coreCount)
{
    // 4 cores give 8 workers; a count of 0 or less is taken as 1 and gives 2.
    setMaxConcurrentOperationCount(2 * std::max(1, coreCount));
    TRVHttpEngine::endWithApplication(m_queue);
}

TRVHttpQueue::~TRVHttpQueue()
{
    m_queue.clear();
    m_queue.waitForDone();
}

void TRVHttpQueue::addOperation(std::unique_ptr<TRVHttpRequest> operation)
{
    if (!operation)
        return;
    operation->setAutoDelete(true);
    // Counted before the start, so a request that has already run is never missing from the count.
    m_added.fetch_add(1, std::memory_order_acq_rel);
    m_queue.start(operation.release());
}

void TRVHttpQueue::setMaxConcurrentOperationCount(int count) { m_queue.setMaxThreadCount(std::max(1, count)); }

int TRVHttpQueue::maxConcurrentOperationCount() const { return m_queue.maxThreadCount(); }

int TRVHttpQueue::activeOperationCount() const { return m_queue.activeThreadCount(); }

bool TRVHttpQueue::waitForDone(int timeoutMs) { return m_queue.waitForDone(timeoutMs); }
