// The texts a Hong Kong, Macau or Taiwan and an overseas member reads only
// during a gesture or in a passing state: a list's pull titles, the search
// bar's cancel, the delete button a swipe uncovers, the photo picker's titles
// and albums. The UI kit's own words come through the application's string
// table as the application installs it at start-up; the app's own words are
// looked up. The whole application runs against the seeded stand-in server.
#include "EndToEndTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/Common/ImagePicker/TRVAssetsCollectionViewController.h"
#include "UI/Common/ImagePicker/TRVAssetsGroupViewCell.h"
#include "UI/Common/ImagePicker/TRVAssetsGroupViewController.h"
#include "UI/Common/ImagePicker/TRVImagesPickerController.h"
#include "UI/HKMCTW/Home/Send/TRVSendViewController_HMT.h"

#include "collection/CollectionView.h"
#include "collection/CollectionViewCell.h"
#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "scroll/LoadMoreFooter.h"
#include "scroll/RefreshHeader.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "text/SearchBar.h"
#include "text/TextField.h"

#include <QImage>

namespace {

// What each region reads; the mainland's texts are the keys themselves.
struct RegionTexts
{
    // GoogleTest also takes this as the suffix of each test's name, so it has to be unique and
    // made of letters, digits or underscores.
    const char* name;
    int country;
    // Chooses the member SetUp logs in, while country chooses the application launched; the pairs
    // used below are 2 with false and 4 with true.
    bool overseas;
    // The header's three titles stand in the order a pull passes through them: at rest, ready to
    // let go, reloading. The footer's three follow in the same order.
    QString pullDown;
    QString release;
    QString refreshing;
    QString pullUp;
    QString releaseUp;
    QString loadingMore;
    QString cancel;
    QString remove;
    QString albums;
    // Expected in two places: as the title of the photo grid and as the text of the first row in
    // the album list.
    QString cameraRoll;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RegionTexts. Without it a failing case would be reported as the raw bytes of the struct.
void PrintTo(const RegionTexts& texts, std::ostream* out)
{
    *out << texts.name;
}

class RegionalGestureTextsTest : public EndToEndTest, public testing::WithParamInterface<RegionTexts>
{
protected:
    // The order matters: the base fixture comes first, then the application of the region, then
    // the login into that running application. A fatal failure inside a helper returns from the
    // helper alone, so the macro is what ends SetUp too; GoogleTest then skips the test body.
    void SetUp() override
    {
        EndToEndTest::SetUp();
        const RegionTexts& r = GetParam();
        ASSERT_NO_FATAL_FAILURE(launch(r.country));
        ASSERT_NO_FATAL_FAILURE(logInAsRegionalMember(r.overseas));
        settleDown();
    }
    // Hands back the pointer it was given with its own type, so a test can create, show and keep a
    // screen in one expression. It pushes from the top of the selected stack, which exists once
    // SetUp has launched the application.
    template <typename Screen> Screen* push(Screen* screen)
    {
        TRVPageUtility::pushViewController(screen, selectedStack()->topViewController(), false);
        settleDown();
        return screen;
    }
};

TEST_P(RegionalGestureTextsTest, APagedListsPullTitlesAreTheRegions)
{
    const RegionTexts& r = GetParam();
    auto* list = push(new TRVSendViewController_HMT);
    ui::TableView* table = list->tableview();
    ui::RefreshHeader* header = table->refreshHeader();
    ui::LoadMoreFooter* footer = table->loadMoreFooter();
    ASSERT_NE(header, nullptr);
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(header->currentTitle(), r.pullDown) << "at rest";
    // The title of a state can be asked for without being in it, so the release text needs no drag
    // held halfway.
    EXPECT_EQ(header->title(ui::RefreshControl::State::Pulling), r.release);
    EXPECT_EQ(footer->currentTitle(), r.pullUp) << "at rest";

    // The finger moves down by 260, from y = 40 to y = 300, and the reload starts on letting go.
    // The refreshing title has to be read before settleDown, because the reload is over once that
    // returns.
    ASSERT_TRUE(ui::user::drag(table, QPoint(160, 40), QPoint(160, 300)));
    ASSERT_TRUE(header->isRefreshing());
    EXPECT_EQ(header->currentTitle(), r.refreshing) << "while the list reloads";
    settleDown();
    ASSERT_FALSE(header->isRefreshing());

    // Pulled up past the rows the footer reads its second text, and the third while the page loads;
    // a list of one page ends its loading at once, so these two are read from the footer.
    ASSERT_TRUE(ui::user::drag(table, QPoint(160, 300), QPoint(160, 40)));
    EXPECT_EQ(footer->title(ui::RefreshControl::State::Pulling), r.releaseUp);
    EXPECT_EQ(footer->title(ui::RefreshControl::State::Refreshing), r.loadingMore);
    // Lets a load started by the upward drag finish before the fixture is torn down.
    settleDown();
}

TEST_P(RegionalGestureTextsTest, TheAddressPickersSearchBarCancelsInTheRegionsWords)
{
    const RegionTexts& r = GetParam();
    auto* picker = push(new TRVAddressPickerViewController);
    ui::SearchBar* bar = picker->searchBar();
    ASSERT_NE(bar, nullptr);
    // Focusing the text field is what makes the search active; the cancel button is checked in
    // that state.
    ASSERT_TRUE(ui::user::tap(bar->textField()));
    settleDown();
    ASSERT_TRUE(bar->cancelButton()->isVisible()) << "the active search offers its cancel";
    EXPECT_EQ(bar->cancelButton()->currentTitle(), r.cancel);
}

TEST_P(RegionalGestureTextsTest, ASwipedRowsDeleteButtonIsInTheRegionsWords)
{
    const RegionTexts& r = GetParam();
    auto* list = push(new TRVSendViewController_HMT);
    ui::SegmentedControl* kinds = list->signTypeControl();
    // Three quarters of the width is the middle of the right half: on a control 320 wide the tap
    // lands at x = 240. The row is fetched after the list has settled on this kind, so it belongs
    // to the delivered waybills.
    ASSERT_TRUE(ui::user::tap(kinds, QPoint(kinds->width() * 3 / 4, kinds->height() / 2)))
        << "the delivered ones";
    settleDown();
    ui::TableView* table = list->tableview();
    ui::TableViewCell* row = table->cellForRow({0, 0});
    ASSERT_NE(row, nullptr) << "the member has delivered waybills";
    // The negative distance swipes to the left, which uncovers the button at the row's end.
    ASSERT_TRUE(ui::user::swipe(row, -120));
    ASSERT_TRUE(table->swipedRow());
    // The button is found by type and object name anywhere below the table. A changed object name
    // gives null here, so the check that follows fails before the pointer is used.
    auto* remove = table->findChild<ui::Button*>(QStringLiteral("deleteConfirmationButton"));
    ASSERT_NE(remove, nullptr);
    ASSERT_TRUE(remove->isVisible());
    EXPECT_EQ(remove->currentTitle(), r.remove);
}

TEST_P(RegionalGestureTextsTest, TheGoodsMessagesPhotoPickerSpeaksTheRegionsLanguage)
{
    const RegionTexts& r = GetParam();
    // QImage leaves the pixels of a new image uninitialised, so the fill gives the photo a defined
    // content.
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // Added before the picker opens, so that the library's album has a photo to show.
    kits.photoLibrary.addPhoto(image, QStringLiteral("IMG_1000.JPG"));
    auto* screen = push(TRVGoodsDetailViewController::createDetail()); // as the regional order form opens it
    ui::CollectionViewCell* addPhoto = screen->photoCollectionView()->cellForItem({0, 0});
    ASSERT_NE(addPhoto, nullptr);
    ASSERT_TRUE(ui::user::tap(addPhoto));
    // The button is pressed by its looked-up text, not by the key, because the choice is worded in
    // the language of the region under test.
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("相册")));
    settleDown();
    auto* picker = qobject_cast<TRVImagesPickerController*>(screen->presentedViewController());
    ASSERT_NE(picker, nullptr);
    // The stack lists its screens from the bottom up: first is the album list, last the grid on
    // top of it. The size is asserted before either end is read.
    const QList<ui::ViewController*> stack = picker->childNavigationController()->viewControllers();
    ASSERT_EQ(stack.size(), 2) << "the albums, then the grid of the saved photos";
    EXPECT_EQ(stack.last()->title(), r.cameraRoll) << "the grid of the photo library's own album";
    auto* albums = qobject_cast<TRVAssetsGroupViewController*>(stack.first());
    ASSERT_NE(albums, nullptr);
    EXPECT_EQ(albums->title(), r.albums);
    // The album list lies under the grid, so its row is requested from the controller directly
    // instead of being tapped or looked for on the screen.
    auto* cameraRoll = qobject_cast<TRVAssetsGroupViewCell*>(albums->cellForRow(albums->tableView(), {0, 0}));
    ASSERT_NE(cameraRoll, nullptr);
    EXPECT_EQ(cameraRoll->textLabel()->text(), r.cameraRoll);
}

