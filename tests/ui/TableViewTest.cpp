/*
 * Drives a table through simulated taps, swipes and drags, and checks the geometry, the cells and
 * the callbacks that result. One fixture-held source acts as data source and delegate at once: a
 * test fills its texts, calls reloadData so the table asks again, then reads back both the table's
 * state and the events the source wrote down. Row cells carry their text as object name, which is
 * how a test tells which rows are on screen. Tests needing other behaviour derive a source of
 * their own and put the fixture's source back where the table would otherwise keep pointing at a
 * local. Most positions rest on a view of 320 by 440 and rows of 44.
 */
#include "UiTestSupport.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/TextMeasure.h"
#include "core/View.h"
#include "scroll/LoadMoreFooter.h"
#include "scroll/RefreshHeader.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

#include <QPointer>
#include <QtMath>

using namespace ui;

namespace {

// Sections of texts; remembers what the table told it.
class ListSource : public TableViewDataSource, public TableViewDelegate
{
public:
    QList<QStringList> sections;
    QStringList events;
    QStringList headers;
    // Counts cells built with new, not cells handed out, so a test can tell reuse from creation.
    int made = 0;
    bool editable = false;
    QHash<int, int> heights; // row -> height for section 0
    // Offered as the footer of section 0 alone. The source does not delete it; the footer test is
    // about who does.
    QWidget* footerView = nullptr;

    int numberOfSections(TableView*) override { return int(sections.size()); }
    // value() yields an empty list for a section out of range, so such a section has no rows
    // instead of failing an index check.
    int numberOfRows(TableView*, int section) override { return int(sections.value(section).size()); }
    TableViewCell* cellForRow(TableView* table, const IndexPath& path) override
    {
        // The identifier asked for must be the one given to new cells below, or nothing scrolled
        // out would ever be found again and each row would be built anew.
        TableViewCell* cell = table->dequeueReusableCell(QStringLiteral("row"));
        if (!cell) {
            cell = new TableViewCell(TableViewCell::Style::Subtitle, QStringLiteral("row"));
            ++made;
        }
        cell->textLabel()->setText(sections[path.section][path.row]);
        // visibleTexts() reads this name. It has to be set on reused cells too, or they would
        // still carry the name of the row they showed before.
        cell->setObjectName(sections[path.section][path.row]);
        return cell;
    }
    QString titleForHeader(TableView*, int section) override { return headers.value(section); }
    bool canEditRow(TableView*, const IndexPath&) override { return editable; }
    // Plays the part of a real list on delete: the event is noted while the path still points at
    // the row, the text leaves the model, and last the table is told. With the model changed
    // first, the row count the table can ask for already matches the deletion.
    void commitEditingStyle(TableView* table, EditingStyle, const IndexPath& path) override
    {
        events << QStringLiteral("commit:") + sections[path.section][path.row];
        sections[path.section].removeAt(path.row);
        table->deleteRows({path});
    }
    int heightForRow(TableView*, const IndexPath& path) override
    {
        // A row without an entry answers Default, which hands the choice back to the table's own
        // row height.
        return path.section == 0 ? heights.value(path.row, Default) : Default;
    }
    QWidget* viewForFooter(TableView*, int section) override { return section == 0 ? footerView : nullptr; }
    // Selection events carry section and row, as in "select:0.3"; the editing events below carry
    // the row alone, as in "begin:2".
    void didSelectRow(TableView*, const IndexPath& p) override { events << QStringLiteral("select:%1.%2").arg(p.section).arg(p.row); }
    void didDeselectRow(TableView*, const IndexPath& p) override { events << QStringLiteral("deselect:%1.%2").arg(p.section).arg(p.row); }
    void willBeginEditingRow(TableView*, const IndexPath& p) override { events << QStringLiteral("begin:%1").arg(p.row); }
    void didEndEditingRow(TableView*, const IndexPath& p) override { events << QStringLiteral("end:%1").arg(p.row); }
};

// Numbered texts starting at 0: rows("r", 3) gives r0, r1, r2, so a text names its own row index.
QStringList rows(const QString& prefix, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << prefix + QString::number(i);
    return list;
}

class TableViewTest : public TableTest<ListSource>
{
protected:
    // The names of the rows in view, in the order the table lists their paths. It relies on
    // cellForRow() giving a cell for each path listed as visible.
    QStringList visibleTexts() const
    {
        QStringList texts;
        for (const IndexPath& path : table->indexPathsForVisibleRows())
            texts << table->cellForRow(path)->objectName();
        return texts;
    }
};

// Walks the whole list and checks that the number of cells follows the height of the view, not the
// number of rows.
TEST_F(TableViewTest, OnlyRowsInViewExistAndScrolledOutRowsAreReused)
{
    source.sections = {rows("r", 100)};
    table->reloadData();
    EXPECT_EQ(table->visibleCells().size(), 10); // 440 / 44
    EXPECT_EQ(visibleTexts().first(), QStringLiteral("r0"));
    EXPECT_EQ(table->contentSize().height(), 4400);
    const int madeBefore = source.made;

    // Steps of 100 are shorter than the view, so each row comes into view on the way. The loop
    // stops at 3900, because 3960 is no multiple of 100; the jump to the maximum offset covers the
    // rest.
    for (int y = 0; y <= 4400 - 440; y += 100)
        table->setContentOffset(QPointF(0, y));
    table->setContentOffset(table->maximumOffset());
    EXPECT_EQ(visibleTexts().last(), QStringLiteral("r99"));
    // A view not aligned to a row needs one cell more than the first ten: at offset 100 it spans
    // 100 to 540, which is rows 2 to 12, eleven in all. The bound leaves room for two extra.
    EXPECT_LE(source.made, madeBefore + 2) << "rows scrolled out come back for the rows scrolled in";
    // A reused cell still has the place of its former row until the table moves it, so each one is
    // compared with the rectangle of the row it now stands for.
    for (TableViewCell* cell : table->visibleCells())
        EXPECT_EQ(cell->geometry(), table->rectForRow(*table->indexPathForCell(cell)));
}

TEST_F(TableViewTest, RowHeightsComeFromTheDelegateTheTableOrTheRowsContent)
{
    struct Case
    {
        const char* name;
        int tableHeight;
        QHash<int, int> delegateHeights;
        QList<int> expected;
    };
    // In the last case row 1 has no height from the delegate and falls back to the table's 44.
    const Case cases[] = {
        {"table default", 44, {}, {44, 44, 44}},
        {"table fixed", 131, {}, {131, 131, 131}},
        {"delegate per row", 44, {{0, 167}, {2, 80}}, {167, 44, 80}},
    };
    source.sections = {rows("r", 3)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table->setRowHeight(c.tableHeight);
        source.heights = c.delegateHeights;
        table->reloadData();
        // Rows must lie without gaps, so each top is the sum of the heights before it: in the last
        // case 0, 167 and 211.
        int top = 0;
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(table->rectForRow({0, r}), QRect(0, top, 320, c.expected[r]));
            top += c.expected[r];
        }
    }
}

