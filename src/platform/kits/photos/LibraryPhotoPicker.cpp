/*
 * Answers a pick without showing anything: it finds the saved-photos album, reads its last asset's
 * full image at once and posts that image to the caller through the scheduler.
 */
#include "photos/LibraryPhotoPicker.h"

#include "Kits.h"
#include "Scheduler.h"
#include "photos/PhotoLibrary.h"

#include <QPointer>

namespace platform {

namespace {

std::optional<PhotoAlbum> savedPhotosAlbum()
{
    for (const PhotoAlbum& album : Kits::photoLibrary().albums()) {
        if (album.isSavedPhotos)
            return album;
    }
    return std::nullopt;
}

} // namespace

bool LibraryPhotoPicker::isSavedPhotosAvailable() const { return savedPhotosAlbum().has_value(); }

void LibraryPhotoPicker::pickFromSavedPhotos(const QObject* context, Picked picked)
{
    // Stays true after the answer has been posted, until dismiss() clears it; only the empty case
    // below resets it here.
    m_presented = true;
    const std::optional<PhotoAlbum> album = savedPhotosAlbum();
    const QList<PhotoAsset> assets = album ? Kits::photoLibrary().assets(album->id) : QList<PhotoAsset>();
    if (assets.isEmpty()) {
        // No album and an empty album end alike: `picked` is never called.
        m_presented = false;
        return;
    }
    const QImage photo = Kits::photoLibrary().fullResolutionImage(assets.last().url);
    // A picker answers after it was shown, never inside the call that shows it.
    Scheduler::post([photo, picked = std::move(picked)] { picked(photo); }, context);
}

} // namespace platform
