// A video's page in the photo pager: full screen behind the player's own
// controls, which take every touch, pause, move through the video and leave;
// a video that cannot be played says so and leaves the page as it was.
#include "ImagesPickerTestSupport.h"
#include "VideoFixtures.h"

#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/ImagePicker/TRVImagePager.h"
#include "UI/Common/ImagePicker/TRVImageScrollView.h"
#include "UI/Common/ImagePicker/TRVImagesPreviewController.h"

#include "NotificationCenter.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/MoviePlayerView.h"
#include "core/Image.h"
#include "media/MediaEngine.h"
#include "overlays/ChoiceView.h"

#include <QPointer>
#include <QScopeGuard>

namespace {

const QColor kPosterGreen(40, 170, 90);

class ImagePagerVideoTest : public PickerScreenTest
{
protected:
    void SetUp() override
    {
        PickerScreenTest::SetUp();
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        photo = kits.photoLibrary.addPhoto(image, QStringLiteral("IMG_0001.JPG"));
        platform::NotificationCenter::defaultCenter().addObserver(
            &keeper, TRVImageScrollView::tappedNotification(),
            [this](const platform::Notification&) { ++taps; });
        ui::user::settle();
    }

    // The pager on the video's page, as the goods editor presents it.
    TRVImageScrollView* openOn(const platform::PhotoAsset& video)
    {
        pager = new TRVImagesPreviewController({photo, video});
        pager->setPageIndex(1);
        TRVPageUtility::presentModalViewController(pager, root, false);
        advance(TRVPageUtility::DelayMs);
        EXPECT_EQ(root->presentedViewController(), pager);
        return pager->pager()->currentPage();
    }
    // A point a third of the way down the page's middle, clear of the play button.
    static QPoint besidePlayButton(TRVImageScrollView* page)
    {
        return QPoint(page->width() / 2, page->height() / 3);
    }
    QColor colourOnPage(TRVImageScrollView* page) const
    {
        const QImage shown = window->grab().toImage();
        return shown.pixelColor(page->mapTo(window.get(), besidePlayButton(page)));
    }
    // The movie player views that lie over the whole window.
    QList<ui::MoviePlayerView*> fullScreenViews() const
    {
        QList<ui::MoviePlayerView*> covering;
        for (ui::MoviePlayerView* view : window->findChildren<ui::MoviePlayerView*>())
            if (view->parentWidget() == window.get() && view->isVisible())
                covering << view;
        return covering;
    }

    QObject keeper;
    TRVImagesPreviewController* pager = nullptr;
    platform::PhotoAsset photo;
    int taps = 0;
};

TEST_F(ImagePagerVideoTest, AVideoPlaysFullScreenBehindItsOwnControlAndLeavingBringsThePageBack)
{
    const platform::PhotoAsset video = kits.photoLibrary.addFile(
        testing_support::photoJpegMov(12, 4, kPosterGreen), QStringLiteral("VID_0002.MOV"));
    TRVImageScrollView* page = openOn(video);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(testing_support::waitUntil([page] { return page->imageSize() == QSize(32, 24); }, 15000))
        << "the page shows the video's first picture";
    ui::user::settle();
    ASSERT_NE(page->playButton(), nullptr);

    platform::fakes::FakeMoviePlayer* player = playFullScreen(kits.photoLibrary, page);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->controlStyle(), platform::MoviePlayer::ControlStyle::Fullscreen);
    ui::MoviePlayerView* screen = page->playerView();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(fullScreenViews(), QList<ui::MoviePlayerView*>{screen});
    EXPECT_EQ(screen->geometry(), window->rect());
    EXPECT_TRUE(screen->controlBar()->isVisible()) << "full screen shows the player's own control";
    EXPECT_EQ(screen->doneButton()->title(), QStringLiteral("完成"));
    png(QStringLiteral("pager-video-full-screen"));

    // Nothing under the full screen takes a touch: not the page, whose single
    // tap would close the pager, nor the pager's title.
    EXPECT_FALSE(ui::user::tap(page));
    EXPECT_FALSE(ui::user::tap(pager->titleLabel()));
    advance(ui::ZoomingScrollView::DoubleTapMs);
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(root->presentedViewController(), pager);
    EXPECT_TRUE(player->isFullScreen());

