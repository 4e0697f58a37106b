#pragma once

#include <QThreadPool>

#include <atomic>
#include <memory>

class TRVHttpRequest;

// The queue that runs the request operations: a pool of worker threads, each
// request on one of them for the whole of its exchange. As wide as twice the
// processor count, so that requests waiting on a slow server still leave
// workers free.
class TRVHttpQueue
{
public:
    TRVHttpQueue();
    // For a queue sized as on a machine with `coreCount` processors.
    explicit TRVHttpQueue(int coreCount);
    // Requests not yet started are dropped without an answer; running ones end
    // first. The same happens when the application is about to quit, the
    // running ones broken off (see TRVHttpEngine::closeAll), since the shared
    // queue is never destroyed.
    ~TRVHttpQueue();
    TRVHttpQueue(const TRVHttpQueue&) = delete;
    TRVHttpQueue& operator=(const TRVHttpQueue&) = delete;

    void addOperation(std::unique_ptr<TRVHttpRequest> operation);
    void setMaxConcurrentOperationCount(int count);
    int maxConcurrentOperationCount() const;
    // Requests running now.
    int activeOperationCount() const;
    // Requests ever handed to the queue. A request can start and end between
    // two looks at activeOperationCount(); this tells that one did.
    quint64 addedOperationCount() const { return m_added.load(std::memory_order_acquire); }
    // Waits until every request has ended; for tests and benchmarks.
    bool waitForDone(int timeoutMs);

private:
    QThreadPool m_queue;
    std::atomic<quint64> m_added{0};
};
