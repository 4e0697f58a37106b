#pragma once

#include "Service/TRVUploadMediaImpDelegate.h"
#include "Service/TRVUploadMediaParam.h"

#include "Error.h"

#include <QList>
#include <QVariantMap>

#include <memory>

class TRVUploadMediaImp;
class TRVUploadMediaQueueDelegate;

// The goods descriptions waiting to be uploaded, first in first out, one job
// at a time: the head job runs in its own worker, and the next starts only
// once the head's end has been reported to the delegate. A job that fails the
// queue's checks is refused (-50000) without touching the running job or
// the waiting ones. Main thread only.
class TRVUploadMediaQueue : public TRVUploadMediaImpDelegate
{
public:
    static const QString kErrorDomain; // "TRVUploadMediaQueue"
    static constexpr int kInvalidJobCode = -50000;

    TRVUploadMediaQueue();
    ~TRVUploadMediaQueue() override;
    TRVUploadMediaQueue(const TRVUploadMediaQueue&) = delete;
    TRVUploadMediaQueue& operator=(const TRVUploadMediaQueue&) = delete;

    // Not kept alive by the queue; a delegate that is gone is not told.
    TRVUploadMediaQueueDelegate* delegate() const { return m_delegate; }
    void setDelegate(TRVUploadMediaQueueDelegate* delegate);

    // Queues a job (media type 0 text only, 1 photos only, 2 both, with the
    // photos' file paths) and starts it when no other runs; answers its
    // identification, also for a job that is refused.
    QString uploadMediaWithMemberNo(const QString& memberNo, const QString& orderNo, int mediaType,
                                    const QString& content, const QStringList& imageAry);
    // Starts the head job unless one runs already.
    void handleUploadMedia();
    // Reports a refused job to the delegate.
    void handleFailedToValid();
    // Reports the head job's end, then lets it go and starts the next.
    void handleCallback(const platform::Error& error, const QVariantMap& result);
    void TRVUploadMediaImp_OnResult(const TRVHttpAnswer& answer) override;

    // Waiting jobs, the running one first.
    const QList<TRVUploadMediaParam>& paramArray() const { return m_paramArray; }
    bool isRunning() const { return m_worker != nullptr; }

private:
    void report(const platform::Error& error, const QVariantMap& result) const;

    QList<TRVUploadMediaParam> m_paramArray;
    std::unique_ptr<TRVUploadMediaImp> m_worker;
    TRVUploadMediaQueueDelegate* m_delegate = nullptr;
    std::weak_ptr<const void> m_delegateAlive;
};
