#include "UiTestSupport.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

using namespace ui;

namespace {

constexpr int kEstimate = 50;

// Rows whose real heights (40 to 80, most unlike the estimate) are known only
// by asking; remembers which rows were asked.
class MeasuredRows : public TableViewDataSource, public TableViewDelegate
{
public:
    QStringList texts;
    int estimate = Default;
    QHash<QString, int> changed; // text -> a height other than its own
    QList<int> asked;
    QStringList events;
    bool editable = false;

    static int ownHeight(int row) { return 40 + row % 5 * 10; }
    int realHeight(int row) const
    {
        return changed.value(texts.value(row), ownHeight(QStringView(texts.value(row)).mid(1).toInt()));
    }

    int numberOfRows(TableView*, int) override { return int(texts.size()); }
    TableViewCell* cellForRow(TableView* table, const IndexPath& path) override
    {
        TableViewCell* cell = table->dequeueReusableCell(QStringLiteral("row"));
        if (!cell)
            cell = new TableViewCell(TableViewCell::Style::Default, QStringLiteral("row"));
        cell->textLabel()->setText(texts[path.row]);
        cell->setObjectName(texts[path.row]);
        return cell;
    }
    bool canEditRow(TableView*, const IndexPath&) override { return editable; }
    void commitEditingStyle(TableView* table, EditingStyle, const IndexPath& path) override
    {
        events << QStringLiteral("commit:") + texts[path.row];
        texts.removeAt(path.row);
        table->deleteRows({path});
    }
    int heightForRow(TableView*, const IndexPath& path) override
    {
        asked << path.row;
        return realHeight(path.row);
    }
    int estimatedHeightForRow(TableView*, const IndexPath&) override
    {
        ++estimatesAsked;
        return estimate;
    }
    int estimatesAsked = 0;
    void didSelectRow(TableView*, const IndexPath& p) override { events << QStringLiteral("select:%1").arg(texts[p.row]); }
};

class TableViewEstimateTest : public TableTest<MeasuredRows>
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        for (int row = 0; row < 1000; ++row)
            source.texts << QStringLiteral("r%1").arg(row);
    }
    void estimateFromDelegate()
    {
        source.estimate = kEstimate;
        table->reloadData();
        source.asked.clear();
    }
    // Where a row shows on the table's face.
    int screenTop(int row) const { return table->rectForRow({0, row}).top() - qRound(table->contentOffset().y()); }
    QList<int> visibleRows() const
    {
        QList<int> shown;
        for (const IndexPath& path : table->indexPathsForVisibleRows())
            shown << path.row;
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    // Every row follows the one above it, the rows in view at their real
    // heights where their cells stand, and the content ends with the last row.
    void expectRowsInLine()
    {
        int y = 0;
        for (int row = 0; row < source.texts.size(); ++row) {
            const QRect rect = table->rectForRow({0, row});
            ASSERT_EQ(rect.top(), y) << "row " << row;
            y += rect.height();
        }
        EXPECT_EQ(table->contentSize().height(), y);
        const QList<int> shown = visibleRows();
        ASSERT_FALSE(shown.isEmpty());
        const int top = qRound(table->contentOffset().y());
        EXPECT_LE(table->rectForRow({0, shown.first()}).top(), top);
        EXPECT_TRUE(shown.last() == source.texts.size() - 1
                    || table->rectForRow({0, shown.last()}).bottom() >= top + table->height() - 1)
            << "the view is filled";
        for (const int row : shown) {
            SCOPED_TRACE(row);
            TableViewCell* cell = table->cellForRow({0, row});
            EXPECT_EQ(cell->objectName(), source.texts[row]);
            EXPECT_EQ(cell->geometry(), table->rectForRow({0, row}));
            EXPECT_EQ(cell->height(), source.realHeight(row));
        }
    }
};

