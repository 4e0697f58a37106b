// The photo picker with videos in the library: their length, first picture and
// full-screen play, a backend that cannot take one; the filter and the album covers.
#include "ScreenTestSupport.h"
#include "ImagesPickerTestSupport.h"
#include "VideoFixtures.h"

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/ImagePicker/TRVAssetCollectionViewCell.h"
#include "UI/Common/ImagePicker/TRVAssetsCollectionViewController.h"
#include "UI/Common/ImagePicker/TRVAssetsGroupViewCell.h"
#include "UI/Common/ImagePicker/TRVAssetsGroupViewController.h"
#include "UI/Common/ImagePicker/TRVAssetsSupplementaryView.h"
#include "UI/Common/ImagePicker/TRVAssetsPreviewController.h"
#include "UI/Common/ImagePicker/TRVImagePager.h"
#include "UI/Common/ImagePicker/TRVImagesPickerController.h"
#include "UI/Common/ImagePicker/TRVImagesPreviewController.h"

#include "NotificationCenter.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Image.h"
#include "controls/Toolbar.h"
#include "overlays/ChoiceView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "testing/Snapshot.h"

#include <QPointer>

#include <algorithm>

// A video in the library: the grid marks it with its bar and length, the
// counts hold it, and the preview's page for it plays it full screen until
// it ends, when the page shows its play button again.
TEST_F(ImagesPickerTest, AVideoShowsItsLengthAndPlaysFullScreenFromItsPage)
{
    const platform::PhotoAsset video = kits.photoLibrary.addVideo(QStringLiteral("VID_3000.MP4"), 75'400);
    TRVImagesPickerController* picker = openPicker({}, platform::AssetsFilter::AllAssets);
    TRVAssetsCollectionViewController* photos = grid(picker);
    ASSERT_EQ(photos->collectionView()->numberOfItems(0), 13);
    photos->collectionView()->scrollToItem({0, 12});
    ui::user::settle();
    const struct
    {
        int item;
        QString length;
    } cells[] = {{11, QString()}, {12, QStringLiteral("1:15")}};
    for (const auto& expected : cells) {
        SCOPED_TRACE(expected.item);
        auto* cell = qobject_cast<TRVAssetCollectionViewCell*>(photos->collectionView()->cellForItem({0, expected.item}));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->durationText(), expected.length);
        EXPECT_EQ(cell->videoBarRect().isEmpty(), expected.length.isEmpty()) << "only a video has the bar";
    }
    auto* footer = qobject_cast<TRVAssetsSupplementaryView*>(
        photos->collectionView()->supplementaryView(ui::SupplementaryKind::Footer, 0));
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->label()->text(), QStringLiteral("12 张照片，1 段视频"));
    auto* albums = qobject_cast<TRVAssetsGroupViewController*>(picker->childNavigationController()->viewControllers().first());
    auto* album = qobject_cast<TRVAssetsGroupViewCell*>(albums->cellForRow(albums->tableView(), {0, 0}));
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->detailTextLabel()->text(), QStringLiteral("13")) << "the album counts its video";
    png(QStringLiteral("picker-grid-video"));

    ASSERT_TRUE(tapPhoto(photos, 12));
    TRVAssetsPreviewController* preview = openPreview(picker);
    ASSERT_NE(preview, nullptr);
    TRVImageScrollView* page = preview->pager()->currentPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->playButton(), nullptr);
    EXPECT_EQ(page->playButton()->accessibleName(), QStringLiteral("播放"));
    EXPECT_FALSE(page->isZoomable()) << "a video is not zoomed";
    EXPECT_EQ(page->playButton()->geometry().center(), page->rect().center());
    png(QStringLiteral("picker-video-page"));

    platform::fakes::FakeMoviePlayer* player = playFullScreen(kits.photoLibrary, page);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(kits.photoLibrary.players().size(), 1);
    EXPECT_EQ(page->playerView()->parentWidget(), page->window()) << "full screen covers the window";
    EXPECT_EQ(page->playerView()->geometry(), page->window()->rect());

    player->finish();
    ui::user::settle();
    EXPECT_FALSE(player->isFullScreen()) << "the end of the video leaves full screen";
    EXPECT_NE(page->playerView()->parentWidget(), page->window());
    EXPECT_EQ(page->playerView()->geometry(), page->imageView()->geometry());
    QWidget* content = page->imageView()->parentWidget();
    EXPECT_LT(content->children().indexOf(page->imageView()), content->children().indexOf(page->playerView()))
        << "the image view goes to the back";
    EXPECT_EQ(page->children().last(), page->playButton()) << "the play button to the front";

    // Playing again uses the same player; another player starting releases it.
    ASSERT_TRUE(ui::user::tap(page->playButton()));
    EXPECT_EQ(kits.photoLibrary.players().size(), 1);
    std::unique_ptr<platform::MoviePlayer> other = kits.photoLibrary.moviePlayer(video.url);
    other->play();
    EXPECT_EQ(page->player(), nullptr);
    EXPECT_EQ(page->playerView(), nullptr);
    EXPECT_TRUE(kits.photoLibrary.players().first().isNull());
}