TEST_F(TableViewTest, AutomaticHeightMeasuresWrappedText)
{
    class Measured : public ListSource
    {
    public:
        TableViewCell* cellForRow(TableView*, const IndexPath& path) override
        {
            // A cell whose height follows its label.
            class Cell : public TableViewCell
            {
            public:
                Cell(const QString& text)
                {
                    label = new Label(text, contentView());
                    label->setNumberOfLines(0);
                }
                bool hasHeightForWidth() const override { return true; }
                // 30 is taken off the width before the label is measured and 20 is added to its
                // height, so any result above 20 shows that the text itself was counted.
                int heightForWidth(int width) const override { return label->heightForWidth(width - 30) + 20; }
                Label* label;
            };
            return new Cell(sections[path.section][path.row]);
        }
    } measured;
    // Each of the 40 placeholder letters becomes a six-character piece ending in a space, giving
    // 240 characters, far more than one line of a 320 wide row can hold.
    measured.sections = {{QStringLiteral("短"), QString(40, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("很长的消息 "))}};
    table->setDataSource(&measured);
    // With no delegate to answer for a height, the table's automatic setting alone decides.
    table->setDelegate(nullptr);
    table->setRowHeight(TableView::AutomaticHeight);
    table->reloadData();
    const int shortRow = table->rectForRow({0, 0}).height();
    const int longRow = table->rectForRow({0, 1}).height();
    EXPECT_GT(shortRow, 20);
    EXPECT_GT(longRow, shortRow * 3) << "the long text wraps over several lines";
}

TEST_F(TableViewTest, SectionsHaveTitledHeadersThatStayOnTopWhileTheirRowsScroll)
{
    source.sections = {rows("a", 20), rows("b", 20)};
    source.headers = {QStringLiteral("未签收"), QStringLiteral("已签收")};
    table->reloadData();
    EXPECT_EQ(table->rectForHeader(0), QRect(0, 0, 320, 22));
    // Header 22, twenty rows of 44 (880) and the second header of 22 put the first row of section
    // 1 at 924.
    EXPECT_EQ(table->rectForRow({1, 0}).top(), 22 + 20 * 44 + 22);
    QWidget* header = table->headerViewForSection(0);
    ASSERT_NE(header, nullptr);
    table->setContentOffset(QPointF(0, 300));
    // The header's y is in content coordinates, so staying on top of the view means moving along
    // with the offset.
    EXPECT_EQ(header->y(), 300) << "pinned to the top of the view";
    // The offset is 892, ten pixels before section 0 ends at 902. A header of 22 no longer fits,
    // so it ends at 902 and starts at 880, twelve pixels above the top of the view.
    table->setContentOffset(QPointF(0, 22 + 20 * 44 - 10));
    EXPECT_EQ(header->geometry().bottom() + 1, 22 + 20 * 44) << "pushed up by the end of its section";
    // The second header lies at 902, inside the view from 892 to 1332, so both headers exist at
    // once here.
    EXPECT_NE(table->headerViewForSection(1), nullptr);
}

