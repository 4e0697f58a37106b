#include "UI/Common/ImagePicker/TRVAssetsGroupViewCell.h"

#include "UI/Common/ImagePicker/TRVImagesPickerController.h"

#include "Kits.h"
#include "controls/ImageView.h"
#include "controls/Label.h"

TRVAssetsGroupViewCell::TRVAssetsGroupViewCell() : ui::TableViewCell(Style::Subtitle, Identifier)
{
    setAccessoryType(Accessory::DisclosureIndicator);
}

void TRVAssetsGroupViewCell::setAssetsGroup(const platform::PhotoAlbum& album, bool showsNumberOfAssets)
{
    m_assetsGroup = album;
    const QImage poster = platform::Kits::photoLibrary().posterImage(album.id);
    imageView()->setImage(
        ui::Image(poster.isNull() ? poster : poster.scaledToHeight(PosterHeight, Qt::SmoothTransformation)));
    textLabel()->setText(album.name);
    detailTextLabel()->setText(showsNumberOfAssets ? QString::number(album.assetCount) : QString());
    setAccessibleName(album.name + TRVImagesPickerController::localizedFormat(QStringLiteral("%ld 张"),
                                                                              {album.assetCount}));
}
