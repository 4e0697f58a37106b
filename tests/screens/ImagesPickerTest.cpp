// The photo picker as the goods editor opens it: the saved photos first, the
// limit of nine (also with a preset selection), the done button's count, the
// preview that unchecks photos, cancel; and the photo pager's taps and pages.
#include "ScreenTestSupport.h"
#include "ImagesPickerTestSupport.h"
#include "TextClearanceTestSupport.h"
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

// Drives the photo picker and the photo pager with simulated touches over a fake library, then
// compares three records of the outcome: the state of the controllers, the calls logged by the
// delegate, and the selection sizes gathered in changes. The fixture fills the library before a
// test body runs, so photos are named by their index in assets. A test opens a screen, acts on it,
// and calls advance() to let delays and animations run out before it reads the result. A check
// made before that call is deliberate: it pins what must happen at once or half way.
TEST_F(ImagesPickerTest, ItOpensOnTheSavedPhotosAndCountsTheChoiceOnTheDoneButton)
{
    TRVImagesPickerController* picker = openPicker();
    const QList<ui::ViewController*> stack = picker->childNavigationController()->viewControllers();
    // The size is asserted before first() is taken, since first() on an empty list is invalid.
    ASSERT_EQ(stack.size(), 2) << "the saved photos on top, the albums one step back";
    auto* albums = qobject_cast<TRVAssetsGroupViewController*>(stack.first());
    ASSERT_NE(albums, nullptr);
    EXPECT_EQ(albums->groups().size(), 2);
    EXPECT_TRUE(albums->defaultGroup()->isSavedPhotos);
    TRVAssetsCollectionViewController* photos = grid(picker);
    ASSERT_NE(photos, nullptr);
    EXPECT_EQ(photos->collectionView()->numberOfItems(0), 12);
    EXPECT_TRUE(photos->toolbar()->isHidden()) << "no toolbar while nothing is chosen";
    // The status strip's time reads on the picker's pale bar.
    EXPECT_EQ(textsFaint(window.get()), QStringList());
    auto* footer = qobject_cast<TRVAssetsSupplementaryView*>(
        photos->collectionView()->supplementaryView(ui::SupplementaryKind::Footer, 0));
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->label()->text(), QStringLiteral("12 张"));
    // Both top edges move by +8 and both bottom edges by -8, so a footer 320 wide holds a label
    // 304 wide.
    EXPECT_EQ(footer->label()->geometry(), footer->rect().adjusted(8, 8, -8, -8)) << "inset 8 points";
    // One step back, the albums: each row its poster, name and number of photos.
    for (int row = 0; row < albums->groups().size(); ++row) {
        SCOPED_TRACE(row);
        // The cell is asked of the controller, with the table view as an argument, because at this
        // moment the grid and not the list is the top screen.
        auto* cell = qobject_cast<TRVAssetsGroupViewCell*>(albums->cellForRow(albums->tableView(), {0, row}));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->assetsGroup().id, albums->groups().at(row).id);
        EXPECT_EQ(cell->textLabel()->text(), albums->groups().at(row).name);
        EXPECT_EQ(cell->detailTextLabel()->text(), QString::number(albums->groups().at(row).numberOfAssets()));
    }
    png(QStringLiteral("picker-open"));

    // The rows run on one picker and build on each other. Photo 3 is tapped in the first and the
    // third row, so it goes in and comes out again, and photo 0 moves up to the front: {3}, {3,
    // 0}, {0}, {0, 7}.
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
        // The expected list is built in the order of chosen, not of the library, so {3, 0} demands
        // photo 3 before photo 0.
        for (int i : step.chosen)
            expected << assets.at(i);
        EXPECT_EQ(picker->selectedAssets(), expected) << "in the order of choosing";
        EXPECT_EQ(toolbarButton(photos, "pickerDoneButton")->title(), step.done);
        EXPECT_FALSE(photos->toolbar()->isHidden());
        EXPECT_TRUE(toolbarButton(photos, "pickerDoneButton")->isEnabled());
    }
    // openPicker empties changes once the picker is up, so these four sizes stem from the four
    // taps alone. The third tap is a removal and is announced like the others.
    EXPECT_EQ(changes, (QList<int>{1, 2, 1, 2})) << "every change is announced";
    png(QStringLiteral("picker-grid"));

    ASSERT_TRUE(ui::user::tap(toolbarButton(photos, "pickerDoneButton")));
    // Done does not close the picker at once; the time has to pass before the presentation is
    // checked.
    advance(TRVPageUtility::DelayMs);
    // finished is an optional, so this comparison also fails if the delegate was never told of an
    // end.
    EXPECT_EQ(delegate.finished, (QList<platform::PhotoAsset>{assets.at(0), assets.at(7)}));
    EXPECT_EQ(root->presentedViewController(), nullptr) << "the picker closes itself";
}