// A table of one titled section per entry, as the address books lay out: after
// a scroll to any place, the rows and headers on screen are exactly those whose
// places meet the view, found without walking every section.
TEST_F(TableViewTest, ATableOfThousandsOfSectionsShowsTheRowsAndHeadersWhereItIsScrolled)
{
    const int sections = 5000;
    const int sectionHeight = 22 + 44; // titled plain header and one row
    for (int i = 0; i < sections; ++i) {
        source.sections << QStringList{QStringLiteral("e%1").arg(i)};
        source.headers << QStringLiteral("s%1").arg(i);
    }
    table->reloadData();
    EXPECT_EQ(table->contentSize().height(), sections * sectionHeight);
    EXPECT_EQ(table->rectForRow({2500, 0}), QRect(0, 2500 * sectionHeight + 22, 320, 44));
    EXPECT_EQ(table->rectForHeader(4999), QRect(0, 4999 * sectionHeight, 320, 22));

    struct Case
    {
        const char* name;
        IndexPath target;
        TableView::ScrollPosition position;
    };
    // The order matters: each scroll starts where the one before ended, so the long jumps, both
    // forward and back, must also clear away what was shown earlier.
    const Case cases[] = {
        {"start", {0, 0}, TableView::ScrollPosition::Top},
        {"middle", {2500, 0}, TableView::ScrollPosition::Top},
        {"middle, centred", {2717, 0}, TableView::ScrollPosition::Middle},
        {"end", {sections - 1, 0}, TableView::ScrollPosition::Bottom},
        {"back to the start", {0, 0}, TableView::ScrollPosition::Top},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table->scrollToRow(c.target, c.position);
        const int top = qRound(table->contentOffset().y());
        const int bottom = top + table->height(); // one past the last pixel
        QStringList expectedRows;
        QList<int> expectedSections;
        // The expected answer is worked out the slow way, by testing every section, so that it
        // does not depend on how the table searches.
        for (int i = 0; i < sections; ++i) {
            const int sectionTop = i * sectionHeight;
            const int rowTop = sectionTop + 22;
            // Strict comparisons leave out a section that merely touches an edge. At the end the
            // view spans 329560 to 330000: section 4992 ends at 329538 and is out, 4993 ends at
            // 329604 and is in, so seven sections remain. The whole section counts, not just its
            // header's own place, because the header stays pinned while its row is still in view.
            if (sectionTop < bottom && sectionTop + sectionHeight > top)
                expectedSections << i;
            if (rowTop < bottom && rowTop + 44 > top)
                expectedRows << QStringLiteral("e%1").arg(i);
        }
        EXPECT_EQ(visibleTexts(), expectedRows);
        EXPECT_TRUE(expectedRows.contains(QStringLiteral("e%1").arg(c.target.section)));
        for (int i : expectedSections) {
            QWidget* header = table->headerViewForSection(i);
            ASSERT_NE(header, nullptr) << "section " << i;
            const auto* label = header->findChild<Label*>();
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), QStringLiteral("s%1").arg(i));
            EXPECT_TRUE(header->isVisible());
        }
        // Tries the neighbours just outside the view and a few far places. At the start the first
        // candidate is -1 and at the end the last is 5000, so sections that do not exist must give
        // no header either. The check below skips candidates that happen to be on screen.
        for (int far : {expectedSections.first() - 1, expectedSections.last() + 1, 0, 2500, sections - 1}) {
            if (!expectedSections.contains(far)) {
                EXPECT_EQ(table->headerViewForSection(far), nullptr) << "section " << far;
            }
        }
        // A section from the middle of the view is clear of both edges and of the pinned header.
        // The two points are content positions: 10 pixels into its row, and 5 pixels into its
        // header.
        const int middleRow = expectedSections.at(expectedSections.size() / 2);
        EXPECT_EQ(table->indexPathForRowAt(QPoint(10, middleRow * sectionHeight + 22 + 10)), (IndexPath{middleRow, 0}));
        EXPECT_EQ(table->indexPathForRowAt(QPoint(10, middleRow * sectionHeight + 5)), std::nullopt) << "a header is no row";
    }
    // 440 / 66 is 6, so the bound is 16 cells for all five scrolls over 5000 rows.
    EXPECT_LE(source.made, 2 * (440 / sectionHeight + 2)) << "rows made only for what was on screen";
}

// Follows three kinds of footer view through reloads: one with a parent to go back to, one with no
// parent that is dropped, and one with no parent that is offered again each time.
TEST_F(TableViewTest, FooterViewsGoBackToTheirOwnerOrAreDeleted)
{
    View owner;
    auto* kept = new Button(Button::Type::Custom, &owner);
    kept->resize(320, 25);
    source.sections = {rows("r", 2)};
    source.footerView = kept;
    table->reloadData();
    // ListSource gives no footer height, so the table must leave the view with its parent instead
    // of taking it in.
    EXPECT_EQ(table->rectForFooter(0).height(), 0) << "no height given: the view does not show";
    EXPECT_EQ(kept->parentWidget(), &owner);

    class WithHeight : public ListSource
    {
    public:
        int heightForFooter(TableView*, int) override { return 25; }
    } withHeight;
    withHeight.sections = source.sections;
    withHeight.footerView = kept;
    // Only the delegate changes; the rows still come from the fixture's source, whose two rows put
    // the footer at 88.
    table->setDelegate(&withHeight);
    table->reloadData();
    EXPECT_EQ(table->footerViewForSection(0), kept);
    EXPECT_EQ(kept->geometry(), QRect(0, 88, 320, 25));
    withHeight.footerView = nullptr;
    table->reloadData();
    EXPECT_EQ(kept->parentWidget(), &owner);
    // isVisibleTo() is asked because the owner itself is never shown: isVisible() would be false
    // in any case and prove nothing.
    EXPECT_FALSE(kept->isVisibleTo(&owner));

    // This view has no parent to be given back to. The QPointer turns null when the view is
    // deleted, which is what the test watches.
    QPointer<QWidget> loose = new View;
    loose->resize(320, 25);
    withHeight.footerView = loose;
    table->reloadData();
    withHeight.footerView = nullptr;
    table->reloadData();
    // Lets pending events run before the check, so a deletion left to the event loop has taken
    // place too.
    ui::user::settle();
    EXPECT_TRUE(loose.isNull());

    // A loose view the delegate keeps and hands over again at every reload
    // (a list's "clear all" footer) is the table's while it shows: a reload
    // that takes it back and hands it out again keeps it, shown.
    QPointer<QWidget> cached = new View;
    cached->resize(320, 25);
    withHeight.footerView = cached;
    for (int reload = 0; reload < 3; ++reload) {
        table->reloadData();
        // A deletion queued by mistake while the view was taken back would strike here, within the
        // same round, and not go unnoticed until later.
        ui::user::settle();
        ASSERT_FALSE(cached.isNull()) << "reload " << reload;
        EXPECT_EQ(table->footerViewForSection(0), cached.data());
        EXPECT_TRUE(cached->isVisibleTo(table));
    }
    withHeight.footerView = nullptr;
    table->reloadData();
    ui::user::settle();
    EXPECT_TRUE(cached.isNull()) << "no longer handed over, it goes";
    // withHeight dies with this test body while the table belongs to the fixture, so the table
    // must stop pointing at it.
    table->setDelegate(&source);
}

