#pragma once

#include <QString>

namespace platform {

// Short system sounds and the vibration of the device: played and forgotten,
// with no volume of their own and nothing to stop.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;

    // Plays a short sound file (WAV) of the bundled resources, by its path
    // (":/resources/sounds/beep.wav").
    virtual void playSystemSound(const QString& path) = 0;
    // Vibrates the device, where it has a vibrator.
    virtual void vibrate() = 0;
};

} // namespace platform
