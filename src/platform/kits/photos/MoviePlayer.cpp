/*
 * Keeps the state that players share and announces its changes: a setter given the value already
 * held emits nothing, so backends may repeat their news freely.
 */
#include "photos/MoviePlayer.h"

#include "NotificationCenter.h"

namespace platform {

void MoviePlayer::setFullScreen(bool fullScreen)
{
    if (fullScreen == m_fullScreen)
        return;
    // Emitted before the flag changes, so listeners still find the player in full screen.
    if (!fullScreen)
        Q_EMIT willExitFullScreen();
    m_fullScreen = fullScreen;
    Q_EMIT fullScreenChanged(fullScreen);
}

void MoviePlayer::setControlStyle(ControlStyle style)
{
    if (style == m_controlStyle)
        return;
    m_controlStyle = style;
    Q_EMIT controlStyleChanged(style);
}

void MoviePlayer::exitByUser()
{
    stop();
    finish(FinishReason::UserExited);
}

void MoviePlayer::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state);
    NotificationCenter::defaultCenter().post(stateChangedNotification(), QVariant::fromValue(quintptr(this)));
}

namespace {

// Keeps a time of the video (never below 0); true when it changed.
bool keepTime(qint64& kept, qint64 ms)
{
    // Clamped before comparing: -5 becomes 0, and counts as no change if 0 was already kept.
    ms = qMax<qint64>(0, ms);
    if (ms == kept)
        return false;
    kept = ms;
    return true;
}

} // namespace

void MoviePlayer::setDuration(qint64 durationMs)
{
    if (keepTime(m_durationMs, durationMs))
        Q_EMIT durationChanged(m_durationMs);
}

void MoviePlayer::setPosition(qint64 positionMs)
{
    if (keepTime(m_positionMs, positionMs))
        Q_EMIT positionChanged(m_positionMs);
}

void MoviePlayer::finish(FinishReason reason)
{
    // Stopped is set first, so whoever hears `finished` finds the new state; if already stopped,
    // only `finished` goes out.
    setState(State::Stopped);
    Q_EMIT finished(reason);
}

} // namespace platform
