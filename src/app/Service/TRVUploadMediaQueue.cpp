/*
 * Runs upload jobs one at a time in the order they were accepted. The head of m_paramArray is the
 * running job and stays there until its end has been reported. The worker's answer comes back
 * through handleCallback, whose posted task reports it, drops the head and starts the next job. A
 * refused job gets only a posted report.
 */
#include "Service/TRVUploadMediaQueue.h"

#include "Common/TRVDeviceInfo.h"
#include "Service/TRVServiceValidation.h"
#include "Service/TRVUploadMediaImp.h"
#include "Service/TRVUploadMediaQueueDelegate.h"

#include "Scheduler.h"

#include <QRandomGenerator>

using platform::Error;

const QString TRVUploadMediaQueue::kErrorDomain = QStringLiteral("TRVUploadMediaQueue");

namespace {

bool isValidJob(const TRVUploadMediaParam& job)
{
    // What a job must carry depends on its type: 0 needs content and ignores photos, 1 needs at
    // least one path and ignores content, 2 needs both.
    if (job.mediaType < 0 || job.mediaType > 2 || !allValidate({job.memberNo, job.orderNo}))
        return false;
    if (job.mediaType != 1 && !isValidate(job.content))
        return false;
    return job.mediaType == 0 || !job.imageAry.isEmpty();
}

} // namespace

TRVUploadMediaQueue::TRVUploadMediaQueue()
{
    m_paramArray.reserve(5);
}

TRVUploadMediaQueue::~TRVUploadMediaQueue() = default;

void TRVUploadMediaQueue::setDelegate(TRVUploadMediaQueueDelegate* delegate)
{
    m_delegate = delegate;
    // The raw pointer cannot tell that its object is gone; this watch, checked before each report,
    // can.
    m_delegateAlive = delegate ? delegate->lifeWatch() : std::weak_ptr<const void>();
}

QString TRVUploadMediaQueue::uploadMediaWithMemberNo(const QString& memberNo, const QString& orderNo,
                                                     int mediaType, const QString& content,
                                                     const QStringList& imageAry)
{
    const TRVUploadMediaParam job{memberNo, orderNo,
                                  content,  mediaType,
                                  imageAry, QString::number(QRandomGenerator::global()->generate())};
    if (!isValidJob(job)) {
        handleFailedToValid();
        return job.identification;
    }
    m_paramArray.append(job);
    // A size of 1 means the list was empty before, so nothing runs. A job added while the delegate
    // hears a report finds the ended head still listed, so its size is at least 2 and that same
    // task starts the next job later.
    if (m_paramArray.size() == 1)
        handleUploadMedia();
    return job.identification;
}

void TRVUploadMediaQueue::handleUploadMedia()
{
    if (m_paramArray.isEmpty() || m_worker)
        return;
    const TRVUploadMediaParam& job = m_paramArray.constFirst();
    m_worker = std::make_unique<TRVUploadMediaImp>();
    m_worker->setIdentification(job.identification);
    m_worker->setDelegate(this);
    m_worker->uploadMediaWithMemberNo(job.memberNo, job.orderNo, job.mediaType, job.content, job.imageAry);
}

// Only told: a refused job never entered the list, so nothing leaves it and
// nothing starts early.
void TRVUploadMediaQueue::handleFailedToValid()
{
    const QVariantMap result{
        {QStringLiteral("region_code"), TRVDeviceInfo::getCountryCode().value_or(QString())}};
    const Error error(kErrorDomain, kInvalidJobCode, QStringLiteral("some params are incorrect"));
    const std::weak_ptr<const void> alive = lifeWatch();
    platform::Scheduler::post([this, alive, error, result] {
        if (!alive.expired())
            report(error, result);
    });
}

void TRVUploadMediaQueue::TRVUploadMediaImp_OnResult(const TRVHttpAnswer& answer)
{
    handleCallback(answer.error, answer.dictionary);
}

// The queue moves on inside the task that tells the delegate, so that the
// next job starts only after the last one's end has been heard; it moves on
// whether or not there is a delegate to tell.
void TRVUploadMediaQueue::handleCallback(const Error& error, const QVariantMap& result)
{
    const std::weak_ptr<const void> alive = lifeWatch();
    platform::Scheduler::post([this, alive, error, result] {
        if (alive.expired())
            return;
        report(error, result);
        // The delegate may destroy the queue during the report, so the members are touched only
        // after a second look.
        if (alive.expired())
            return;
        if (!m_paramArray.isEmpty())
            m_paramArray.removeFirst();
        // handleUploadMedia returns early while a worker exists, so the old one has to go first.
        m_worker.reset();
        handleUploadMedia();
    });
}

void TRVUploadMediaQueue::report(const Error& error, const QVariantMap& result) const
{
    if (m_delegate && !m_delegateAlive.expired())
        m_delegate->TRVUploadMediaQueue_OnResult(error, result);
}
