#pragma once

#include "photos/PhotoPicker.h"

namespace platform {

// The picker on this machine: there is no one to choose, so it takes the
// newest photo of the photo library's saved-photos album (the folder of
// TRELVO_PHOTOS or home/Photos, see FolderPhotoLibrary): drop a picture of a
// barcode there and "pick" it. An empty album is a cancelled pick.
class LibraryPhotoPicker final : public PhotoPicker
{
public:
    bool isSavedPhotosAvailable() const override;
    void pickFromSavedPhotos(const QObject* context, Picked picked) override;
    bool isPresented() const override { return m_presented; }
    void dismiss() override { m_presented = false; }

private:
    bool m_presented = false;
};

} // namespace platform