// Each test above runs once for each region, eight runs in all. The values fill RegionTexts by
// position, and since ten neighbouring fields are all QString, two swapped texts would still
// compile: keep them in the order of the fields and add a new field's text to both regions.
INSTANTIATE_TEST_SUITE_P(
    Regions, RegionalGestureTextsTest,
    testing::Values(RegionTexts{"HongKong", 2, false, QStringLiteral("下拉可以刷新"),
                                QStringLiteral("鬆開立即刷新"), QStringLiteral("正在刷新數據中..."),
                                QStringLiteral("上拉可以加載更多"), QStringLiteral("鬆開立即加載更多"),
                                QStringLiteral("正在加載更多的數據..."), QStringLiteral("取消"),
                                QStringLiteral("刪除"), QStringLiteral("照片組"), QStringLiteral("相機膠捲")},
                    RegionTexts{"Overseas", 4, true, QStringLiteral("Pull down to refresh"),
                                QStringLiteral("Release to refresh"), QStringLiteral("Refreshing..."),
                                QStringLiteral("Pull up to load more"),
                                QStringLiteral("Release to load more"), QStringLiteral("Loading more..."),
                                QStringLiteral("Cancel"), QStringLiteral("Delete"), QStringLiteral("Albums"),
                                QStringLiteral("Camera Roll")}),
    [](const testing::TestParamInfo<RegionTexts>& info) { return std::string(info.param.name); });

} // namespace
