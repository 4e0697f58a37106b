#pragma once

#include "media/MediaEngine.h"
#include "photos/VideoDetails.h"

#include <QCache>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>


namespace platform {

// Learns a video's first picture and length by decoding the file through the
// media library (loaded at the first file read): a muted player without a window opens it, tells its length once
// the media is loaded and hands its first picture to a video sink, and is
// gone. The decoding runs on the media backend's threads; only the picture's
// scaling comes back to the main thread. A few files are read at a time, the
// latest asked first (the ones a person looks at now); a file whose askers
// are all gone by its turn is not read. What has been learnt, failures
// included, is kept per file with its size and modification time, so that a
// replaced file is read again. Where the backend tells no length, the
// container's header may; a file the backend is known to die on never
// reaches it (see ContainerHeader). Without the media library a video keeps
// its placeholder: no picture, the length its container tells.
class VideoDetailsReader final : public QObject
{
public:
    using Done = std::function<void(const VideoDetails&)>;
    // The poster fits this square: the pager's page at twice its points.
    static constexpr int PosterSide = 640;
    // Reading gives up on a file that tells nothing for this long.
    static constexpr qint64 TimeoutMs = 15000;
    static constexpr int Concurrent = 2;

    explicit VideoDetailsReader(int thumbnailSide, QObject* parent = nullptr);
    ~VideoDetailsReader() override;

    // What is known of the file now; from any thread (a listing of the
    // library may run on a worker).
    std::optional<VideoDetails> cached(const QString& path) const;
    // Reads the file unless it is known; `done` hears what it tells, on the
    // main thread, unless `receiver` is gone by then or has asked again since
    // (for any file). A known file answers at once, without calling `done`.
    std::optional<VideoDetails> read(const QString& path, const QObject* receiver, Done done);

private:
    struct Waiter
    {
        QPointer<const QObject> receiver;
        bool bound = false; // false: nobody to tell, the cache alone wanted it
        Done done;
    };
    struct Job
    {
        QString path;
        QList<Waiter> waiters;
    };
    struct Running
    {
        Job job;
        QString signature;
        VideoDetails details;
        quint64 timer = 0;
        std::shared_ptr<VideoProbe> probe;
    };
    struct Known
    {
        QString signature;
        VideoDetails details;
    };

    static QString signatureOf(const QString& path);
    void abandon();
    void forget(const QObject* receiver);
    void startNext();
    void start(Job job);
    void loaded(VideoProbe* probe, qint64 durationMs, QSize pixelSize, bool hasVideo);
    void finish(VideoProbe* probe, const QImage& frame);
    void complete(Running running, const QImage& frame);

    int m_thumbnailSide;
    mutable QMutex m_knownLock; // a look-up reorders the cache
    QCache<QString, Known> m_known; // by path; costs in kilobytes
    QList<Job> m_waiting;           // the latest request last
    QHash<VideoProbe*, Running> m_running;
};

} // namespace platform
