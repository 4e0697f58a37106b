/*
 * Sets up a window, a filled fake photo library and a recording delegate, and offers steps such as
 * opening the picker or tapping a photo by its index. The fixtures build on each other: one
 * provides the root screen, the next adds photos, delegate and notification observer. What a
 * picker reports arrives on two separate ways, the delegate's log and the list of announced
 * selection sizes. The helpers that look up a screen cast it to the expected type and give null
 * when another is on top, so a test checks the result before using it.
 */
#pragma once

#include "ScreenTestSupport.h"

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/Common/ImagePicker/TRVAssetsCollectionViewController.h"
#include "UI/Common/ImagePicker/TRVAssetsGroupViewCell.h"
#include "UI/Common/ImagePicker/TRVAssetsGroupViewController.h"
#include "UI/Common/ImagePicker/TRVAssetsPreviewController.h"
#include "UI/Common/ImagePicker/TRVImageScrollView.h"
#include "UI/Common/ImagePicker/TRVImagesPickerController.h"

#include "NotificationCenter.h"
#include "collection/CollectionView.h"
#include "collection/CollectionViewCell.h"
#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/Toolbar.h"
#include "testing/Snapshot.h"

#include <QStringList>

#include <optional>

// The album list at the root of the picker's stack (one step behind the grid it opens on).
inline TRVAssetsGroupViewController* albumList(TRVImagesPickerController* picker)
{
    const QList<ui::ViewController*> stack = picker->childNavigationController()->viewControllers();
    // The cast gives null as well when the root of the stack is some other screen.
    return stack.isEmpty() ? nullptr : qobject_cast<TRVAssetsGroupViewController*>(stack.first());
}

// Taps the goods editor's first photo item (the add item while none is
// chosen) and "相册" on the sheet it raises: the picker then presented, or null.
inline TRVImagesPickerController* openGoodsAlbum(TRVGoodsDetailViewController* goods)
{
    // The order of the two conditions is the order of the steps: the sheet's button is pressed
    // only after the tap on the photo item went through.
    if (!ui::user::tap(goods->photoCollectionView()->cellForItem({0, 0})) ||
        !ui::user::pressChoiceButton(QStringLiteral("相册")))
        return nullptr;
    // The picker is presented after a delay, so the clock has to move before it can be found on
    // the goods screen.
    testing_support::clock().advance(TRVPageUtility::DelayMs);
    ui::user::settle();
    return qobject_cast<TRVImagesPickerController*>(goods->presentedViewController());
}

// The photo grid on top of the picker's own stack, or null.
inline TRVAssetsCollectionViewController* pickerGrid(TRVImagesPickerController* picker)
{
    // While the album list or the preview is on top this is null, even if a grid lies below.
    return qobject_cast<TRVAssetsCollectionViewController*>(picker->childNavigationController()->topViewController());
}

// The back button of the picker's own navigation bar.
inline QWidget* pickerBackButton(TRVImagesPickerController* picker)
{
    return picker->childNavigationController()->view()->findChild<QWidget*>(QStringLiteral("backButton"));
}

// Each album row as the list shows it: its name, a space and its count.
inline QStringList albumRows(TRVImagesPickerController* picker)
{
    QStringList rows;
    TRVAssetsGroupViewController* albums = albumList(picker);
    // A missing album list ends the loop before the first row, and the result is then an empty
    // list.
    for (int row = 0; albums && row < albums->groups().size(); ++row) {
        auto* cell = qobject_cast<TRVAssetsGroupViewCell*>(albums->cellForRow(albums->tableView(), {0, row}));
        // A row without the expected cell adds an empty string, so the entries after it keep their
        // places. A normal row reads like "微信 1".
        rows << (cell ? cell->textLabel()->text() + QLatin1Char(' ') + cell->detailTextLabel()->text()
                      : QString());
    }
    return rows;
}

// Taps a video page's play button: the fake player that then plays full
// screen, or null (with the reason as a failure).
inline platform::fakes::FakeMoviePlayer* playFullScreen(platform::fakes::FakePhotoLibrary& library,
                                                        TRVImageScrollView* page)
{
    // A page without a play button fails here in the same way as a button that cannot be tapped.
    if (!page->playButton() || !ui::user::tap(page->playButton())) {
        ADD_FAILURE() << "the play button takes no tap";
        return nullptr;
    }
    // The last player in the library's list is taken as the one the tap started. Its entry can be
    // null once that player is destroyed, so the pointer is checked again below.
    platform::fakes::FakeMoviePlayer* player =
        library.players().isEmpty() ? nullptr : library.players().last().data();
    if (!player || player->state() != platform::MoviePlayer::State::Playing || !player->isFullScreen()) {
        ADD_FAILURE() << "no player plays full screen";
        return nullptr;
    }
    return player;
}

