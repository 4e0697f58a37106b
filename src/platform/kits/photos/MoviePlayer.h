#pragma once

#include <QImage>
#include <QObject>

namespace platform {

// Plays one video of the photo library. Its pictures come as frameChanged
// images, which a view draws where it likes; "full screen" is only a flag
// the screen places the picture by, and the control style says which of the
// player's own controls its view shows. Every player announces a new playback
// state on the default notification centre under stateChangedNotification(),
// with the player's address (quintptr) as object, so that a screen can stop
// its own player when another one starts.
class MoviePlayer : public QObject
{
    Q_OBJECT
public:
    enum class State { Stopped, Playing, Paused };
    // None: the picture alone. Fullscreen: with the controls that leave it,
    // pause and play, and move through the video.
    enum class ControlStyle { None, Fullscreen };
    // Why playing ended: the video's end, a video that cannot be played (a
    // file the media library cannot read, or no media library), or the
    // person leaving through the player's control.
    enum class FinishReason { PlaybackEnded, PlaybackError, UserExited };
    static QString stateChangedNotification() { return QStringLiteral("MoviePlayerPlaybackStateDidChangeNotification"); }

    virtual void play() = 0;
    virtual void stop() = 0;
    // Holds the picture where it is; play() goes on from there.
    virtual void pause() = 0;
    // Moves to that time of the video, kept within its length.
    virtual void seek(qint64 positionMs) = 0;
    State state() const { return m_state; }
    // The video's length and where playing stands, as the player last told
    // them; 0 until it knows.
    qint64 durationMs() const { return m_durationMs; }
    qint64 positionMs() const { return m_positionMs; }

    bool isFullScreen() const { return m_fullScreen; }
    // Leaving full screen is announced by willExitFullScreen() first.
    void setFullScreen(bool fullScreen);
    ControlStyle controlStyle() const { return m_controlStyle; }
    void setControlStyle(ControlStyle style);

    // The player's leave control: playing stops and ends as the person's exit.
    void exitByUser();

Q_SIGNALS:
    void stateChanged(platform::MoviePlayer::State state);
    void frameChanged(const QImage& frame);
    void finished(platform::MoviePlayer::FinishReason reason);
    void willExitFullScreen();
    void fullScreenChanged(bool fullScreen);
    void controlStyleChanged(platform::MoviePlayer::ControlStyle style);
    void durationChanged(qint64 durationMs);
    void positionChanged(qint64 positionMs);

protected:
    // For the implementations: records and announces a new state.
    void setState(State state);
    // For the implementations: playing has ended for that reason.
    void finish(FinishReason reason);
    // For the implementations: record and announce the length and the place.
    void setDuration(qint64 durationMs);
    void setPosition(qint64 positionMs);

private:
    State m_state = State::Stopped;
    bool m_fullScreen = false;
    ControlStyle m_controlStyle = ControlStyle::None;
    qint64 m_durationMs = 0;
    qint64 m_positionMs = 0;
};

} // namespace platform
