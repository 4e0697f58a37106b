// The media library: everything of the program that touches Qt Multimedia.

#include "media/MediaEngine.h"

#include <QAudioOutput>
#include <QFile>
#include <QHash>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <utility>

namespace {

using platform::PlaybackState;
using platform::VideoPlayback;
using platform::VideoProbe;

// What a player's connections share with its owner: the callbacks, held by the
// connections too since a callback may delete the owner; whether one is
// running now, when the player must outlive the call it is making; and
// whether the owner has let the player go. The backend hands its frames over
// from its own threads, so they queue for the main thread: those still queued
// when the owner goes arrive all the same, and are dropped.
template<typename Callbacks>
struct Shared
{
    Callbacks callbacks;
    int calling = 0;
    bool released = false;
};

template<typename Callbacks, typename Call>
void tell(const std::shared_ptr<Shared<Callbacks>>& shared, Call call)
{
    const auto held = shared;
    if (held->released)
        return;
    ++held->calling;
    call(held->callbacks);
    --held->calling;
}

// Stops a player and lets it go, with nothing more told of it.
//
// Qt 6.4's FFmpeg backend, told to stop, clears the sink's picture from the
// calling thread while its rendering thread may be handing the sink the next
// picture: the two replace the sink's frame at the same moment and the frame
// they both let go loses a reference too many. A copy still queued for the
// main thread then points at freed memory that the next frame reuses, and the
// heap is corrupted (glibc aborts in a later allocation). Taken from the
// player first, the sink's rendering thread is ended (the backend waits for
// it) and the stop touches no sink. The backend does not feed a sink given
// back to the player, so a player is never stopped and kept.
template<typename Callbacks>
void release(QMediaPlayer* player, Shared<Callbacks>& shared)
{
    shared.released = true;
    player->disconnect();
    if (QVideoSink* sink = player->videoSink())
        sink->disconnect();
    player->setVideoSink(nullptr);
    player->stop();
    if (shared.calling > 0)
        player->deleteLater();
    else
        delete player;
}

// Qt 6.4's FFmpeg backend hands a file's URL to FFmpeg percent-encoded, which
// FFmpeg takes literally: a file whose path holds a space or a letter beyond
// ASCII (an album named in Chinese) cannot be opened. A local file is opened
// here and read through its device instead.
void setSourceOf(QMediaPlayer* player, const QUrl& source)
{
    if (!source.isLocalFile()) {
        player->setSource(source);
        return;
    }
    auto* file = new QFile(source.toLocalFile(), player);
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        player->setSource(source); // told as a file that cannot be opened
        return;
    }
    player->setSourceDevice(file, source);
}

class QtSoundBank final : public platform::SoundBank
{
public:
    ~QtSoundBank() override { qDeleteAll(m_effects); }

    void play(const QUrl& source) override
    {
        QSoundEffect*& effect = m_effects[source];
        if (!effect) {
            effect = new QSoundEffect;
            effect->setSource(source);
        }
        effect->play();
    }

private:
    QHash<QUrl, QSoundEffect*> m_effects;
};

// Qt 6.4's FFmpeg backend wakes its demuxing thread without holding the lock
// that thread waits under: now and then the wake is lost as decoding starts, and
// the thread sleeps until something else wakes it, while the player says it is
// playing and no picture ever comes. A seek reads a packet in the caller's
// thread and wakes the demuxer again, so a player (a probe's or a playback's)
// that has shown no picture since it was told to play seeks to where it stands
// after a second, then after two more, four more and so on: a file that merely
// decodes slowly gets ever longer to finish between two seeks. The backend's
// threads run on the wall clock; so does this watch.
class DecodingWatch
{
public:
    explicit DecodingWatch(QMediaPlayer* player)
        : m_player(player)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // A file of sounds alone shows no picture and needs no waking.
            if (m_player->playbackState() != QMediaPlayer::PlayingState || !m_player->hasVideo())
                return;
            // The seek may tell the media's end or an error at once, in this
            // call, and whoever hears it may delete the player's owner, this
            // watch with it: the next wake is set first, and nothing of the
            // watch is touched once the player has been moved.
            m_delayMs *= 2;
            m_timer.start(m_delayMs);
            m_player->setPosition(m_player->position());
        });
    }
    void start()
    {
        m_delayMs = FirstDelayMs;
        m_timer.start(m_delayMs);
    }
    void stop() { m_timer.stop(); }

