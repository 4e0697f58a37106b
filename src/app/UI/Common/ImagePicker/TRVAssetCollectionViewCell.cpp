#include "UI/Common/ImagePicker/TRVAssetCollectionViewCell.h"

#include "Kits.h"
#include "core/Image.h"

#include <QPainter>

TRVAssetCollectionViewCell::TRVAssetCollectionViewCell() : ui::CollectionViewCell(Identifier) {}

void TRVAssetCollectionViewCell::bind(const platform::PhotoAsset& asset)
{
    m_asset = asset;
    m_image = platform::Kits::photoLibrary().thumbnail(asset.url);
    update();
}

void TRVAssetCollectionViewCell::setEnabled(bool enabled)
{
    m_enabled = enabled;
    update();
}

void TRVAssetCollectionViewCell::setChecked(bool checked)
{
    m_checked = checked;
    update();
}

void TRVAssetCollectionViewCell::paintEvent(QPaintEvent* event)
{
    ui::CollectionViewCell::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_image.isNull())
        ui::Image::named(QStringLiteral("TRVImagePickerEmptyCell")).draw(painter, QRectF(rect()));
    else
        painter.drawImage(QRectF(rect()), m_image);
    if (m_checked) {
        painter.fillRect(rect(), QColor(255, 255, 255, int(0.3 * 255)));
        const ui::Image check = ui::Image::named(QStringLiteral("TRVImagePickerChecked"));
        check.draw(painter, QRectF(width() - check.size().width() - 2, 2, check.size().width(), check.size().height()));
    }
    if (!m_enabled)
        painter.fillRect(rect(), QColor(255, 255, 255, int(0.9 * 255)));
}