TEST_F(TableViewEstimateTest, HeightsAreAskedOnlyOfRowsAsTheyComeIntoView)
{
    struct Case
    {
        const char* name;
        int tableEstimate;
        int delegateEstimate;
    };
    const Case cases[] = {
        {"none: every row is measured at layout", 0, TableViewDelegate::Default},
        {"the table's estimate", kEstimate, TableViewDelegate::Default},
        {"the delegate's estimate over the table's", 30, kEstimate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table->setEstimatedRowHeight(c.tableEstimate);
        source.estimate = c.delegateEstimate;
        source.asked.clear();
        table->setContentOffset(QPointF(0, 0));
        table->reloadData();
        ASSERT_NO_FATAL_FAILURE(expectRowsInLine());
        if (c.tableEstimate == 0 && c.delegateEstimate < 0) {
            EXPECT_EQ(source.asked.size(), 1000);
            continue;
        }
        EXPECT_EQ(source.asked, visibleRows()) << "the rows in view, each once";

        // Scrolling down as a finger does, a screen at a time: each row is asked as it shows.
        for (int y = 150; y <= 6000; y += 150) {
            table->setContentOffset(QPointF(0, y));
            ASSERT_EQ(table->contentOffset().y(), y) << "rows below the top edge do not move the view";
            ASSERT_NO_FATAL_FAILURE(expectRowsInLine());
        }
        const QList<int> shownLast = visibleRows();
        QList<int> expected;
        for (int row = 0; row <= shownLast.last(); ++row)
            expected << row;
        EXPECT_EQ(source.asked, expected) << "every row passed, once, and none beyond";
    }
}

// A list of one kind of row (service points, numbers asked before) tells its
// height once: laying out thousands of rows asks none of them anything, and
// every row still stands where its place says, also after a reload far down.
TEST_F(TableViewEstimateTest, RowsOfOneHeightAreAskedNothingAtLayout)
{
    constexpr int kUniform = 60;
    source.texts.clear();
    for (int row = 0; row < 5000; ++row)
        source.texts << QStringLiteral("r%1").arg(row);
    table->setEstimatedRowHeight(kEstimate);
    source.estimate = kEstimate;
    table->setUniformRowHeight(kUniform);
    source.asked.clear();
    table->reloadData();
    EXPECT_TRUE(source.asked.isEmpty()) << source.asked.size() << " heights asked";
    EXPECT_EQ(source.estimatesAsked, 0);
    EXPECT_EQ(table->contentSize().height(), 5000 * kUniform);
    for (const int row : {0, 1, 2500, 4999}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(table->rectForRow({0, row}), QRect(0, row * kUniform, table->width(), kUniform));
    }
    table->scrollToRow({0, 4000}, TableView::ScrollPosition::Top);
    table->reloadData();
    EXPECT_EQ(qRound(table->contentOffset().y()), 4000 * kUniform) << "a reload keeps the rows where they were";
    TableViewCell* cell = table->cellForRow({0, 4000});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->objectName(), QStringLiteral("r4000"));
    EXPECT_EQ(cell->geometry(), table->rectForRow({0, 4000}));
    EXPECT_TRUE(source.asked.isEmpty());
    EXPECT_EQ(source.estimatesAsked, 0);

    // Back to rows of their own heights: each is asked again.
    table->setUniformRowHeight(0);
    table->setEstimatedRowHeight(0);
    source.estimate = TableViewDelegate::Default;
    table->reloadData();
    EXPECT_EQ(source.asked.size(), 5000);
}

TEST_F(TableViewEstimateTest, ScrollingToAFarRowShowsItWhereAskedAtItsRealHeight)
{
    using Position = TableView::ScrollPosition;
    struct Case
    {
        Position position;
        int row;
        int expectedTop; // on the table's face; -1 for anywhere in full view
    };
    const int rowHeight = MeasuredRows::ownHeight(703);
    const Case cases[] = {
        {Position::Top, 703, 0},
        {Position::Middle, 703, (440 - rowHeight) / 2},
        {Position::Bottom, 703, 440 - rowHeight},
        {Position::None, 703, 440 - rowHeight},
        {Position::Top, 999, 440 - MeasuredRows::ownHeight(999)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << int(c.position) << " row " << c.row);
        table->setContentOffset(QPointF(0, 0));
        estimateFromDelegate();
        table->scrollToRow({0, c.row}, c.position);
        ASSERT_NE(table->cellForRow({0, c.row}), nullptr);
        EXPECT_EQ(table->rectForRow({0, c.row}).height(), source.realHeight(c.row));
        EXPECT_NEAR(screenTop(c.row), c.expectedTop, 1);
        ASSERT_NO_FATAL_FAILURE(expectRowsInLine());
        for (const int row : std::as_const(source.asked))
            EXPECT_GE(row, 680) << "no row far above the one asked for is read";
    }
}