TEST_F(TableViewTest, TappingRowsSelectsOneAtATimeOrSeveralInMultipleSelection)
{
    source.sections = {rows("r", 5)};
    table->reloadData();
    EXPECT_TRUE(ui::user::tap(table->cellForRow({0, 1})));
    EXPECT_TRUE(ui::user::tap(table->cellForRow({0, 3})));
    // The order is part of the contract: the old row is deselected before the new one is reported
    // as selected.
    EXPECT_EQ(source.events, (QStringList{"select:0.1", "deselect:0.1", "select:0.3"}));
    EXPECT_EQ(table->indexPathsForSelectedRows(), (QList<IndexPath>{{0, 3}}));
    EXPECT_TRUE(table->cellForRow({0, 3})->isSelected());
    table->deselectRow({0, 3});
    // No selection is an empty optional, not a path with some special value.
    EXPECT_FALSE(table->indexPathForSelectedRow());

    source.events.clear();
    table->setAllowsMultipleSelection(true);
    ASSERT_TRUE(ui::user::tap(table->cellForRow({0, 0})));
    ASSERT_TRUE(ui::user::tap(table->cellForRow({0, 2})));
    // A second tap on a marked row takes the mark away again, and in this mode the marks on other
    // rows stay.
    ASSERT_TRUE(ui::user::tap(table->cellForRow({0, 0})));
    EXPECT_EQ(source.events, (QStringList{"select:0.0", "select:0.2", "deselect:0.0"}));
    EXPECT_EQ(table->indexPathsForSelectedRows(), (QList<IndexPath>{{0, 2}}));
    table->reloadData();
    EXPECT_TRUE(table->indexPathsForSelectedRows().isEmpty()) << "a reload forgets the selection";
}

TEST_F(TableViewTest, EditingWithMultipleSelectionMarksRowsAndLeavingClearsThem)
{
    source.sections = {rows("r", 5)};
    table->reloadData();
    // Has to be allowed on its own: the rows get a check mark in editing mode only while this
    // setting is on, whatever applies outside editing.
    table->setAllowsMultipleSelectionDuringEditing(true);
    table->setEditing(true);
    EXPECT_TRUE(table->isEditing());
    EXPECT_EQ(table->cellForRow({0, 0})->editingControl(), TableViewCell::EditingControl::Check);
    ASSERT_TRUE(ui::user::tap(table->cellForRow({0, 1})));
    ASSERT_TRUE(ui::user::tap(table->cellForRow({0, 4})));
    EXPECT_EQ(table->indexPathsForSelectedRows(), (QList<IndexPath>{{0, 1}, {0, 4}}));
    table->setEditing(false);
    EXPECT_FALSE(table->isEditing());
    // Leaving the mode drops the marks, so a list that acts on them must read the paths before it
    // calls setEditing(false).
    EXPECT_TRUE(table->indexPathsForSelectedRows().isEmpty());
    EXPECT_EQ(table->cellForRow({0, 0})->editingControl(), TableViewCell::EditingControl::None);

    // Without selection during editing, a touch on a row does nothing while editing.
    table->setAllowsMultipleSelectionDuringEditing(false);
    table->setEditing(true);
    // Starts from an empty record, so anything found after the tap can only have come from it.
    source.events.clear();
    ASSERT_TRUE(ui::user::tap(table->cellForRow({0, 2})));
    EXPECT_TRUE(source.events.isEmpty());
}

// Runs a swipe to both of its ends: closed by a touch elsewhere, then opened on another row and
// confirmed.
TEST_F(TableViewTest, SwipingAnEditableRowShowsDeleteAndTheButtonCommitsThatRow)
{
    source.sections = {rows("r", 5)};
    source.editable = true;
    table->reloadData();

    // A negative distance is a swipe to the left.
    EXPECT_TRUE(ui::user::swipe(table->cellForRow({0, 2}), -120));
    ASSERT_EQ(table->swipedRow(), (IndexPath{0, 2}));
    EXPECT_TRUE(table->isEditing()) << "a swiped row counts as editing";
    Button* remove = table->deleteConfirmationButton();
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->title(), QStringLiteral("删除"));
    EXPECT_TRUE(source.events.contains("begin:2"));
    EXPECT_TRUE(source.events.filter("select").isEmpty()) << "a swipe is no tap";

    // A touch elsewhere closes it without selecting anything.
    ASSERT_TRUE(ui::user::tap(table->cellForRow({0, 0})));
    // The touch is spent on closing: row 0 under it must not be selected, which the last check of
    // this step makes sure of.
    EXPECT_FALSE(table->swipedRow());
    EXPECT_TRUE(source.events.contains("end:2"));
    EXPECT_TRUE(source.events.filter("select").isEmpty());

    ASSERT_TRUE(ui::user::swipe(table->cellForRow({0, 3}), -120));
    // The tap reaches the source's commitEditingStyle(), which removes the text and calls
    // deleteRows(); no reloadData() is needed for the rows below to move up.
    ASSERT_TRUE(ui::user::tap(table->deleteConfirmationButton()));
    EXPECT_TRUE(source.events.contains("commit:r3"));
    EXPECT_EQ(visibleTexts(), (QStringList{"r0", "r1", "r2", "r4"}));
    EXPECT_FALSE(table->isEditing());
}

