// The photo picker as the goods editor opens it: the saved photos first, the
// limit of nine (also with a preset selection), the done button's count, the
// preview that unchecks photos, cancel; and the photo pager's taps and pages.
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
#include "controllers/NavigationBar.h"
#include "controllers/NavigationController.h"
#include "controllers/StatusBar.h"
#include "controllers/Window.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/View.h"
#include "core/Image.h"
#include "controls/Toolbar.h"
#include "overlays/ChoiceView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "testing/Snapshot.h"

#include <QPointer>

#include <algorithm>

namespace {

class RecordingPickerDelegate : public QObject, public TRVImagesPickerControllerDelegate
{
public:
    void imagesPickerController(TRVImagesPickerController*, const QList<platform::PhotoAsset>& assets) override
    {
        finished = assets;
        log << QStringLiteral("finish %1").arg(assets.size());
    }
    void imagesPickerControllerDidCancel(TRVImagesPickerController* picker) override
    {
        log << QStringLiteral("cancel %1").arg(picker->countOfSelectedAssets());
    }
    void imagesPickerController_didSelectAsset(TRVImagesPickerController*, const platform::PhotoAsset&) override
    {
        log << QStringLiteral("select");
    }
    void imagesPickerController_didDeselectAsset(TRVImagesPickerController*, const platform::PhotoAsset&) override
    {
        log << QStringLiteral("deselect");
    }
    bool imagesPickerController_shouldHighlightAsset(TRVImagesPickerController*,
                                                     const platform::PhotoAsset& asset) override
    {
        return !unlit.contains(asset);
    }
    void imagesPickerController_didHighlightAsset(TRVImagesPickerController*, const platform::PhotoAsset& asset) override
    {
        log << QStringLiteral("highlight ") + asset.url.fileName();
    }
    void imagesPickerController_didUnhighlightAsset(TRVImagesPickerController*,
                                                    const platform::PhotoAsset& asset) override
    {
        log << QStringLiteral("unhighlight ") + asset.url.fileName();
    }
    QStringList log;
    QList<platform::PhotoAsset> unlit;
    std::optional<QList<platform::PhotoAsset>> finished;
};

class ImagesPickerTest : public PickerScreenTest
{
protected:
    void SetUp() override
    {
        PickerScreenTest::SetUp();
        for (int i = 0; i < 12; ++i) {
            QImage image(400, 300, QImage::Format_RGB32);
            image.fill(QColor::fromHsv((i * 29) % 360, 160, 230));
            assets << kits.photoLibrary.addPhoto(image, QStringLiteral("IMG_%1.JPG").arg(2000 + i));
        }
        QImage other(300, 300, QImage::Format_RGB32);
        other.fill(Qt::darkGray);
        kits.photoLibrary.addPhoto(other, QStringLiteral("a.jpg"), QStringLiteral("微信"));
        platform::NotificationCenter::defaultCenter().addObserver(
            &keeper, TRVImagesPickerController::selectedAssetsChangedNotification(),
            [this](const platform::Notification& n) { changes << int(n.object.toList().size()); });
        ui::user::settle();
    }

    TRVImagesPickerController* openPicker(const QList<platform::PhotoAsset>& preset = {},
                                          platform::AssetsFilter filter = platform::AssetsFilter::AllPhotos)
    {
        auto* picker = new TRVImagesPickerController;
        picker->setAssetsFilter(filter);
        picker->setDelegate(&delegate);
        picker->setSelectedAssets(preset);
        TRVPageUtility::presentModalViewController(picker, root, false);
        advance(TRVPageUtility::DelayMs);
        changes.clear();
        return picker;
    }
    static TRVAssetsCollectionViewController* grid(TRVImagesPickerController* picker)
    {
        return qobject_cast<TRVAssetsCollectionViewController*>(picker->childNavigationController()->topViewController());
    }
    static bool tapPhoto(TRVAssetsCollectionViewController* screen, int index)
    {
        ui::CollectionView* view = screen->collectionView();
        view->scrollToItem({0, index});
        ui::user::settle();
        ui::CollectionViewCell* cell = view->cellForItem({0, index});
        return cell && ui::user::tap(cell);
    }
    static ui::Button* toolbarButton(TRVAssetsPickerScreen* screen, const char* name)
    {
        return screen->toolbar()->findChild<ui::Button*>(QString::fromLatin1(name));
    }
    // Taps the grid's preview button; the preview it opens, or null.
    static TRVAssetsPreviewController* openPreview(TRVImagesPickerController* picker)
    {
        if (!ui::user::tap(toolbarButton(grid(picker), "pickerPreviewButton"))) {
            ADD_FAILURE() << "the preview button takes no tap";
            return nullptr;
        }
        ui::user::settle();
        return qobject_cast<TRVAssetsPreviewController*>(picker->childNavigationController()->topViewController());
    }

