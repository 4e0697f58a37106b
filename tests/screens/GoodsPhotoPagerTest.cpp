// The photo pager on the goods photos of an uploaded message: a photo that is
// still downloading when the pager opens shows the placeholder, and once it
// arrives it is fitted and zoomed like a photo the image cache held from the
// start; a page showing another item by then keeps it.
#include "HeldPictureServer.h"
#include "ImagesPickerTestSupport.h"
#include "ScreenTestSupport.h"

#include "Service/details/TRVImageCache.h"
#include "Service/details/TRVPictureDownload.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/ImagePicker/TRVImagePager.h"
#include "UI/Common/ImagePicker/TRVImageScrollView.h"
#include "UI/Common/ImagePicker/TRVImagesPreviewController.h"

#include "controls/ImageView.h"
#include "core/Image.h"

#include <algorithm>

namespace {

class GoodsPhotoPagerTest : public PickerScreenTest
{
protected:
    void SetUp() override
    {
        PickerScreenTest::SetUp();
        ASSERT_TRUE(pictures.isListening());
    }

    static QImage goodsPhoto(QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
    static TRVGoodsDetailImageOutputUIData record(const QString& url)
    {
        TRVGoodsDetailImageOutputUIData file;
        file.setImageUrl(url);
        return file;
    }
    // The photo of that path, as if an earlier showing had downloaded it.
    void cache(const QString& path, const QImage& photo)
    {
        QString file;
        ASSERT_TRUE(placeAvatarToCache(pictures.url(path), photo, file));
    }
    // Lets the photo of that path come, once the page has asked for it, and
    // waits until it has been handed to the page that asked.
    // Waits for the page's request for the photo of that path to reach the
    // server: the download runs on its own thread, whose turn may come late
    // on a machine of one busy core.
    void heard(const QString& path)
    {
        testing_support::waitForEvent([&] { return pictures.waiting(path) > 0; });
    }
    void arrive(const QString& path, const QImage& photo)
    {
        heard(path);
        pictures.release(path, photo);
        // The cache takes the photo on this thread just before the view's answer
        // runs; another view's fetch of the same photo may have stored it first,
        // so wait until every fetch of it has answered.
        QString file;
        testing_support::waitForEvent([&] {
            return getCachedAvatarFilePath(pictures.url(path), file) && !pictureFetchUnderway(pictures.url(path));
        });
        ui::user::settle();
    }
    TRVImagesPreviewController* openPager(const QList<TRVImageItem>& items, int index)
    {
        auto* pager = new TRVImagesPreviewController(items);
        pager->setPageIndex(index);
        TRVPageUtility::presentModalViewController(pager, root, false);
        advance(TRVPageUtility::DelayMs);
        EXPECT_EQ(root->presentedViewController(), pager);
        EXPECT_EQ(pager->pageIndex(), index);
        return pager;
    }
    void closePager(TRVImagesPreviewController* pager)
    {
        TRVPageUtility::dismissModalViewController(pager, false);
        advance(TRVPageUtility::DelayMs);
    }
    static bool doubleTap(TRVImageScrollView* page)
    {
        const bool tapped = ui::user::tap(page) && ui::user::tap(page);
        advance(1000);
        return tapped;
    }

    const QSize placeholder = ui::Image::named(QStringLiteral("goods_detail_cell_placeholder_image")).size();
    HeldPictureServer pictures;
};

// How a page fits what it shows.
struct PageFit
{
    QSize imageSize;
    double minimum = 0;
    double maximum = 0;
    double scale = 0;
    QSize contentSize;
    QRect imageFrame;

