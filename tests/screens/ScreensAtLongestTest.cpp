// Every screen the layout tests walk, in every region, opened as a person
// opens it with every text of the stand-in server's data at the longest value
// its source holds (in the region's script): the checks of every settle judge
// each text of data there, whole or wrapped between words, and a row grown
// for one keeps its neighbours clear and in line. A screen of segments (the
// sent lists' states, the orders' history, the messages' kinds) is judged on
// each of its segments, tapped as a person taps them, and a list in each mode
// a person can switch it into there (picking rows to delete, managing its
// entries), its rows laid out and measured in that mode.
#include "ControlGridChecks.h"
#include "LongestStore.h"
#include "PaintedTextChecks.h"
#include "ScreenLayoutTestSupport.h"
#include "ScreenOpenings.h"
#include "WordBreakChecks.h"

#include "scroll/ScrollView.h"

#include <QPointer>

namespace {

using namespace screen_openings;
using longest_values::Region;
using longest_values::Script;

std::vector<ScreenCase> everyScreen()
{
    std::vector<ScreenCase> found;
    for (const std::vector<ScreenCase>* table : {&mainlandScreens(), &regionalScreens()})
        for (const ScreenCase& c : *table)
            found.push_back(c);
    return found;
}

class ScreensAtLongestTest : public ScreenOpenings, public testing::WithParamInterface<ScreenCase>
{
protected:
    void expectWholeAndInLine()
    {
        EXPECT_EQ(dataTextsCut(delegate->window()), QStringList());
        EXPECT_EQ(paintedTextsCut(delegate->window()), QStringList());
        EXPECT_EQ(richTextsCut(delegate->window()), QStringList());
        EXPECT_EQ(rowsShorterThanTheirTexts(delegate->window()), QStringList());
        EXPECT_EQ(textsBrokenInsideWords(delegate->window()), QStringList());
        EXPECT_EQ(controlsDrawnOver(delegate->window()), QStringList());
        EXPECT_EQ(controlsOutOfLine(delegate->window()), QStringList());
    }

    // Every part of each list and page a person can scroll on the screen at
    // rest, a screenful at a time down to its end, then back to its top; the
    // checks of every settle judge each screenful.
    void judgeScrolledThrough()
    {
        QList<QPointer<ui::ScrollView>> scrolled;
        for (ui::ScrollView* view : delegate->window()->findChildren<ui::ScrollView*>())
            if (view->isVisible() && view->height() > 0 && ui::user::isReachable(view) &&
                view->contentSize().height() > view->height())
                scrolled.append(view);
        for (const QPointer<ui::ScrollView>& view : scrolled) {
            int screenful = 1;
            while (view && view->isVisible() &&
                   view->contentOffset().y() + view->height() < view->contentSize().height() &&
                   screenful < 40) {
                SCOPED_TRACE(QString("%1 scrolled %2 screenfuls")
                                 .arg(view->metaObject()->className())
                                 .arg(screenful)
                                 .toStdString());
                view->setContentOffset(QPointF(view->contentOffset().x(),
                                               qMin<qreal>(view->contentOffset().y() + view->height(),
                                                           view->contentSize().height() - view->height())));
                settleDown();
                ++screenful;
            }
            if (view) {
                view->setContentOffset(QPointF(view->contentOffset().x(), 0));
                settleDown();
            }
        }
    }

    // The lists of the screen in each mode a person can switch them into, judged scrolled through.
    void judgeEveryMode()
    {
        judgeInEveryListMode([this] {
            expectWholeAndInLine();
            judgeScrolledThrough();
        });
    }

    // The segmented controls a person can tap on the screen at rest: one
    // under a sheet or an alert waits until it is gone.
    QList<QPointer<ui::SegmentedControl>> shownSegments() const
    {
        QList<QPointer<ui::SegmentedControl>> shown;
        for (ui::SegmentedControl* control : delegate->window()->findChildren<ui::SegmentedControl*>())
            if (control->isVisible() && control->numberOfSegments() > 1 && ui::user::isReachable(control))
                shown.append(control);
        return shown;
    }

    // Each segment of each control the opened screen shows, tapped in turn and
    // judged by the checks of every settle; the control is left on the segment
    // it opened on, for the next one.
    void judgeEverySegment()
    {
        for (const QPointer<ui::SegmentedControl>& control : shownSegments()) {
            if (!control || !control->isVisible())
                continue;
            const int opened = control->selectedIndex();
            for (int segment = 0; segment < control->numberOfSegments(); ++segment) {
                if (segment == opened || !control->isSegmentEnabled(segment))
                    continue;
                SCOPED_TRACE(QString("segment \"%1\"").arg(control->titles().at(segment)).toStdString());
                ASSERT_TRUE(ui::user::tap(control, control->segmentRect(segment).center()));
                settleDown();
                ASSERT_TRUE(control && control->isVisible()) << "the segment left the screen";
                EXPECT_EQ(control->selectedIndex(), segment);
                judgeScrolledThrough();
                ASSERT_NO_FATAL_FAILURE(judgeEveryMode());
            }
            if (opened != ui::SegmentedControl::NoSegment && control->selectedIndex() != opened) {
                ASSERT_TRUE(ui::user::tap(control, control->segmentRect(opened).center()));
                settleDown();
            }
        }
    }
};

TEST_P(ScreensAtLongestTest, EveryTextOfDataReadsWhole)
{
    const ScreenCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(
        longest_values::fillStore(server->store(), regionOf(c.country), scriptOf(c.country)));
    ASSERT_NO_FATAL_FAILURE(launch(c.country));
    ASSERT_NO_FATAL_FAILURE(logInFor(c));
    settleDown();
    ASSERT_NO_FATAL_FAILURE(c.open(*this));
    settleDown();
    // The checks of every settle judged each step on the way; the screen at rest once more.
    expectWholeAndInLine();
    judgeScrolledThrough();
    ASSERT_NO_FATAL_FAILURE(judgeEveryMode());
    judgeEverySegment();
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensAtLongestTest, testing::ValuesIn(everyScreen()), CaseName());

} // namespace
