/*
 * Runs the welcome pages in a window of their own and checks them region by region: page count,
 * captions, last button, the parcel's animations and the fit of the texts. Each test starts with
 * show(), which fixes the region before the screen is built, then swipes to a page and moves time
 * on with advance() to catch an animation at a chosen moment. Presses of the last button end in
 * the fixture's recorder, which show() sets as the delegate.
 */
#include "ScreenTestSupport.h"
#include "TextFitTestSupport.h"

#include "Common/TRVLocalizedString.h"

#include "UI/Mainland/GuidePages/TRVGuidePagesViewController.h"

#include "UserDefaults.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "testing/Snapshot.h"

namespace {

// Counts the presses and keeps the last sender, but leaves the screen up, so a test can still look
// at it after the tap.
class Recorder : public TRVGuidePagesDelegate
{
public:
    int presses = 0;
    TRVGuidePagesViewController* pressedOn = nullptr;
    void guidePagesLastPagePress(TRVGuidePagesViewController* guidePages) override
    {
        ++presses;
        pressedOn = guidePages;
    }
};

class GuidePagesTest : public ScreenTest
{
protected:
    // The region goes into both the stored defaults and the facade before the controller is
    // constructed. The window is replaced on each call, so a loop over regions must go on with the
    // pointer returned last.
    TRVGuidePagesViewController* show(int countryCode)
    {
        platform::UserDefaults::standard().setInteger(QStringLiteral("CountryCode"), countryCode);
        facade.facade.setCountryCode(countryCode);
        window = std::make_unique<ui::Window>(); // a fresh start for each region
        window->makeKeyAndVisible();
        auto* guide = new TRVGuidePagesViewController;
        guide->setDelegate(&recorder);
        window->setRootViewController(guide);
        ui::user::settle();
        return guide;
    }
    // Goes forward only: at or past the wanted page it does nothing. A swipe that turns no page
    // ends the loop through ASSERT_GT instead of repeating forever. That assertion leaves just
    // this helper, so a caller that must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
    void swipeToPage(TRVGuidePagesViewController* guide, int page)
    {
        while (guide->m_welcomePC()->currentPage() < page) {
            const int before = guide->m_welcomePC()->currentPage();
            ASSERT_TRUE(ui::user::swipe(guide->m_scrView(), -200));
            advance(1000);
            ASSERT_GT(guide->m_welcomePC()->currentPage(), before) << "a swipe turns one page";
        }
    }
    // isVisibleTo() asks whether a label is hidden, not whether it is scrolled into view, so
    // captions of pages further on count before any swipe.
    static QStringList visibleCaptions(QWidget* root)
    {
        QStringList texts;
        for (ui::Label* label : root->findChildren<ui::Label*>(QStringLiteral("caption")))
            if (label->isVisibleTo(root))
                texts << label->text();
        return texts;
    }
    Recorder recorder;
};

// buttonBottomGap runs from the button's top edge to the bottom of the scroll view: a gap of 80
// with a 50 high button leaves 30 below it.
struct RegionCase
{
    const char* name;
    int countryCode;
    int pages;
    QSize buttonSize;
    int buttonBottomGap;
    bool captions;
};

TEST_F(GuidePagesTest, EachRegionHasItsPagesAndItsLastButton)
{
    const RegionCase cases[] = {
        {"mainland", 0, 4, QSize(120, 50), 80, false},
        {"Hong Kong", 2, 5, QSize(231, 42), 150, true},
        {"overseas", 5, 4, QSize(231, 42), 150, true},
    };
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRVGuidePagesViewController* guide = show(c.countryCode);
        EXPECT_EQ(guide->m_welcomePC()->numberOfPages(), c.pages);
        EXPECT_EQ(guide->m_scrView()->contentSize().width(), c.pages * guide->m_scrView()->width());
        QWidget* content = guide->m_scrView()->contentView();
        const QStringList captions = visibleCaptions(content);
        EXPECT_EQ(!captions.isEmpty(), c.captions);
        EXPECT_EQ(captions.contains(TRVLocalizedString("自带地图导航\n服务点轻松达")), c.pages == 5)
            << "the map caption needs a fifth page";

        // The button sits on the last page, so that page has to be on screen before it can be
        // tapped.
        swipeToPage(guide, c.pages - 1);
        auto* last = content->findChild<ui::Button*>(QStringLiteral("lastPageButton"));
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->size(), c.buttonSize);
        // x is measured in the whole content, not in the page. In a view 375 wide the mainland
        // button would be at 3 * 375 + (375 - 120) / 2 = 1125 + 127 = 1252, the half pixel
        // dropped.
        EXPECT_EQ(last->x(), (c.pages - 1) * guide->m_scrView()->width() + (guide->m_scrView()->width() - c.buttonSize.width()) / 2);
        EXPECT_EQ(guide->m_scrView()->height() - last->y(), c.buttonBottomGap);
        EXPECT_EQ(last->title(), TRVLocalizedString("立即体验")) << "in the region's own table";
        // The recorder is shared by all three regions, so the count is compared with its value
        // before this tap.
        const int before = recorder.presses;
        EXPECT_TRUE(ui::user::tap(last));
        EXPECT_EQ(recorder.presses, before + 1) << "the press is only reported";
        EXPECT_EQ(recorder.pressedOn, guide) << "the delegate is given the guide screen to take away";
        EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() +
                                                      QStringLiteral("/guide-%1.png").arg(c.countryCode)));
    }
}

