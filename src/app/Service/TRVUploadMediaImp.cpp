/*
 * Drives one upload job through the service manager as a chain of pieces, with at most one piece
 * awaiting its answer. Starting a job sends the text; each accepted answer moves the photo index
 * on, a pool thread encodes that photo, and a posted task sends it. A failed answer, an unreadable
 * photo or the last accepted piece leads to handleCallback, which closes the job and posts the
 * result to the delegate. Life watches guard the manager, the delegate and the worker itself,
 * since all three are reached through raw pointers.
 */
#include "Service/TRVUploadMediaImp.h"

#include "Common/TRVImageCompressor.h"
#include "Common/TRVNullSafe.h"
#include "Service/TRVServiceManager.h"
#include "Service/TRVUploadMediaImpDelegate.h"

#include "Scheduler.h"

#include <QImage>
#include <QThreadPool>

using platform::Error;

// Sets an unreadable photo apart from errors the service manager raises under its own domain.
const QString TRVUploadMediaImp::kErrorDomain = QStringLiteral("TRVUploadMediaImp");

// The watch is taken from m_manager, so m_manager has to stay declared before m_managerAlive in
// the class.
TRVUploadMediaImp::TRVUploadMediaImp()
    : m_manager(TRVServiceManager::getInstance()), m_managerAlive(m_manager->lifeWatch())
{
    m_manager->addObserver(this);
}

TRVUploadMediaImp::~TRVUploadMediaImp()
{
    // The manager may be destroyed first; its raw pointer must then not be touched.
    if (!m_managerAlive.expired())
        m_manager->removeObserver(this);
}

void TRVUploadMediaImp::setDelegate(TRVUploadMediaImpDelegate* delegate)
{
    m_delegate = delegate;
    // Without a delegate the watch is empty, which reads as expired.
    m_delegateAlive = delegate ? delegate->lifeWatch() : std::weak_ptr<const void>();
}

QString TRVUploadMediaImp::uploadMediaWithMemberNo(const QString& memberNo, const QString& orderNo,
                                                   int mediaType, const QString& content,
                                                   const QStringList& imageAry)
{
    m_memberNo = memberNo;
    m_orderNo = orderNo;
    m_mediaType = mediaType;
    m_content = content;
    m_imageAry = imageAry;
    // The photo index and the finished flag are not set back here, so a worker serves one job
    // only.
    uploadMediaWithCurMediaType(0, m_content, {}, 0);
    return m_identification;
}

void TRVUploadMediaImp::uploadMediaWithCurMediaType(int curMediaType, const QString& content,
                                                    const QVariantList& imageBytes, int index)
{
    if (m_managerAlive.expired())
        return;
    // Counts photos, not pieces: three photos give 3, with the text as index 0 and the photos as 1
    // to 3.
    const int count = static_cast<int>(m_imageAry.size());
    Pending pending{m_orderNo, QString::number(curMediaType), QString::number(index)};
    pending.refused = !m_manager->uploadMediaWithMemberNo(m_memberNo, m_orderNo, m_mediaType, curMediaType,
                                                          content, imageBytes, index, count);
    // Set only after the call returns, so the answer, a refusal included, must arrive later; one
    // delivered during the call would find no pending piece and be dropped.
    m_pending = pending;
}

bool TRVUploadMediaImp::isAnswerToPending(const Error& error, const QVariantMap& result) const
{
    if (!m_pending)
        return false;
    // A refusal names no piece, so it is recognised by domain, code and the missing order number.
    if (m_pending->refused)
        return error.domain() == TRVServiceManager::kErrorDomain &&
               error.code() == TRVServiceManager::kInvalidParamsCode &&
               !result.contains(QStringLiteral("orderNo"));
    return result.value(QStringLiteral("orderNo")).toString() == m_pending->orderNo &&
           result.value(QStringLiteral("curMediaType")).toString() == m_pending->curMediaType &&
           result.value(QStringLiteral("index")).toString() == m_pending->index;
}

void TRVUploadMediaImp::TRVHttpService_OnUploadMedia(const Error& error, const QVariantMap& result)
{
    if (m_finished || !isAnswerToPending(error, result))
        return;
    // Cleared before going on, so a repeated answer to the same piece is ignored.
    m_pending.reset();
    m_lastResult = result;
    const bool accepted = error.code() == 0 && TRVNullSafe::text(result, QStringLiteral("status")) == u"1";
    // With two photos, the index goes from -1 to 0 after the text, to 1 after the first photo, and
    // to 2 after the second. That equals the list size, so the job ends with the last answer.
    if (accepted && m_mediaType != 0) {
        ++m_imageIndex;
        if (m_imageIndex < m_imageAry.size()) {
            prepareNextPhoto();
            return;
        }
    }
    handleCallback(error, result);
}

std::optional<QVariantList> TRVUploadMediaImp::photoBytes(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QImage image(path);
    if (image.isNull())
        return std::nullopt;
    const QByteArray jpeg = TRVImageCompressor::jpegData(image, 100);
    if (jpeg.isEmpty())
        return std::nullopt;
    QVariantList bytes;
    bytes.reserve(jpeg.size());
    // The cast to signed char fixes the range at -128 to 127 whether or not plain char is signed:
    // a JPEG's opening bytes FF D8 become -1 and -40.
    for (const char byte : jpeg)
        bytes.append(static_cast<int>(static_cast<signed char>(byte)));
    return bytes;
}

// Reading and encoding a photo, and the list of its byte values, take long
// enough to stall the screens: they run on a worker thread, and the piece is
// sent from the main thread.
void TRVUploadMediaImp::prepareNextPhoto()
{
    // Path and watch are copied so that the pool thread reads no member of the worker.
    const QString path = m_imageAry.value(m_imageIndex);
    const std::weak_ptr<const void> alive = lifeWatch();
    QThreadPool::globalInstance()->start([this, alive, path] {
        std::optional<QVariantList> bytes = photoBytes(path);
        platform::Scheduler::post([this, alive, bytes = std::move(bytes)] {
            // The watch must be tested first: m_finished belongs to a worker that may be gone by
            // now.
            if (alive.expired() || m_finished)
                return;
            if (!bytes)
                handleErrorCallback(m_lastResult);
            else
                uploadMediaWithCurMediaType(1, m_content, *bytes, m_imageIndex + 1);
        });
    });
}

void TRVUploadMediaImp::handleErrorCallback(const QVariantMap& result)
{
    handleCallback(Error(kErrorDomain, kUnreadablePhotoCode, QStringLiteral("some params are incorrect")),
                   result);
}

void TRVUploadMediaImp::handleCallback(const Error& error, const QVariantMap& result)
{
    // Keeps the report to a single one, whichever path reaches the end first.
    if (m_finished)
        return;
    m_finished = true;
    m_pending.reset();
    if (!m_delegate)
        return;
    // Told later, never inside this call: the delegate may let the worker go when it hears it.
    TRVUploadMediaImpDelegate* delegate = m_delegate;
    const std::weak_ptr<const void> alive = m_delegateAlive;
    // Captures the delegate and its watch but not the worker, so the answer still arrives if the
    // worker has been destroyed meanwhile.
    platform::Scheduler::post([delegate, alive, answer = TRVHttpAnswer{error, result}] {
        if (!alive.expired())
            delegate->TRVUploadMediaImp_OnResult(answer);
    });
}
