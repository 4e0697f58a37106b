#include "photos/VideoDetailsReader.h"

#include "photos/PhotoLibrary.h"
#include "photos/VideoContainerHeader.h"

#include "Scheduler.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform {

namespace {

// Posters of a few dozen videos; a file pushed out is decoded again when it shows.
constexpr int CacheKilobytes = 64 * 1024;

} // namespace

VideoDetailsReader::VideoDetailsReader(int thumbnailSide, QObject* parent)
    : QObject(parent), m_thumbnailSide(thumbnailSide)
{
    m_known.setMaxCost(CacheKilobytes);
    // The media backend is not to be touched once the application is gone.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { abandon(); });
}

VideoDetailsReader::~VideoDetailsReader()
{
    abandon();
}

// The players go without telling anybody: their last signals must not
// reach a reader that is half gone or an application that has quit.
void VideoDetailsReader::abandon()
{
    m_waiting.clear();
    // The probes go with the entries, each stopping its player.
    m_running.clear();
}

QString VideoDetailsReader::signatureOf(const QString& path)
{
    const QFileInfo info(path);
    return QStringLiteral("%1/%2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

std::optional<VideoDetails> VideoDetailsReader::cached(const QString& path) const
{
    const QString signature = signatureOf(path);
    const QMutexLocker lock(&m_knownLock);
    const Known* known = m_known.object(path);
    if (!known || known->signature != signature)
        return std::nullopt;
    return known->details;
}

std::optional<VideoDetails> VideoDetailsReader::read(const QString& path, const QObject* receiver, Done done)
{
    if (receiver)
        forget(receiver);
    if (std::optional<VideoDetails> known = cached(path))
        return known;
    Waiter waiter{receiver, receiver != nullptr, std::move(done)};
    for (Running& running : m_running) {
        if (running.job.path == path) {
            running.job.waiters << waiter;
            return std::nullopt;
        }
    }
    Job job{path, {}};
    for (qsizetype i = 0; i < m_waiting.size(); ++i) {
        if (m_waiting[i].path == path) {
            job = m_waiting.takeAt(i);
            break;
        }
    }
    job.waiters << waiter;
    m_waiting << job;
    // Opening a file takes a moment even before the backend's threads take
    // over: never while the asker is drawing its cell.
    Scheduler::post([this] { startNext(); }, this);
    return std::nullopt;
}

// A view that asks again (a reused grid cell) wants only its latest answer,
// and a file nobody else waits for is not read for it.
void VideoDetailsReader::forget(const QObject* receiver)
{
    const auto theirs = [receiver](const Waiter& waiter) { return waiter.bound && waiter.receiver == receiver; };
    for (Running& running : m_running)
        running.job.waiters.removeIf(theirs);
    for (Job& job : m_waiting)
        job.waiters.removeIf(theirs);
    m_waiting.removeIf([](const Job& job) { return job.waiters.isEmpty(); });
}

void VideoDetailsReader::startNext()
{
    while (m_running.size() < Concurrent && !m_waiting.isEmpty()) {
        Job job = m_waiting.takeLast();
        const bool wanted = std::any_of(job.waiters.begin(), job.waiters.end(),
                                        [](const Waiter& w) { return !w.bound || w.receiver; });
        if (wanted)
            start(std::move(job));
    }
}

void VideoDetailsReader::start(Job job)
{
    MediaEngine* engine = readContainerHeader(job.path).decodable ? mediaEngine() : nullptr;
    if (!engine) {
        const QString signature = signatureOf(job.path);
        complete({std::move(job), signature, {}, 0, {}}, QImage());
        return;
    }
    const QString path = job.path;
    // The probe's callbacks need its address, known only once it is made.
    auto self = std::make_shared<VideoProbe*>(nullptr);
    VideoProbe::Callbacks callbacks;
    callbacks.loaded = [this, self](qint64 durationMs, QSize pixelSize, bool hasVideo) {
        loaded(*self, durationMs, pixelSize, hasVideo);
    };
    callbacks.frame = [this, self](const QImage& frame) { finish(*self, frame); };
    callbacks.failed = [this, self] { finish(*self, QImage()); };
    std::shared_ptr<VideoProbe> probe = engine->probe(QUrl::fromLocalFile(path), std::move(callbacks), this);
    VideoProbe* key = probe.get();
    *self = key;
    Running& running = m_running[key];
    running.job = std::move(job);
    running.signature = signatureOf(path);
    running.probe = std::move(probe);
    running.timer = after(TimeoutMs, [this, key] { finish(key, QImage()); }, this);
    key->open();
}

void VideoDetailsReader::loaded(VideoProbe* probe, qint64 durationMs, QSize pixelSize, bool hasVideo)
{
    const auto running = m_running.find(probe);
    if (running == m_running.end())
        return;
    running->details.durationMs = durationMs;
    running->details.pixelSize = pixelSize;
    if (!hasVideo) {
        finish(probe, QImage());
        return;
    }
    // The first picture reaches the sink once decoding starts; the probe
    // goes at that picture, so nothing more of the file is decoded.
    probe->decode();
}

void VideoDetailsReader::finish(VideoProbe* probe, const QImage& frame)
{
    const auto found = m_running.find(probe);
    if (found == m_running.end())
        return;
    Running running = *found;
    m_running.erase(found);
    Scheduler::current().cancel(running.timer);
    // Its player stops now and goes once out of its own calls.
    running.probe.reset();
    complete(std::move(running), frame);
    startNext();
}

void VideoDetailsReader::complete(Running running, const QImage& frame)
{
    VideoDetails& details = running.details;
    if (details.durationMs <= 0)
        details.durationMs = readContainerHeader(running.job.path).durationMs;
    if (!frame.isNull()) {
        if (!details.pixelSize.isValid())
            details.pixelSize = frame.size();
        details.poster = frame.width() > PosterSide || frame.height() > PosterSide
                             ? frame.scaled(PosterSide, PosterSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : frame.convertToFormat(QImage::Format_RGB32);
        details.thumbnail = squareThumbnail(details.poster, m_thumbnailSide);
    }
    const qsizetype bytes = details.poster.sizeInBytes() + details.thumbnail.sizeInBytes();
    {
        const QMutexLocker lock(&m_knownLock);
        m_known.insert(running.job.path, new Known{running.signature, details}, int(bytes / 1024) + 1);
    }

    for (const Waiter& waiter : std::as_const(running.job.waiters))
        if (waiter.done && (!waiter.bound || waiter.receiver))
            waiter.done(details);
}

} // namespace platform