// The grid passes a touch's highlight to the picker's delegate, which may
// refuse it: a photo that may not light up is not chosen by the touch either.
TEST_F(ImagesPickerTest, TheDelegateHearsAndMayRefuseTheHighlightOfATouchedPhoto)
{
    // The delegate answers false for the photos in unlit, here just photo 5; photo 2 below takes
    // the permitted path.
    delegate.unlit = {assets.at(5)};
    TRVImagesPickerController* picker = openPicker();
    TRVAssetsCollectionViewController* photos = grid(picker);
    ASSERT_NE(photos, nullptr);
    const QString second = assets.at(2).url.fileName();

    // The photo is scrolled into view and the layout settled first, so that there is a cell under
    // the finger to touch.
    photos->collectionView()->scrollToItem({0, 2});
    ui::user::settle();
    ASSERT_TRUE(ui::user::touchDown(photos->collectionView()->cellForItem({0, 2})));
    EXPECT_EQ(delegate.log, QStringList{QStringLiteral("highlight ") + second}) << "lit while the finger is down";
    EXPECT_TRUE(picker->selectedAssets().isEmpty()) << "chosen only when the finger lifts";
    ui::user::release();
    // The order matters here: the light goes out before the selection is reported.
    EXPECT_EQ(delegate.log, (QStringList{QStringLiteral("highlight ") + second, QStringLiteral("unhighlight ") + second,
                                         QStringLiteral("select")}));
    EXPECT_EQ(picker->selectedAssets(), QList<platform::PhotoAsset>{assets.at(2)});

    // The log is emptied so that it can show only what the touch on the refused photo causes.
    delegate.log.clear();
    ASSERT_TRUE(tapPhoto(photos, 5));
    // The delegate does not log the question whether a photo may light up, so a refusal that is
    // respected leaves the log empty: no highlight, no unhighlight and no select.
    EXPECT_TRUE(delegate.log.isEmpty()) << delegate.log.join(u',').toStdString();
    EXPECT_EQ(picker->selectedAssets(), QList<platform::PhotoAsset>{assets.at(2)}) << "the refused photo stays out";
}

