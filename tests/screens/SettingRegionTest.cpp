/*
 * Drives the country picker through simulated taps and checks which country and region end up
 * stored. The fixture seeds a stored country and opens the screen; the tests then tap tiles and
 * the done button and compare the facade's state with expected codes. A tile tap moves the mark
 * but leaves the stored country alone until done is tapped. Pushed over another screen, done also
 * pops the picker; as the root at first start, done calls a delegate and the picker stays.
 */
#include "ScreenTestSupport.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVNavigationController.h"
#include "UI/Mainland/Setup/TRVSettingRegionViewController.h"

#include "NotificationCenter.h"
#include "UserDefaults.h"
#include "collection/CollectionViewCell.h"
#include "controllers/NavigationBar.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "testing/Snapshot.h"

namespace {

// Counts instead of setting a flag, so the first-start test can tell a second report from the
// first.
class Finished : public TRVSettingRegionDelegate
{
public:
    int calls = 0;
    void finishedSettingCountry() override { ++calls; }
};

class SettingRegionTest : public ScreenTest
{
protected:
    // The screen as the root of a stack (first start) or pushed over another screen (settings).
    TRVSettingRegionViewController* open(int storedCountry, bool firstStart)
    {
        platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), storedCountry);
        TRVPersistentManager::getInstance().setM_isFirstStartUp(firstStart);
        // Read after the country is stored and before the picker exists, because tapDone() derives
        // the expected button title from it. With country 4 the region type is 2, so the title
        // must be "Done".
        m_regionAtOpen = TRVPersistentManager::getInstance().m_regionType();
        region = new TRVSettingRegionViewController;
        if (firstStart) {
            region->setDelegate(&finished);
            stack = TRVNavigationController::withStandardBar(region);
        } else {
            // The plain screen underneath gives the picker a back button and gives the pop
            // somewhere to land.
            stack = TRVNavigationController::withStandardBar(new TRVBaseViewController);
            stack->pushViewController(region, false);
        }
        window->setRootViewController(stack);
        ui::user::settle();
        return region;
    }
    // Tiles are named in the string table of the region the screen opened in.
    void tapTile(const char* name)
    {
        // Searches the visible cells, so a tile scrolled out of view counts as missing. The fatal
        // assertions here end this helper but not the calling test, which goes on with its next
        // line.
        for (ui::CollectionViewCell* cell : region->countryCVC()->visibleCells()) {
            auto* label = cell->findChild<ui::Label*>(QStringLiteral("countryLabel"));
            if (label && label->text() == TRVLocalizedString(name)) {
                ASSERT_TRUE(ui::user::tap(cell));
                return;
            }
        }
        FAIL() << "no tile " << name;
    }
    // A tile counts as chosen when it has a child named selectedMark. The result is empty when no
    // visible tile has one, which the stored code 11 relies on.
    QString chosenTile() const
    {
        QString chosen;
        for (ui::CollectionViewCell* cell : region->countryCVC()->visibleCells()) {
            if (cell->findChild<ui::ImageView*>(QStringLiteral("selectedMark"))) {
                EXPECT_TRUE(chosen.isEmpty()) << "one tile at a time";
                chosen = cell->findChild<ui::Label*>(QStringLiteral("countryLabel"))->text();
                EXPECT_EQ(cell->findChild<ui::Label*>(QStringLiteral("countryLabel"))->textColor(), QColor(235, 29, 33));
            }
        }
        return chosen;
    }
    void tapDone()
    {
        // Searched from the stack's view, since the button belongs to the navigation bar and not
        // to the picker's own view.
        auto* done = stack->view()->findChild<ui::Button*>(QStringLiteral("rightBarButton"));
        ASSERT_NE(done, nullptr);
        // In the table of the region in force when the screen opened: English overseas.
        EXPECT_EQ(done->title(), m_regionAtOpen == 2 ? QStringLiteral("Done") : QStringLiteral("完成"));
        ASSERT_TRUE(ui::user::tap(done));
    }

    Finished finished;
    TRVSettingRegionViewController* region = nullptr;
    int m_regionAtOpen = 0;
    TRVNavigationController* stack = nullptr;
};

TEST_F(SettingRegionTest, TheStoredCountryIsMarkedAndTheGridHasNineTiles)
{
    struct Case
    {
        int stored;
        const char* marked;
    } cases[] = {{0, "中国大陆"}, {4, "美国"}, {6, "韩国"}, {8, "新加坡"}, {11, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        open(c.stored, false);
        EXPECT_EQ(region->countryCVC()->numberOfItems(0), 9);
        EXPECT_EQ(chosenTile(), QString::fromUtf8(c.marked));
    }
    // The last case left no tile marked, so the screen is opened again with country 4 to get a
    // picture that shows a mark.
    open(4, false);
    EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/region-choice.png")));
}

struct ChoiceCase
{
    const char* tile;
    int code;
    int regionType;
};

TEST_F(SettingRegionTest, DoneStoresTheChosenCountryAndItsRegionThenCloses)
{
    // Covers the three region types: 中国大陆 gives 0, 香港 gives 1, and 日本 and 马来西亚 give 2.
    const ChoiceCase cases[] = {{"日本", 5, 2}, {"香港", 2, 1}, {"马来西亚", 7, 2}, {"中国大陆", 0, 0}};
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.tile);
        open(4, false);
        // A first choice that is then replaced, so the stored code also proves that the last tap
        // wins.
        tapTile("台湾");
        tapTile(c.tile);
        EXPECT_EQ(chosenTile(), TRVLocalizedString(c.tile));
        EXPECT_EQ(platform::UserDefaults::standard().integer(QStringLiteral("CountryCode")), std::optional<qint64>(4)) << "not before 完成";
        tapDone();
        EXPECT_EQ(facade.facade.countryCode(), c.code);
        EXPECT_EQ(facade.facade.regionType(), c.regionType);
        EXPECT_EQ(stack->topViewController(), region) << "the pop waits 0.1 s";
        // The first step lets the delayed pop begin, the second lets its transition run out.
        advance(100);
        advance(1000);
        EXPECT_NE(stack->topViewController(), region);
    }
}

TEST_F(SettingRegionTest, LeavingWithoutDoneStoresNothing)
{
    open(4, false);
    tapTile("日本");
    tapTile("澳门");
    ASSERT_NE(stack->navigationBar()->backButton(), nullptr);
    ASSERT_TRUE(ui::user::tap(stack->navigationBar()->backButton()));
    advance(1000);
    EXPECT_EQ(facade.facade.countryCode(), 4);
}

TEST_F(SettingRegionTest, AtFirstStartDoneGoesToTheDelegateAndTheScreenStays)
{
    open(0, true);
    int regionChanges = 0;
    QObject observer;
    // Registered after open(), so the count covers the done taps and not the seeding of the
    // country.
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, TRVNotificationNames::RegionTypeDidChanged, [&](const platform::Notification&) { ++regionChanges; });
    tapDone();
    EXPECT_EQ(finished.calls, 1);
    EXPECT_EQ(facade.facade.countryCode(), 0);
    EXPECT_EQ(regionChanges, 0) << "the same region is no change";
    advance(1000);
    EXPECT_EQ(stack->topViewController(), region);
    // Going from country 0 to 4 moves the region type from 0 to 2, which must bring exactly one
    // notification.
    tapTile("美国");
    tapDone();
    EXPECT_EQ(finished.calls, 2) << "until the guide pages end, every 完成 goes on";
    EXPECT_EQ(regionChanges, 1);
    EXPECT_EQ(facade.facade.regionType(), 2);
}

} // namespace
