#pragma once

#include <QImage>

#include <functional>

class QObject;

namespace platform {

// The platform's picker of one photo from the saved-photos album, as a
// screen presents it over itself. The picked photo comes as it was taken
// (not an edited copy), at a later turn of the main queue; a cancelled pick
// answers nothing, and the picker closes itself then.
class PhotoPicker
{
public:
    using Picked = std::function<void(const QImage& photo)>;

    virtual ~PhotoPicker() = default;

    // False when there is no saved-photos album to pick from (or it may not be read).
    virtual bool isSavedPhotosAvailable() const = 0;
    // Shows the picker. `picked` is dropped when `context` is gone first.
    virtual void pickFromSavedPhotos(const QObject* context, Picked picked) = 0;
    virtual bool isPresented() const = 0;
    // Closes the picker (after a pick the screen does it).
    virtual void dismiss() = 0;
};

} // namespace platform
