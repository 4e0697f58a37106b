#pragma once

#include "photos/PhotoLibrary.h"
#include "table/TableViewCell.h"

// An album row of "照片组": its poster, its name and, where the picker shows
// numbers, how many photos it holds.
class TRVAssetsGroupViewCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("TRVAssetsGroupViewCellIdentifier");
    // Posters on this phone's screen size.
    static constexpr int PosterHeight = 78;

    TRVAssetsGroupViewCell();

    const platform::PhotoAlbum& assetsGroup() const { return m_assetsGroup; }
    void setAssetsGroup(const platform::PhotoAlbum& album, bool showsNumberOfAssets);

private:
    void showPoster(const QImage& poster);

    platform::PhotoAlbum m_assetsGroup;
};
