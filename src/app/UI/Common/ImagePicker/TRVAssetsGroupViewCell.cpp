#include "UI/Common/ImagePicker/TRVAssetsGroupViewCell.h"

#include "UI/Common/ImagePicker/TRVImagesPickerController.h"

#include "Kits.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Image.h"

TRVAssetsGroupViewCell::TRVAssetsGroupViewCell() : ui::TableViewCell(Style::Subtitle, Identifier)
{
    setAccessoryType(Accessory::DisclosureIndicator);
}

void TRVAssetsGroupViewCell::setAssetsGroup(const platform::PhotoAlbum& album, bool showsNumberOfAssets)
{
    m_assetsGroup = album;
    // An album whose newest item shown is a video gets its cover once the
    // video is decoded; by then the reused row may show another album.
    const QString id = album.id;
    showPoster(platform::Kits::photoLibrary().posterImage(album, this, [this, id](const QImage& poster) {
        if (m_assetsGroup.id == id)
            showPoster(poster);
    }));
    textLabel()->setText(album.name);
    const int count = album.numberOfAssets();
    detailTextLabel()->setText(showsNumberOfAssets ? QString::number(count) : QString());
    setAccessibleName(album.name + TRVImagesPickerController::localizedFormat(QStringLiteral("%ld 张"), {count}));
}

// An album with nothing to show (or a video not decoded, or not decodable)
// has the empty picture of a grid cell as its cover, so that every row looks alike.
void TRVAssetsGroupViewCell::showPoster(const QImage& poster)
{
    const QImage cover = poster.isNull() ? ui::Image::named(QStringLiteral("TRVImagePickerEmptyCell")).image() : poster;
    imageView()->setImage(ui::Image(cover.scaledToHeight(PosterHeight, Qt::SmoothTransformation)));
    // The labels move over to make room for the cover.
    layoutSubviews();
}
