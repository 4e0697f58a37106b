#include "fakes/FakePhotoLibrary.h"

#include <QDir>

namespace platform::fakes {

FakePhotoLibrary::FakePhotoLibrary() : FakePhotoLibrary(std::make_unique<QTemporaryDir>()) {}

FakePhotoLibrary::FakePhotoLibrary(std::unique_ptr<QTemporaryDir> folder)
    : FolderPhotoLibrary(folder->path()), m_folder(std::move(folder))
{
}

PhotoAsset FakePhotoLibrary::addPhoto(const QImage& image, const QString& name, const QString& album)
{
    const QString folder = album.isEmpty() ? root() : root() + QLatin1Char('/') + album;
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    image.save(path);
    return {QUrl::fromLocalFile(path), image.size()};
}

} // namespace platform::fakes
