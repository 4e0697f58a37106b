/*
 * Drives the scrolling views through simulated touches: a sectioned grid, a pager, a zooming photo
 * and table rows that swipe. The tests hang their view under the root view that the fixture puts
 * in the window, act through ui::user or setters, and compare geometry, selection and reported
 * events with figures worked out by hand. Data sources and signal handlers record into lists, so
 * the order of events is compared as well as their number. Where paging or zooming animates,
 * advance() moves time on by the view's own constants before the result is read.
 */
#include "UiTestSupport.h"

#include "collection/CollectionView.h"
#include "collection/CollectionViewCell.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/PageControl.h"
#include "core/View.h"
#include "scroll/PagingView.h"
#include "scroll/ZoomingScrollView.h"
#include "table/SwipeCell.h"
#include "table/TableView.h"

#include <QPointer>

using namespace ui;

namespace {

class ScrollingTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the next line uses window. root is assigned inside
        // that call, so a test can parent its view to root->view() at once.
        WindowTest::SetUp();
        window->setRootViewController(root = new ViewController);
    }
    ViewController* root = nullptr;
};

// Two sections of photos, four to a line, with section headers.
class ScrollingPhotoGrid : public CollectionViewDataSource, public CollectionViewDelegate
{
public:
    // Ten items at four to a line make three lines, the last with two items, so the first section
    // ends in a part-filled line that still counts in full towards its height.
    QList<int> counts = {10, 3};
    QStringList events;
    int made = 0;
    int numberOfSections(CollectionView*) override { return int(counts.size()); }
    int numberOfItems(CollectionView*, int section) override { return counts[section]; }
    CollectionViewCell* cellForItem(CollectionView* view, const IndexPath& path) override
    {
        // A cell is built only when the view has none to hand back. Colours are set once at that
        // point, while the object name is set on each call, because a reused cell would still
        // carry the name of its former path.
        CollectionViewCell* cell = view->dequeueReusableCell(QStringLiteral("photo"));
        if (!cell) {
            cell = new CollectionViewCell(QStringLiteral("photo"));
            cell->setBackgroundColor(QColor(200, 200, 200));
            cell->setSelectedBackgroundColor(QColor(0, 122, 255));
            ++made;
        }
        cell->setObjectName(QStringLiteral("%1.%2").arg(path.section).arg(path.row));
        return cell;
    }
    QWidget* viewForSupplementary(CollectionView* view, SupplementaryKind kind, int section) override
    {
        if (kind != SupplementaryKind::Header)
            return nullptr;
        // The Label comes from the factory registered with the view under the same name. A null,
        // or a view of another type, makes the cast give null, and the text is skipped.
        auto* header = qobject_cast<Label*>(view->dequeueReusableSupplementaryView(kind, QStringLiteral("title")));
        if (header)
            header->setText(section == 0 ? QStringLiteral("热门城市") : QStringLiteral("省份"));
        return header;
    }
    // Refuses one item, the last of section 1, so that a test can tap it and see that nothing is
    // reported.
    bool shouldSelectItem(CollectionView*, const IndexPath& p) override { return !(p.section == 1 && p.row == 2); }
    void didSelectItem(CollectionView*, const IndexPath& p) override { events << QStringLiteral("select:%1.%2").arg(p.section).arg(p.row); }
    void didDeselectItem(CollectionView*, const IndexPath& p) override { events << QStringLiteral("deselect:%1.%2").arg(p.section).arg(p.row); }
};