// Videos of any container show their first picture in the grid and on their
// page once decoded, and the grid tells a length only decoding knows; a file
// that is no video keeps the empty picture, and the grid and its page stay
// usable around it.
TEST_F(ImagesPickerTest, AVideoShowsItsFirstPictureAndTheLengthDecodingTells)
{
    const QColor green(40, 170, 90);
    const QColor orange(230, 140, 30);
    const platform::PhotoAsset mov = kits.photoLibrary.addFile(testing_support::photoJpegMov(12, 4, green),
                                                               QStringLiteral("VID_3001.MOV"));
    const platform::PhotoAsset avi = kits.photoLibrary.addFile(testing_support::motionJpegAvi(6, 2, orange),
                                                               QStringLiteral("VID_3002.AVI"));
    const platform::PhotoAsset broken =
        kits.photoLibrary.addFile(QByteArray("ftypisom, then nothing of a movie"), QStringLiteral("VID_3003.MP4"));
    ASSERT_TRUE(mov.isVideo && avi.isVideo && broken.isVideo);
    TRVImagesPickerController* picker = openPicker({}, platform::AssetsFilter::AllAssets);
    TRVAssetsCollectionViewController* photos = grid(picker);
    ASSERT_EQ(photos->collectionView()->numberOfItems(0), 15);
    // The reading starts on the event loop's next turn at the earliest, so the
    // cells just made by the scroll show the empty picture, whatever the speed
    // of the decoding afterwards.
    photos->collectionView()->scrollToItem({0, 14});
    const auto cell = [photos](int item) {
        return qobject_cast<TRVAssetCollectionViewCell*>(photos->collectionView()->cellForItem({0, item}));
    };
    ASSERT_TRUE(cell(12) && cell(13) && cell(14));
    EXPECT_TRUE(cell(12)->image().isNull()) << "the empty picture while the video is decoded";
    ui::user::settle();
    ASSERT_TRUE(testing_support::waitUntil(
        [&] {
            return !cell(12)->image().isNull() && !cell(13)->image().isNull() &&
                   kits.photoLibrary.videoDetails(broken.url, nullptr, {}).has_value();
        },
        15000));
    ui::user::settle();

    const struct
    {
        int item;
        std::optional<QColor> picture;
        QString length;
    } cells[] = {{12, green, QStringLiteral("0:03")}, {13, orange, QStringLiteral("0:03")}, {14, {}, QStringLiteral("0:00")}};
    for (const auto& expected : cells) {
        SCOPED_TRACE(expected.item);
        TRVAssetCollectionViewCell* shown = cell(expected.item);
        EXPECT_EQ(shown->durationText(), expected.length);
        EXPECT_EQ(shown->image().isNull(), !expected.picture) << "a file that is no video keeps the empty picture";
        if (expected.picture) {
            const QImage drawn = shown->grab().toImage();
            EXPECT_TRUE(testing_support::nearColour(drawn.pixelColor(drawn.width() / 2, drawn.height() / 3),
                                                    *expected.picture));
        }
    }
    png(QStringLiteral("picker-grid-video-pictures"));

    // The broken file is chosen like any other, and its page and the movie's
    // are there to swipe through.
    ASSERT_TRUE(tapPhoto(photos, 14));
    ASSERT_TRUE(tapPhoto(photos, 12));
    EXPECT_TRUE(cell(14)->isChecked() && cell(12)->isChecked());
    TRVAssetsPreviewController* preview = openPreview(picker);
    ASSERT_NE(preview, nullptr);
    TRVImageScrollView* page = preview->pager()->currentPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->playButton(), nullptr);
    EXPECT_EQ(page->imageSize(), ui::Image::named(QStringLiteral("TRVImagePickerEmptyAsset")).image().size())
        << "the broken file's page shows the empty picture";
    ASSERT_TRUE(ui::user::swipe(preview->pager(), -200));
    advance(1000);
    ASSERT_EQ(preview->pageIndex(), 1);
    page = preview->pager()->currentPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->playButton(), nullptr);
    EXPECT_EQ(page->imageSize(), QSize(32, 24)) << "the movie's page shows its first picture";
    const QImage shownPage = page->grab().toImage();
    EXPECT_TRUE(testing_support::nearColour(shownPage.pixelColor(shownPage.width() / 2, shownPage.height() / 3), green));
    EXPECT_FALSE(page->isZoomable());
    png(QStringLiteral("picker-video-page-picture"));
    ASSERT_TRUE(ui::user::tap(page->playButton()));
    EXPECT_TRUE(kits.photoLibrary.players().last()->isFullScreen());
}