    static PageFit of(const TRVImageScrollView* page)
    {
        return {page->imageSize(), page->minimumZoomScale(), page->maximumZoomScale(),
                page->zoomScale(), page->contentSize(),      page->zoomView()->geometry()};
    }
    friend bool operator==(const PageFit&, const PageFit&) = default;
    friend std::ostream& operator<<(std::ostream& out, const PageFit& fit)
    {
        return out << "image " << fit.imageSize.width() << 'x' << fit.imageSize.height() << ", zoom "
                   << fit.minimum << ".." << fit.maximum << " at " << fit.scale << ", content "
                   << fit.contentSize.width() << 'x' << fit.contentSize.height() << ", frame "
                   << fit.imageFrame.x() << ',' << fit.imageFrame.y() << ' ' << fit.imageFrame.width() << 'x'
                   << fit.imageFrame.height();
    }
};

// Page 0 holds a photo the cache had, fitted to the page at once; page 1 the
// same photo downloaded while the pager is open: once it is there, page 1
// fits it as page 0 does (also when the member had zoomed the placeholder),
// zooms to twice that without squashing it, and scrolls over it when zoomed in.
TEST_F(GoodsPhotoPagerTest, APhotoThatArrivesLateIsFittedAndScrollsLikeOneThereFromTheStart)
{
    const QImage photo = goodsPhoto(QSize(640, 480), QColor(40, 120, 200));
    const struct
    {
        const char* name;
        bool placeholderZoomed;
    } cases[] = {{"the placeholder as it was shown", false}, {"the placeholder zoomed in", true}};
    int visit = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString present = QStringLiteral("media/present-%1.png").arg(visit);
        const QString late = QStringLiteral("media/late-%1.png").arg(visit);
        ++visit;
        cache(present, photo);
        TRVImagesPreviewController* pager =
            openPager({record(pictures.url(present)), record(pictures.url(late))}, 1);
        TRVImageScrollView* fromTheStart = pager->pager()->page(0);
        TRVImageScrollView* page = pager->pager()->currentPage();
        ASSERT_TRUE(fromTheStart && page && fromTheStart != page);
        EXPECT_EQ(page->imageSize(), placeholder) << "the placeholder while the photo downloads";
        // The cached photo fills the page's width or height, centred along the other.
        const double fitted =
            std::min(double(page->width()) / photo.width(), double(page->height()) / photo.height());
        const QSize fittedSize = (QSizeF(photo.size()) * fitted).toSize();
        EXPECT_EQ(PageFit::of(fromTheStart),
                  (PageFit{photo.size(), fitted, 2 * fitted, fitted, fittedSize,
                           QRect(QPoint((page->width() - fittedSize.width()) / 2,
                                        (page->height() - fittedSize.height()) / 2),
                                 fittedSize)}));
        if (c.placeholderZoomed) {
            ASSERT_TRUE(doubleTap(page));
            ASSERT_GT(page->zoomScale(), page->minimumZoomScale());
        }

        ASSERT_NO_FATAL_FAILURE(arrive(late, photo));
        ASSERT_EQ(page->imageView()->image().size(), photo.size());
        EXPECT_EQ(PageFit::of(page), PageFit::of(fromTheStart));
        EXPECT_EQ(page->imageSize(), photo.size());
        EXPECT_DOUBLE_EQ(page->zoomScale(), page->minimumZoomScale()) << "the whole photo fits";
        EXPECT_DOUBLE_EQ(page->maximumZoomScale(), 2 * page->minimumZoomScale());
        EXPECT_TRUE(page->isZoomable());
        if (!c.placeholderZoomed)
            png(QStringLiteral("goods-photo-pager-late-photo"));

        ASSERT_TRUE(doubleTap(page));
        EXPECT_NEAR(page->zoomScale(), page->maximumZoomScale(), 1e-9);
        EXPECT_EQ(page->zoomView()->size(), (QSizeF(photo.size()) * page->zoomScale()).toSize())
            << "not squashed";
        EXPECT_GT(page->contentSize().width(), page->width());
        const QPointF before = page->contentOffset();
        const QPoint middle = page->rect().center();
        ASSERT_TRUE(ui::user::drag(page, middle, middle - QPoint(80, 0)));
        advance(1000);
        EXPECT_GT(page->contentOffset().x(), before.x() + 40) << "the zoomed photo scrolls";
        EXPECT_EQ(pager->pageIndex(), 1) << "within its page";
        closePager(pager);
    }
}

// A page told to show another item while its goods photo downloads keeps that
// item and its fit when the first photo arrives (only a view's latest request
// applies); a goods photo it waits for instead is fitted when it comes.
TEST_F(GoodsPhotoPagerTest, APageShowingAnotherItemIgnoresTheLateDownloadOfTheFirst)
{
    const QImage first = goodsPhoto(QSize(900, 300), Qt::red);
    const QImage cached = goodsPhoto(QSize(300, 600), Qt::darkGreen);
    cache(QStringLiteral("media/cached.png"), cached);
    const platform::PhotoAsset library =
        kits.photoLibrary.addPhoto(goodsPhoto(QSize(400, 300), Qt::yellow), QStringLiteral("IMG_0001.JPG"));
    const QString waited = QStringLiteral("media/waited.png");
    const QImage waitedPhoto = goodsPhoto(QSize(500, 700), Qt::magenta);
    const struct
    {
        const char* name;
        int index;      // what the page shows instead
        QSize shown;    // the size of its picture
        bool downloads; // it is a goods photo still downloading
    } cases[] = {
        {"a goods photo in the cache", 1, cached.size(), false},
        {"a library photo", 2, QSize(400, 300), false},
        {"a goods photo still downloading", 3, placeholder, true},
    };
    int visit = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString firstPath = QStringLiteral("media/first-%1.png").arg(visit++);
        TRVImagesPreviewController* pager = openPager(
            {record(pictures.url(firstPath)), record(pictures.url(QStringLiteral("media/cached.png"))),
             library, record(pictures.url(waited))},
            0);
        TRVImageScrollView* page = pager->pager()->currentPage();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->imageSize(), placeholder);
        // The first photo is on its way before the page shows another item:
        // a request dropped before it was sent would prove nothing.
        heard(firstPath);
        page->setIndex(c.index);
        ui::user::settle();
        const PageFit shown = PageFit::of(page);
        ASSERT_EQ(shown.imageSize, c.shown);
        ASSERT_DOUBLE_EQ(shown.scale, shown.minimum);

        ASSERT_NO_FATAL_FAILURE(arrive(firstPath, first));
        EXPECT_EQ(PageFit::of(page), shown) << "the late photo changes nothing";
        EXPECT_EQ(page->imageView()->image().size(), c.shown);
        if (c.downloads) {
            ASSERT_NO_FATAL_FAILURE(arrive(waited, waitedPhoto));
            EXPECT_EQ(page->imageSize(), waitedPhoto.size());
            EXPECT_EQ(page->imageView()->image().size(), waitedPhoto.size());
            EXPECT_DOUBLE_EQ(page->zoomScale(), page->minimumZoomScale());
            EXPECT_DOUBLE_EQ(page->maximumZoomScale(), 2 * page->minimumZoomScale());
        }
        closePager(pager);
        // The pager asked for the waited photo of its last page too: held, that download
        // would keep a thread of the pool from the next visit's, and on a machine of one
        // core the next photo would wait for the engine's time-out.
        pictures.refuse(waited);
        testing_support::waitForEvent([&] { return !pictureFetchUnderway(pictures.url(waited)); });
    }
}

} // namespace
