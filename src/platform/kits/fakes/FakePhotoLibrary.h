#pragma once

#include "photos/FolderPhotoLibrary.h"

#include <QTemporaryDir>

namespace platform::fakes {

// A photo library of its own in a temporary folder, which the test fills with
// pictures, and whose access it can refuse.
class FakePhotoLibrary final : public FolderPhotoLibrary
{
public:
    FakePhotoLibrary();

    // Adds a picture to the saved-photos album (album empty) or to an album; answers its asset.
    PhotoAsset addPhoto(const QImage& image, const QString& name, const QString& album = {});
    void setAccessRefused(bool refused) { m_refused = refused; }

protected:
    bool isReadable() const override { return !m_refused && FolderPhotoLibrary::isReadable(); }

private:
    explicit FakePhotoLibrary(std::unique_ptr<QTemporaryDir> folder);

    std::unique_ptr<QTemporaryDir> m_folder;
    bool m_refused = false;
};

} // namespace platform::fakes
