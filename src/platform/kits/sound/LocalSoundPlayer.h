#pragma once

#include "sound/SoundPlayer.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

namespace platform {

// Sounds through the machine's default audio output (Qt Multimedia); each
// file is loaded once and kept. A machine without audio plays nothing and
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
    QHash<QString, QSoundEffect*> m_effects;
    bool m_log = false;
};

} // namespace platform