// The count moves from 9 to 8 and back to 9 before the tap that goes too far, which shows that the
// limit looks at the current selection and that a preset uses up places like taps do.
TEST_F(ImagesPickerTest, NinePhotosAreTheLimitAlsoWhenTheCallerPresetThem)
{
    // mid(0, 9) takes photos 0 to 8, so no place is left when the picker opens, and photos 9 to 11
    // remain unchosen.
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
    // Filling the ninth place is still allowed and raises no message; the message belongs to the
    // attempt after it.
    EXPECT_TRUE(ui::user::choicesOnScreen().isEmpty());

    ASSERT_TRUE(tapPhoto(photos, 11));
    // The message must be the sole choice view on screen, which also shows that one tap does not
    // raise it twice.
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

// The preview keeps its own tally of checked pages while the picker's selection stays as it was.
// Done then carries the difference over to the picker, and the delegate hears one deselect for the
// photo left unchecked.
TEST_F(ImagesPickerTest, ThePreviewUnchecksPhotosAndDoneTakesThemOut)
{
    // The preset order becomes the page order: photo 1 is page 0, photo 4 is page 1 and photo 6 is
    // page 2.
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
    // This third tap leaves the first page unchecked: the button's count has gone 3, 2, 3 and is
    // now 2 again.
    ASSERT_TRUE(ui::user::tap(preview->checkButton()));
    // A negative distance moves the finger to the left and brings the next page; the second that
    // follows lets the page turn come to rest before the index is read.
    ASSERT_TRUE(ui::user::swipe(preview->pager(), -200));
    advance(1000);
    EXPECT_EQ(preview->pageIndex(), 1);
    // The title still counts three pages, because an unchecked photo keeps its page until done.
    EXPECT_EQ(preview->title(), QStringLiteral("2 / 3"));
    EXPECT_TRUE(picker->selectedAssets().contains(assets.at(1))) << "the selection waits for done";

    ASSERT_TRUE(ui::user::tap(preview->doneButton()));
    advance(TRVPageUtility::DelayMs);
    // openPicker does not clear the log, so the exact match says more than the order: neither the
    // preset nor the three taps on the check button reached the delegate.
    EXPECT_EQ(delegate.log, (QStringList{QStringLiteral("deselect"), QStringLiteral("finish 2")}));
    EXPECT_EQ(delegate.finished, (QList<platform::PhotoAsset>{assets.at(4), assets.at(6)}));
}

// The preview's photos lie a 30-point gap apart, so a swipe shows white
// between them; each page still fills the preview, and a swipe turns one page.
TEST_F(ImagesPickerTest, ThePreviewPagesLieThirtyPointsApart)
{
    TRVImagesPickerController* picker = openPicker({assets.at(1), assets.at(4), assets.at(6)});
    TRVAssetsPreviewController* preview = openPreview(picker);
    ASSERT_NE(preview, nullptr);
    advance(1000);
    TRVImagePager* pager = preview->pager();
    // Gives a page's rectangle in the pager's own coordinates. It therefore changes as the pager
    // scrolls, and a page exactly in view starts at (0, 0).
    const auto placeOf = [pager](int index) {
        TRVImageScrollView* page = pager->page(index);
        return QRect(page->mapTo(pager, QPoint()), page->size());
    };
    for (int index = 0; index < pager->count(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(placeOf(index).size(), pager->size()) << "a page fills the preview";
        if (index > 0) {
            // QRect::right() is the last column inside the rectangle, one less than left plus
            // width, hence the extra 1. With pages 320 wide, page 0 ends at 319 and page 1 starts
            // at 350: 350 - 319 - 1 = 30.
            EXPECT_EQ(placeOf(index).left() - placeOf(index - 1).right() - 1, 30);
        }
    }
    EXPECT_EQ(placeOf(0).topLeft(), QPoint());
    ASSERT_TRUE(ui::user::swipe(pager, -200));
    advance(1000);
    EXPECT_EQ(preview->pageIndex(), 1);
    EXPECT_EQ(placeOf(1).topLeft(), QPoint()) << "the turned page lies exactly in view";
    // The same gap seen from the other side. At a width of 320, page 0 now starts at -350 and its
    // last column is -31, so right() + 1 is -30.
    EXPECT_EQ(placeOf(0).right() + 1, -30);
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
    // The status strip belongs to the window and not to the picker's navigation stack, so it is
    // looked up separately from the bar.
    ui::StatusBar* strip = preview->window()->statusBar();
    TRVImageScrollView* page = preview->pager()->currentPage();
    ASSERT_NE(page, nullptr);
    // A function rather than a stored colour, because the background changes during the fade and
    // has to be read afresh at each check.
    const auto background = [preview] { return qobject_cast<ui::View*>(preview->view())->backgroundColor(); };
    // A single tap takes effect only when the time for a second tap has run out, so the helper
    // waits that long. The assertion inside returns from the lambda alone, which is why the calls
    // are wrapped in ASSERT_NO_FATAL_FAILURE to stop the test as well.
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
    // Half way through the fade the opacity must lie clearly between its ends. The wide range from
    // 0.1 to 0.9 leaves room for the shape of the animation's curve.
    advance(TRVAssetsPreviewController::BarsFadeMs / 2);
    EXPECT_GT(ui::alpha(bar), 0.1);
    EXPECT_LT(ui::alpha(bar), 0.9);
    // The background is checked against both end colours, so a jump to black at the start would
    // fail here.
    EXPECT_NE(background(), QColor(Qt::white));
    EXPECT_NE(background(), QColor(Qt::black));
    // A whole fade time on top of the half already spent goes safely past the end, where the bar
    // must be hidden and not merely transparent.
    advance(TRVAssetsPreviewController::BarsFadeMs);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(preview->toolbar()->isVisible());
    EXPECT_EQ(background(), QColor(Qt::black));

    ASSERT_NO_FATAL_FAILURE(tapOnce());
    EXPECT_FALSE(preview->statusBarHidden());
    EXPECT_TRUE(strip->isVisible());
    // On the way back the order is reversed: the bar has to be visible first, still almost
    // transparent, or there would be nothing to see fading in.
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(preview->toolbar()->isVisible()) << "shown at once";
    EXPECT_LT(ui::alpha(bar), 0.1) << "and faded in";
    advance(TRVAssetsPreviewController::BarsFadeMs / 2);
    EXPECT_GT(ui::alpha(bar), 0.1);
    EXPECT_LT(ui::alpha(bar), 0.9);
    advance(TRVAssetsPreviewController::BarsFadeMs);
    EXPECT_DOUBLE_EQ(ui::alpha(bar), 1.0);
    EXPECT_EQ(background(), QColor(Qt::white));

    // No time passes between the two taps, so they count as a double tap. The second that follows
    // is long enough for a late single tap to show itself by hiding the bars.
    ASSERT_TRUE(ui::user::tap(page));
    ASSERT_TRUE(ui::user::tap(page));
    advance(1000);
    EXPECT_FALSE(preview->statusBarHidden()) << "a double tap only zooms";
    EXPECT_TRUE(bar->isVisible());
    EXPECT_DOUBLE_EQ(ui::alpha(bar), 1.0);
}

// An empty result is a valid end of the preview. It must reach the delegate as a finish with no
// photos, which is something else than a cancel.
TEST_F(ImagesPickerTest, UncheckingEveryPhotoInThePreviewStillCompletesWithNone)
{
    TRVImagesPickerController* picker = openPicker({assets.at(2), assets.at(5)});
    TRVAssetsPreviewController* preview = openPreview(picker);
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(ui::user::tap(preview->checkButton()));
    ASSERT_TRUE(ui::user::swipe(preview->pager(), -200));
    advance(1000);
    ASSERT_TRUE(ui::user::tap(preview->checkButton()));
    // At zero the number is left off the title altogether; it does not read 0.
    EXPECT_EQ(preview->completeButtonTitle(), QStringLiteral("确定"));
    ASSERT_TRUE(ui::user::tap(preview->doneButton())) << "done still takes touches at 0";
    advance(TRVPageUtility::DelayMs);
    // Each unchecked photo is reported on its own, and the finish comes after the last of them.
    EXPECT_EQ(delegate.log, (QStringList{QStringLiteral("deselect"), QStringLiteral("deselect"), QStringLiteral("finish 0")}));
}

// Cancel drops the whole selection in one go. The photo is neither reported as deselected nor
// announced by the notification, so a listener learns of the end through the delegate's cancel
// call.
TEST_F(ImagesPickerTest, CancelEmptiesTheSelectionWithoutAnnouncingIt)
{
    TRVImagesPickerController* picker = openPicker({assets.at(0)});
    // A QPointer turns null when its object is destroyed, so these two can be asked about the
    // picker and its inner stack after both are gone.
    const QPointer<TRVImagesPickerController> closed(picker);
    const QPointer<ui::NavigationController> inner(picker->childNavigationController());
    QWidget* cancel = nullptr;
    // More than one screen of the stack may hold a button of this name, so the search covers them
    // all and takes one that is visible.
    for (QWidget* button : picker->childNavigationController()->view()->findChildren<QWidget*>(QStringLiteral("pickerCancelButton")))
        if (button->isVisible())
            cancel = button;
    ASSERT_NE(cancel, nullptr) << "the grid's own Cancel";
    ASSERT_TRUE(ui::user::tap(cancel));
    advance(TRVPageUtility::DelayMs);
    // The delegate writes down the count at the moment it is called, so the 0 shows that the
    // selection was emptied before the call, and the lack of a deselect shows that this was
    // silent.
    EXPECT_EQ(delegate.log, QStringList{QStringLiteral("cancel 0")});
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(root->presentedViewController(), nullptr);
    // The pointers are read after settling, since deletion may wait for the event loop.
    ui::user::settle();
    EXPECT_TRUE(closed.isNull()) << "the closed picker goes";
    EXPECT_TRUE(inner.isNull()) << "and its albums and photos go with it";

    // This picker is never presented and has nothing chosen. changes was empty above, so an entry
    // now could come only from the needless deselect.
    TRVImagesPickerController spare;
    spare.deselectAsset(assets.at(3));
    EXPECT_TRUE(changes.isEmpty()) << "deselecting a photo that is not chosen changes nothing";
}

// The picker stays on screen for a moment after the first button, and the second one can still be
// pressed in that time. The first press decides, and the delegate hears exactly one ending.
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
        // The log lives as long as the fixture, so it is emptied for each case; otherwise the
        // ending of the case before would still stand in it.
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
        // No time is advanced between the two taps, so this one lands within the closing delay. It
        // must succeed as a touch and still have no effect.
        ASSERT_TRUE(ui::user::tap(control(c.second))) << "the picker stays 0.1 s";
        advance(TRVPageUtility::DelayMs);
        EXPECT_EQ(delegate.log, c.heard);
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
}

// One tap and two taps begin alike, so the pager has to wait before it closes. The test checks
// both ways out of that wait, and the zoom that a double tap or double click toggles.
TEST_F(ImagesPickerTest, ThePagerClosesOnASingleTapAndZoomsOnADoubleTap)
{
    auto* pager = new TRVImagesPreviewController({assets.at(0), assets.at(1), assets.at(2)});
    // Three photos allow the indexes 0 to 2. The 7 is dropped, and the 1 set after it appears as 2
    // in the title, which counts from one. Both calls come before the pager is presented.
    pager->setPageIndex(7);
    pager->setPageIndex(1);
    TRVPageUtility::presentModalViewController(pager, root, false);
    advance(TRVPageUtility::DelayMs);
    ASSERT_EQ(root->presentedViewController(), pager);
    EXPECT_EQ(pager->titleLabel()->text(), QStringLiteral("2 / 3")) << "an index outside the list is ignored";
    EXPECT_EQ(textsFaint(window.get()), QStringList()) << "the status strip's time reads on the white pager";
    TRVImageScrollView* page = pager->pager()->currentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isZoomable());
    EXPECT_DOUBLE_EQ(page->zoomScale(), page->minimumZoomScale());
    // The upper limit follows the lower one: a picture that fits at a scale of 0.5 can be enlarged
    // to 1.0.
    EXPECT_DOUBLE_EQ(page->maximumZoomScale(), 2 * page->minimumZoomScale());
    png(QStringLiteral("photo-pager"));

    ASSERT_TRUE(ui::user::tap(page));
    ASSERT_TRUE(ui::user::tap(page));
    // The wait is far longer than the double-tap time, so a close triggered by either of the two
    // taps would have happened by now.
    advance(1000);
    EXPECT_EQ(root->presentedViewController(), pager) << "a double tap only zooms";
    EXPECT_GT(page->zoomScale(), page->minimumZoomScale());
    // A mouse's double click zooms back out, and does not close either.
    ASSERT_TRUE(ui::user::doubleClick(page));
    advance(1000);
    EXPECT_EQ(root->presentedViewController(), pager) << "a double click only zooms";
    EXPECT_DOUBLE_EQ(page->zoomScale(), page->minimumZoomScale());

    ASSERT_TRUE(ui::user::tap(page));
    // Two waits in a row: the first settles that no second tap is coming, and the second covers
    // the delay with which the pager is then closed.
    advance(ui::ZoomingScrollView::DoubleTapMs);
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(root->presentedViewController(), nullptr) << "a single tap closes";
}