// Works on cells without a table, so the layout seen here is the cell's own doing at 320 by 44.
TEST_F(TableViewTest, StandardRowsPlaceTheirTextsByStyleAndMakeRoomForTheAccessory)
{
    struct Case
    {
        TableViewCell::Style style;
        bool detailBelow;
        Qt::Alignment detailAlignment;
    };
    const Case cases[] = {{TableViewCell::Style::Subtitle, true, Qt::AlignLeft},
                          {TableViewCell::Style::Value1, false, Qt::AlignRight},
                          {TableViewCell::Style::Value2, false, Qt::AlignLeft}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        TableViewCell cell(c.style);
        cell.resize(320, 44);
        cell.textLabel()->setText(QStringLiteral("寄件人"));
        cell.detailTextLabel()->setText(QStringLiteral("张三"));
        const QRect text = cell.textLabel()->geometry();
        const QRect detail = cell.detailTextLabel()->geometry();
        // Below means a greater top than the title's; for the two value styles the detail must not
        // start lower than the title.
        EXPECT_EQ(detail.top() > text.top(), c.detailBelow);
        EXPECT_EQ(cell.detailTextLabel()->textAlignment(), c.detailAlignment);
        const int before = cell.contentView()->width();
        cell.setAccessoryType(TableViewCell::Accessory::DisclosureIndicator);
        EXPECT_LT(cell.contentView()->width(), before) << "the accessory takes room on the right";
        auto* custom = new Button(Button::Type::System);
        custom->resize(60, 30);
        cell.setAccessoryView(custom);
        // QRect::right() is the last pixel inside, hence the + 1. The button of 60 ends at 305 and
        // so starts at 245, which is also where the content view must end.
        EXPECT_EQ(custom->geometry().right() + 1, 320 - 15) << "a custom accessory keeps the right margin";
        EXPECT_EQ(cell.contentView()->geometry().right() + 1, custom->x());
    }
}

// A value-style row gives its title the width the title needs and its value
// the rest of the line: the two never lie over each other, and a value too long
// for the rest takes a second line (and the title too where the value needs
// more), also when it is set after the row is laid out.
TEST_F(TableViewTest, AValueRowKeepsItsValueClearOfItsTitle)
{
    TableViewCell cell(TableViewCell::Style::Value1);
    cell.resize(320, 44);
    cell.setAccessoryType(TableViewCell::Accessory::DisclosureIndicator);
    cell.textLabel()->setText(QStringLiteral("Check for updates"));
    const QFont font = cell.detailTextLabel()->font();
    // The short value comes first, so the long one is set on a row already laid out, and the title
    // has to give way after the fact.
    for (const QString& value : {QStringLiteral("1.0"), QStringLiteral("You have the latest version")}) {
        SCOPED_TRACE(value.toStdString());
        cell.detailTextLabel()->setText(value);
        const QRect title = cell.textLabel()->geometry();
        const QRect detail = cell.detailTextLabel()->geometry();
        // Joining the lines that are really drawn gives the full text only if nothing was cut off
        // or replaced by dots; a wrap at a space is undone by the join.
        EXPECT_EQ(cell.textLabel()->shownLines().join(QLatin1Char(' ')), cell.textLabel()->text()) << "shown whole";
        EXPECT_GT(detail.left(), title.right()) << "the value starts after the title";
        // right() is the last pixel inside, so a value ending at width - 16 leaves a margin of 15.
        EXPECT_EQ(detail.right(), cell.contentView()->width() - 16);
        const QStringList lines = cell.detailTextLabel()->shownLines();
        for (const QString& line : lines)
            EXPECT_LE(textAdvance(line, font), detail.width()) << line.toStdString();
        EXPECT_EQ(lines.join(QLatin1Char(' ')), value) << "shown whole";
    }
    // The long value is still set after the loop, and two lines are enough for it.
    EXPECT_EQ(cell.detailTextLabel()->shownLines().size(), 2);
    // Going back to a short value must undo the wrapping, so the layout may not depend on what was
    // shown before.
    cell.detailTextLabel()->setText(QStringLiteral("1.0"));
    EXPECT_EQ(cell.textLabel()->shownLines(), QStringList{QStringLiteral("Check for updates")}) << "one line again";
}

// The row paints its separator under its content: the line follows the
// table's style, insets and colour, also after the row is resized.
TEST_F(TableViewTest, RowsPaintTheSeparatorTheTableAsksForAtTheirFoot)
{
    struct Case
    {
        TableView::Separator style;
        int left;
        int right;
        QColor colour;
    };
    // Each case changes the insets, the colour or the style, and the same table is used for all,
    // so leftovers of the case before would show.
    const Case cases[] = {{TableView::Separator::SingleLine, 15, 0, QColor(200, 199, 204)},
                          {TableView::Separator::SingleLine, 40, 20, QColor(255, 0, 0)},
                          {TableView::Separator::None, 15, 0, QColor(200, 199, 204)}};
    source.sections = {rows("r", 3)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        table->setSeparatorStyle(c.style);
        table->setSeparatorInsets(c.left, c.right);
        table->setSeparatorColor(c.colour);
        table->reloadData();
        TableViewCell* cell = table->cellForRow({0, 1});
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->findChildren<View*>().isEmpty()) << "no widget stands for the line";
        const bool shown = c.style == TableView::Separator::SingleLine;
        // The pixels are read with widget coordinates, which match the image as long as the device
        // pixel ratio is 1.
        const QImage image = cell->grab().toImage();
        const int foot = cell->height() - 1;
        // Comparing the match with shown lets one line serve both ways: with style None the colour
        // must be absent at this place.
        EXPECT_EQ(image.pixelColor(c.left + 1, foot) == c.colour, shown);
        EXPECT_EQ(image.pixelColor(c.left - 1, foot), QColor(Qt::white));
        // With a right inset of 20 on a row of 320 this looks at pixel 298, just inside the end of
        // the line; the guarded check below looks at 301, just outside.
        EXPECT_EQ(image.pixelColor(cell->width() - c.right - 2, foot) == c.colour, shown);
        // Without a right inset the pixel would be 321, beyond the image.
        if (c.right > 0) {
            EXPECT_EQ(image.pixelColor(cell->width() - c.right + 1, foot), QColor(Qt::white));
        }
        EXPECT_EQ(image.pixelColor(c.left + 1, foot - 1), QColor(Qt::white)) << "one pixel high";
        EXPECT_EQ(cell->separatorRect().isEmpty(), !shown);
    }
    TableViewCell cell;
    cell.setSeparator(true, 15, 0, QColor(255, 0, 0));
    // The size is set after the separator, so the line has to be worked out from the current size:
    // here it must reach pixel 198 of the row at height 59.
    cell.resize(200, 60);
    const QImage image = cell.grab().toImage();
    EXPECT_EQ(image.pixelColor(198, 59), QColor(255, 0, 0)) << "a resized row paints the line at its new foot";
}

