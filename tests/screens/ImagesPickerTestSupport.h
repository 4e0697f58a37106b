#pragma once

#include "ScreenTestSupport.h"

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Common/ImagePicker/TRVAssetsGroupViewCell.h"
#include "UI/Common/ImagePicker/TRVAssetsGroupViewController.h"
#include "UI/Common/ImagePicker/TRVImageScrollView.h"
#include "UI/Common/ImagePicker/TRVImagesPickerController.h"

#include "controllers/NavigationController.h"
#include "controls/Label.h"
#include "testing/Snapshot.h"

#include <QStringList>

// The album list at the root of the picker's stack (one step behind the grid it opens on).
inline TRVAssetsGroupViewController* albumList(TRVImagesPickerController* picker)
{
    const QList<ui::ViewController*> stack = picker->childNavigationController()->viewControllers();
    return stack.isEmpty() ? nullptr : qobject_cast<TRVAssetsGroupViewController*>(stack.first());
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
    for (int row = 0; albums && row < albums->groups().size(); ++row) {
        auto* cell = qobject_cast<TRVAssetsGroupViewCell*>(albums->cellForRow(albums->tableView(), {0, row}));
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
    if (!page->playButton() || !ui::user::tap(page->playButton())) {
        ADD_FAILURE() << "the play button takes no tap";
        return nullptr;
    }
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
        root = new TRVBaseViewController;
        window->setRootViewController(new TRVNavigationController(root));
    }
    void png(const QString& name)
    {
        ui::user::settle();
        ui::saveViewPng(window.get(),
                        testing_support::outputFolder() + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    TRVBaseViewController* root = nullptr;
};