// A video the media backend cannot safely take (one picture in Matroska, with
// no time per frame) is known by its bytes whatever its name, or without one:
// it is listed as a video, but neither decoded nor played. Its cell keeps the
// empty picture with the length its header tells, its page the empty picture,
// and its play button plays nothing.
TEST_F(ImagesPickerTest, AVideoTheBackendCannotTakeKeepsItsPlaceholderUnderAnyName)
{
    const QByteArray video = testing_support::motionJpegMatroska(1, 2, Qt::green, "matroska", false);
    QList<platform::PhotoAsset> videos;
    for (const QString& name : {QStringLiteral("VID_4001.mp4"), QStringLiteral("VID_4002.MOV"), QStringLiteral("VID_4003")}) {
        videos << kits.photoLibrary.addFile(video, name);
        ASSERT_TRUE(videos.last().isVideo) << name.toStdString();
    }
    TRVImagesPickerController* picker = openPicker({}, platform::AssetsFilter::AllAssets);
    TRVAssetsCollectionViewController* photos = grid(picker);
    ASSERT_EQ(photos->collectionView()->numberOfItems(0), 15);
    photos->collectionView()->scrollToItem({0, 14});
    ui::user::settle();
    ASSERT_TRUE(testing_support::waitUntil(
        [&] {
            ui::user::settle();
            return std::all_of(videos.begin(), videos.end(), [this](const platform::PhotoAsset& asset) {
                return kits.photoLibrary.videoDetails(asset.url, nullptr, {}).has_value();
            });
        },
        15000));
    ui::user::settle();
    for (int item = 12; item < 15; ++item) {
        SCOPED_TRACE(item);
        auto* cell = qobject_cast<TRVAssetCollectionViewCell*>(photos->collectionView()->cellForItem({0, item}));
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->image().isNull()) << "the empty picture";
        EXPECT_EQ(cell->durationText(), QStringLiteral("0:01")) << "the length its header tells";
        ASSERT_TRUE(tapPhoto(photos, item));
        EXPECT_TRUE(cell->isChecked());
    }

    TRVAssetsPreviewController* preview = openPreview(picker);
    ASSERT_NE(preview, nullptr);
    const QSize empty = ui::Image::named(QStringLiteral("TRVImagePickerEmptyAsset")).image().size();
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        ASSERT_EQ(preview->pageIndex(), index);
        TRVImageScrollView* page = preview->pager()->currentPage();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->playButton(), nullptr);
        EXPECT_EQ(page->imageSize(), empty);
        ASSERT_TRUE(ui::user::tap(page->playButton()));
        ui::user::settle();
        EXPECT_EQ(page->player(), nullptr) << "nothing plays";
        EXPECT_EQ(page->playerView(), nullptr);
        EXPECT_EQ(page->imageSize(), empty);
        const QList<ui::ChoiceView*> shown = ui::user::choicesOnScreen();
        ASSERT_EQ(shown.size(), 1) << "the page says it cannot play";
        EXPECT_EQ(shown.first()->message(), QStringLiteral("该视频无法播放"));
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
        if (index < 2) {
            ASSERT_TRUE(ui::user::swipe(preview->pager(), -200));
            advance(1000);
        }
    }
    EXPECT_TRUE(kits.photoLibrary.players().isEmpty()) << "no player was made";
}