    QObject keeper;
    RecordingPickerDelegate delegate;
    QList<platform::PhotoAsset> assets;
    QList<int> changes;
};

TEST_F(ImagesPickerTest, ItOpensOnTheSavedPhotosAndCountsTheChoiceOnTheDoneButton)
{
    TRVImagesPickerController* picker = openPicker();
    const QList<ui::ViewController*> stack = picker->childNavigationController()->viewControllers();
    ASSERT_EQ(stack.size(), 2) << "the saved photos on top, the albums one step back";
    auto* albums = qobject_cast<TRVAssetsGroupViewController*>(stack.first());
    ASSERT_NE(albums, nullptr);
    EXPECT_EQ(albums->groups().size(), 2);
    EXPECT_TRUE(albums->defaultGroup()->isSavedPhotos);
    TRVAssetsCollectionViewController* photos = grid(picker);
    ASSERT_NE(photos, nullptr);
    EXPECT_EQ(photos->collectionView()->numberOfItems(0), 12);
    EXPECT_TRUE(photos->toolbar()->isHidden()) << "no toolbar while nothing is chosen";
    auto* footer = qobject_cast<TRVAssetsSupplementaryView*>(
        photos->collectionView()->supplementaryView(ui::SupplementaryKind::Footer, 0));
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->label()->text(), QStringLiteral("12 张"));
    EXPECT_EQ(footer->label()->geometry(), footer->rect().adjusted(8, 8, -8, -8)) << "inset 8 points";
    // One step back, the albums: each row its poster, name and number of photos.
    for (int row = 0; row < albums->groups().size(); ++row) {
        SCOPED_TRACE(row);
        auto* cell = qobject_cast<TRVAssetsGroupViewCell*>(albums->cellForRow(albums->tableView(), {0, row}));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->assetsGroup().id, albums->groups().at(row).id);
        EXPECT_EQ(cell->textLabel()->text(), albums->groups().at(row).name);
        EXPECT_EQ(cell->detailTextLabel()->text(), QString::number(albums->groups().at(row).numberOfAssets()));
    }
    png(QStringLiteral("picker-open"));

    const struct
    {
        int photo;
        QString done;
        QList<int> chosen;
    } steps[] = {
        {3, QStringLiteral("确定1"), {3}},
        {0, QStringLiteral("确定2"), {3, 0}},
        {3, QStringLiteral("确定1"), {0}},
        {7, QStringLiteral("确定2"), {0, 7}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.photo);
        ASSERT_TRUE(tapPhoto(photos, step.photo));
        QList<platform::PhotoAsset> expected;
        for (int i : step.chosen)
            expected << assets.at(i);
        EXPECT_EQ(picker->selectedAssets(), expected) << "in the order of choosing";
        EXPECT_EQ(toolbarButton(photos, "pickerDoneButton")->title(), step.done);
        EXPECT_FALSE(photos->toolbar()->isHidden());
        EXPECT_TRUE(toolbarButton(photos, "pickerDoneButton")->isEnabled());
    }
    EXPECT_EQ(changes, (QList<int>{1, 2, 1, 2})) << "every change is announced";
    png(QStringLiteral("picker-grid"));

    ASSERT_TRUE(ui::user::tap(toolbarButton(photos, "pickerDoneButton")));
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(delegate.finished, (QList<platform::PhotoAsset>{assets.at(0), assets.at(7)}));
    EXPECT_EQ(root->presentedViewController(), nullptr) << "the picker closes itself";
}

