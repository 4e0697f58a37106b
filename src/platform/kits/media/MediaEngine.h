#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QObject;

namespace platform {

// Sounds and videos go through Qt Multimedia, which brings the audio server's
// and the codecs' libraries with it. It lives in a library of its own, loaded
// the first time a sound plays or a video is read or played, so that starting
// the program never pays for it. These classes are all the kits and that
// library know of each other: plain C++ and Qt's value types, no signals, so
// that the library needs nothing of the kits.

// A bank of short sounds, each file loaded once and kept.
class SoundBank
{
public:
    virtual ~SoundBank() = default;
    // A sound still loading plays as soon as it is loaded.
    virtual void play(const QUrl& source) = 0;
};

enum class PlaybackState { Stopped, Playing, Paused };

// One video playing, with its sound to the default output. The callbacks come
// on the main thread and may delete the playback.
class VideoPlayback
{
public:
    struct Callbacks
    {
        std::function<void(const QImage&)> frame;
        std::function<void(PlaybackState)> state;
        std::function<void()> finished;
        // The file cannot be read or decoded: nothing (more) plays.
        std::function<void()> failed;
        // The video's length, and where playing stands, as they become known.
        std::function<void(qint64 durationMs)> duration;
        std::function<void(qint64 positionMs)> position;
    };
    virtual ~VideoPlayback() = default;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual void seek(qint64 positionMs) = 0;
};

// A silent player without a window that opens one file to learn its length,
// size and first picture. Deleting it stops everything and calls nothing more.
class VideoProbe
{
public:
    struct Callbacks
    {
        // The file is open: its length (0 when unknown), its size (invalid
        // when unknown), whether it has pictures.
        std::function<void(qint64 durationMs, QSize pixelSize, bool hasVideo)> loaded;
        // A decoded picture (once playing).
        std::function<void(const QImage&)> frame;
        // The file cannot be read, or ended without a picture.
        std::function<void()> failed;
    };
    virtual ~VideoProbe() = default;
    // Opens the file; the callbacks may come before this returns.
    virtual void open() = 0;
    // Starts decoding, so that the first picture comes; after loaded.
    virtual void decode() = 0;
};

class MediaEngine
{
public:
    virtual ~MediaEngine() = default;
    virtual std::unique_ptr<SoundBank> soundBank() = 0;
    virtual std::unique_ptr<VideoPlayback> playback(const QUrl& source, VideoPlayback::Callbacks callbacks) = 0;
    // The probe's own objects are children of `parent`.
    virtual std::unique_ptr<VideoProbe> probe(const QUrl& source, VideoProbe::Callbacks callbacks,
                                              QObject* parent) = 0;
};

// The library's one exported function, by this name; the engine it returns
// lives as long as the process.
using MediaEngineFactory = MediaEngine* (*)();
inline constexpr const char* MediaEngineFactoryName = "trvMediaEngine";

// The engine, its library loaded at the first call; null (with one warning)
// when the library cannot be found or loaded: sounds are then silent and
// videos cannot be read nor played.
MediaEngine* mediaEngine();
// Whether the library has been loaded in this process.
bool mediaEngineLoaded();

// For tests: looks for the library only at `paths` from now on (an empty
// list: where it is normally looked for), forgetting what was found before.
void setMediaLibraryPaths(const QStringList& paths);

} // namespace platform
