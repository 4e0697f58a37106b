/*
 * Plays sounds through a bank taken from the media engine at the first request and reused for
 * later ones.
 */
#include "sound/LocalSoundPlayer.h"

#include "media/MediaEngine.h"

#include <QUrl>

#include <cstdio>

namespace platform {

LocalSoundPlayer::LocalSoundPlayer() : m_log(qEnvironmentVariableIsSet("TRELVO_SOUND_LOG")) {}

LocalSoundPlayer::~LocalSoundPlayer() = default;

void LocalSoundPlayer::playSystemSound(const QString& path)
{
    if (m_log)
        std::fprintf(stderr, "sound: %s\n", qPrintable(path));
    if (!m_soundsTried) {
        // Set before the engine is asked, so a missing engine is not looked for again at each
        // sound.
        m_soundsTried = true;
        if (MediaEngine* engine = mediaEngine())
            m_sounds = engine->soundBank();
    }
    // ":/a.wav" becomes "qrc:/a.wav"; other paths name local files.
    if (m_sounds)
        m_sounds->play(path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                                         : QUrl::fromLocalFile(path));
}

void LocalSoundPlayer::vibrate()
{
    if (m_log)
        std::fprintf(stderr, "vibrate\n");
}

} // namespace platform
