// The pictures a sender keeps in the photo folder, whatever their format, as
// the goods message shows them: the album's cover and the grid's thumbnail in
// the picker, the chosen photo in 寄件口信 and its page in the pager, each with
// the picture's own colours the right way up, on the white the page shows
// through a transparent part. A file cut short shows what its page shows, or
// a blank where nothing of it can be read.
#include "ImagesPickerTestSupport.h"
#include "PictureFixtures.h"
#include "ScreenTestSupport.h"
#include "VideoFixtures.h"

#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/Common/GoodsDetail/TRVGoodsPhotoCell.h"
#include "UI/Common/ImagePicker/TRVAssetCollectionViewCell.h"
#include "UI/Common/ImagePicker/TRVImagePager.h"
#include "UI/Common/ImagePicker/TRVImageScrollView.h"
#include "UI/Common/ImagePicker/TRVImagesPreviewController.h"

#include "controllers/Window.h"
#include "controls/ImageView.h"
#include "core/Image.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

#include <QPainter>
#include <QRegularExpression>

namespace {

using testing_support::FolderPicture;

class FolderPicturesScreenTest : public ScreenTest, public testing::WithParamInterface<FolderPicture>
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        TRVPersistentManager::getInstance().setM_userID(QStringLiteral("M100"));
        root = new TRVBaseViewController;
        window->setRootViewController(new TRVNavigationController(root));
        ui::user::settle();
    }

    // The colours of the upper and lower halves of the picture `view` shows
    // in `area` (its own rectangle when none), as the window draws them.
    struct Halves
    {
        QColor top;
        QColor bottom;
    };
    Halves drawnIn(QWidget* view, QRect area = {}) const
    {
        const QImage shown = ui::renderView(window.get());
        const QRect inWindow((area.isNull() ? view->rect() : area).translated(view->mapTo(window.get(), QPoint())));
        const double scale = double(shown.width()) / window->width();
        const QRect inPixels(QPoint(int(inWindow.left() * scale), int(inWindow.top() * scale)),
                             QSize(int(inWindow.width() * scale), int(inWindow.height() * scale)));
        return {testing_support::upperHalfColour(shown, inPixels), testing_support::lowerHalfColour(shown, inPixels)};
    }
    // The picture's halves, or, where it does not tell its lower half (cut
    // short), what its page shows there.
    void expectPicture(const Halves& drawn, const Halves& page) const
    {
        const FolderPicture& picture = GetParam();
        EXPECT_TRUE(testing_support::nearColour(drawn.top, picture.top)) << drawn.top.name().toStdString();
        const QColor bottom = picture.bottom.isValid() ? picture.bottom : page.bottom;
        EXPECT_TRUE(testing_support::nearColour(drawn.bottom, bottom)) << drawn.bottom.name().toStdString();
    }

    TRVBaseViewController* root = nullptr;
};

TEST_P(FolderPicturesScreenTest, IsDrawnAsItIsFromTheAlbumToTheGoodsMessageAndItsPage)
{
    const FolderPicture& picture = GetParam();
    kits.photoLibrary.addFile(picture.bytes(), picture.fileName);
    auto* screen = TRVGoodsDetailViewController::createDetailByOrderID(QStringLiteral("O120"));
    TRVPageUtility::pushViewController(screen, root, false);
    ui::user::settle();

    TRVImagesPickerController* picker = openGoodsAlbum(screen);
    ASSERT_NE(picker, nullptr);
    TRVAssetsCollectionViewController* grid = pickerGrid(picker);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->collectionView()->numberOfItems(0), 1);
    auto* cell = qobject_cast<TRVAssetCollectionViewCell*>(grid->collectionView()->cellForItem({0, 0}));
    ASSERT_NE(cell, nullptr);
    const Halves thumbnail = drawnIn(cell);
    const QImage cover = albumList(picker)->cellForRow(albumList(picker)->tableView(), {0, 0})->imageView()->image().image();
    EXPECT_EQ(cell->image().isNull(), !picture.readable) << "nothing to read, the empty cell";

    ASSERT_TRUE(ui::user::tap(cell));
    ASSERT_TRUE(ui::user::tap(grid->toolbar()->findChild<ui::Button*>(QStringLiteral("pickerDoneButton"))));
    advance(TRVPageUtility::DelayMs);
    ASSERT_EQ(screen->selectedAssetsArray().size(), 1);
    auto* chosen = qobject_cast<TRVGoodsPhotoCell*>(screen->photoCollectionView()->cellForItem({0, 0}));
    ASSERT_NE(chosen, nullptr);
    const Halves inMessage = drawnIn(chosen->imageView());
    EXPECT_EQ(chosen->imageView()->image().isNull(), !picture.readable);

    ASSERT_TRUE(ui::user::tap(chosen));
    advance(TRVPageUtility::DelayMs);
    auto* pager = qobject_cast<TRVImagesPreviewController*>(screen->presentedViewController());
    ASSERT_NE(pager, nullptr);
    TRVImageScrollView* page = pager->pager()->currentPage();
    ASSERT_NE(page, nullptr);
    if (!picture.readable) {
        EXPECT_EQ(page->imageSize(), ui::Image::named(QStringLiteral("TRVImagePickerEmptyAsset")).image().size());
        return;
    }
    EXPECT_EQ(page->imageSize(), QSize(960, 640)) << "upright";
    const Halves shown = drawnIn(page->imageView());
    const struct
    {
        const char* where;
        Halves drawn;
    } drawings[] = {{"page", shown}, {"grid", thumbnail}, {"寄件口信", inMessage}};
    for (const auto& drawing : drawings) {
        SCOPED_TRACE(drawing.where);
        expectPicture(drawing.drawn, shown);
    }
    // The cover as its row draws it, on the row's white.
    QImage coverShown(cover.size(), QImage::Format_RGB32);
    coverShown.fill(Qt::white);
    QPainter(&coverShown).drawImage(0, 0, cover);
    SCOPED_TRACE("album cover");
    expectPicture({testing_support::upperHalfColour(coverShown, coverShown.rect()),
                   testing_support::lowerHalfColour(coverShown, coverShown.rect())},
                  shown);
}

INSTANTIATE_TEST_SUITE_P(EachKind, FolderPicturesScreenTest, testing::ValuesIn(testing_support::folderPictures()),
                         [](const testing::TestParamInfo<FolderPicture>& info) {
                             QString name = QString::fromLatin1(info.param.what);
                             name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
                             return name.toStdString();
                         });

} // namespace