private:
    static constexpr int FirstDelayMs = 1000;
    QMediaPlayer* m_player;
    QTimer m_timer;
    int m_delayMs = FirstDelayMs;
};

class QtVideoPlayback final : public VideoPlayback
{
public:
    QtVideoPlayback(const QUrl& source, Callbacks callbacks)
        : m_source(source), m_shared(std::make_shared<Shared<Callbacks>>(Shared<Callbacks>{std::move(callbacks)}))
    {
    }
    ~QtVideoPlayback() override
    {
        // Nothing more is told, also of a stop this playback is being told of.
        m_shared->released = true;
        m_watch.reset();
        if (m_player)
            release(m_player, *m_shared);
    }

    // A play after a pause starts decoding again as well, and is watched again.
    // The watch is set first: whoever hears the player start may delete this
    // playback.
    void play() override
    {
        if (!m_player)
            open();
        m_watch->start();
        m_player->play();
    }
    // The player goes (see release) and the next play opens the video afresh,
    // from its start; its stop is told as the player would have told it. Whoever
    // hears it may delete this playback.
    void stop() override
    {
        if (!m_player)
            return;
        const bool moved = m_player->position() != 0;
        const bool stopped = m_player->playbackState() == QMediaPlayer::StoppedState;
        m_watch.reset();
        release(std::exchange(m_player, nullptr), *m_shared);
        m_shared = std::make_shared<Shared<Callbacks>>(Shared<Callbacks>{m_shared->callbacks});
        const auto shared = m_shared;
        if (moved)
            tell(shared, [](const Callbacks& callbacks) {
                if (callbacks.position)
                    callbacks.position(0);
            });
        if (!stopped)
            tell(shared, [](const Callbacks& callbacks) {
                if (callbacks.state)
                    callbacks.state(PlaybackState::Stopped);
            });
    }
    void pause() override
    {
        if (m_player)
            m_player->pause();
    }
    void seek(qint64 positionMs) override
    {
        if (m_player)
            m_player->setPosition(positionMs);
    }

private:
    // The backend is reached only when the video is played, so that making a
    // player opens no media pipeline.
    void open()
    {
        m_player = new QMediaPlayer;
        m_watch = std::make_unique<DecodingWatch>(m_player);
        auto* audio = new QAudioOutput(m_player);
        auto* sink = new QVideoSink(m_player);
        m_player->setAudioOutput(audio);
        m_player->setVideoSink(sink);
        const auto shared = m_shared;
        DecodingWatch* watch = m_watch.get();
        QObject::connect(sink, &QVideoSink::videoFrameChanged, m_player, [shared, watch](const QVideoFrame& frame) {
            // Once released, the watch may be gone.
            if (shared->released)
                return;
            if (frame.isValid())
                watch->stop();
            tell(shared, [&](const Callbacks& callbacks) {
                if (callbacks.frame)
                    callbacks.frame(frame.toImage());
            });
        });
        QObject::connect(m_player, &QMediaPlayer::playbackStateChanged, m_player,
                         [shared](QMediaPlayer::PlaybackState state) {
                             tell(shared, [&](const Callbacks& callbacks) {
                                 if (callbacks.state)
                                     callbacks.state(state == QMediaPlayer::PlayingState  ? PlaybackState::Playing
                                                     : state == QMediaPlayer::PausedState ? PlaybackState::Paused
                                                                                          : PlaybackState::Stopped);
                             });
                         });
        QObject::connect(m_player, &QMediaPlayer::mediaStatusChanged, m_player,
                         [shared](QMediaPlayer::MediaStatus status) {
                             tell(shared, [&](const Callbacks& callbacks) {
                                 if (status == QMediaPlayer::EndOfMedia && callbacks.finished)
                                     callbacks.finished();
                                 else if (status == QMediaPlayer::InvalidMedia && callbacks.failed)
                                     callbacks.failed();
                             });
                         });
        QObject::connect(m_player, &QMediaPlayer::errorOccurred, m_player, [shared] {
            tell(shared, [](const Callbacks& callbacks) {
                if (callbacks.failed)
                    callbacks.failed();
            });
        });
        QObject::connect(m_player, &QMediaPlayer::durationChanged, m_player, [shared](qint64 durationMs) {
            tell(shared, [&](const Callbacks& callbacks) {
                if (callbacks.duration)
                    callbacks.duration(durationMs);
            });
        });
        QObject::connect(m_player, &QMediaPlayer::positionChanged, m_player, [shared](qint64 positionMs) {
            tell(shared, [&](const Callbacks& callbacks) {
                if (callbacks.position)
                    callbacks.position(positionMs);
            });
        });
        // Last: a file that cannot be opened is told while the source is set.
        setSourceOf(m_player, m_source);
    }