    // The player's control leaves: playing stops, the page has its picture
    // and its play button back, and touches reach it again.
    ASSERT_TRUE(ui::user::tap(screen->doneButton()));
    ui::user::settle();
    EXPECT_EQ(player->state(), platform::MoviePlayer::State::Stopped);
    EXPECT_FALSE(player->isFullScreen());
    EXPECT_EQ(player->controlStyle(), platform::MoviePlayer::ControlStyle::None);
    EXPECT_TRUE(fullScreenViews().isEmpty());
    EXPECT_FALSE(screen->controlBar()->isVisible());
    EXPECT_EQ(page->children().last(), page->playButton()) << "the play button in front";
    EXPECT_TRUE(testing_support::nearColour(colourOnPage(page), kPosterGreen))
        << "the video's picture, not black";
    png(QStringLiteral("pager-video-left"));

    ASSERT_TRUE(ui::user::tap(page->playButton())) << "the play button plays again";
    EXPECT_TRUE(player->isFullScreen());
    EXPECT_EQ(kits.photoLibrary.players().size(), 1) << "with the same player";
    ASSERT_TRUE(ui::user::tap(screen->doneButton()));
    ui::user::settle();
    ASSERT_TRUE(ui::user::tap(page, besidePlayButton(page)))
        << "in the page, the player's picture lets touches through";
    advance(ui::ZoomingScrollView::DoubleTapMs);
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(root->presentedViewController(), nullptr) << "a single tap closes the pager";
}

// The full screen is the pager's, not the screen under it: when the screen
// that presented the pager closes it while the video plays, the player leaves
// the window with the pager, and nothing is left over a screen a person sees.
TEST_F(ImagePagerVideoTest, AFullScreenVideoLeavesWithThePager)
{
    const platform::PhotoAsset video = kits.photoLibrary.addFile(
        testing_support::photoJpegMov(12, 4, kPosterGreen), QStringLiteral("VID_0003.MOV"));
    TRVImageScrollView* page = openOn(video);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(testing_support::waitUntil([page] { return page->imageSize() == QSize(32, 24); }, 15000));
    ui::user::settle();
    ASSERT_NE(playFullScreen(kits.photoLibrary, page), nullptr);
    const QPointer<ui::MoviePlayerView> screen = page->playerView();
    ASSERT_EQ(fullScreenViews(), QList<ui::MoviePlayerView*>{screen.data()});
    EXPECT_EQ(window->overlayOwner(screen), pager) << "the pager's, which shows the video";

    root->dismissViewController(false);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_TRUE(fullScreenViews().isEmpty()) << "the player left with the pager at once";
    EXPECT_TRUE(window->overlays().isEmpty());
    ui::user::settle();
    EXPECT_TRUE(fullScreenViews().isEmpty());
    EXPECT_TRUE(window->overlays().isEmpty());
    EXPECT_TRUE(root->view()->isVisible()) << "the screen under it shows";
}

// Full screen is the screen's that shows the page: a page that no screen
// shows (laid straight in the window) plays where it is, inside the page,
// and lays nothing over the window that no screen would take away.
TEST_F(ImagePagerVideoTest, APageNoScreenShowsPlaysInsideItself)
{
    struct OneVideo : TRVImageItemViewControllerDataSource
    {
        platform::PhotoAsset video;
        std::optional<TRVImageItem> imageAtIndex(int index) override
        {
            return index == 0 ? std::optional<TRVImageItem>(video) : std::nullopt;
        }
    } source;
    source.video = kits.photoLibrary.addFile(testing_support::photoJpegMov(12, 4, kPosterGreen),
                                             QStringLiteral("VID_0004.MOV"));
    // A window of its own, which no screen of the application's holds.
    QWidget host;
    host.resize(320, 480);
    auto* page = new TRVImageScrollView(TRVImageScrollView::tappedNotification(), &host);
    page->setDataSource(&source);
    page->setFrame(QRect(0, 100, 320, 240));
    page->setIndex(0);
    host.show();
    ASSERT_TRUE(testing_support::waitUntil([page] { return page->imageSize() == QSize(32, 24); }, 15000));
    ui::user::settle();
    ASSERT_NE(playFullScreen(kits.photoLibrary, page), nullptr);
    ui::MoviePlayerView* player = page->playerView();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(fullScreenViews().isEmpty()) << "not over the application's window";
    EXPECT_TRUE(window->overlays().isEmpty());
    EXPECT_TRUE(page->isAncestorOf(player)) << "inside the page, not over its window";
    EXPECT_EQ(player->geometry(), page->imageView()->geometry());
}