// A video's page opened before the video is decoded shows the empty picture,
// then its first picture; a grid cell reused for a photo meanwhile keeps the
// photo when the video it showed before is decoded.
TEST_F(ImagesPickerTest, ALateFirstPictureGoesOnlyWhereItsVideoStillShows)
{
    const QColor green(40, 170, 90);
    const platform::PhotoAsset video = kits.photoLibrary.addFile(testing_support::photoJpegMov(4, 4, green),
                                                                 QStringLiteral("VID_3001.MOV"));
    kits.photoLibrary.holdDecoding(true);
    auto* pager = new TRVImagesPreviewController({assets.at(0), video});
    pager->setPageIndex(1);
    TRVPageUtility::presentModalViewController(pager, root, false);
    advance(TRVPageUtility::DelayMs);
    TRVImageScrollView* page = pager->pager()->currentPage();
    ASSERT_NE(page, nullptr);
    const QSize empty = ui::Image::named(QStringLiteral("TRVImagePickerEmptyAsset")).image().size();
    EXPECT_EQ(page->imageSize(), empty) << "the empty picture while the video is decoded";
    kits.photoLibrary.holdDecoding(false);
    ASSERT_TRUE(testing_support::waitUntil([page] { return page->imageSize() == QSize(32, 24); }, 15000));
    ui::user::settle();
    EXPECT_FALSE(page->isZoomable());
    EXPECT_EQ(page->children().last(), page->playButton()) << "the play button stays over the picture";
    ASSERT_TRUE(ui::user::tap(page->playButton()));

    const platform::PhotoAsset other = kits.photoLibrary.addFile(testing_support::photoJpegMov(4, 4, Qt::blue),
                                                                 QStringLiteral("VID_3002.MOV"));
    TRVAssetCollectionViewCell cell;
    cell.bind(other);
    cell.bind(assets.at(3));
    const QImage photo = cell.image();
    ASSERT_FALSE(photo.isNull());
    ASSERT_TRUE(testing_support::waitUntil(
        [&] { return kits.photoLibrary.videoDetails(other.url, nullptr, {}).has_value(); }, 15000));
    testing_support::processEvents();
    EXPECT_EQ(cell.image(), photo);
    EXPECT_TRUE(cell.durationText().isEmpty());
}

