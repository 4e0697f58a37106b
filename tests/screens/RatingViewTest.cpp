// The star rating: its arithmetic as tables of cases (step parts, the stars a
// rating fills, the rating kept, touch thresholds), then the row itself
// driven by taps and drags through the window, and rendered.
#include "ScreenTestSupport.h"

#include "UI/Common/RatingView/TRVRatingRules.h"
#include "UI/Common/RatingView/TRVRatingView.h"
#include "UI/Common/RatingView/TRVStarView.h"

#include "controllers/ViewController.h"
#include "controls/ImageView.h"
#include "testing/Snapshot.h"

namespace {

// Checks the star rating in two layers. The functions of TRVRatingRules are called first, without
// a window, on tables of cases whose names or steps are traced when one fails. RatingViewTest then
// puts rows of five stars in a window and taps, drags and renders them, reading the result from
// the stars themselves and from a delegate that records every rating told. The two layers meet in
// the touch: its x becomes a raw rating, and the step rounds that down to the rating kept and
// drawn.
TEST(RatingRulesTest, StepParts)
{
    struct Case
    {
        double step;
        // The first part is the whole number in the step, but at least 1; the second is the
        // fraction in percent, or 100 when there is none. So 2.75 gives {2, 75} and 2 gives {2,
        // 100}, while 0.5 and 1.5 both give {1, 50}.
        TRVRatingRules::StepParts expected;
    } cases[] = {
        {1, {1, 100}}, {0.5, {1, 50}}, {0.25, {1, 25}}, {1.5, {1, 50}}, {2, {2, 100}}, {2.75, {2, 75}},
        {0.1, {1, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(TRVRatingRules::stepParts(c.step), c.expected);
    }
}

TEST(RatingRulesTest, StepsOutsideTheRowAreBroughtIntoIt)
{
    // A step of nought or less becomes 1, and one longer than the row becomes the row's length: 8
    // on five stars gives 5, while 4.9 still fits and stays.
    struct Case
    {
        double step;
        int amount;
        double expected;
    } cases[] = {{0, 5, 1}, {-2, 5, 1}, {0.5, 5, 0.5}, {8, 5, 5}, {5, 5, 5}, {4.9, 5, 4.9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_DOUBLE_EQ(TRVRatingRules::normalisedStep(c.step, c.amount), c.expected);
    }
}

TEST(RatingRulesTest, WhatARatingFillsAndKeeps)
{
    // What is kept is the largest multiple of the step not above the rating, held between 0 and
    // the number of stars. With step 1.5, 3.7 holds two steps and keeps 3; with step 5, 4.9 holds
    // none and keeps 0. The percents are what each star then shows, and a row of no stars gives an
    // empty list.
    struct Case
    {
        const char* name;
        double rating;
        int amount;
        double step;
        QList<double> percents;
        double kept;
    } cases[] = {
        {"four of five", 4, 5, 1, {100, 100, 100, 100, 0}, 4},
        {"whole stars only with step 1", 3.7, 5, 1, {100, 100, 100, 0, 0}, 3},
        {"a half star", 3.7, 5, 0.5, {100, 100, 100, 50, 0}, 3.5},
        {"below the half", 3.2, 5, 0.5, {100, 100, 100, 0, 0}, 3},
        {"the first half star", 0.7, 5, 0.5, {50, 0, 0, 0, 0}, 0.5},
        {"half a star with step 1 is none", 0.5, 5, 1, {0, 0, 0, 0, 0}, 0},
        {"negative", -2, 5, 1, {0, 0, 0, 0, 0}, 0},
        {"beyond the row", 7, 5, 1, {100, 100, 100, 100, 100}, 5},
        {"exactly full", 5, 5, 0.5, {100, 100, 100, 100, 100}, 5},
        {"quarter steps", 2.3, 4, 0.25, {100, 100, 25, 0}, 2.25},
        {"a step of five on five stars", 4.9, 5, 5, {0, 0, 0, 0, 0}, 0},
        {"step 1.5", 3.7, 5, 1.5, {100, 100, 100, 0, 0}, 3},
        {"no stars", 3, 0, 1, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fill = TRVRatingRules::fill(c.rating, c.amount, c.step);
        EXPECT_EQ(fill.percents, c.percents);
        EXPECT_DOUBLE_EQ(fill.rating, c.kept);
    }
}

TEST(RatingRulesTest, TouchThresholds)
{
    const double star = 60;
    // A beginning touch counts the star under it as well, x / 60 + 1, so 150 gives 2.5 + 1 = 3.5.
    // Only the first tenth of the first star gives 0: 5 / 60 is about 0.08 and below it, 7 / 60
    // about 0.12 and past it.
    struct Began
    {
        const char* name;
        double x;
        double expected;
    } began[] = {
        {"the first tenth of the first star", 5, 0},
        {"just past the tenth", 7, 7 / star + 1},
        {"middle of the third star", 150, 3.5},
        {"the left edge", 0, 0},
    };
    for (const auto& c : began) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(TRVRatingRules::ratingForTouchBegan(c.x, star), c.expected);
    }

    // A moving touch counts x / 60 without the extra star, and gives nothing while it is less than
    // one step from the last rating. From 3 with step 1, 200 is 3.33 and too near, while 240 is 4
    // and just far enough. From a full row, 290 is 4.83 and changes nothing.
    struct Moved
    {
        const char* name;
        double x;
        double last;
        double step;
        std::optional<double> expected;
    } moved[] = {
        {"within one step above", 200, 3, 1, std::nullopt},
        {"within one step below", 150, 3, 1, std::nullopt},
        {"a step away", 240, 3, 1, 4.0},
        {"at nought, moving less than a step", 30, 0, 1, std::nullopt},
        {"at nought, a step out", 90, 0, 1, 1.5},
        {"full, moving into the last step", 290, 5, 1, std::nullopt},
        {"full, moving back past it", 200, 5, 1, 200 / star},
        {"half steps are finer", 200, 3, 0.5, std::nullopt},
        {"half steps, far enough", 240, 3, 0.5, 4.0},
    };
    for (const auto& c : moved) {
        SCOPED_TRACE(c.name);
        const auto result = TRVRatingRules::ratingForTouchMoved(c.x, star, c.last, c.step, 5);
        // An ASSERT, so that a mismatch ends the test before an empty expectation is read below.
        ASSERT_EQ(result.has_value(), c.expected.has_value());
        if (result) {
            EXPECT_DOUBLE_EQ(*result, *c.expected);
        }
    }
}

TEST(RatingRulesTest, CutWidthOfAStarPicture)
{
    // The first number is the percent shown and the second the picture's width: 50 percent of 30
    // is 15. Percents outside 0 to 100 are held to the ends, so 150 gives the full 30 and -5 gives
    // 0.
    EXPECT_DOUBLE_EQ(TRVRatingRules::cutWidth(50, 30), 15);
    EXPECT_DOUBLE_EQ(TRVRatingRules::cutWidth(150, 30), 30);
    EXPECT_DOUBLE_EQ(TRVRatingRules::cutWidth(-5, 30), 0);
}

// Keeps every rating in the order told, so a test sees how often the view spoke and not just its
// last word.
class RecordingRatingDelegate : public TRVRatingViewDelegate
{
public:
    void ratingChanged(double rating) override { heard.append(rating); }
    QList<double> heard;
};

class RatingViewTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        host = new ui::ViewController;
        window->setRootViewController(host);
    }
    // Settles before returning, so that the stars have their places when a test reads or taps
    // them.
    TRVRatingView* row(double step, QRect frame = QRect(20, 100, 284, 54))
    {
        auto* view = new TRVRatingView(frame, 5, step, QStringLiteral("deselectStar"), QStringLiteral("selectStar"),
                                       &delegate, host->view());
        view->show();
        ui::user::settle();
        return view;
    }
    // Read from the stars and not from the view's rating, so the two can be checked against each
    // other.
    static QList<double> percents(TRVRatingView* view)
    {
        QList<double> result;
        for (TRVStarView* star : view->viewAry())
            result.append(star->percentage());
        return result;
    }

    ui::ViewController* host = nullptr;
    RecordingRatingDelegate delegate;
};

TEST_F(RatingViewTest, TheRowIsBuiltOfStarsAtTheirPlaces)
{
    TRVRatingView* view = row(1);
    ASSERT_EQ(view->viewAry().size(), 5);
    EXPECT_DOUBLE_EQ(view->ratingWidth(), 56);
    // The left edges lie one ratingWidth() of 56 apart: 2, 58, 114, 170, 226. A star is 52 wide,
    // which leaves 4 between neighbours, and 50 high in a row of 54.
    const QList<QRect> frames{{2, 2, 52, 50}, {58, 2, 52, 50}, {114, 2, 52, 50}, {170, 2, 52, 50}, {226, 2, 52, 50}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(view->viewAry().at(i)->geometry(), frames.at(i));
        // The pictures keep their own size, and nothing is filled yet.
        EXPECT_EQ(view->viewAry().at(i)->backgroundView()->size(), QSize(30, 29));
        EXPECT_FALSE(view->viewAry().at(i)->foregroundView()->isVisible());
    }
    EXPECT_EQ(view->rating(), 0);
    EXPECT_TRUE(delegate.heard.isEmpty());
}

TEST_F(RatingViewTest, ARatingFillsTheStarsAndIsTold)
{
    TRVRatingView* view = row(0.5);
    // Not a multiple of 0.5: the view has to keep 3.5 and also tell its delegate 3.5, not the 3.7
    // it was given.
    view->refreshRating(3.7);
    EXPECT_EQ(percents(view), (QList<double>{100, 100, 100, 50, 0}));
    EXPECT_DOUBLE_EQ(view->rating(), 3.5);
    EXPECT_EQ(delegate.heard, QList<double>{3.5});
    // The half star shows the left half of the selected picture.
    EXPECT_EQ(view->viewAry().at(3)->foregroundView()->width(), 15);
    EXPECT_TRUE(view->viewAry().at(3)->foregroundView()->isVisible());
    EXPECT_EQ(view->viewAry().at(0)->foregroundView()->width(), 30);
    EXPECT_EQ(view->viewAry().at(4)->foregroundView()->width(), 0);
}

TEST_F(RatingViewTest, TapsCountTheStarUnderTheFinger)
{
    TRVRatingView* view = row(1);
    // The view counts x / 56 + 1 and rounds down to whole stars: 140 gives 3.5 and keeps 3, 250
    // gives 5.46 and keeps 5, 28 gives 1.5 and keeps 1. At 4 the touch is within the first tenth.
    // Each case expects another rating than the one before, so a tap that did nothing would fail.
    struct Case
    {
        const char* name;
        int x;
        double expected;
    } cases[] = {
        {"middle of the third star", 140, 3},
        {"the first tenth of the first star", 4, 0},
        {"the fifth star", 250, 5},
        {"middle of the first star", 28, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ui::user::tap(view, QPoint(c.x, 27)));
        EXPECT_DOUBLE_EQ(view->rating(), c.expected);
        EXPECT_DOUBLE_EQ(delegate.heard.last(), c.expected);
    }
}

TEST_F(RatingViewTest, DraggingWithinAStepChangesNothing)
{
    TRVRatingView* view = row(1);
    ASSERT_TRUE(ui::user::tap(view, QPoint(140, 27)));
    delegate.heard.clear();
    // From the third star a little to the right: within one step of 3.
    ASSERT_TRUE(ui::user::drag(view, QPoint(140, 27), QPoint(180, 27), 4));
    // The press at 140 gives 3 again and is told; the end at 180 is 180 / 56 = 3.21, less than a
    // step away, and is not.
    EXPECT_DOUBLE_EQ(view->rating(), 3);
    EXPECT_EQ(delegate.heard, QList<double>{3}) << "only the touch's beginning counts";
    // Dragging on to the last star raises it.
    delegate.heard.clear();
    ASSERT_TRUE(ui::user::drag(view, QPoint(140, 27), QPoint(270, 27), 4));
    // The drag ends at 270 / 56 = 4.82, which keeps 4. A tap at the same place would give 5, since
    // only a touch's beginning adds a star.
    EXPECT_DOUBLE_EQ(view->rating(), 4);
}

TEST_F(RatingViewTest, AFixedRatingTakesNoTouches)
{
    TRVRatingView* view = row(1);
    view->refreshRating(4);
    view->setUserInteractionEnabled(false);
    EXPECT_FALSE(ui::user::tap(view, QPoint(28, 27))) << "the touch passes through";
    EXPECT_DOUBLE_EQ(view->rating(), 4);
    EXPECT_EQ(percents(view), (QList<double>{100, 100, 100, 100, 0}));
}

TEST_F(RatingViewTest, Renders)
{
    static_cast<ui::View*>(host->view())->setBackgroundColor(Qt::white);
    TRVRatingView* four = row(1, QRect(20, 60, 180, 36));
    four->refreshRating(4);
    TRVRatingView* half = row(0.5, QRect(20, 110, 180, 36));
    half->refreshRating(2.5);
    row(1, QRect(20, 160, 180, 36));
    ui::user::settle();
    const QString path = testing_support::outputFolder() + QStringLiteral("/screens/rating-view.png");
    ASSERT_TRUE(ui::saveViewPng(window.get(), path));
    // Rendered a second time in memory for the colour checks; the saved picture is for people to
    // look at.
    const QImage image = ui::renderView(window.get());
    const QColor selected(0xf5, 0xa6, 0x23);
    const QColor deselected(0xe6, 0xe6, 0xe6);
    // The picture is of the whole window, so a point inside a star is first mapped to window
    // coordinates.
    auto colourIn = [&](TRVRatingView* view, int star, QPoint inStar) {
        return image.pixelColor(view->viewAry().at(star)->mapTo(window.get(), inStar));
    };
    // The middles of the fourth and fifth stars of the first row; both halves of the half star.
    EXPECT_EQ(colourIn(four, 3, QPoint(15, 15)), selected);
    EXPECT_EQ(colourIn(four, 4, QPoint(15, 15)), deselected);
    // The points at 11 and 19 lie on either side of the cut at the star's middle, so one shows the
    // selected picture and the other the deselected one.
    EXPECT_EQ(colourIn(half, 2, QPoint(11, 15)), selected);
    EXPECT_EQ(colourIn(half, 2, QPoint(19, 15)), deselected);
}

} // namespace