// Full screen, the player's controls pause and play again, tell the time
// played and left, and move through the video where the scrubber is touched
// or dragged to; the scrubber does nothing while the length is unknown.
TEST_F(ImagePagerVideoTest, TheFullScreenControlsPauseAndMoveThroughTheVideo)
{
    const platform::PhotoAsset video = kits.photoLibrary.addFile(
        testing_support::photoJpegMov(12, 4, kPosterGreen), QStringLiteral("VID_0005.MOV"));
    TRVImageScrollView* page = openOn(video);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(testing_support::waitUntil([page] { return page->imageSize() == QSize(32, 24); }, 15000));
    ui::user::settle();
    platform::fakes::FakeMoviePlayer* player = playFullScreen(kits.photoLibrary, page);
    ASSERT_NE(player, nullptr);
    ui::MoviePlayerView* screen = page->playerView();
    ASSERT_NE(screen, nullptr);
    ui::user::settle();
    ui::MovieScrubber* scrubber = screen->scrubber();
    const auto clocks = [screen] {
        return std::make_pair(screen->elapsedLabel()->text(), screen->remainingLabel()->text());
    };
    // A point of the scrubber's track, as a share of it.
    const auto along = [scrubber](qreal share) {
        const qreal track = scrubber->width() - 2 * ui::MovieScrubber::KnobRadius;
        return QPoint(qRound(ui::MovieScrubber::KnobRadius + share * track), scrubber->height() / 2);
    };
    // The length is not known yet: the scrubber moves nothing.
    EXPECT_EQ(clocks(), std::make_pair(QStringLiteral("0:00"), QStringLiteral("-0:00")));
    ui::user::tap(scrubber, along(0.5));
    EXPECT_EQ(player->positionMs(), 0);

    player->tellDuration(8000);
    player->tellPosition(1000);
    for (QWidget* control : {static_cast<QWidget*>(screen->doneButton()), static_cast<QWidget*>(scrubber),
                             static_cast<QWidget*>(screen->playPauseButton())})
        EXPECT_TRUE(ui::user::isReachable(control)) << control->objectName().toStdString();
    EXPECT_EQ(clocks(), std::make_pair(QStringLiteral("0:01"), QStringLiteral("-0:07")));
    EXPECT_NEAR(scrubber->value(), 0.125, 0.001);

    EXPECT_EQ(screen->playPauseButton()->accessibleName(), QStringLiteral("Pause"));
    ASSERT_TRUE(ui::user::tap(screen->playPauseButton()));
    EXPECT_EQ(player->state(), platform::MoviePlayer::State::Paused);
    EXPECT_EQ(screen->playPauseButton()->accessibleName(), QStringLiteral("Play"));
    EXPECT_TRUE(player->isFullScreen()) << "pausing stays full screen";
    png(QStringLiteral("pager-video-paused"));

    // Half a second into a second, so that a pixel either way tells the same time.
    ASSERT_TRUE(ui::user::tap(scrubber, along(6.5 / 8)));
    EXPECT_NEAR(player->positionMs(), 6500, 100);
    EXPECT_EQ(clocks(), std::make_pair(QStringLiteral("0:06"), QStringLiteral("-0:02")));
    ASSERT_TRUE(ui::user::drag(scrubber, along(6.5 / 8), along(2.5 / 8)));
    EXPECT_NEAR(player->positionMs(), 2500, 100);
    EXPECT_EQ(clocks(), std::make_pair(QStringLiteral("0:02"), QStringLiteral("-0:06")));
    EXPECT_EQ(player->state(), platform::MoviePlayer::State::Paused) << "moving does not play";

    ASSERT_TRUE(ui::user::tap(screen->playPauseButton()));
    EXPECT_EQ(player->state(), platform::MoviePlayer::State::Playing);
    player->tellPosition(4000);
    EXPECT_NEAR(scrubber->value(), 0.5, 0.001) << "the knob follows the playing";

    ASSERT_TRUE(ui::user::tap(screen->doneButton()));
    ui::user::settle();
    EXPECT_FALSE(screen->playbackBar()->isVisible());
    EXPECT_FALSE(screen->controlBar()->isVisible());
    EXPECT_EQ(root->presentedViewController(), pager) << "none of these taps reached the page";
    EXPECT_EQ(taps, 0);
}