TEST_F(TableViewTest, ShortSwipesAndRowsThatCannotBeEditedStayClosed)
{
    source.sections = {rows("r", 5)};
    table->reloadData();
    ASSERT_TRUE(ui::user::swipe(table->cellForRow({0, 1}), -150));
    EXPECT_FALSE(table->swipedRow()) << "not editable";
    // No reload follows, so the table has to ask canEditRow() at the time of the swipe and not
    // remember an earlier answer.
    source.editable = true;
    ASSERT_TRUE(ui::user::swipe(table->cellForRow({0, 1}), -20));
    EXPECT_FALSE(table->swipedRow()) << "too short";
    // The row must slide all the way back, not stay open by the 20 pixels it was moved.
    EXPECT_EQ(table->cellForRow({0, 1})->swipeOffset(), 0);
    ASSERT_TRUE(ui::user::swipe(table->cellForRow({0, 1}), -150));
    ASSERT_TRUE(table->swipedRow());
    // Closes a swiped row even though editing mode was never switched on for the whole table.
    table->setEditing(false);
    EXPECT_FALSE(table->swipedRow());
}

// Takes a refresh from a pull too short to count, through one that does, to its end, and then
// starts another without any touch.
TEST_F(TableViewTest, PullingDownBeyondTheHeaderRefreshesAndEndingPutsTheListBack)
{
    source.sections = {rows("r", 3)};
    table->reloadData();
    int refreshes = 0;
    table->setRefreshHeader(new RefreshHeader([&] { ++refreshes; }));
    RefreshHeader* header = table->refreshHeader();

    // A pull of 50 stays under the distance that triggers; the 150 further down goes beyond it.
    ASSERT_TRUE(ui::user::drag(table, QPoint(160, 50), QPoint(160, 100)));
    advance(ScrollView::SettleMs);
    EXPECT_EQ(refreshes, 0) << "a short pull only bounces back";
    EXPECT_EQ(table->contentOffset().y(), 0);

    ASSERT_TRUE(ui::user::drag(table, QPoint(160, 50), QPoint(160, 200)));
    // Checked before any time is advanced: the callback comes with the drag itself, not after the
    // list has settled.
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(header->isRefreshing());
    EXPECT_EQ(header->currentTitle(), QStringLiteral("正在刷新数据中..."));
    advance(ScrollView::SettleMs);
    EXPECT_EQ(table->contentOffset().y(), -RefreshControl::Height) << "the header stays in view";
    EXPECT_TRUE(header->isVisible());

    // Beginning twice must not call back twice, or a list would ask for the same data again while
    // the first answer is still on its way.
    header->beginRefreshing();
    EXPECT_EQ(refreshes, 1) << "already refreshing";
    header->endRefreshing();
    EXPECT_FALSE(header->isRefreshing());
    // No time is advanced after endRefreshing(), so offset and inset must be back at once.
    EXPECT_EQ(table->contentOffset().y(), 0);
    EXPECT_EQ(table->contentInset().top(), 0);

    header->beginRefreshing();
    EXPECT_EQ(refreshes, 2) << "started from code, as a list does on entry";
}

TEST_F(TableViewTest, PullingUpBeyondTheRowsLoadsMoreUntilTheFooterIsRemoved)
{
    source.sections = {rows("r", 20)};
    table->reloadData();
    int loads = 0;
    table->setLoadMoreFooter(new LoadMoreFooter([&] { ++loads; }));
    // Twenty rows make 880, so the end of the list is at offset 440, and the drag from there pulls
    // beyond the last row.
    table->setContentOffset(table->maximumOffset());
    ASSERT_TRUE(ui::user::drag(table, QPoint(160, 400), QPoint(160, 250)));
    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(table->loadMoreFooter()->isRefreshing());
    advance(ScrollView::SettleMs);
    EXPECT_TRUE(table->loadMoreFooter()->isVisible());
    // Unlike the section headers, the footer is placed in the coordinates of the view: its foot
    // meets the table's height, whatever the offset.
    EXPECT_EQ(table->loadMoreFooter()->geometry().bottom() + 1, table->height()) << "in view below the last row";

    // The next page arrives.
    source.sections[0] << rows("more", 10);
    // The load is ended before the reload, so the room kept for the footer is gone and the inset
    // is 0 when the new rows are laid out.
    table->loadMoreFooter()->endRefreshing();
    table->reloadData();
    EXPECT_EQ(table->contentInset().bottom(), 0);
    EXPECT_EQ(table->numberOfRows(0), 30);

    table->removeLoadMoreFooter();
    ui::user::settle();
    EXPECT_EQ(table->loadMoreFooter(), nullptr);
    table->setContentOffset(table->maximumOffset());
    // The same pull as before, now without a footer, must leave the count at 1.
    ASSERT_TRUE(ui::user::drag(table, QPoint(160, 400), QPoint(160, 250)));
    EXPECT_EQ(loads, 1);
}