// Photo 0 measures 400 by 300, and the minimum scale is the one at which it just fits the page.
// The page is resized three times: at the minimum, between the limits, and to a size whose minimum
// lies above the current scale.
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
    // The tighter side decides: 200 / 400 is 0.5 and 400 / 300 is about 1.33, so the minimum is
    // 0.5 and the maximum 1.0. The 0.9 set next lies between them.
    EXPECT_DOUBLE_EQ(page->minimumZoomScale(), 0.5);

    page->setZoomScale(0.9);
    page->setContentOffset(QPointF(60, 10));
    // The point of the photo in the middle of the page, in the photo's own units: offset plus half
    // the page, less the zoom view's position, divided by the scale. With the zoom view at x = 0
    // that is (60 + 100) / 0.9, about 177.8.
    const QPointF centre = (page->contentOffset() + QPointF(100, 200) - QPointF(page->zoomView()->pos())) / 0.9;
    // The new limits are about 0.67, from 200 / 300, and 1.33, so 0.9 still fits and only the
    // offset has to change.
    page->setFrame(QRect(0, 0, 300, 200));
    EXPECT_DOUBLE_EQ(page->zoomScale(), 0.9) << "within the new limits the scale is kept";
    const QPointF after =
        (page->contentOffset() + QPointF(150, 100) - QPointF(page->zoomView()->pos())) / page->zoomScale();
    // pos() holds whole pixels, and one pixel at a scale of 0.9 is about 1.1 units of the photo,
    // so the tolerance of 1.5 allows for rounding.
    EXPECT_NEAR(after.x(), centre.x(), 1.5);
    EXPECT_NEAR(after.y(), centre.y(), 1.5);

    // Both sides give the same minimum, 800 / 400 and 600 / 300, so 0.9 is now too small and has
    // to rise to 2.0.
    page->setFrame(QRect(0, 0, 800, 600));
    EXPECT_DOUBLE_EQ(page->zoomScale(), 2.0) << "raised to the new minimum";
}