// The picker shows of each album what its filter lets through: the goods
// editor's photos alone by default, and the counts of the album list and the
// grid's footer follow.
TEST_F(ImagesPickerTest, TheFilterDecidesWhatTheAlbumsAndTheGridOffer)
{
    const platform::PhotoAsset saved = kits.photoLibrary.addVideo(QStringLiteral("VID_3000.MP4"), 12'000);
    const platform::PhotoAsset travel =
        kits.photoLibrary.addVideo(QStringLiteral("b.mp4"), 5'000, QStringLiteral("旅行"));
    const struct
    {
        const char* name;
        platform::AssetsFilter filter;
        int savedItems; // in the saved photos' grid
        QString footer;
        QStringList rows; // the album list
        QList<platform::PhotoAsset> videos; // the videos the grid holds
    } cases[] = {
        {"photos", platform::AssetsFilter::AllPhotos, 12, QStringLiteral("12 张"),
         {QStringLiteral("相机胶卷 12"), QStringLiteral("微信 1"), QStringLiteral("旅行 0")}, {}},
        {"videos", platform::AssetsFilter::AllVideos, 1, QStringLiteral("1 段视频"),
         {QStringLiteral("相机胶卷 1"), QStringLiteral("微信 0"), QStringLiteral("旅行 1")}, {saved}},
        {"everything", platform::AssetsFilter::AllAssets, 13, QStringLiteral("12 张照片，1 段视频"),
         {QStringLiteral("相机胶卷 13"), QStringLiteral("微信 1"), QStringLiteral("旅行 1")}, {saved}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRVImagesPickerController* picker = openPicker({}, c.filter);
        TRVAssetsCollectionViewController* photos = grid(picker);
        ASSERT_NE(photos, nullptr);
        ASSERT_TRUE(photos->assets().has_value());
        EXPECT_EQ(photos->collectionView()->numberOfItems(0), c.savedItems);
        QList<platform::PhotoAsset> videos;
        for (const platform::PhotoAsset& asset : *photos->assets())
            if (asset.isVideo)
                videos << asset;
        EXPECT_EQ(videos, c.videos);
        auto* footer = qobject_cast<TRVAssetsSupplementaryView*>(
            photos->collectionView()->supplementaryView(ui::SupplementaryKind::Footer, 0));
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->label()->text(), c.footer);

        TRVAssetsGroupViewController* albums = albumList(picker);
        ASSERT_NE(albums, nullptr);
        EXPECT_EQ(albumRows(picker), c.rows);

        // The album of one video, opened from the list, follows the same filter.
        ASSERT_TRUE(ui::user::tap(pickerBackButton(picker)));
        advance(1000);
        ASSERT_EQ(picker->childNavigationController()->topViewController(), albums);
        ASSERT_TRUE(ui::user::tap(albums->tableView()->cellForRow({0, 2})));
        advance(1000);
        TRVAssetsCollectionViewController* opened = grid(picker);
        ASSERT_NE(opened, nullptr);
        const QList<platform::PhotoAsset> travelShown =
            c.videos.isEmpty() ? QList<platform::PhotoAsset>() : QList<platform::PhotoAsset>{travel};
        EXPECT_EQ(opened->assets(), travelShown);
        EXPECT_EQ(opened->view()->findChild<QWidget*>(QStringLiteral("noAssetsView")) != nullptr, c.videos.isEmpty())
            << "an album with nothing to show says so";
        picker->dismiss();
        advance(TRVPageUtility::DelayMs);
    }
}

// An album's cover is the newest item the picker's filter lets through. In the
// goods editor's photos-only picker it is the newest photo, at once, and no
// video is decoded for it; an album of videos alone is listed with 0 and the
// empty picture. In a picker of everything an album whose newest item is a
// video shows the video's first picture once it is decoded, and one whose
// newest video cannot be decoded keeps the empty picture.
TEST_F(ImagesPickerTest, AnAlbumCoverIsTheNewestItemThePickerShows)
{
    const QColor green(40, 170, 90);
    const QColor orange(230, 140, 30);
    const QColor purple(130, 60, 170);
    const QColor empty(0xdd, 0xdd, 0xdd);
    const QColor newestPhoto = QColor::fromHsv((11 * 29) % 360, 160, 230); // IMG_2011.JPG
    kits.photoLibrary.addFile(testing_support::photoJpegMov(12, 4, green), QStringLiteral("VID_3001.MOV"));
    QImage blue(300, 300, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    kits.photoLibrary.addPhoto(blue, QStringLiteral("a.jpg"), QStringLiteral("旅行"));
    kits.photoLibrary.addFile(testing_support::motionJpegAvi(6, 2, orange), QStringLiteral("b.avi"),
                              QStringLiteral("旅行"));
    kits.photoLibrary.addPhoto(blue, QStringLiteral("IMG_0001.JPG"), QStringLiteral("坏"));
    const platform::PhotoAsset broken = kits.photoLibrary.addFile(QByteArray("ftypisom, then nothing of a movie"),
                                                                  QStringLiteral("VID_0002.MP4"), QStringLiteral("坏"));
    kits.photoLibrary.addFile(testing_support::motionJpegAvi(4, 2, purple), QStringLiteral("c.avi"),
                              QStringLiteral("视频"));
    struct Row
    {
        QString album;
        QString count;
        QColor cover;
    };
    const struct
    {
        const char* name;
        platform::AssetsFilter filter;
        QList<Row> rows;
    } cases[] = {
        {"photos only, as the goods editor opens it",
         platform::AssetsFilter::AllPhotos,
         {{QStringLiteral("相机胶卷"), QStringLiteral("12"), newestPhoto},
          {QStringLiteral("坏"), QStringLiteral("1"), QColor(Qt::blue)},
          {QStringLiteral("微信"), QStringLiteral("1"), QColor(Qt::darkGray)},
          {QStringLiteral("旅行"), QStringLiteral("1"), QColor(Qt::blue)},
          {QStringLiteral("视频"), QStringLiteral("0"), empty}}},
        {"everything",
         platform::AssetsFilter::AllAssets,
         {{QStringLiteral("相机胶卷"), QStringLiteral("13"), green},
          {QStringLiteral("坏"), QStringLiteral("2"), empty},
          {QStringLiteral("微信"), QStringLiteral("1"), QColor(Qt::darkGray)},
          {QStringLiteral("旅行"), QStringLiteral("2"), orange},
          {QStringLiteral("视频"), QStringLiteral("1"), purple}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool photosOnly = c.filter == platform::AssetsFilter::AllPhotos;
        // Held, a video asked of would stay undecoded: the photos-only covers
        // must all be there without one.
        kits.photoLibrary.holdDecoding(photosOnly);
        TRVImagesPickerController* picker = openPicker({}, c.filter);
        TRVAssetsGroupViewController* albums = albumList(picker);
        ASSERT_NE(albums, nullptr);
        ASSERT_TRUE(ui::user::tap(pickerBackButton(picker)));
        advance(1000);
        ASSERT_EQ(picker->childNavigationController()->topViewController(), albums);
        ASSERT_EQ(albums->groups().size(), c.rows.size());

        const auto cell = [albums](int row) { return albums->tableView()->cellForRow({0, row}); };
        const auto cover = [&cell](int row) {
            ui::TableViewCell* shown = cell(row);
            return shown ? shown->imageView()->image().image() : QImage();
        };
        const auto coloured = [&cover](int row, QColor colour) {
            const QImage shown = cover(row);
            return !shown.isNull() &&
                   testing_support::nearColour(shown.pixelColor(shown.width() / 2, shown.height() / 2), colour);
        };
        if (photosOnly) {
            EXPECT_TRUE(kits.photoLibrary.heldDecodings().isEmpty()) << "no video is decoded for a cover";
        } else {
            ASSERT_TRUE(testing_support::waitUntil(
                [&] {
                    return coloured(0, green) && coloured(3, orange) && coloured(4, purple) &&
                           kits.photoLibrary.videoDetails(broken.url, nullptr, {}).has_value();
                },
                15000))
                << "the covers of the newest videos come once they are decoded, also in an album named in Chinese";
        }
        ui::user::settle();

        for (int row = 0; row < c.rows.size(); ++row) {
            const Row& expected = c.rows.at(row);
            SCOPED_TRACE(expected.album.toStdString());
            ui::TableViewCell* shown = cell(row);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->textLabel()->text(), expected.album);
            EXPECT_EQ(shown->detailTextLabel()->text(), expected.count);
            EXPECT_EQ(cover(row).height(), TRVAssetsGroupViewCell::PosterHeight);
            EXPECT_TRUE(coloured(row, expected.cover));
            EXPECT_GT(shown->textLabel()->x(), shown->imageView()->geometry().right())
                << "the name moves over for the cover";
        }
        png(QStringLiteral("picker-album-covers-%1").arg(photosOnly ? QStringLiteral("photos") : QStringLiteral("all")));
        kits.photoLibrary.holdDecoding(false);
        picker->dismiss();
        advance(TRVPageUtility::DelayMs);
    }
}