// A window whose root screen, in a navigation stack, presents the picker or the pager.
class PickerScreenTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Kept as a member because the tests present from this screen and ask it afterwards
        // whether something is still presented.
        root = new TRVBaseViewController;
        window->setRootViewController(new TRVNavigationController(root));
    }
    void png(const QString& name)
    {
        // Settles first, so that the saved picture shows the finished layout.
        ui::user::settle();
        ui::saveViewPng(window.get(),
                        testing_support::outputFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    TRVBaseViewController* root = nullptr;
};

// The picker opened over a library of twelve saved photos and one of another
// album, its delegate recording what it hears.
class RecordingPickerDelegate : public QObject, public TRVImagesPickerControllerDelegate
{
public:
    void imagesPickerController(TRVImagesPickerController*, const QList<platform::PhotoAsset>& assets) override
    {
        // The log keeps just the number of photos; the photos themselves and their order are kept
        // here.
        finished = assets;
        log << QStringLiteral("finish %1").arg(assets.size());
    }
    void imagesPickerControllerDidCancel(TRVImagesPickerController* picker) override
    {
        // The count is read during the call, so the entry tells what the picker still held when it
        // reported the cancel.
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
        // Says yes to every photo not listed in unlit. The question is not logged, so the log
        // shows only what the picker did with the answer.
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
    // Calls of all kinds go into this one list, which makes their order testable. Opening another
    // picker does not empty it; a test that opens several clears it itself.
    QStringList log;
    QList<platform::PhotoAsset> unlit;
    // Unset until a picker finishes, so that no finish at all differs from a finish with an empty
    // list.
    std::optional<QList<platform::PhotoAsset>> finished;
};

// The fixture for a picker opened directly from the root screen, with one delegate and one
// observer shared by the pickers a test opens.
class ImagesPickerTest : public PickerScreenTest
{
protected:
    void SetUp() override
    {
        PickerScreenTest::SetUp();
        // The hues lie 29 degrees apart and run from 0 to 319 for the twelve photos, so no two
        // have the same colour. The names run from IMG_2000.JPG to IMG_2011.JPG.
        for (int i = 0; i < 12; ++i) {
            QImage image(400, 300, QImage::Format_RGB32);
            image.fill(QColor::fromHsv((i * 29) % 360, 160, 230));
            assets << kits.photoLibrary.addPhoto(image, QStringLiteral("IMG_%1.JPG").arg(2000 + i));
        }
        QImage other(300, 300, QImage::Format_RGB32);
        other.fill(Qt::darkGray);
        // This photo makes the second album and is left out of assets, whose indexes thus match
        // the saved photos alone.
        kits.photoLibrary.addPhoto(other, QStringLiteral("a.jpg"), QStringLiteral("微信"));
        // The notification carries the selection as a list, of which only the size is noted:
        // choosing two photos one after the other adds 1 and then 2.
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
        // Filter, delegate and preset are all in place before the picker is presented, so its
        // first screen already reflects them.
        picker->setSelectedAssets(preset);
        TRVPageUtility::presentModalViewController(picker, root, false);
        advance(TRVPageUtility::DelayMs);
        // Drops whatever was announced while opening, so that changes starts with the test's own
        // first action. The delegate's log is left as it is.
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
        // A cell exists for certain only once its item is in view, so the grid scrolls and settles
        // before the cell is fetched. An item without a cell gives false.
        view->scrollToItem({0, index});
        ui::user::settle();
        ui::CollectionViewCell* cell = view->cellForItem({0, index});
        return cell && ui::user::tap(cell);
    }
    static ui::Button* toolbarButton(TRVAssetsPickerScreen* screen, const char* name)
    {
        // Searches the given screen's toolbar alone, so a button of the same name on another
        // screen is not found by mistake.
        return screen->toolbar()->findChild<ui::Button*>(QString::fromLatin1(name));
    }
    // Taps the grid's preview button; the preview it opens, or null.
    static TRVAssetsPreviewController* openPreview(TRVImagesPickerController* picker)
    {
        // The grid must be the top screen and at least one photo chosen, since the toolbar with
        // this button is hidden while nothing is.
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
