// A member's points and a courier's telephone at the longest their replies
// hold (a 64-bit count, nineteen digits; a telephone of twenty digits), on
// every screen that shows them, opened as a person opens it with the stand-in
// server's store at its longest: the figure, one word no line may break,
// stands whole in the widget that shows it, at no less than the smallest
// size a text takes, clear of its caption, and the rows beside it keep their
// line. A telephone still offers the whole number to call.
#include "LongestStore.h"
#include "ScreenLayoutTestSupport.h"
#include "ScreenOpenings.h"
#include "TextClearanceTestSupport.h"
#include "TextFitTestSupport.h"
#include "WordBreakChecks.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "overlays/AlertView.h"

#include <optional>

namespace {

using namespace screen_openings;

// Two widgets of the screen whose edges agree whatever room the figure took:
// the values of a card's rows stand in one column, the titles of the member
// tab's two halves on one line.
struct FigureInLine
{
    const char* first;
    const char* second;
    enum class Edge { Left, Top } edge;
};

struct FigureCase
{
    const char* name;    // the opening of the layout tests' table
    const char* shownIn; // the widget that shows the figure
    bool telephone;      // the courier's telephone, else the member's points
    std::optional<FigureInLine> inLine = std::nullopt;
};

void PrintTo(const FigureCase& c, std::ostream* out)
{
    *out << c.name;
}

const FigureCase kFigures[] = {
    {"MainlandMemberTab", "scoreNumberLabel", false,
     FigureInLine{"scoreTitleLabel", "discountTitleLabel", FigureInLine::Edge::Top}},
    {"MainlandPoints", "availableScoreNumLabel", false},
    {"MainlandCheckIn", "integralLbl", false},
    {"MainlandCourierCard", "mobileButton", true,
     FigureInLine{"mobileButton", "employeeIDContentLabel", FigureInLine::Edge::Left}},
    {"MainlandCourierRating", "mobileButton", true,
     FigureInLine{"mobileButton", "employeeContentLabel", FigureInLine::Edge::Left}},
};

const ScreenCase& figureOpening(const char* name)
{
    for (const ScreenCase& c : mainlandScreens())
        if (qstrcmp(c.name, name) == 0)
            return c;
    ADD_FAILURE() << "no opening " << name;
    return mainlandScreens().front();
}

class FiguresAtLongestTest : public ScreenOpenings, public testing::WithParamInterface<FigureCase>
{
protected:
    // The shown widget of the window named `name`, if one is.
    QWidget* shown(const char* name) const
    {
        for (QWidget* widget : delegate->window()->findChildren<QWidget*>(QString::fromLatin1(name)))
            if (isPartlyShown(widget))
                return widget;
        return nullptr;
    }

    QPoint inWindow(const QWidget* widget) const { return widget->mapTo(delegate->window(), QPoint()); }
};

TEST_P(FiguresAtLongestTest, TheFigureReadsWholeWhereItShows)
{
    const FigureCase& f = GetParam();
    const ScreenCase& c = figureOpening(f.name);
    ASSERT_NO_FATAL_FAILURE(longest_values::fillStore(server->store(), regionOf(c.country), scriptOf(c.country)));
    ASSERT_NO_FATAL_FAILURE(launch(c.country));
    ASSERT_NO_FATAL_FAILURE(logInFor(c));
    settleDown();
    ASSERT_NO_FATAL_FAILURE(c.open(*this));
    settleDown();
    saveWindow(QStringLiteral("longest-figure-%1.png").arg(QString::fromLatin1(f.name)));

    const QString figure = f.telephone ? longest_values::kLongestCourierMobile : longest_values::longestPoints();
    QWidget* widget = shown(f.shownIn);
    ASSERT_NE(widget, nullptr) << f.shownIn << " is shown";
    if (const auto* label = qobject_cast<const ui::Label*>(widget)) {
        EXPECT_EQ(label->text(), figure);
        EXPECT_EQ(labelTextCut(label), QString());
    } else {
        const auto* button = qobject_cast<const ui::Button*>(widget);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->currentTitle(), figure);
    }
    EXPECT_EQ(dataTextsCut(delegate->window()), QStringList());
    EXPECT_EQ(textsTooSmall(delegate->window()), QStringList());
    EXPECT_EQ(captionsTooClose(delegate->window()), QStringList());
    EXPECT_EQ(controlsDrawnOver(delegate->window()), QStringList());
    if (f.inLine) {
        const QWidget* first = shown(f.inLine->first);
        const QWidget* second = shown(f.inLine->second);
        ASSERT_TRUE(first && second) << f.inLine->first << " and " << f.inLine->second << " are shown";
        if (f.inLine->edge == FigureInLine::Edge::Left)
            EXPECT_EQ(inWindow(first).x(), inWindow(second).x()) << "in one column";
        else
            EXPECT_EQ(inWindow(first).y(), inWindow(second).y()) << "on one line";
    }

    if (f.telephone) {
        ASSERT_NO_FATAL_FAILURE(tap(widget));
        const QList<ui::AlertView*> alerts = ui::AlertView::visibleAlerts();
        ASSERT_EQ(alerts.size(), 1) << "the call is offered";
        EXPECT_EQ(alerts.front()->title(), figure) << "with the whole number";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FiguresAtLongestTest, testing::ValuesIn(kFigures), CaseName());

} // namespace
