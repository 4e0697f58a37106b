#pragma once

#include "photos/PhotoPicker.h"

#include <QPointer>

namespace platform::fakes {

// A picker the test answers: choose() hands a photo to the screen that
// presented it, as a user's pick does; cancel() closes it without an answer.
class FakePhotoPicker final : public PhotoPicker
{
public:
    bool isSavedPhotosAvailable() const override { return m_available; }
    void pickFromSavedPhotos(const QObject* context, Picked picked) override;
    bool isPresented() const override { return m_presented; }
    void dismiss() override { m_presented = false; }

    void setSavedPhotosAvailable(bool available) { m_available = available; }
    int presentations() const { return m_presentations; }
    // False when no picker is up.
    bool choose(const QImage& photo);
    void cancel();

private:
    bool m_available = true;
    bool m_presented = false;
    int m_presentations = 0;
    bool m_hasContext = false;
    QPointer<const QObject> m_context;
    Picked m_picked;
};

} // namespace platform::fakes
