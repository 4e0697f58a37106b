#include "fakes/FakePhotoPicker.h"

namespace platform::fakes {

void FakePhotoPicker::pickFromSavedPhotos(const QObject* context, Picked picked)
{
    m_presented = true;
    ++m_presentations;
    m_hasContext = context != nullptr;
    m_context = context;
    m_picked = std::move(picked);
}

bool FakePhotoPicker::choose(const QImage& photo)
{
    if (!m_presented || !m_picked)
        return false;
    const Picked picked = std::exchange(m_picked, {});
    // The user chose while the picker is up; it stays up until the screen dismisses it.
    if (!m_hasContext || m_context)
        picked(photo);
    return true;
}

void FakePhotoPicker::cancel()
{
    m_picked = {};
    m_presented = false;
}

} // namespace platform::fakes