// Two rows take 88 of the 440, so there is nothing to scroll, and the pull has to be recognised
// without any overflow.
TEST_F(TableViewTest, AShortListStillLoadsMoreWhenPulledUp)
{
    source.sections = {rows("r", 2)};
    table->reloadData();
    int loads = 0;
    table->setLoadMoreFooter(new LoadMoreFooter([&] { ++loads; }));
    ASSERT_TRUE(ui::user::drag(table, QPoint(160, 300), QPoint(160, 150)));
    EXPECT_EQ(loads, 1);
    advance(ScrollView::SettleMs);
    EXPECT_LE(table->loadMoreFooter()->geometry().bottom() + 1, table->height());
}

TEST_F(TableViewTest, ADragAcrossRowsScrollsWithoutSelecting)
{
    source.sections = {rows("r", 50)};
    table->reloadData();
    // The points are in the row's own coordinates, so the finger ends far above it. The 200 pixels
    // moved are exactly the offset expected afterwards, with nothing added once the list has
    // settled.
    ASSERT_TRUE(ui::user::drag(table->cellForRow({0, 5}), QPoint(100, 20), QPoint(100, -180)));
    advance(ScrollView::SettleMs);
    EXPECT_EQ(table->contentOffset().y(), 200);
    EXPECT_TRUE(source.events.isEmpty());
    table->scrollToRow({0, 40}, TableView::ScrollPosition::Top);
    // 40 * 44 is 1760, which is also the maximum offset of 2200 - 440: row 40 is the last that can
    // stand at the top, and row 49 at 2156 stops at the same place.
    EXPECT_EQ(table->contentOffset().y(), 40 * 44);
    table->scrollToRow({0, 49}, TableView::ScrollPosition::Top);
    EXPECT_EQ(table->contentOffset().y(), table->maximumOffset().y()) << "never beyond the end";
}

} // namespace

namespace {

// A row that writes down each editing state it is told of, before and after.
class StateCell : public TableViewCell
{
public:
    // The identifier is the one StateSource asks for, so a scrolled-out cell is found again.
    StateCell() : TableViewCell(Style::Default, QStringLiteral("state")) {}
    QStringList told;

protected:
    // States are written as numbers: the test sees 0 at rest, 1 with the edit control and 2 with
    // the delete button open. One change leaves a will entry followed by a did entry.
    void willTransitionToState(States state) override { told << QStringLiteral("will:%1").arg(int(state)); }
    void didTransitionToState(States state) override { told << QStringLiteral("did:%1").arg(int(state)); }
};

class StateSource : public ListSource
{
public:
    TableViewCell* cellForRow(TableView* table, const IndexPath& path) override
    {
        // The cast holds because cells with this identifier are made nowhere but here. Any other
        // cell type under the same identifier would break it.
        auto* cell = static_cast<StateCell*>(table->dequeueReusableCell(QStringLiteral("state")));
        if (!cell)
            cell = new StateCell;
        cell->setObjectName(sections[path.section][path.row]);
        return cell;
    }
};

} // namespace

// A row hears when it enters and leaves an editing state: its delete button
// swiped open, the table's editing mode, and neither once it is reused.
TEST_F(TableViewTest, ARowIsToldWhenItEntersAndLeavesAnEditingState)
{
    StateSource states;
    states.sections = {rows("r", 20)};
    states.editable = true;
    table->setDataSource(&states);
    table->setDelegate(&states);
    table->reloadData();
    // Looks the cell up afresh on each call, since the cell standing for a row can change when the
    // table moves or reloads.
    const auto cell = [this](int row) { return static_cast<StateCell*>(table->cellForRow({0, row})); };
    ASSERT_NE(cell(2), nullptr);
    EXPECT_TRUE(cell(2)->told.isEmpty()) << "at rest from the start";

    ASSERT_TRUE(ui::user::swipe(cell(2), -120));
    ASSERT_NE(table->deleteConfirmationButton(), nullptr);
    EXPECT_EQ(cell(2)->told, (QStringList{"will:2", "did:2"}));
    EXPECT_EQ(cell(2)->editingState(), TableViewCell::StateShowingDeleteConfirmation);
    EXPECT_TRUE(cell(1)->told.isEmpty()) << "the other rows are not edited";
    cell(2)->told.clear();
    ASSERT_TRUE(ui::user::tap(cell(0)));
    EXPECT_EQ(cell(2)->told, (QStringList{"will:0", "did:0"})) << "a tap elsewhere closes it";

    table->setEditing(true);
    for (int row : {0, 5}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(row)->editingState(), TableViewCell::StateShowingEditControl);
        // Only the last two entries are compared, because the record keeps growing and a cell may
        // have been told of other states before.
        EXPECT_EQ(cell(row)->told.mid(cell(row)->told.size() - 2), (QStringList{"will:1", "did:1"}));
    }
    table->setEditing(false);
    EXPECT_EQ(cell(5)->editingState(), TableViewCell::StateDefault);

    // A row swiped open and then scrolled away comes back at rest.
    ASSERT_TRUE(ui::user::swipe(cell(1), -120));
    // The cell itself is kept, since at the end of the list, offset 440, row 1 is out of view and
    // can no longer be asked for by its path.
    StateCell* swiped = cell(1);
    table->setContentOffset(table->maximumOffset());
    EXPECT_EQ(swiped->editingState(), TableViewCell::StateDefault);
    // states is local to this test, so the table is handed back to the fixture's source before it
    // goes.
    table->setDataSource(&source);
    table->setDelegate(&source);
}