// A time as the player's controls show it.
TEST(MoviePlayerView, TellsATimeInMinutesAndSecondsOrInHours)
{
    const struct
    {
        qint64 ms;
        const char* text;
    } cases[] = {{0, "0:00"}, {999, "0:00"}, {1000, "0:01"}, {59999, "0:59"}, {61000, "1:01"},
                 {600000, "10:00"}, {3599999, "59:59"}, {3600000, "1:00:00"}, {3725000, "1:02:05"}, {-5, "0:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(ui::MoviePlayerView::clockText(c.ms), QString::fromLatin1(c.text)) << c.ms;
}

// Looks for the media library at the given places while it lives (an empty
// list: where it is normally found).
class MediaModuleAt
{
public:
    explicit MediaModuleAt(const QStringList& paths) { platform::setMediaLibraryPaths(paths); }
    ~MediaModuleAt() { platform::setMediaLibraryPaths({}); }
    MediaModuleAt(const MediaModuleAt&) = delete;
    MediaModuleAt& operator=(const MediaModuleAt&) = delete;
};

TEST_F(ImagePagerVideoTest, AVideoThatCannotPlaySaysSoAndLeavesThePageAsItWas)
{
    enum class Players
    {
        Fake,
        Real
    };
    const struct
    {
        const char* name;
        const char* file;
        QByteArray content;
        Players players;
        bool moduleMissing;
    } cases[] = {
        {"the player finds the file unreadable", "VID_0002.MOV",
         testing_support::photoJpegMov(12, 4, kPosterGreen), Players::Fake, false},
        {"the file is one the media library must not be given", "VID_0003.MKV",
         testing_support::motionJpegMatroska(2, 2, kPosterGreen, "matroska", false), Players::Real, false},
        {"the media library is missing", "VID_0004.AVI", testing_support::motionJpegAvi(6, 2, kPosterGreen),
         Players::Real, true},
        {"the media library cannot read the file", "VID_0005.MP4",
         QByteArray("ftypisom, then nothing of a movie"), Players::Real, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<MediaModuleAt> missing;
        if (c.moduleMissing)
            missing.emplace(
                QStringList{testing_support::homeFolder() + QStringLiteral("/no-such-media-library.so")});
        kits.photoLibrary.setRealPlayers(c.players == Players::Real);
        const auto realPlayersOff = qScopeGuard([this] { kits.photoLibrary.setRealPlayers(false); });
        const platform::PhotoAsset video = kits.photoLibrary.addFile(c.content, QString::fromLatin1(c.file));
        ASSERT_TRUE(video.isVideo);
        TRVImageScrollView* page = openOn(video);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->playButton(), nullptr);
        ASSERT_TRUE(testing_support::waitUntil(
            [&] { return kits.photoLibrary.videoDetails(video.url, nullptr, {}).has_value(); }, 15000));
        ui::user::settle();
        const QSize picture = page->imageSize();

        ASSERT_TRUE(ui::user::tap(page->playButton()));
        if (c.players == Players::Fake) {
            ASSERT_FALSE(kits.photoLibrary.players().isEmpty());
            kits.photoLibrary.players().last()->fail();
        }
        ASSERT_TRUE(testing_support::waitUntil(
            [] {
                ui::user::settle();
                return !ui::user::choicesOnScreen().isEmpty();
            },
            15000));
        const QList<ui::ChoiceView*> shown = ui::user::choicesOnScreen();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.first()->title(), QStringLiteral("提示"));
        EXPECT_EQ(shown.first()->message(), QStringLiteral("该视频无法播放"));
        EXPECT_TRUE(fullScreenViews().isEmpty()) << "nothing covers the window";
        EXPECT_EQ(page->player(), nullptr);
        EXPECT_EQ(page->playerView(), nullptr);
        EXPECT_EQ(page->imageSize(), picture) << "the page keeps its picture";
        EXPECT_EQ(page->children().last(), page->playButton());
        png(QStringLiteral("pager-video-cannot-play-") + QString::fromLatin1(c.file).section(u'.', 0, 0));
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));

        // The page is as it was: a single tap closes the pager.
        ASSERT_TRUE(ui::user::tap(page, besidePlayButton(page)));
        advance(ui::ZoomingScrollView::DoubleTapMs);
        advance(TRVPageUtility::DelayMs);
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
}

} // namespace
