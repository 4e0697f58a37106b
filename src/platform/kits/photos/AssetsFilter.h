#pragma once

#include <QList>

namespace platform {

struct PhotoAsset;

// Which of an album's assets a reader sees: the photo picker of the goods
// editor shows photos only, since a message carries pictures and no videos.
enum class AssetsFilter
{
    AllPhotos,
    AllVideos,
    AllAssets
};

bool passesFilter(const PhotoAsset& asset, AssetsFilter filter);
QList<PhotoAsset> filteredAssets(const QList<PhotoAsset>& assets, AssetsFilter filter);

} // namespace platform
