#include "UI/Common/ImagePicker/TRVImageScrollView.h"

#include "UI/Common/ImagePicker/TRVImagesPickerController.h"

#include "UI/Common/WebImage/TRVWebImage.h"

#include "Common/TRVLocalizedString.h"

#include "Kits.h"
#include "NotificationCenter.h"
#include "controllers/ViewController.h"
#include "controls/ImageView.h"
#include "core/Image.h"
#include "overlays/AlertView.h"
#include "photos/MoviePlayer.h"

namespace Zoom = TRVImageZoomRules;

TRVImageScrollView::TRVImageScrollView(QString tapNotification, QWidget* parent)
    : ui::ZoomingScrollView(parent), m_tapNotification(std::move(tapNotification))
{
    setObjectName(QStringLiteral("TRVImageScrollView"));
    connect(this, &ui::ZoomingScrollView::singleTapped, this, [this] {
        platform::NotificationCenter::defaultCenter().post(m_tapNotification, 1);
    });
    connect(this, &ui::ZoomingScrollView::doubleTapped, this, [this](QPointF point) {
        platform::NotificationCenter::defaultCenter().post(m_tapNotification, 2);
        doubleTap(point);
    });
    platform::NotificationCenter::defaultCenter().addObserver(
        this, platform::MoviePlayer::stateChangedNotification(), [this](const platform::Notification& notification) {
            auto* other = reinterpret_cast<platform::MoviePlayer*>(notification.object.value<quintptr>());
            if (m_player && other != m_player.get() && other->state() == platform::MoviePlayer::State::Playing)
                releasePlayer();
        });
}

TRVImageScrollView::~TRVImageScrollView()
{
    releasePlayer();
}

void TRVImageScrollView::setIndex(int index)
{
    m_index = index;
    const std::optional<TRVImageItem> item = m_dataSource ? m_dataSource->imageAtIndex(index) : std::nullopt;
    if (!item)
        return;
    if (const auto* asset = std::get_if<platform::PhotoAsset>(&*item)) {
        releasePlayer();
        delete m_playButton;
        m_video.reset();
        const QImage full = asset->isVideo ? videoPoster(asset->url)
                                           : platform::Kits::photoLibrary().fullResolutionImage(asset->url);
        m_zoomable = !full.isNull() && !asset->isVideo;
        displayImage(full.isNull() ? ui::Image::named(QStringLiteral("TRVImagePickerEmptyAsset")).image() : full);
        if (asset->isVideo) {
            m_video = *asset;
            m_playButton = new ui::Button(ui::Button::Type::Custom, this);
            m_playButton->setObjectName(QStringLiteral("videoPlayButton"));
            const ui::Image image = ui::Image::named(QStringLiteral("TRVImagePickerPlay"));
            m_playButton->setImage(image);
            m_playButton->setAccessibleName(TRVImagesPickerController::localizedString(QStringLiteral("Play")));
            m_playButton->resize(image.size());
            m_playButton->move(rect().center() - m_playButton->rect().center());
            m_playButton->show();
            connect(m_playButton, &ui::Button::clicked, this, &TRVImageScrollView::play);
        }
        return;
    }
    const auto& record = std::get<TRVGoodsDetailImageOutputUIData>(*item);
    m_zoomable = true;
    const ui::Image placeholder = ui::Image::named(QStringLiteral("goods_detail_cell_placeholder_image"));
    displayImage(placeholder.image());
    // The photo comes at once from the cache or later from the server; either
    // way it is fitted to the page as a photo of its own size, whatever the
    // placeholder's fit or zoom was. A page that shows another item by then
    // has replaced this image view and leaves the late photo alone.
    const QPointer<ui::ImageView> shown = m_imageView;
    TRVWebImage::setImageWithURL(m_imageView, record.imageUrl().value_or(QString()), placeholder,
                                 [this, shown](const platform::Error& error) {
                                     if (!error.isError() && shown && shown == m_imageView &&
                                         !shown->image().isNull())
                                         fitZoomView(shown->image().size());
                                 });
}

// A video's page shows its first picture until it is played, the empty
// picture while the file is decoded or when it cannot be.
QImage TRVImageScrollView::videoPoster(const QUrl& url)
{
    const std::optional<platform::VideoDetails> known = platform::Kits::photoLibrary().videoDetails(
        url, this, [this, url](const platform::VideoDetails& details) {
            if (!m_video || m_video->url != url || m_player || details.poster.isNull())
                return;
            displayImage(details.poster);
            if (m_playButton)
                m_playButton->raise();
        });
    return known ? known->poster : QImage();
}

void TRVImageScrollView::displayImage(const QImage& image)
{
    setZoomScale(1);
    m_imageView = new ui::ImageView(ui::Image(image));
    m_imageView->setObjectName(QStringLiteral("zoomImageView"));
    m_imageView->setProperty("tag", 1);
    m_imageView->setContentMode(ui::ImageView::ContentMode::ScaleToFill);
    fitZoomView(image.size());
}

void TRVImageScrollView::fitZoomView(QSize imageSize)
{
    setZoomView(m_imageView, imageSize);
    configureForImageSize(imageSize);
}

void TRVImageScrollView::configureForImageSize(QSize size)
{
    m_imageSize = size;
    const Zoom::Limits limits = Zoom::zoomLimits(QSizeF(this->size()), QSizeF(size), m_zoomable);
    setZoomScales(limits.minimum, limits.maximum);
    setZoomScale(limits.minimum);
}

