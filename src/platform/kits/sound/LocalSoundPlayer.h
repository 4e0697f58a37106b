#pragma once

#include "sound/SoundPlayer.h"

#include <QObject>

#include <memory>

namespace platform {

class SoundBank;

// Sounds through the machine's default audio output (the media library,
// loaded at the first sound); each file is loaded once and kept. Without the
// media library sounds are silent. A machine without audio plays nothing and
// says nothing. A desktop has no vibrator: vibrate() does nothing. With
// TRELVO_SOUND_LOG set, every sound and vibration is also written to
// standard error, for a person trying the application without speakers.
class LocalSoundPlayer final : public QObject, public SoundPlayer
{
public:
    LocalSoundPlayer();
    ~LocalSoundPlayer() override;

    void playSystemSound(const QString& path) override;
    void vibrate() override;

private:
    std::unique_ptr<SoundBank> m_sounds;
    bool m_soundsTried = false;
    bool m_log = false;
};

} // namespace platform