// The grid passes a touch's highlight to the picker's delegate, which may
// refuse it: a photo that may not light up is not chosen by the touch either.
TEST_F(ImagesPickerTest, TheDelegateHearsAndMayRefuseTheHighlightOfATouchedPhoto)
{
    delegate.unlit = {assets.at(5)};
    TRVImagesPickerController* picker = openPicker();
    TRVAssetsCollectionViewController* photos = grid(picker);
    ASSERT_NE(photos, nullptr);
    const QString second = assets.at(2).url.fileName();

    photos->collectionView()->scrollToItem({0, 2});
    ui::user::settle();
    ASSERT_TRUE(ui::user::touchDown(photos->collectionView()->cellForItem({0, 2})));
    EXPECT_EQ(delegate.log, QStringList{QStringLiteral("highlight ") + second}) << "lit while the finger is down";
    EXPECT_TRUE(picker->selectedAssets().isEmpty()) << "chosen only when the finger lifts";
    ui::user::release();
    EXPECT_EQ(delegate.log, (QStringList{QStringLiteral("highlight ") + second, QStringLiteral("unhighlight ") + second,
                                         QStringLiteral("select")}));
    EXPECT_EQ(picker->selectedAssets(), QList<platform::PhotoAsset>{assets.at(2)});

    delegate.log.clear();
    ASSERT_TRUE(tapPhoto(photos, 5));
    EXPECT_TRUE(delegate.log.isEmpty()) << delegate.log.join(u',').toStdString();
    EXPECT_EQ(picker->selectedAssets(), QList<platform::PhotoAsset>{assets.at(2)}) << "the refused photo stays out";
}

TEST_F(ImagesPickerTest, NinePhotosAreTheLimitAlsoWhenTheCallerPresetThem)
{
    TRVImagesPickerController* picker = openPicker(assets.mid(0, 9));
    TRVAssetsCollectionViewController* photos = grid(picker);
    ASSERT_NE(photos, nullptr);
    EXPECT_EQ(toolbarButton(photos, "pickerDoneButton")->title(), QStringLiteral("确定9")) << "counted at once";
    auto* presetCell = static_cast<TRVAssetCollectionViewCell*>(photos->collectionView()->cellForItem({0, 11}));
    ASSERT_TRUE(tapPhoto(photos, 8));
    ui::user::settle();
    EXPECT_EQ(picker->countOfSelectedAssets(), 8) << "a chosen photo can still be unchosen";
    ASSERT_TRUE(tapPhoto(photos, 10));
    EXPECT_EQ(picker->countOfSelectedAssets(), 9);
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());

    ASSERT_TRUE(tapPhoto(photos, 11));
    const QList<ui::ChoiceView*> shown = ui::user::choicesOnScreen();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->title(), QStringLiteral("提示"));
    EXPECT_EQ(shown.first()->message(), QStringLiteral("最多只能选择9张图片"));
    EXPECT_EQ(picker->countOfSelectedAssets(), 9) << "the tenth is not chosen";
    EXPECT_FALSE(picker->selectedAssets().contains(assets.at(11)));
    png(QStringLiteral("picker-limit"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    Q_UNUSED(presetCell);
}

TEST_F(ImagesPickerTest, ThePreviewUnchecksPhotosAndDoneTakesThemOut)
{
    TRVImagesPickerController* picker = openPicker({assets.at(1), assets.at(4), assets.at(6)});
    TRVAssetsPreviewController* preview = openPreview(picker);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->title(), QStringLiteral("1 / 3"));
    EXPECT_EQ(preview->completeButtonTitle(), QStringLiteral("确定3"));
    png(QStringLiteral("picker-preview"));

    ASSERT_TRUE(ui::user::tap(preview->checkButton()));
    EXPECT_EQ(preview->completeButtonTitle(), QStringLiteral("确定2"));
    ASSERT_TRUE(ui::user::tap(preview->checkButton()));
    EXPECT_EQ(preview->completeButtonTitle(), QStringLiteral("确定3")) << "a second tap checks it again";
    ASSERT_TRUE(ui::user::tap(preview->checkButton()));
    ASSERT_TRUE(ui::user::swipe(preview->pager(), -200));
    advance(1000);
    EXPECT_EQ(preview->pageIndex(), 1);
    EXPECT_EQ(preview->title(), QStringLiteral("2 / 3"));
    EXPECT_TRUE(picker->selectedAssets().contains(assets.at(1))) << "the selection waits for done";

    ASSERT_TRUE(ui::user::tap(preview->doneButton()));
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(delegate.log, (QStringList{QStringLiteral("deselect"), QStringLiteral("finish 2")}));
    EXPECT_EQ(delegate.finished, (QList<platform::PhotoAsset>{assets.at(4), assets.at(6)}));
}

