/*
 * Paints one tile of the photo grid from state that bind, setChecked and setEnabled leave in the
 * cell; each of them ends in update(), so the drawing itself happens later in paintEvent. A
 * video's details reach showVideoDetails either at once or through a callback. bind leaves the
 * checked and enabled flags alone, so a reused cell keeps them until its owner sets them again.
 */
#include "UI/Common/ImagePicker/TRVAssetCollectionViewCell.h"

#include "Kits.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/PaintedText.h"

#include <QPainter>

TRVAssetCollectionViewCell::TRVAssetCollectionViewCell() : ui::CollectionViewCell(Identifier) {}

void TRVAssetCollectionViewCell::bind(const platform::PhotoAsset& asset)
{
    m_asset = asset;
    platform::PhotoLibrary& library = platform::Kits::photoLibrary();
    m_image = library.thumbnail(asset.url);
    if (asset.isVideo) {
        // A reused cell may show another asset by the time the video is decoded.
        const QUrl url = asset.url;
        const std::optional<platform::VideoDetails> known =
            library.videoDetails(url, this, [this, url](const platform::VideoDetails& details) {
                if (m_asset.url == url)
                    showVideoDetails(details);
            });
        if (known)
            showVideoDetails(*known);
    }
    update();
}

// A file that cannot be decoded keeps the empty cell's picture and whatever
// length its header told.
void TRVAssetCollectionViewCell::showVideoDetails(const platform::VideoDetails& details)
{
    if (!details.thumbnail.isNull())
        m_image = details.thumbnail;
    // The length goes into the cell's own copy of the asset. The grid's list keeps its old value,
    // and the next bind starts from that.
    if (details.durationMs > 0)
        m_asset.durationMs = details.durationMs;
    update();
}

QString TRVAssetCollectionViewCell::durationText(qint64 durationMs)
{
    // Rounds to the nearest second before splitting, so 1499 ms counts as 1 second, 1500 ms as 2,
    // and 59500 ms reads "1:00" rather than "0:60".
    const qint64 seconds = (durationMs + 500) / 1000;
    // From an hour on, minutes are padded too: 3725 seconds give "1:02:05", while 65 seconds take
    // the last line and give "1:05".
    if (seconds >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600)
            .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString TRVAssetCollectionViewCell::durationText() const
{
    return m_asset.isVideo ? durationText(m_asset.durationMs) : QString();
}

QRect TRVAssetCollectionViewCell::videoBarRect() const
{
    constexpr int BarHeight = 18;
    return m_asset.isVideo ? QRect(0, height() - BarHeight, width(), BarHeight) : QRect();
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
    if (m_asset.isVideo) {
        const QRect bar = videoBarRect();
        painter.fillRect(bar, QColor(0, 0, 0, int(0.5 * 255)));
        const ui::Image mark = ui::Image::named(QStringLiteral("TRVImagePickerVideo"));
        // The mark is fitted into a box of 18 by 12 for the bar's height of 18, keeping its
        // proportions: one of 30 by 20 becomes 18 by 12.
        const QSizeF markSize = QSizeF(mark.size()).scaled(QSizeF(bar.height(), bar.height() - 6), Qt::KeepAspectRatio);
        mark.draw(painter, QRectF(QPointF(bar.left() + 4, bar.center().y() + 0.5 - markSize.height() / 2), markSize));
        painter.setPen(Qt::white);
        painter.setFont(ui::Font::system(12));
        // The duration's last digit keeps clear of the tile's edge, beyond which the next tile or the grid's
        // ground shows: 4 points from its ink, which ends a point inside its advance.
        constexpr int DurationInset = 6;
        ui::drawText(painter, this, bar.adjusted(0, 0, -DurationInset, 0), Qt::AlignRight | Qt::AlignVCenter,
                     durationText());
    }
    // Drawn after the picture and the bar, so the pale veil covers both, but before the check
    // mark, which stays at full strength.
    if (m_checked) {
        painter.fillRect(rect(), QColor(255, 255, 255, int(0.3 * 255)));
        const ui::Image check = ui::Image::named(QStringLiteral("TRVImagePickerChecked"));
        check.draw(painter, QRectF(width() - check.size().width() - 2, 2, check.size().width(), check.size().height()));
    }
    // Comes last so that the veil fades the check mark and the video bar along with the picture.
    if (!m_enabled)
        painter.fillRect(rect(), QColor(255, 255, 255, int(0.9 * 255)));
}
