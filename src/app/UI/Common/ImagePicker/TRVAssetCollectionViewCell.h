#pragma once

#include "collection/CollectionViewCell.h"
#include "photos/PhotoLibrary.h"

#include <QImage>

// A photo of the picker's grid: its thumbnail, whitened a little and checked
// at the top right while chosen, whitened much while not enabled. A video
// has a dark bar at the bottom with the video mark and its length; its
// picture (its first one) and its length come once the library has decoded
// it, the empty cell's picture until then.
class TRVAssetCollectionViewCell : public ui::CollectionViewCell
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("TRVAssetCollectionViewCellIdentifier");

    TRVAssetCollectionViewCell();

    void bind(const platform::PhotoAsset& asset);
    const platform::PhotoAsset& asset() const { return m_asset; }
    // The thumbnail drawn; null while the empty cell's picture stands for it.
    const QImage& image() const { return m_image; }
    // The length on a video's bar ("m:ss", "h:mm:ss" from an hour); empty for a photo.
    QString durationText() const;
    static QString durationText(qint64 durationMs);
    // The video bar's place in the cell; empty for a photo.
    QRect videoBarRect() const;
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showVideoDetails(const platform::VideoDetails& details);

    platform::PhotoAsset m_asset;
    QImage m_image;
    bool m_enabled = true;
    bool m_checked = false;
};
