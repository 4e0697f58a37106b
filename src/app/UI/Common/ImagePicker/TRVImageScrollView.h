#pragma once

#include "DataController/Goods/DataModel/UI/TRVGoodsDetailOutputUIData.h"
#include "UI/Common/ImagePicker/TRVImageZoomRules.h"

#include "photos/PhotoLibrary.h"
#include "scroll/ZoomingScrollView.h"

#include <QPointer>

#include <memory>

#include <optional>
#include <variant>

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/MoviePlayerView.h"

namespace platform {
class MoviePlayer;
}

// A photo the pagers show: a library photo, or a goods photo held by the server.
using TRVImageItem = std::variant<platform::PhotoAsset, TRVGoodsDetailImageOutputUIData>;

// Where a zooming view gets its photo.
class TRVImageItemViewControllerDataSource
{
public:
    virtual ~TRVImageItemViewControllerDataSource() = default;
    virtual std::optional<TRVImageItem> imageAtIndex(int index) = 0;
};

// One page of a pager: a photo fitted to the view, zoomed to twice that by a
// double tap, keeping its place when the view changes size. Every recognised
// tap is posted under the view's tap notification, with the number of taps
// (1 or 2) as its object. A library video is not zoomed: it shows a play
// button over its first picture, and plays full screen with the player's
// control to leave; when it ends or is left, the picture and the play button
// come back into the page, and when another page's video starts, the
// page's own player goes. A video that cannot be played says so and leaves
// the page as it was.
class TRVImageScrollView : public ui::ZoomingScrollView
{
    Q_OBJECT
public:
    static QString tappedNotification() { return QStringLiteral("TRVImageScrollViewTappedNotification"); }

    explicit TRVImageScrollView(QString tapNotification = tappedNotification(), QWidget* parent = nullptr);
    ~TRVImageScrollView() override;

    void setDataSource(TRVImageItemViewControllerDataSource* source) { m_dataSource = source; }
    int index() const { return m_index; }
    // Shows the item of that index.
    void setIndex(int index);
    ui::ImageView* imageView() const { return m_imageView; }
    QSize imageSize() const { return m_imageSize; }
    // Whether the shown item may be zoomed past its fitted scale.
    bool isZoomable() const { return m_zoomable; }

    // Moves and resizes the view; a new size keeps the image point at the
    // centre and the zoom scale within the new limits.
    void setFrame(const QRect& frame);

    // A video's play button; nullptr for a photo.
    ui::Button* playButton() const { return m_playButton; }
    // The video's player, made at the first play and released when another starts.
    platform::MoviePlayer* player() const { return m_player.get(); }
    // Where the player's pictures are drawn: the whole window while full screen.
    ui::MoviePlayerView* playerView() const { return m_playerView; }
    void play();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void configureForImageSize(QSize size);
    void displayImage(const QImage& image);
    // The image view's picture is of that size now: the content size and the
    // zoom limits follow it, at the minimum.
    void fitZoomView(QSize imageSize);
    QImage videoPoster(const QUrl& url);
    void doubleTap(QPointF point);
    void placePlayerView();
    void releasePlayer();
    void cannotPlay();

    TRVImageItemViewControllerDataSource* m_dataSource = nullptr;
    QString m_tapNotification;
    int m_index = -1;
    QPointer<ui::ImageView> m_imageView;
    QSize m_imageSize;
    bool m_zoomable = false;
    std::optional<platform::PhotoAsset> m_video;
    QPointer<ui::Button> m_playButton;
    std::unique_ptr<platform::MoviePlayer> m_player;
    QPointer<ui::MoviePlayerView> m_playerView;
};