void TRVImageScrollView::setFrame(const QRect& frame)
{
    if (frame.size() == size() || !zoomView()) {
        setGeometry(frame);
        if (zoomView() && m_imageSize.isValid())
            configureForImageSize(m_imageSize);
        return;
    }
    const double scale = zoomScale();
    const QPointF centre = (contentOffset() + QPointF(width() / 2.0, height() / 2.0) - QPointF(zoomView()->pos())) / scale;
    const double remembered = Zoom::rememberedScale(scale, minimumZoomScale());
    setGeometry(frame);
    const Zoom::Limits limits = Zoom::zoomLimits(QSizeF(size()), QSizeF(m_imageSize), m_zoomable);
    setZoomScales(limits.minimum, limits.maximum);
    const double restored = Zoom::restoredScale(remembered, limits);
    setZoomScale(restored);
    setContentOffset(Zoom::restoredOffset(centre, restored, QSizeF(size()), QSizeF(contentSize())));
}

void TRVImageScrollView::doubleTap(QPointF point)
{
    if (qFuzzyCompare(minimumZoomScale(), maximumZoomScale()))
        return;
    if (zoomScale() > minimumZoomScale() + 1e-6) {
        setZoomScale(minimumZoomScale(), true);
        return;
    }
    // The image view's frame over the maximum, centred on the tapped point.
    const double w = m_imageSize.width() * zoomScale() / maximumZoomScale();
    const double h = m_imageSize.height() * zoomScale() / maximumZoomScale();
    zoomToRect(QRectF(point.x() - w / 2, point.y() - h / 2, w, h), true);
}

void TRVImageScrollView::resizeEvent(QResizeEvent* event)
{
    ui::ZoomingScrollView::resizeEvent(event);
    if (m_playButton)
        m_playButton->move(rect().center() - m_playButton->rect().center());
    placePlayerView();
}

void TRVImageScrollView::play()
{
    if (!m_video)
        return;
    if (!m_player) {
        m_player = platform::Kits::photoLibrary().moviePlayer(m_video->url);
        if (!m_player) {
            // A file the library cannot vouch for gets no player at all.
            cannotPlay();
            return;
        }
        platform::MoviePlayer* player = m_player.get();
        player->setControlStyle(platform::MoviePlayer::ControlStyle::Fullscreen);
        m_playerView = new ui::MoviePlayerView(player, m_imageView ? m_imageView->parentWidget() : this);
        m_playerView->setObjectName(QStringLiteral("videoPlayerView"));
        m_playerView->setDoneTitle(TRVLocalizedString("完成"));
        if (m_imageView)
            m_playerView->stackUnder(m_imageView);
        m_playerView->show();
        // The end of the video, the person's leaving and a failure all take it
        // out of full screen; a video that cannot play also says so.
        using Reason = platform::MoviePlayer::FinishReason;
        connect(player, &platform::MoviePlayer::finished, this, [this, player](Reason reason) {
            player->setFullScreen(false);
            if (reason == Reason::PlaybackError)
                cannotPlay();
        });
        // Before it leaves, the last picture stays in the page with the play
        // button over it; where no picture came, the page's own shows through.
        connect(player, &platform::MoviePlayer::willExitFullScreen, this, [this, player] {
            player->setControlStyle(platform::MoviePlayer::ControlStyle::None);
            if (m_imageView)
                m_imageView->lower();
            if (m_playButton)
                m_playButton->raise();
        });
        connect(player, &platform::MoviePlayer::fullScreenChanged, this, [this] { placePlayerView(); });
        placePlayerView();
    }
    m_player->setControlStyle(platform::MoviePlayer::ControlStyle::Fullscreen);
    m_player->setFullScreen(true);
    m_player->play();
}

// The player is let go after the call that told the failure, which it is
// still making; the page keeps its picture and play button.
void TRVImageScrollView::cannotPlay()
{
    if (m_player) {
        m_player->disconnect(this);
        m_player.release()->deleteLater();
        if (m_playerView)
            m_playerView->deleteLater();
    }
    if (m_playButton)
        m_playButton->raise();
    (new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("该视频无法播放"), TRVLocalizedString("确定")))->show(this);
}

void TRVImageScrollView::placePlayerView()
{
    if (!m_playerView || !m_player)
        return;
    if (m_player->isFullScreen()) {
        QWidget* screen = window();
        // Over the whole window, as the pager's: it goes with the screen that
        // shows it. A page that no screen shows plays where it is.
        const bool overTheWindow = m_playerView->parentWidget() == screen
            || (ui::ViewController::holding(this) && ui::ViewController::raiseOverlayFrom(this, m_playerView));
        if (!m_playerView)
            return;
        if (overTheWindow) {
            m_playerView->setGeometry(screen->rect());
            m_playerView->raise();
            return;
        }
    }
    QWidget* content = m_imageView ? m_imageView->parentWidget() : this;
    if (m_playerView->parentWidget() != content) {
        m_playerView->setParent(content);
        m_playerView->show();
        if (m_imageView)
            m_imageView->lower();
    }
    if (m_imageView)
        m_playerView->setGeometry(m_imageView->geometry());
}

void TRVImageScrollView::releasePlayer()
{
    delete m_playerView;
    m_player.reset();
}