namespace {

// A row of a title and a value, laid out again whenever either changes, that
// counts its layouts and remembers the width it last laid out at.
class LayoutCountingCell : public TableViewCell
{
public:
    LayoutCountingCell() : TableViewCell(Style::Default, QStringLiteral("counted"))
    {
        // Loops over the addresses of the two members, so both labels are made and connected in
        // the same way.
        for (Label** label : {&title, &value}) {
            *label = new Label(contentView());
            connect(*label, &Label::textChanged, this, [this] { setNeedsLayout(); });
        }
    }
    Label* title = nullptr;
    Label* value = nullptr;
    int layouts = 0;
    // -1 means not laid out yet, which no real width can be mistaken for.
    int laidOutWidth = -1;

protected:
    void layoutSubviews() override
    {
        ++layouts;
        // The base class goes first, because it sizes the content view whose width is read next.
        // With a width of 290 the title gets 130 from x 15 and the value 130 from x 145.
        TableViewCell::layoutSubviews();
        laidOutWidth = contentView()->width();
        title->setGeometry(15, 0, laidOutWidth / 2 - 15, height());
        value->setGeometry(laidOutWidth / 2, 0, laidOutWidth / 2 - 15, height());
    }
};

// Fills each row a text at a time, as the lists' rows are filled.
class FillingSource : public ListSource
{
public:
    // Texts of rows that were laid out while still being filled; it must stay empty.
    QStringList laidOutWhileFilled;
    QList<int> roomBesideAccessory;
    TableViewCell* cellForRow(TableView* table, const IndexPath& path) override
    {
        auto* cell = static_cast<LayoutCountingCell*>(table->dequeueReusableCell(QStringLiteral("counted")));
        if (!cell)
            cell = new LayoutCountingCell;
        // A reused cell arrives with layouts already counted, so only the difference during this
        // call tells anything.
        const int before = cell->layouts;
        cell->title->setText(sections[path.section][path.row]);
        cell->value->setText(QStringLiteral("value %1").arg(path.row));
        // Asks outright as well, so a request is made even when a reused cell is given the text it
        // already had.
        cell->setNeedsLayout();
        if (cell->layouts != before)
            laidOutWhileFilled << sections[path.section][path.row];
        // What the table's own row does is laid out at once: a data source
        // may place its views by the room the accessory leaves.
        cell->setAccessoryType(TableViewCell::Accessory::DisclosureIndicator);
        // Read straight after the accessory is set, with layout requests still held back, to show
        // that the content view has already been narrowed.
        roomBesideAccessory << cell->contentView()->width();
        return cell;
    }
};

} // namespace

// A row laid out for every text its data source sets lays its views out many
// times over before it shows; it lays out once filled, at its place and width.
TEST_F(TableViewTest, ARowLaysOutOnceItsDataSourceHasFilledIt)
{
    FillingSource filling;
    filling.sections = {rows("r", 40)};
    table->setDataSource(&filling);
    table->setDelegate(&filling);
    table->reloadData();
    ui::user::settle();
    EXPECT_TRUE(filling.laidOutWhileFilled.isEmpty()) << filling.laidOutWhileFilled;
    const QList<IndexPath> shown = table->indexPathsForVisibleRows();
    ASSERT_FALSE(shown.isEmpty());
    for (const IndexPath& path : shown) {
        auto* cell = static_cast<LayoutCountingCell*>(table->cellForRow(path));
        SCOPED_TRACE(path.row);
        // The layout must have run at the final width; one made before the cell was given its
        // place would have remembered another.
        EXPECT_EQ(cell->laidOutWidth, cell->contentView()->width());
        EXPECT_EQ(cell->value->geometry().x(), cell->contentView()->width() / 2)
            << "the value laid out for the row's own width";
        // The width just compared is the one already reduced by the accessory, not the full row.
        EXPECT_LT(cell->contentView()->width(), table->width());
    }
    for (const int room : filling.roomBesideAccessory)
        EXPECT_LT(room, table->width()) << "the accessory's room is there as soon as it is set";
    // Scrolled rows are filled again in a reused row: still no layout while filling.
    table->setContentOffset(table->maximumOffset());
    ui::user::settle();
    EXPECT_TRUE(filling.laidOutWhileFilled.isEmpty()) << filling.laidOutWhileFilled;

    // Outside a table's making, a row asking for a layout is laid out at once;
    // held batches lay out at the end of the outermost, and a row gone by then is passed over.
    LayoutCountingCell alone;
    alone.setNeedsLayout();
    EXPECT_EQ(alone.layouts, 1);
    {
        // A scope that holds layout requests back until it ends. Scopes can be nested, and the
        // inner one's end must not release what the outer one still holds.
        const TableViewCell::LayoutBatch outer;
        auto* gone = new LayoutCountingCell;
        gone->setNeedsLayout();
        {
            const TableViewCell::LayoutBatch inner;
            alone.setNeedsLayout();
            // Two requests inside the batch come to a single layout: the count goes from 1 to 2,
            // not 3.
            alone.setNeedsLayout();
        }
        EXPECT_EQ(alone.layouts, 1) << "the outer batch still holds";
        // Deleted while its request is still pending, so the end of the batch must not touch it
        // through a stale pointer.
        delete gone;
    }
    EXPECT_EQ(alone.layouts, 2);
    // filling ends with this test body, so data source and delegate both go back to the fixture's
    // source.
    table->setDataSource(&source);
    table->setDelegate(&source);
}