// One tap on a page fades the navigation bar away in 0.2 s and the status
// strip goes with it, the toolbar goes and the page turns black; another tap
// brings them back the same way; a double tap only zooms.
TEST_F(ImagesPickerTest, ATapOnAPreviewPageFadesTheBarsAwayAndAnotherFadesThemBack)
{
    TRVImagesPickerController* picker = openPicker({assets.at(1), assets.at(4)});
    TRVAssetsPreviewController* preview = openPreview(picker);
    ASSERT_NE(preview, nullptr);
    advance(1000);
    ui::NavigationBar* bar = picker->childNavigationController()->navigationBar();
    ui::StatusBar* strip = preview->window()->statusBar();
    TRVImageScrollView* page = preview->pager()->currentPage();
    ASSERT_NE(page, nullptr);
    const auto background = [preview] { return qobject_cast<ui::View*>(preview->view())->backgroundColor(); };
    const auto tapOnce = [&] {
        ASSERT_TRUE(ui::user::tap(page));
        advance(ui::ZoomingScrollView::DoubleTapMs);
    };
    ASSERT_TRUE(bar->isVisible());
    ASSERT_TRUE(strip->isVisible());

    ASSERT_NO_FATAL_FAILURE(tapOnce());
    EXPECT_TRUE(preview->statusBarHidden());
    EXPECT_FALSE(strip->isVisible()) << "the strip follows the screen's wish at once";
    EXPECT_TRUE(bar->isVisible()) << "the bar fades, it does not vanish";
    advance(TRVAssetsPreviewController::BarsFadeMs / 2);
    EXPECT_GT(ui::alpha(bar), 0.1);
    EXPECT_LT(ui::alpha(bar), 0.9);
    EXPECT_NE(background(), QColor(Qt::white));
    EXPECT_NE(background(), QColor(Qt::black));
    advance(TRVAssetsPreviewController::BarsFadeMs);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(preview->toolbar()->isVisible());
    EXPECT_EQ(background(), QColor(Qt::black));

    ASSERT_NO_FATAL_FAILURE(tapOnce());
    EXPECT_FALSE(preview->statusBarHidden());
    EXPECT_TRUE(strip->isVisible());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(preview->toolbar()->isVisible()) << "shown at once";
    EXPECT_LT(ui::alpha(bar), 0.1) << "and faded in";
    advance(TRVAssetsPreviewController::BarsFadeMs / 2);
    EXPECT_GT(ui::alpha(bar), 0.1);
    EXPECT_LT(ui::alpha(bar), 0.9);
    advance(TRVAssetsPreviewController::BarsFadeMs);
    EXPECT_DOUBLE_EQ(ui::alpha(bar), 1.0);
    EXPECT_EQ(background(), QColor(Qt::white));

    ASSERT_TRUE(ui::user::tap(page));
    ASSERT_TRUE(ui::user::tap(page));
    advance(1000);
    EXPECT_FALSE(preview->statusBarHidden()) << "a double tap only zooms";
    EXPECT_TRUE(bar->isVisible());
    EXPECT_DOUBLE_EQ(ui::alpha(bar), 1.0);
}