    QUrl m_source;
    std::shared_ptr<Shared<Callbacks>> m_shared;
    QMediaPlayer* m_player = nullptr;
    std::unique_ptr<DecodingWatch> m_watch; // of m_player
};

class QtVideoProbe final : public VideoProbe
{
public:
    QtVideoProbe(const QUrl& source, Callbacks callbacks, QObject* parent)
        : m_source(source), m_player(new QMediaPlayer(parent)),
          m_shared(std::make_shared<Shared<Callbacks>>(Shared<Callbacks>{std::move(callbacks)})), m_watch(m_player)
    {
        auto* sink = new QVideoSink(m_player);
        m_player->setVideoSink(sink); // no audio output: the reading is silent
        const auto shared = m_shared;
        QMediaPlayer* player = m_player;
        QObject::connect(sink, &QVideoSink::videoFrameChanged, player, [this, shared](const QVideoFrame& frame) {
            // Once released, the probe itself may be gone.
            if (shared->released || !frame.isValid())
                return;
            m_watch.stop();
            tell(shared, [&](const Callbacks& callbacks) {
                if (callbacks.frame)
                    callbacks.frame(frame.toImage());
            });
        });
        QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player,
                         [shared, player](QMediaPlayer::MediaStatus status) {
                             tell(shared, [&](const Callbacks& callbacks) {
                                 if (status == QMediaPlayer::LoadedMedia && callbacks.loaded)
                                     callbacks.loaded(qMax<qint64>(0, player->duration()),
                                                      player->metaData().value(QMediaMetaData::Resolution).toSize(),
                                                      player->hasVideo());
                                 else if ((status == QMediaPlayer::InvalidMedia || status == QMediaPlayer::EndOfMedia)
                                          && callbacks.failed)
                                     callbacks.failed();
                             });
                         });
        QObject::connect(player, &QMediaPlayer::errorOccurred, player, [shared] {
            tell(shared, [](const Callbacks& callbacks) {
                if (callbacks.failed)
                    callbacks.failed();
            });
        });
    }

    ~QtVideoProbe() override
    {
        m_watch.stop();
        release(m_player, *m_shared);
    }

    void open() override { setSourceOf(m_player, m_source); }
    // The first picture reaches the sink once playing starts.
    void decode() override
    {
        m_player->play();
        m_watch.start();
    }

private:
    QUrl m_source;
    QMediaPlayer* m_player;
    std::shared_ptr<Shared<Callbacks>> m_shared;
    DecodingWatch m_watch;
};

class QtMediaEngine final : public platform::MediaEngine
{
public:
    std::unique_ptr<platform::SoundBank> soundBank() override { return std::make_unique<QtSoundBank>(); }
    std::unique_ptr<VideoPlayback> playback(const QUrl& source, VideoPlayback::Callbacks callbacks) override
    {
        return std::make_unique<QtVideoPlayback>(source, std::move(callbacks));
    }
    std::unique_ptr<VideoProbe> probe(const QUrl& source, VideoProbe::Callbacks callbacks, QObject* parent) override
    {
        return std::make_unique<QtVideoProbe>(source, std::move(callbacks), parent);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT platform::MediaEngine* trvMediaEngine()
{
    static QtMediaEngine engine;
    return &engine;
}
