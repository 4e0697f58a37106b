#include "sound/LocalSoundPlayer.h"

#include <QSoundEffect>
#include <QUrl>

#include <cstdio>

namespace platform {

LocalSoundPlayer::LocalSoundPlayer() : m_log(qEnvironmentVariableIsSet("TRELVO_SOUND_LOG")) {}

LocalSoundPlayer::~LocalSoundPlayer() = default;

void LocalSoundPlayer::playSystemSound(const QString& path)
{
    if (m_log)
        std::fprintf(stderr, "sound: %s\n", qPrintable(path));
    QSoundEffect*& effect = m_effects[path];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                                            : QUrl::fromLocalFile(path));
    }
    // A sound still loading plays as soon as it is loaded.
    effect->play();
}

void LocalSoundPlayer::vibrate()
{
    if (m_log)
        std::fprintf(stderr, "vibrate\n");
}

} // namespace platform