TEST_F(ScrollingTest, GridFlowsItemsIntoLinesUnderSectionHeaders)
{
    ScrollingPhotoGrid grid;
    auto* view = new CollectionView(root->view());
    view->setGeometry(0, 64, 320, 400);
    view->setItemSize(QSize(70, 70));
    view->setMinimumInteritemSpacing(8);
    view->setMinimumLineSpacing(8);
    // 8 + 4 * 70 + 3 * 8 + 8 = 320, so four items fill the width exactly; a wider inset or gap
    // would leave no room for the fourth.
    view->setSectionInset(QMargins(8, 8, 8, 8));
    view->setHeaderReferenceSize(QSize(320, 30));
    view->registerSupplementaryView(SupplementaryKind::Header, QStringLiteral("title"), [] { return new Label; });
    view->setDataSource(&grid);
    view->setDelegate(&grid);
    view->show();
    view->reloadData();

    // The top is the header's 30 plus the inset of 8, and the step from item to item is 70 + 8 =
    // 78 both across and down.
    EXPECT_EQ(view->rectForItem({0, 0}), QRect(8, 38, 70, 70));
    EXPECT_EQ(view->rectForItem({0, 3}), QRect(8 + 3 * 78, 38, 70, 70));
    EXPECT_EQ(view->rectForItem({0, 4}), QRect(8, 38 + 78, 70, 70)) << "the fifth starts a new line";
    // Header, top inset, three lines with two gaps, bottom inset: 30 + 8 + 210 + 16 + 8 = 272. The
    // side insets do not apply to the header, which spans the full 320.
    const int secondHeader = 30 + 8 + 3 * 70 + 2 * 8 + 8;
    EXPECT_EQ(view->rectForSupplementary(SupplementaryKind::Header, 1), QRect(0, secondHeader, 320, 30));
    auto* title = qobject_cast<Label*>(view->supplementaryView(SupplementaryKind::Header, 0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("热门城市"));
    EXPECT_EQ(view->numberOfItems(1), 3);
    // The view was given the address of a local grid and its parent outlives this function, so it
    // is deleted while the grid still exists.
    delete view;
}

TEST_F(ScrollingTest, GridSelectsOneOrSeveralItemsAndAsksFirst)
{
    ScrollingPhotoGrid grid;
    auto* view = new CollectionView(root->view());
    view->setGeometry(0, 64, 320, 400);
    view->setItemSize(QSize(70, 70));
    view->setDataSource(&grid);
    view->setDelegate(&grid);
    view->show();
    view->reloadData();
    ASSERT_TRUE(ui::user::tap(view->cellForItem({0, 1})));
    ASSERT_TRUE(ui::user::tap(view->cellForItem({0, 2})));
    // Moving a single selection reports the loss of the old item before the gain of the new one.
    EXPECT_EQ(grid.events, (QStringList{"select:0.1", "deselect:0.1", "select:0.2"}));
    view->setAllowsMultipleSelection(true);
    grid.events.clear();
    ASSERT_TRUE(ui::user::tap(view->cellForItem({1, 0})));
    ASSERT_TRUE(ui::user::tap(view->cellForItem({1, 2})));
    ASSERT_TRUE(ui::user::tap(view->cellForItem({0, 2})));
    // Item 0.2 carried its selection over from single mode, so tapping it takes it out, while 1.0
    // joins without pushing anything out. The tap on 1.2 is refused by shouldSelectItem and leaves
    // no event.
    EXPECT_EQ(grid.events, (QStringList{"select:1.0", "deselect:0.2"}));
    EXPECT_EQ(view->indexPathsForSelectedItems(), (QList<IndexPath>{{1, 0}}));
    EXPECT_TRUE(view->cellForItem({1, 0})->isSelected());
    delete view;
}

TEST_F(ScrollingTest, PagesTurnByASwipeOfAQuarterPageOrByTheDots)
{
    auto* paging = new PagingView(root->view());
    paging->setGeometry(0, 64, 320, 160);
    QList<QWidget*> pages;
    for (const QColor& color : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
        auto* page = new View;
        page->setBackgroundColor(color);
        pages << page;
    }
    paging->setPages(pages);
    paging->show();
    QList<int> turned;
    QObject::connect(paging, &PagingView::currentPageChanged, [&](int page) { turned << page; });

    // A quarter of the 320 wide page is 80. This drag covers 50 and springs back; the next covers
    // 100 and turns the page.
    ASSERT_TRUE(ui::user::drag(paging, QPoint(250, 80), QPoint(200, 80)));
    advance(ScrollView::SettleMs);
    EXPECT_EQ(paging->currentPage(), 0) << "less than a quarter page springs back";
    ASSERT_TRUE(ui::user::drag(paging, QPoint(250, 80), QPoint(150, 80)));
    advance(ScrollView::SettleMs);
    EXPECT_EQ(paging->currentPage(), 1);
    EXPECT_EQ(paging->scrollView()->contentOffset().x(), 320);
    EXPECT_EQ(paging->pageControl()->currentPage(), 1);
    ASSERT_TRUE(ui::user::drag(paging, QPoint(50, 80), QPoint(300, 80)));
    advance(ScrollView::SettleMs);
    EXPECT_EQ(paging->currentPage(), 0) << "one page at a time, even for a long swipe";
    ASSERT_TRUE(ui::user::tap(paging->pageControl(), QPoint(300, 15)));
    advance(ScrollView::SettleMs);
    EXPECT_EQ(paging->scrollView()->contentOffset().x(), 320);
    // The drag that sprang back left no entry; the two turns by drag and the one by the dots did.
    EXPECT_EQ(turned, (QList<int>{1, 0, 1}));

    // A banner turns itself on a timer from code, without a report.
    paging->setCurrentPage(2, true);
    advance(ScrollView::SettleMs);
    // The scroll view has reached page 2 while the list keeps its three entries, so
    // currentPageChanged speaks for turns by touch and not for setCurrentPage().
    EXPECT_EQ(paging->scrollView()->currentPage(), 2);
    EXPECT_EQ(turned.size(), 3);
}

TEST_F(ScrollingTest, ZoomingViewFitsZoomsAndTellsSingleFromDoubleTaps)
{
    auto* zoom = new ZoomingScrollView(root->view());
    zoom->setGeometry(0, 0, 320, 568);
    auto* photo = new ImageView(Image::filled(Qt::darkGreen, QSize(640, 480)));
    zoom->setZoomScales(0.5, 1.0);
    zoom->setZoomView(photo, QSize(640, 480));
    zoom->setZoomScale(0.5);
    zoom->show();
    // At 0.5 the photo is 320 by 240: it fills the width and leaves 328 spare in height, half of
    // it, 164, above.
    EXPECT_EQ(photo->geometry(), QRect(0, (568 - 240) / 2, 320, 240)) << "fitted and centred";

    QList<QPointF> singles;
    QList<QPointF> doubles;
    QObject::connect(zoom, &ZoomingScrollView::singleTapped, [&](QPointF p) { singles << p; });
    QObject::connect(zoom, &ZoomingScrollView::doubleTapped, [&](QPointF p) {
        doubles << p;
        zoom->zoomToRect(QRectF(p.x() - 160, p.y() - 120, 320, 240), true);
    });
    // The picture passes its touches on to the zooming view.
    const auto onPhoto = [&](QPoint p) { return photo->mapTo(zoom, p); };
    ASSERT_TRUE(ui::user::tap(zoom, onPhoto(QPoint(160, 120))));
    // The single tap is held back for exactly DoubleTapMs: nothing one millisecond earlier, the
    // signal on the last one.
    advance(ZoomingScrollView::DoubleTapMs - 1);
    EXPECT_TRUE(singles.isEmpty()) << "waits for a second tap";
    advance(1);
    ASSERT_EQ(singles.size(), 1);
    // Taps are aimed in the scaled photo's pixels but reported at its full size: 160 / 0.5 = 320
    // and 120 / 0.5 = 240.
    EXPECT_EQ(singles.first(), QPointF(320, 240));

    ASSERT_TRUE(ui::user::tap(zoom, onPhoto(QPoint(80, 60))));
    ASSERT_TRUE(ui::user::tap(zoom, onPhoto(QPoint(80, 60))));
    advance(ZoomingScrollView::DoubleTapMs);
    EXPECT_EQ(singles.size(), 1);
    ASSERT_EQ(doubles.size(), 1);
    advance(ScrollView::SettleMs);
    EXPECT_DOUBLE_EQ(zoom->zoomScale(), 1.0);
    EXPECT_EQ(zoom->contentSize(), QSize(640, 480));
    // The taps at (80, 60) are reported as (160, 120), so the rectangle asked for starts at (0,
    // 0). Its width of 320 equals the view's, which gives scale 1.0.
    EXPECT_EQ(zoom->contentOffset(), QPointF(0, 0)) << "the tapped corner stays in view";
    zoom->setZoomScale(3);
    EXPECT_DOUBLE_EQ(zoom->zoomScale(), 1.0) << "never beyond the maximum";

    // A mouse's double click, whose second press comes as a double-click
    // event, is a double tap too, and no single one.
    zoom->setZoomScale(0.5);
    // The scale has to be back at 0.5 before onPhoto runs, since it maps through the photo's
    // present geometry; (240, 180) is then reported as (480, 360).
    ASSERT_TRUE(ui::user::doubleClick(zoom, onPhoto(QPoint(240, 180))));
    advance(ZoomingScrollView::DoubleTapMs + ScrollView::SettleMs);
    EXPECT_EQ(singles.size(), 1);
    ASSERT_EQ(doubles.size(), 2);
    EXPECT_EQ(doubles.last(), QPointF(480, 360));
    EXPECT_DOUBLE_EQ(zoom->zoomScale(), 1.0);
    delete zoom;
}

TEST_F(ScrollingTest, SwipeRowsReportHowFarAndWhichWay)
{
    class Rows : public TableViewDataSource
    {
    public:
        int numberOfRows(TableView*, int) override { return 2; }
        TableViewCell* cellForRow(TableView*, const IndexPath& path) override
        {
            auto* cell = new SwipeCell;
            cell->textLabel()->setText(path.row == 0 ? QStringLiteral("人民币 CNY") : QStringLiteral("美元 USD"));
            // row is copied because path is a reference that may not outlive the call. Cells are
            // made afresh rather than dequeued, so the row a cell captured stays its own.
            QObject::connect(cell, &SwipeCell::swiped, [this, row = path.row](SwipeCell::Swipe swipe) {
                swipes << QStringLiteral("%1:%2").arg(row).arg(int(swipe));
            });
            return cell;
        }
        QStringList swipes;
    } rows;
    auto* table = new TableView(TableView::Style::Plain, root->view());
    table->setGeometry(0, 64, 320, 300);
    table->setDataSource(&rows);
    table->show();
    table->reloadData();
    // The four drags cover 80, 230, -80 and -20 pixels: short right, long right, short left, and
    // one too small to report, hence three entries.
    ASSERT_TRUE(ui::user::drag(table->cellForRow({0, 0}), QPoint(20, 22), QPoint(100, 22)));
    ASSERT_TRUE(ui::user::drag(table->cellForRow({0, 0}), QPoint(20, 22), QPoint(250, 22)));
    ASSERT_TRUE(ui::user::drag(table->cellForRow({0, 1}), QPoint(300, 22), QPoint(220, 22)));
    ASSERT_TRUE(ui::user::drag(table->cellForRow({0, 1}), QPoint(300, 22), QPoint(280, 22)));
    const auto code = [](SwipeCell::Swipe s) { return QString::number(int(s)); };
    EXPECT_EQ(rows.swipes, (QStringList{"0:" + code(SwipeCell::Swipe::ShortRight), "0:" + code(SwipeCell::Swipe::LongRight),
                                         "1:" + code(SwipeCell::Swipe::ShortLeft)}));
    EXPECT_EQ(qobject_cast<SwipeCell*>(table->cellForRow({0, 0}))->dragOffset(), 0) << "springs back";
    delete table;
}

} // namespace
