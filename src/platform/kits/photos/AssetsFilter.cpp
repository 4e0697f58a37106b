/*
 * Decides which assets an album's filter lets through, asset by asset for lists and by arithmetic
 * on stored counts for an album's total.
 */
#include "photos/AssetsFilter.h"

#include "photos/PhotoLibrary.h"

namespace platform {

bool passesFilter(const PhotoAsset& asset, AssetsFilter filter)
{
    switch (filter) {
    case AssetsFilter::AllPhotos:
        return !asset.isVideo;
    case AssetsFilter::AllVideos:
        return asset.isVideo;
    case AssetsFilter::AllAssets:
        // Leaves the switch for the shared return, so videos and pictures both pass.
        break;
    }
    return true;
}

QList<PhotoAsset> filteredAssets(const QList<PhotoAsset>& assets, AssetsFilter filter)
{
    QList<PhotoAsset> kept;
    for (const PhotoAsset& asset : assets)
        if (passesFilter(asset, filter))
            kept << asset;
    return kept;
}

int PhotoAlbum::numberOfAssets() const
{
    switch (assetsFilter) {
    case AssetsFilter::AllPhotos:
        // With 10 assets of which 3 are videos, this gives 7.
        return assetCount - videoCount;
    case AssetsFilter::AllVideos:
        return videoCount;
    case AssetsFilter::AllAssets:
        break;
    }
    return assetCount;
}

} // namespace platform