TEST_F(TableViewEstimateTest, RowsMeasuredAboveWhatShowsDoNotMoveIt)
{
    estimateFromDelegate();
    table->scrollToRow({0, 500}, TableView::ScrollPosition::Top);
    ASSERT_EQ(screenTop(500), 0);

    // 499 (80 high) comes in across the top edge, then 497 and 498 (60, 70) above it.
    for (const int by : {10, 150}) {
        SCOPED_TRACE(by);
        const int before = screenTop(500);
        table->setContentOffset(table->contentOffset() - QPointF(0, by));
        EXPECT_EQ(screenTop(500), before + by) << "what shows moves as far as the finger, no farther";
        ASSERT_NO_FATAL_FAILURE(expectRowsInLine());
    }
    EXPECT_TRUE(source.asked.contains(497));

    // A reload puts the rows out of view back at their estimates; the row at
    // the top stays where it shows.
    const int first = visibleRows().first();
    const int shownAt = screenTop(first);
    table->reloadData();
    EXPECT_EQ(visibleRows().first(), first);
    EXPECT_EQ(screenTop(first), shownAt);
    ASSERT_NO_FATAL_FAILURE(expectRowsInLine());
}

// A screen's two answers: the second fills the section above the first's.
class TwoAnswerRows : public MeasuredRows
{
public:
    QStringList above;
    int numberOfSections(TableView*) override { return 2; }
    int numberOfRows(TableView* table, int section) override
    {
        return section == 0 ? int(above.size()) : MeasuredRows::numberOfRows(table, section);
    }
};

class TableViewEstimateReloadTest : public TableTest<TwoAnswerRows>
{
};

// A list at its top that a reload fills above its first row (the followed
// points answered after the proposed ones) shows the new rows, as a list
// measured whole does: the row that showed first is not kept in place.
TEST_F(TableViewEstimateReloadTest, AListAtItsTopShowsTheRowsAReloadBringsAboveIt)
{
    for (int row = 0; row < 20; ++row)
        source.texts << QStringLiteral("r%1").arg(row);
    source.estimate = kEstimate;
    table->reloadData();
    ASSERT_EQ(table->contentOffset().y(), 0);
    ASSERT_NE(table->cellForRow({1, 0}), nullptr);

    source.above = {QStringLiteral("r0"), QStringLiteral("r1"), QStringLiteral("r2")};
    table->reloadData();
    EXPECT_EQ(table->contentOffset().y(), 0) << "still at its top";
    EXPECT_NE(table->cellForRow({0, 0}), nullptr) << "the new first row shows";
    EXPECT_EQ(table->rectForRow({0, 0}).top(), 0);
}

TEST_F(TableViewEstimateTest, DeletingReloadingTappingAndSwipingWorkOnMeasuredRows)
{
    source.editable = true;
    estimateFromDelegate();
    table->scrollToRow({0, 300}, TableView::ScrollPosition::Top);
    table->setContentOffset(table->contentOffset() + QPointF(0, 15));

    // A tap low on a tall row picks that row, not the one its estimate would end at.
    const QRect tall = table->rectForRow({0, 304});
    ASSERT_EQ(tall.height(), 80);
    ASSERT_TRUE(ui::user::tap(table->cellForRow({0, 304}), QPoint(100, tall.height() - 3)));
    EXPECT_EQ(source.events.takeLast(), QStringLiteral("select:r304"));
    EXPECT_EQ(table->indexPathForRowAt(tall.bottomLeft()), (IndexPath{0, 304}));

    // A swiped row's delete button is as tall as the row; deleting keeps what shows in place.
    ASSERT_TRUE(ui::user::swipe(table->cellForRow({0, 304}), -120));
    ASSERT_NE(table->deleteConfirmationButton(), nullptr);
    EXPECT_EQ(table->deleteConfirmationButton()->height(), 80);
    const int shownAt = screenTop(303);
    ASSERT_TRUE(ui::user::tap(table->deleteConfirmationButton()));
    EXPECT_EQ(source.events.takeLast(), QStringLiteral("commit:r304"));
    EXPECT_EQ(table->cellForRow({0, 304})->objectName(), QStringLiteral("r305"));
    EXPECT_EQ(screenTop(303), shownAt);
    ASSERT_NO_FATAL_FAILURE(expectRowsInLine());

    // A row reloaded at another height moves those below it.
    source.changed.insert(QStringLiteral("r302"), 120);
    table->reloadRows({{0, 302}});
    EXPECT_EQ(table->rectForRow({0, 302}).height(), 120);
    EXPECT_EQ(screenTop(303), shownAt + 120 - MeasuredRows::ownHeight(302));
    ASSERT_NO_FATAL_FAILURE(expectRowsInLine());
}

} // namespace
