#pragma once

#include <QImage>
#include <QObject>

namespace platform {

// Plays one video of the photo library. Its pictures come as frameChanged
// images, which the screen draws where it likes; "full screen" is only a flag
// the screen places the picture by. Every player announces a new playback
// state on the default notification centre under stateChangedNotification(),
// with the player's address (quintptr) as object, so that a screen can stop
// its own player when another one starts.
class MoviePlayer : public QObject
{
    Q_OBJECT
public:
    enum class State { Stopped, Playing, Paused };
    static QString stateChangedNotification() { return QStringLiteral("MoviePlayerPlaybackStateDidChangeNotification"); }

    virtual void play() = 0;
    virtual void stop() = 0;
    State state() const { return m_state; }

    bool isFullScreen() const { return m_fullScreen; }
    // Leaving full screen is announced by willExitFullScreen() first.
    void setFullScreen(bool fullScreen);

Q_SIGNALS:
    void stateChanged(platform::MoviePlayer::State state);
    void frameChanged(const QImage& frame);
    void finished();
    void willExitFullScreen();
    void fullScreenChanged(bool fullScreen);

protected:
    // For the implementations: records and announces a new state.
    void setState(State state);

private:
    State m_state = State::Stopped;
    bool m_fullScreen = false;
};

} // namespace platform