TEST_F(ImagesPickerTest, UncheckingEveryPhotoInThePreviewStillCompletesWithNone)
{
    TRVImagesPickerController* picker = openPicker({assets.at(2), assets.at(5)});
    TRVAssetsPreviewController* preview = openPreview(picker);
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(ui::user::tap(preview->checkButton()));
    ASSERT_TRUE(ui::user::swipe(preview->pager(), -200));
    advance(1000);
    ASSERT_TRUE(ui::user::tap(preview->checkButton()));
    EXPECT_EQ(preview->completeButtonTitle(), QStringLiteral("确定"));
    ASSERT_TRUE(ui::user::tap(preview->doneButton())) << "done still takes touches at 0";
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(delegate.log, (QStringList{QStringLiteral("deselect"), QStringLiteral("deselect"), QStringLiteral("finish 0")}));
}

TEST_F(ImagesPickerTest, CancelEmptiesTheSelectionWithoutAnnouncingIt)
{
    TRVImagesPickerController* picker = openPicker({assets.at(0)});
    const QPointer<TRVImagesPickerController> closed(picker);
    const QPointer<ui::NavigationController> inner(picker->childNavigationController());
    QWidget* cancel = nullptr;
    for (QWidget* button : picker->childNavigationController()->view()->findChildren<QWidget*>(QStringLiteral("pickerCancelButton")))
        if (button->isVisible())
            cancel = button;
    ASSERT_NE(cancel, nullptr) << "the grid's own Cancel";
    ASSERT_TRUE(ui::user::tap(cancel));
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(delegate.log, QStringList{QStringLiteral("cancel 0")});
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(root->presentedViewController(), nullptr);
    ui::user::settle();
    EXPECT_TRUE(closed.isNull()) << "the closed picker goes";
    EXPECT_TRUE(inner.isNull()) << "and its albums and photos go with it";

    TRVImagesPickerController spare;
    spare.deselectAsset(assets.at(3));
    EXPECT_TRUE(changes.isEmpty()) << "deselecting a photo that is not chosen changes nothing";
}