// Without access the picker has no saved photos to open on and stays at an empty album list. With
// access, a change in the library replaces the open grid by a new one over the reloaded album.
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
    // The refused picker is closed and its delay run out first, so that the root is free to
    // present the second one.
    refused->dismiss();
    advance(TRVPageUtility::DelayMs);

    kits.photoLibrary.setAccessRefused(false);
    TRVImagesPickerController* picker = openPicker();
    TRVAssetsCollectionViewController* photos = grid(picker);
    ASSERT_NE(photos, nullptr);
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    kits.photoLibrary.addPhoto(image, QStringLiteral("IMG_9999.JPG"));
    // The notification is posted by hand and carries no details of what changed, which is the case
    // where the picker reloads everything.
    platform::NotificationCenter::defaultCenter().post(platform::PhotoLibrary::changedNotification());
    advance(TRVPageUtility::DelayMs);
    TRVAssetsCollectionViewController* reloaded = grid(picker);
    ASSERT_NE(reloaded, nullptr) << "a change without details brings back the saved photos";
    // Only the addresses are compared; the old grid is not used again after the reload.
    EXPECT_NE(reloaded, photos) << "a new grid of the reloaded album";
    // The twelve photos of the fixture and the one just added.
    EXPECT_EQ(reloaded->collectionView()->numberOfItems(0), 13);
}

} // namespace
