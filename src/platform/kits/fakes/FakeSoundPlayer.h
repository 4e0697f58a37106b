#pragma once

#include "sound/SoundPlayer.h"

#include <QStringList>

namespace platform::fakes {

// Keeps what was played, in order, and counts the vibrations.
class FakeSoundPlayer final : public SoundPlayer
{
public:
    void playSystemSound(const QString& path) override { m_played << path; }
    void vibrate() override { ++m_vibrations; }

    QStringList played() const { return m_played; }
    int vibrations() const { return m_vibrations; }

private:
    QStringList m_played;
    int m_vibrations = 0;
};

} // namespace platform::fakes