TEST_F(GuidePagesTest, ArrivingAtPageOneTurnsTheParcelAQuarterAndTurnsItBack)
{
    TRVGuidePagesViewController* guide = show(2);
    ui::ImageView* parcel = guide->packageImageView();
    EXPECT_FALSE(guide->isParcelTurning()) << "page 0 plays nothing";
    ASSERT_TRUE(ui::user::swipe(guide->m_scrView(), -200));
    // The page settles first; the turn starts when the scrolling ends.
    advance(ui::ScrollView::SettleMs);
    ASSERT_EQ(guide->m_welcomePC()->currentPage(), 1);
    ASSERT_TRUE(guide->isParcelTurning());
    EXPECT_EQ(parcel->rotation(), 0);
    advance(TRVGuidePagesViewController::ParcelTurnMs / 2);
    // Half the time should give half of the quarter turn, about 0.785 radians.
    EXPECT_NEAR(parcel->rotation(), M_PI / 4, 0.06) << "turning evenly";
    EXPECT_TRUE(ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/guide-parcel.png")));
    // Stops one millisecond before the end, where the parcel must still be nearly a quarter round;
    // the last millisecond then has to end the turn and reset the angle.
    advance(TRVGuidePagesViewController::ParcelTurnMs / 2 - 1);
    EXPECT_GT(parcel->rotation(), M_PI / 2 * 0.9);
    advance(1);
    EXPECT_FALSE(guide->isParcelTurning());
    EXPECT_EQ(parcel->rotation(), 0) << "played once, then the parcel is as it was";
}

TEST_F(GuidePagesTest, EveryArrivalAtPageOneReplaysTheParcelsFlight)
{
    TRVGuidePagesViewController* guide = show(2);
    ui::ImageView* parcel = guide->packageImageView();
    // Taken before the first swipe, because the flight changes the parcel's geometry.
    const QRect start = parcel->geometry();
    const QString picture = QStringLiteral("tu%1_HMT");
    const auto showing = [&](int n) { return guide->animationView2()->image() == ui::Image::named(picture.arg(n)); };
    // Swiped by hand: swipeToPage() would let a full second pass, and the flight would already be
    // under way by an unknown part.
    ASSERT_TRUE(ui::user::swipe(guide->m_scrView(), -200));
    advance(ui::ScrollView::SettleMs); // the flight starts when the page has settled
    ASSERT_EQ(guide->m_welcomePC()->currentPage(), 1);
    advance(TRVGuidePagesViewController::ParcelFlightMs / 2);
    EXPECT_TRUE(showing(1));
    EXPECT_LT(parcel->width(), start.width()) << "shrinking on its way";
    EXPECT_GT(parcel->width(), 22);
    advance(TRVGuidePagesViewController::ParcelFlightMs / 2);
    EXPECT_EQ(parcel->geometry(), QRect(40, 80, 22, 16)) << "a third of its size after 2 s";
    EXPECT_TRUE(showing(2));
    // A second stage follows the landing: within 2 s the parcel shrinks from 22 x 16 to nothing
    // and the third picture shows.
    advance(2000);
    EXPECT_EQ(parcel->size(), QSize(0, 0));
    EXPECT_TRUE(showing(3));

    // swipeToPage() cannot go back, so the return from page 2 to page 1 is a swipe the other way.
    swipeToPage(guide, 2);
    ASSERT_TRUE(ui::user::swipe(guide->m_scrView(), 200));
    advance(ui::ScrollView::SettleMs);
    ASSERT_EQ(guide->m_welcomePC()->currentPage(), 1);
    EXPECT_EQ(parcel->geometry(), start) << "back at its start";
    EXPECT_TRUE(showing(1));
    // Arriving again half-way replaces the flight: it lands 2 s after the last arrival.
    guide->animationOfImageView2();
    advance(1000);
    guide->animationOfImageView2();
    // Now 2999 ms have passed since the first call. Had its flight gone on, it would have landed
    // at 2000 ms and shown picture 2; the second flight still has 1 ms to go.
    advance(1999);
    EXPECT_TRUE(showing(1)) << "the replaced flight does not land";
    advance(1);
    EXPECT_TRUE(showing(2));
}

TEST_F(GuidePagesTest, WithoutADelegateTheLastButtonDoesNothing)
{
    TRVGuidePagesViewController* guide = show(0);
    // Has to come after show(), which sets the recorder as delegate.
    guide->setDelegate(nullptr);
    swipeToPage(guide, 3);
    auto* last = guide->m_scrView()->contentView()->findChild<ui::Button*>(QStringLiteral("lastPageButton"));
    EXPECT_TRUE(ui::user::tap(last));
    EXPECT_EQ(recorder.presses, 0);
}

// Every page's headline reads whole in every region's words: the English
// ones are drawn smaller where they would need more lines than are shown.
TEST_F(GuidePagesTest, EveryHeadlineReadsWholeInEveryRegion)
{
    for (const int countryCode : {0, 2, 5}) {
        SCOPED_TRACE(countryCode);
        TRVGuidePagesViewController* guide = show(countryCode);
        for (int page = 0; page < guide->m_welcomePC()->numberOfPages(); ++page) {
            SCOPED_TRACE(page);
            // Page 0 needs no swipe. A failed swipe must end the test here, or the wrong page
            // would be checked under this page's number.
            ASSERT_NO_FATAL_FAILURE(swipeToPage(guide, page));
            advance(2 * TRVGuidePagesViewController::ParcelFlightMs); // the parcel has landed
            EXPECT_EQ(textsCutOff(window.get()), QStringList());
        }
    }
}

} // namespace