TEST_F(ImagesPickerTest, OnlyTheFirstOfDoneAndCancelGoesOverBeforeThePickerCloses)
{
    const struct
    {
        const char* first;
        const char* second;
        QStringList heard;
    } cases[] = {
        {"pickerDoneButton", "pickerDoneButton", {QStringLiteral("finish 2")}},
        {"pickerDoneButton", "pickerCancelButton", {QStringLiteral("finish 2")}},
        {"pickerCancelButton", "pickerDoneButton", {QStringLiteral("cancel 0")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        delegate.log.clear();
        TRVImagesPickerController* picker = openPicker({assets.at(1), assets.at(4)});
        // The grid's Cancel is a bar button; done lies on its toolbar.
        auto control = [&](const char* name) -> QWidget* {
            for (QWidget* widget : picker->childNavigationController()->view()->findChildren<QWidget*>(QString::fromLatin1(name)))
                if (widget->isVisible())
                    return widget;
            return nullptr;
        };
        ASSERT_TRUE(ui::user::tap(control(c.first)));
        ASSERT_TRUE(ui::user::tap(control(c.second))) << "the picker stays 0.1 s";
        advance(TRVPageUtility::DelayMs);
        EXPECT_EQ(delegate.log, c.heard);
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
}

TEST_F(ImagesPickerTest, ThePagerClosesOnASingleTapAndZoomsOnADoubleTap)
{
    auto* pager = new TRVImagesPreviewController({assets.at(0), assets.at(1), assets.at(2)});
    pager->setPageIndex(7);
    pager->setPageIndex(1);
    TRVPageUtility::presentModalViewController(pager, root, false);
    advance(TRVPageUtility::DelayMs);
    ASSERT_EQ(root->presentedViewController(), pager);
    EXPECT_EQ(pager->titleLabel()->text(), QStringLiteral("2 / 3")) << "an index outside the list is ignored";
    TRVImageScrollView* page = pager->pager()->currentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isZoomable());
    EXPECT_DOUBLE_EQ(page->zoomScale(), page->minimumZoomScale());
    EXPECT_DOUBLE_EQ(page->maximumZoomScale(), 2 * page->minimumZoomScale());
    png(QStringLiteral("photo-pager"));

    ASSERT_TRUE(ui::user::tap(page));
    ASSERT_TRUE(ui::user::tap(page));
    advance(1000);
    EXPECT_EQ(root->presentedViewController(), pager) << "a double tap only zooms";
    EXPECT_GT(page->zoomScale(), page->minimumZoomScale());
    // A mouse's double click zooms back out, and does not close either.
    ASSERT_TRUE(ui::user::doubleClick(page));
    advance(1000);
    EXPECT_EQ(root->presentedViewController(), pager) << "a double click only zooms";
    EXPECT_DOUBLE_EQ(page->zoomScale(), page->minimumZoomScale());

    ASSERT_TRUE(ui::user::tap(page));
    advance(ui::ZoomingScrollView::DoubleTapMs);
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(root->presentedViewController(), nullptr) << "a single tap closes";
}

TEST_F(ImagesPickerTest, AZoomedPageKeepsItsPlaceAndScaleWhenItChangesSize)
{
    auto* pager = new TRVImagesPreviewController({assets.at(0)});
    TRVPageUtility::presentModalViewController(pager, root, false);
    advance(TRVPageUtility::DelayMs);
    TRVImageScrollView* page = pager->pager()->currentPage();
    ASSERT_NE(page, nullptr);

    // At the minimum it stays at the minimum of the new size.
    page->setFrame(QRect(0, 0, 200, 400));
    EXPECT_DOUBLE_EQ(page->zoomScale(), page->minimumZoomScale());
    EXPECT_DOUBLE_EQ(page->minimumZoomScale(), 0.5);

    page->setZoomScale(0.9);
    page->setContentOffset(QPointF(60, 10));
    const QPointF centre = (page->contentOffset() + QPointF(100, 200) - QPointF(page->zoomView()->pos())) / 0.9;
    page->setFrame(QRect(0, 0, 300, 200));
    EXPECT_DOUBLE_EQ(page->zoomScale(), 0.9) << "within the new limits the scale is kept";
    const QPointF after =
        (page->contentOffset() + QPointF(150, 100) - QPointF(page->zoomView()->pos())) / page->zoomScale();
    EXPECT_NEAR(after.x(), centre.x(), 1.5);
    EXPECT_NEAR(after.y(), centre.y(), 1.5);

    page->setFrame(QRect(0, 0, 800, 600));
    EXPECT_DOUBLE_EQ(page->zoomScale(), 2.0) << "raised to the new minimum";
}

TEST_F(ImagesPickerTest, ARefusedLibraryStaysEmptySilentlyAndANewPhotoReloadsTheAlbums)
{
    kits.photoLibrary.setAccessRefused(true);
    TRVImagesPickerController* refused = openPicker();
    auto* albums = qobject_cast<TRVAssetsGroupViewController*>(refused->childNavigationController()->topViewController());
    ASSERT_NE(albums, nullptr) << "no grid to open";
    EXPECT_TRUE(albums->groups().isEmpty());
    EXPECT_EQ(albums->view()->findChild<QWidget*>(QStringLiteral("noAssetsView")), nullptr)
        << "refused access shows no message";
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());
    refused->dismiss();
    advance(TRVPageUtility::DelayMs);

    kits.photoLibrary.setAccessRefused(false);
    TRVImagesPickerController* picker = openPicker();
    TRVAssetsCollectionViewController* photos = grid(picker);
    ASSERT_NE(photos, nullptr);
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    kits.photoLibrary.addPhoto(image, QStringLiteral("IMG_9999.JPG"));
    platform::NotificationCenter::defaultCenter().post(platform::PhotoLibrary::changedNotification());
    advance(TRVPageUtility::DelayMs);
    TRVAssetsCollectionViewController* reloaded = grid(picker);
    ASSERT_NE(reloaded, nullptr) << "a change without details brings back the saved photos";
    EXPECT_NE(reloaded, photos) << "a new grid of the reloaded album";
    EXPECT_EQ(reloaded->collectionView()->numberOfItems(0), 13);
}

} // namespace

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
