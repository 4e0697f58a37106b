// The mainland received list against the stand-in server: pages of five, the
// countdown of the time left to choose a service point, the rows' buttons and
// the deletion of signed rows.
#include "LongestValues.h"
#include "MemberServerTestSupport.h"
#include "ScreenLayoutTestSupport.h"
#include "SelfPickupTestSupport.h"
#include "TextFitTestSupport.h"
#include "WordBreakChecks.h"

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillServiceInputUIData.h"
#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTableView.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/HKMCTW/Home/Send/TRVSendViewController_HMT.h"
#include "UI/Mainland/LanxShop/ShopTransfer/TRVShopTransferViewController.h"
#include "UI/Common/ReceivedList/TRVReciveCells.h"
#include "UI/Mainland/Recive/TRVReciveRules.h"
#include "UI/Mainland/Recive/TRVReciveViewController.h"
#include "UI/Mainland/Search/TRVWaybillDetailViewController.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailMemoEditViewController.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "scroll/LoadMoreFooter.h"
#include "store/Store.h"

namespace {

// Opens the received list as a logged-in member and works it through the window: its tabs,
// countdown, row buttons, deletions and the choice of a service point. Most tests go the same way:
// the server's data or faults are set, open() waits for the first page, rows are found by waybill
// number, and the outcome is read from the rows, the alerts on screen and the requests the server
// logged. Faults can hold, spoil or close an answer, which separates what the list does at once
// from what it does on the reply. Cells are reused, so a test asks for a row's cell again after
// scrolling or reloading. A table of cases at the end checks the rules for row style and buttons
// without a window.
class ReceivedListTest : public MemberServerTest
{
protected:
    // Waits for rows and not just for quiet, so it suits only a member whose first tab has some.
    // On failure it still returns the list, and the test goes on.
    TRVReciveViewController* open()
    {
        list = show(new TRVReciveViewController);
        EXPECT_TRUE(until([this] { return !list->rows().isEmpty(); })) << "the first page";
        return list;
    }
    // Kept in row order, since notSignedCell() uses a number's place in this list as its table
    // row. A row without a number stands as an empty string, so the places do not shift.
    QStringList numbers() const
    {
        QStringList shown;
        for (const auto& row : list->rows())
            shown << row.waybillID().value_or(QString());
        return shown;
    }
    // Scrolls the row to the top first, because only rows near the visible part are sure to have a
    // cell. Gives null when the number is not on the list or its cell is of another kind. The
    // pointer is good only until the cell is reused for another row.
    TRVReciveUnSignedCell* notSignedCell(const QString& number) const
    {
        const int row = int(numbers().indexOf(number));
        if (row < 0)
            return nullptr;
        list->tableview()->scrollToRow({0, row}, ui::TableView::ScrollPosition::Top);
        ui::user::settle();
        return qobject_cast<TRVReciveUnSignedCell*>(list->tableview()->cellForRow({0, row}));
    }
    // Pulls the list up for its next page and waits for the answer.
    void pullUp()
    {
        list->loadMorePage();
        EXPECT_TRUE(idle());
    }

    // Null until a test opens the list; every helper here except open() needs it set.
    TRVReciveViewController* list = nullptr;
};

TEST_F(ReceivedListTest, PagesOfFiveWithTheCountInTheSegmentTitle)
{
    open();
    EXPECT_EQ(numbers(), (QStringList{"612345678902", "612345678904", "612345678905", "612345678903",
                                      "612345678909"}));
    EXPECT_EQ(list->signTypeControl()->titles().at(0), QStringLiteral("未签收(5)"));
    // The signed tab has no count yet, because its page is fetched only when the tab is tapped.
    EXPECT_EQ(list->signTypeControl()->titles().at(1), QStringLiteral("已签收"));
    pullUp();
    EXPECT_EQ(numbers().size(), 6) << "page 2 appended";
    EXPECT_EQ(numbers().last(), QStringLiteral("612345678907"));
    // All six rows are here after page 2, so one more pull must not reach the server; the number
    // of requests is compared before and after it.
    const int asked = int(requestsOf(QStringLiteral("waybill.recwaybill")).size());
    pullUp();
    EXPECT_EQ(requestsOf(QStringLiteral("waybill.recwaybill")).size(), asked) << "every page is here";

    // Three quarters of the way across two segments is the middle of the second one.
    ASSERT_TRUE(ui::user::tap(list->signTypeControl(), QPoint(list->signTypeControl()->width() * 3 / 4, 15)));
    EXPECT_TRUE(until([this] { return numbers() == QStringList({"612345678901", "612345678906", "612345678908"}); }));
    EXPECT_EQ(list->signTypeControl()->titles().at(1), QStringLiteral("已签收(3)"));
    snapshot(QStringLiteral("received-signed"));
}

TEST_F(ReceivedListTest, TimeLeftCountsDownEachSecondAndClosesTheChoiceAtZero)
{
    open();
    TRVReciveUnSignedCell* open1 = notSignedCell(QStringLiteral("612345678903"));
    ASSERT_NE(open1, nullptr);
    EXPECT_EQ(open1->style(), 1u) << "not forwarded, just collected, time left";
    // Two hours are 7200 seconds; every figure below counts down from there, one second for each
    // CountdownMs.
    EXPECT_EQ(open1->remainTime()->text(), QStringLiteral("02:00:00"));
    EXPECT_TRUE(open1->selectServicePointButton()->isVisible());
    EXPECT_TRUE(open1->selectServicePointButton()->isEnabled());
    EXPECT_FALSE(open1->cancelSelectButton()->isVisible());
    snapshot(QStringLiteral("received-not-signed"));

    advance(TRVReciveViewController::CountdownMs);
    EXPECT_EQ(open1->remainTime()->text(), QStringLiteral("01:59:59"));
    advance(2 * TRVReciveViewController::CountdownMs);
    // Three ticks in all have passed, one and then two: 7200 - 3 = 7197.
    EXPECT_EQ(list->remainingSeconds(QStringLiteral("612345678903")), 7197);

    // Page 2 arrives: the times shown are not ticked once more for it.
    pullUp();
    EXPECT_EQ(list->remainingSeconds(QStringLiteral("612345678903")), 7197);
    // This row began with 3600 seconds and has lost the same three, so the countdown runs for
    // every row and not only for the one in view.
    EXPECT_EQ(list->remainingSeconds(QStringLiteral("612345678909")), 3597);

    TRVReciveUnSignedCell* forwarded = notSignedCell(QStringLiteral("612345678909"));
    ASSERT_NE(forwarded, nullptr);
    EXPECT_EQ(forwarded->style(), 3u) << "forwarded with time left: cancel and change";
    EXPECT_EQ(forwarded->servicePointLabel()->text(), QStringLiteral("海淀便利店2号"));
    EXPECT_FALSE(forwarded->selectServicePointButton()->isVisible());
    EXPECT_TRUE(forwarded->changeSelectButton()->isEnabled());
    // Takes this row exactly to nought, one second a tick. The cancel button then stays in sight
    // but is disabled, and the change button is disabled too.
    advance(3597 * qint64(TRVReciveViewController::CountdownMs));
    EXPECT_EQ(forwarded->remainTime()->text(), QStringLiteral("转寄逾时"));
    EXPECT_TRUE(forwarded->cancelSelectButton()->isVisible());
    EXPECT_FALSE(forwarded->cancelSelectButton()->isEnabled());
    EXPECT_FALSE(forwarded->changeSelectButton()->isEnabled());
}

TEST_F(ReceivedListTest, ReusedRowsShowOnlyTheirOwnGoodsButton)
{
    open();
    pullUp();
    // Scroll through the list so that every row is drawn in a reused cell.
    for (int row = 0; row < int(list->rows().size()); ++row) {
        list->tableview()->scrollToRow({0, row}, ui::TableView::ScrollPosition::Top);
        ui::user::settle();
        // Every visible cell is checked and not only the one at the top, so a cell that kept
        // something from its earlier row shows wherever it lands.
        for (ui::TableViewCell* visible : list->tableview()->visibleCells()) {
            auto* cell = qobject_cast<TRVReciveUnSignedCell*>(visible);
            // The row is asked from the table, because a reused cell's place cannot be told from
            // the order of the visible cells.
            const auto path = list->tableview()->indexPathForCell(cell);
            ASSERT_TRUE(path);
            const auto item = list->rows().at(path->row);
            SCOPED_TRACE(item.waybillID().value_or(QString()).toStdString());
            EXPECT_EQ(cell->waybillNumLabel()->text(), item.waybillID().value_or(QString()));
            EXPECT_EQ(cell->isGoodsDetailShown(), item.isUploadSuccessed());
        }
    }
    TRVReciveUnSignedCell* pictures = notSignedCell(QStringLiteral("612345678909"));
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(pictures->goodsImageName(), QStringLiteral("media_uploaded3"));
    ASSERT_TRUE(ui::user::tap(pictures->goodsDetailButton()));
    auto* goods = top<TRVGoodsDetailViewController>();
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->waybillID(), QStringLiteral("612345678909"));
}

// Every row whose camera badge counts pictures opens a goods page with that
// many pictures and its words (the stand-in server used to hold none for
// 612345678902, whose badge said "2").
TEST_F(ReceivedListTest, EveryRowMarkedUploadedOpensItsGoods)
{
    open();
    pullUp();
    // Counts the rows really opened; without it the test would pass on a list where no row says it
    // was uploaded.
    int opened = 0;
    for (const auto& item : list->rows()) {
        if (!item.isUploadSuccessed())
            continue;
        const QString number = item.waybillID().value_or(QString());
        SCOPED_TRACE(number.toStdString());
        // Found again on each round, since scrolling and the visit to the goods page may have
        // given the cell to another row.
        TRVReciveUnSignedCell* cell = notSignedCell(number);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(ui::user::tap(cell->goodsDetailButton()));
        auto* goods = top<TRVGoodsDetailViewController>();
        ASSERT_NE(goods, nullptr);
        ASSERT_TRUE(idle());
        EXPECT_TRUE(alertsOnScreen().isEmpty()) << alertsOnScreen().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(goods->goodsDetailData().has_value());
        EXPECT_FALSE(goods->goodsDetailData()->content().value_or(QString()).isEmpty());
        EXPECT_EQ(goods->goodsDetailData()->fileList().size(), item.imageCountNum())
            << "as many pictures as the badge counts";
        ++opened;
        // The goods page was pushed over the list, so it has to go before the next row can be
        // tapped.
        navigation->popToRootViewController(false);
        ui::user::settle();
    }
    EXPECT_GE(opened, 3) << "the sample rows with photographed goods";
}

// A received row's goods page the server has no copy of says the server's
// reason, instead of staying blank without a word; it is told once.
TEST_F(ReceivedListTest, AGoodsPageTheServerHasNoCopyOfSaysWhy)
{
    // The server lost the description of a row that says it was uploaded.
    ASSERT_TRUE(server->store().exec(QStringLiteral(
        "DELETE FROM goods_media WHERE orderNo IN (SELECT orderNo FROM sent_order WHERE waybillNo = '612345678902')")));
    open();
    TRVReciveUnSignedCell* cell = notSignedCell(QStringLiteral("612345678902"));
    ASSERT_NE(cell, nullptr);
    // The row still offers its goods, as its own flag says uploaded; only the page behind the
    // button finds nothing.
    ASSERT_TRUE(cell->isGoodsDetailShown());
    ASSERT_TRUE(ui::user::tap(cell->goodsDetailButton()));
    auto* goods = top<TRVGoodsDetailViewController>();
    ASSERT_NE(goods, nullptr);
    ASSERT_TRUE(idle());
    // Exactly one request: the refusal is not followed by another try, which could bring the same
    // alert up twice.
    EXPECT_EQ(requestsOf(QStringLiteral("shipment.queryResourcebyWaybillNo")).size(), 1);
    EXPECT_FALSE(goods->loadingView()->isVisible());
    EXPECT_FALSE(goods->goodsDetailData().has_value());
    EXPECT_EQ(alertsOnScreen(), QStringList{QStringLiteral("|暂无物品详情|确定")});
    snapshot(QStringLiteral("received-goods-none"));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    // No second alert was waiting behind the first.
    EXPECT_TRUE(alertsOnScreen().isEmpty());
    EXPECT_EQ(top<TRVGoodsDetailViewController>(), goods) << "the page stays, for the member to go back";
}

// A shipment on its way: the latest route step, the server's words
// ("快件已从广州转运中心发出，下一站成都转运中心"), wraps between its words and the
// row grows for it, the step's time and the self-pickup block below it. The
// row had one line of 210 for it and cut it there.
TEST_F(ReceivedListTest, NotSignedRowsShowTheirRouteStepWhole)
{
    open();
    // Set by any row whose step takes more than one line. Without such a row, the checks below
    // would say nothing about wrapping.
    bool wrapped = false;
    for (ui::TableViewCell* cell : list->tableview()->visibleCells()) {
        auto* row = qobject_cast<TRVReciveUnSignedCell*>(cell);
        ASSERT_NE(row, nullptr);
        SCOPED_TRACE(row->waybillNumLabel()->text().toStdString());
        EXPECT_FALSE(row->statusLabel()->text().isEmpty());
        wrapped = wrapped || row->statusLabel()->shownLines().size() > 1;
        EXPECT_GE(row->datetimeLabel()->y(), row->statusLabel()->geometry().bottom());
        // Style 0 has no block under the time. Style 1 has only the select button's block, and the
        // forwarded styles have the block that names the point.
        if (row->style() != 0) {
            const QWidget* block = row->style() == 1 ? row->functionView() : row->servicePointView();
            EXPECT_GE(block->y(), row->datetimeLabel()->geometry().bottom()) << "the block under the step's time";
            // The block's foot is mapped into the row, since its own y counts from its parent. A
            // foot below the row's height would be drawn over the next row.
            EXPECT_LE(block->mapTo(row, QPoint(0, block->height())).y(), row->height()) << "inside its row";
        }
    }
    EXPECT_TRUE(wrapped) << "the long step of 612345678902";
    EXPECT_EQ(dataTextsCut(window.get()), QStringList());
}

// A chosen point of the longest name the points hold (a national park's
// branch) wraps between its words under "自取服务点:", and its block grows: the
// time left, the buttons and the row's foot move down, and the list measures
// the row as it lays it out. The name had one line of 210 and was cut there.
TEST_F(ReceivedListTest, AChosenPointsLongNameWrapsAndItsBlockGrows)
{
    const QString point =
        longest_values::longestServicePointName(longest_values::Region::Mainland, longest_values::Script::Simplified);
    // Changed in the server's store before the list opens, so the long name arrives through an
    // ordinary answer. Rows without a chosen point keep their empty name and stay unforwarded.
    ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE waybill_change SET store_name = :point WHERE store_name <> ''"),
                                     {{QStringLiteral("point"), point}}));
    open();
    pullUp();
    TRVReciveUnSignedCell* forwarded = notSignedCell(QStringLiteral("612345678909"));
    ASSERT_NE(forwarded, nullptr);
    ASSERT_EQ(forwarded->style(), 3u);
    snapshot(QStringLiteral("received-longest-point"));
    ui::Label* name = forwarded->servicePointLabel();
    EXPECT_EQ(name->text(), point);
    EXPECT_GT(name->shownLines().size(), 1);
    EXPECT_EQ(dataTextsCut(window.get()), QStringList());
    EXPECT_EQ(textsBrokenInsideWords(window.get()), QStringList());
    EXPECT_GE(forwarded->remainTime()->y(), name->geometry().bottom()) << "the time left under the name";
    // The button lies over the name and has to grow with it, or a tap on the last line would miss
    // it.
    EXPECT_GE(forwarded->showServicePointButton()->geometry().bottom(), name->geometry().bottom())
        << "the whole name opens the point";
    const QWidget* block = forwarded->servicePointView();
    // QRect::bottom() is the last pixel inside the rectangle, so the next one begins at bottom() +
    // 1.
    EXPECT_EQ(forwarded->functionView()->y(), block->geometry().bottom() + 1) << "the buttons under the block";
    const int row = int(numbers().indexOf(QStringLiteral("612345678909")));
    // The height the table measured and the place where the laid-out cell ends come from different
    // steps; if they differed, there would be a gap under the row or an overlap with the next.
    EXPECT_EQ(list->tableview()->rectForRow({0, row}).height(),
              forwarded->functionView()->mapTo(forwarded, QPoint(0, forwarded->functionView()->height())).y())
        << "the row the list measured ends at the block's foot";
}

// The signed-for tab: each row's latest route step, the server's words
// ("快件已签收，签收人：…"), reads whole on a line of its own, its time below.
TEST_F(ReceivedListTest, SignedRowsShowTheirRouteStepWhole)
{
    open();
    ui::SegmentedControl* tabs = list->signTypeControl();
    ASSERT_TRUE(ui::user::tap(tabs, tabs->segmentRect(1).center()));
    // Gathers the cells anew on each call. Cells of the not-signed tab fail the cast and are left
    // out, so the wait below ends only when signed rows are really shown.
    const auto signedRows = [this] {
        QList<TRVReciveSignedCell*> rows;
        for (ui::TableViewCell* cell : list->tableview()->visibleCells())
            if (auto* row = qobject_cast<TRVReciveSignedCell*>(cell))
                rows << row;
        return rows;
    };
    ASSERT_TRUE(until([&signedRows] { return !signedRows().isEmpty(); })) << "the signed-for page";
    for (TRVReciveSignedCell* row : signedRows()) {
        SCOPED_TRACE(row->waybillNumLabel()->text().toStdString());
        EXPECT_FALSE(row->statusLabel()->text().isEmpty());
        // An empty string means that nothing of the label's text was cut off.
        EXPECT_EQ(labelTextCut(row->statusLabel()), QString()) << row->statusLabel()->text().toStdString();
        EXPECT_EQ(labelTextCut(row->datetimeLabel()), QString()) << row->datetimeLabel()->text().toStdString();
    }
}

// A delivered list of thousands of cached rows opens on them while the server
// has not answered: its first rows and, scrolled far down, a later page each
// show their own shipment.
TEST_F(ReceivedListTest, FiveThousandCachedSignedRowsShowTheirFirstAndALaterPage)
{
    constexpr int kCached = 5000;
    // One shipment's latest step runs between the mainland's longest cities.
    constexpr int kLongestRow = 3;
    const QString longestStep = longest_values::longestRouteStep(longest_values::Region::Mainland,
                                                                 longest_values::Script::Simplified);
    // Pads the row to eight digits after "6123", so row 10 becomes 612300000010, twelve digits
    // like the other waybills.
    const auto number = [](int row) { return QStringLiteral("6123%1").arg(row, 8, 10, QLatin1Char('0')); };
    // One transaction for all the rows, since a commit for each of 5000 saves would be slow. The
    // first save that fails ends the loop and fails the test.
    ASSERT_TRUE(TRVWaybillPersistentData::inTransaction([&number, &longestStep] {
        for (int row = 0; row < kCached; ++row) {
            TRVWaybillPersistentData cached;
            cached.setWaybillID(number(row));
            // Status 4, signed and not sent out together place the row on the delivered tab of the
            // received list; the country has to be the current one as well.
            cached.setWaybillStatus(QStringLiteral("4"));
            cached.setIsSigned(QStringLiteral("1"));
            cached.setIsSendOut(QStringLiteral("0"));
            cached.setCountryCode(TRVWaybillPersistentData::currentCountryCode());
            cached.setRouteMsg(row == kLongestRow ? longestStep : QStringLiteral("已签收 第%1件").arg(row));
            if (!cached.save())
                return false;
        }
        return true;
    }));
    // One shipment has a memo: the rows reused for it and after it show only their own.
    TRVWaybillMemoPersistentData memo;
    memo.setWaybillID(number(10));
    memo.setMemo(QStringLiteral("放门卫"));
    ASSERT_TRUE(memo.update());
    list = show(new TRVReciveViewController);
    // The first tab's request has to be answered before the hold is set, or it would be caught
    // too.
    ASSERT_TRUE(idle()) << "the first tab's page";
    // With the answer held, whatever the second tab shows can only come from the cached rows.
    ASSERT_TRUE(server->faults().apply(QStringLiteral("waybill.recwaybill=hold")));
    ui::SegmentedControl* tabs = list->signTypeControl();
    ASSERT_TRUE(ui::user::tap(tabs, tabs->segmentRect(1).center()));
    ui::user::settle();
    // All the rows are counted, although few of them have been read.
    EXPECT_EQ(list->rowCount(), kCached);
    // Laid out with the rows it shows read, not the thousands under them, also when laid out again.
    const int screenful = int(TRVCachedRows<TRVReceiveWaybillSummaryItemOutputUIData>::Window);
    // One window of rows is the limit. Reading all 5000 to measure their heights would break it,
    // and so would the second layout after refreshUI() if it read further rows.
    EXPECT_LE(list->rowsRead(), screenful);
    list->refreshUI();
    EXPECT_LE(list->rowsRead(), screenful);
    // The row of the longest step grows for it and reads whole; the rows under it move down.
    auto* longest = qobject_cast<TRVReciveSignedCell*>(list->tableview()->cellForRow({0, kLongestRow}));
    ASSERT_NE(longest, nullptr);
    // The route rule takes spaces out of a step, as "已签收 第10件" is shown as "已签收第10件", so both
    // sides are compared without them.
    EXPECT_EQ(longest->statusLabel()->text().remove(u' '), QString(longestStep).remove(u' '));
    EXPECT_GT(longest->height(), TRVReciveSignedCell::RowHeight);
    // The next row has to begin right below the grown one, at bottom() + 1; a table still counting
    // with the standard height would put it inside.
    EXPECT_EQ(list->tableview()->rectForRow({0, kLongestRow + 1}).top(), longest->geometry().bottom() + 1);
    EXPECT_EQ(dataTextsCut(window.get()), QStringList());
    EXPECT_EQ(controlsDrawnOver(window.get()), QStringList());

    // The order matters: neighbours, the row with the memo, the middle, the very last row, and
    // then the first again, which by now is drawn after the cells have served many others.
    for (const int row : {0, 1, 10, 2500, 2501, kCached - 1, 0}) {
        SCOPED_TRACE(row);
        list->tableview()->scrollToRow({0, row}, ui::TableView::ScrollPosition::Top);
        ui::user::settle();
        auto* cell = qobject_cast<TRVReciveSignedCell*>(list->tableview()->cellForRow({0, row}));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->waybillNumLabel()->text(), number(row));
        EXPECT_EQ(cell->statusLabel()->text(), QStringLiteral("已签收第%1件").arg(row)) << "by the route rule";
        EXPECT_FALSE(cell->isGoodsDetailShown());
        // Only row 10 has a memo, so a cell reused from it must have cleared both the picture and
        // the text.
        EXPECT_EQ(cell->memoImageView()->isVisibleTo(cell), row == 10);
        EXPECT_EQ(cell->memoLabel()->text(), row == 10 ? QStringLiteral("放门卫") : QString());
    }
}

TEST_F(ReceivedListTest, RowButtonsOpenTheirScreensForTheirOwnShipment)
{
    open();
    TRVWaybillMemoPersistentData memo;
    memo.setWaybillID(QStringLiteral("612345678903"));
    memo.setMemo(QStringLiteral("邻居代收"));
    // Written after the list was opened, so refreshUI() is needed to show it on the row.
    memo.update();
    list->refreshUI();
    TRVReciveUnSignedCell* cell = notSignedCell(QStringLiteral("612345678903"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->memoLabel()->text(), QStringLiteral("邻居代收"));
    EXPECT_TRUE(cell->memoImageView()->isVisibleTo(cell));

    ASSERT_TRUE(ui::user::tap(cell->memoEditButton()));
    auto* editor = top<TRVSearchWaybillDetailMemoEditViewController>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->waybillID(), QStringLiteral("612345678903"));
    navigation->popViewController(false);
    EXPECT_TRUE(idle()) << "coming back fetches the next page";

    // Asked for again, because coming back fetched a page and the old pointer may now serve
    // another row.
    cell = notSignedCell(QStringLiteral("612345678903"));
    ASSERT_TRUE(ui::user::tap(cell->selectServicePointButton()));
    auto* transfer = top<TRVShopTransferViewController>();
    ASSERT_NE(transfer, nullptr);
    EXPECT_EQ(transfer->waybillID(), QStringLiteral("612345678903"));
    // The list does not register itself with the choice, so it must learn of a chosen point in
    // another way.
    EXPECT_EQ(transfer->delegate(), nullptr);
    navigation->popViewController(false);
    EXPECT_TRUE(idle());

    cell = notSignedCell(QStringLiteral("612345678909"));
    ASSERT_TRUE(ui::user::tap(cell->cancelSelectButton()));
    EXPECT_TRUE(idle());
    // One request for one tap, with this row's number and not that of a row the cell showed
    // earlier.
    ASSERT_EQ(requestsOf(QStringLiteral("waybill.cancelChange")).size(), 1);
    EXPECT_EQ(requestsOf(QStringLiteral("waybill.cancelChange")).first().value("waybillNo"),
              QStringLiteral("612345678909"));
    // The cell is looked up inside the wait, as the reload may replace it. Style 1 is an open
    // choice, so the cancelled row offers its select button again.
    EXPECT_TRUE(until([this] {
        TRVReciveUnSignedCell* now = notSignedCell(QStringLiteral("612345678909"));
        return now && now->style() == 1u;
    })) << "reloaded: no longer forwarded";

    list->tableview()->scrollToRow({0, 0}, ui::TableView::ScrollPosition::Top);
    ui::user::settle();
    // A point on the row itself, clear of its buttons, opens the shipment's detail.
    ASSERT_TRUE(ui::user::tap(list->tableview()->cellForRow({0, 0}), QPoint(60, 100)));
    auto* detail = top<TRVWaybillDetailViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->waybillID(), QStringLiteral("612345678902"));
    EXPECT_EQ(detail->waybillType(), 0);
}

TEST_F(ReceivedListTest, RefusedDeleteBringsTheRowsBackAndSaysSo)
{
    open();
    ASSERT_TRUE(ui::user::tap(list->signTypeControl(), QPoint(list->signTypeControl()->width() * 3 / 4, 15)));
    ASSERT_TRUE(until([this] { return numbers().size() == 3; }));

    // A garbage answer is one the client cannot read; the member sees it as a network error.
    server->faults().apply(QStringLiteral("waybill.deleteWaybills=garbage"));
    ui::TableViewCell* first = list->tableview()->cellForRow({0, 0});
    // A swipe to the left uncovers the delete button; the row goes only when that button is tapped
    // too.
    ASSERT_TRUE(ui::user::swipe(first, -120));
    ASSERT_NE(list->tableview()->deleteConfirmationButton(), nullptr);
    ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
    // Checked with no wait in between: the row leaves before the server has answered, which is why
    // a refusal has to bring it back.
    EXPECT_EQ(numbers().size(), 2) << "gone at once";
    EXPECT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
    EXPECT_EQ(alertsOnScreen(), QStringList{QStringLiteral("提示|网络异常|确定")});
    EXPECT_EQ(numbers().size(), 3) << "the refused delete brings it back";
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));

    // Needed before the next deletion, which is meant to succeed.
    server->faults().clearAll();
    ASSERT_TRUE(ui::user::tap(list->footView()->findChild<ui::Button*>(QStringLiteral("clearButton"))));
    // Clearing everything asks first, unlike the single row above, whose second tap is its
    // confirmation.
    EXPECT_EQ(alertsOnScreen(), QStringList{QStringLiteral("提示|清空全部?|取消,确定")});
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    EXPECT_TRUE(numbers().isEmpty()) << "gone at once";
    EXPECT_TRUE(idle());
    // The placeholder is waited for as well, because the rows are gone from the tap on and alone
    // would prove nothing about the reload.
    EXPECT_TRUE(until([this] { return numbers().isEmpty() && list->placeholderView()->isVisible(); }))
        << "the server forgot them too";
    ASSERT_FALSE(requestsOf(QStringLiteral("waybill.deleteWaybills")).isEmpty());
    // Clearing names every number on the tab, in row order.
    EXPECT_EQ(requestsOf(QStringLiteral("waybill.deleteWaybills")).last().value("ids").toStringList(),
              (QStringList{"612345678901", "612345678906", "612345678908"}));
    EXPECT_EQ(list->tipLabel()->text(), QStringLiteral("暂无相关订单信息"));
}

TEST_F(ReceivedListTest, PickedSignedRowsAreDeletedByNumberAndComeBackWhenRefused)
{
    open();
    EXPECT_EQ(list->navigationItem()->rightItem(), nullptr) << "nothing to pick among the not-signed rows";
    ASSERT_TRUE(ui::user::tap(list->signTypeControl(), QPoint(list->signTypeControl()->width() * 3 / 4, 15)));
    ASSERT_TRUE(until([this] { return numbers().size() == 3; }));
    const QStringList all = numbers();
    // The same place in the bar holds "删除" before picking and "完成" during it, so the title tells
    // which mode the list is in. The lambda returns a value, where ASSERT cannot be used; it
    // checks with EXPECT and returns null itself.
    const auto barButton = [this](const QString& title) -> QWidget* {
        ui::BarButtonItem* item = list->navigationItem()->rightItem();
        EXPECT_NE(item, nullptr) << title.toStdString();
        if (!item)
            return nullptr;
        auto* button = qobject_cast<ui::Button*>(item->view());
        EXPECT_NE(button, nullptr);
        if (button) {
            EXPECT_EQ(button->title(), title);
        }
        return item->view();
    };
    // Picks rows by number, through the window.
    const auto pick = [this](const QList<int>& rows) {
        for (int row : rows) {
            ui::TableViewCell* cell = list->tableview()->cellForRow({0, row});
            ASSERT_NE(cell, nullptr) << row;
            // 16 from the left edge is where the pick circle lies while the table is being edited.
            ASSERT_TRUE(ui::user::tap(cell, QPoint(16, cell->height() / 2))) << "the pick circle of row " << row;
        }
        // The total is compared, so pick() has to start with nothing picked.
        EXPECT_EQ(list->tableview()->indexPathsForSelectedRows().size(), rows.size());
    };

    ASSERT_TRUE(ui::user::tap(barButton(QStringLiteral("删除"))));
    EXPECT_TRUE(list->tableview()->isEditing());
    pick({0, 2});
    snapshot(QStringLiteral("received-picking"));
    EXPECT_EQ(navigation->topViewController(), list) << "a tap while picking opens nothing";

    // Refused: both rows leave at once and come back with the server's word.
    server->faults().apply(QStringLiteral("waybill.deleteWaybills=garbage"));
    // In picking mode this tap sends the deletion of the picked rows.
    ASSERT_TRUE(ui::user::tap(barButton(QStringLiteral("完成"))));
    EXPECT_EQ(numbers(), QStringList{all.at(1)}) << "gone at once";
    EXPECT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
    EXPECT_EQ(alertsOnScreen(), QStringList{QStringLiteral("提示|网络异常|确定")});
    // Compared with the whole earlier list, so the rows have to return to their old places and not
    // just to the list.
    EXPECT_EQ(numbers(), all) << "the refused delete brings them back";
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    // Rows 0 and 2 were picked and row 1 was not, so the numbers sent skip the one in the middle.
    EXPECT_EQ(requestsOf(QStringLiteral("waybill.deleteWaybills")).last().value("ids").toStringList(),
              (QStringList{all.at(0), all.at(2)}));
    server->faults().clearAll();

    // Done with nothing picked: the list leaves picking mode and offers it again.
    EXPECT_TRUE(list->tableview()->isEditing()) << "still picking after the refusal";
    // Taps only the rows still picked, each of which is unpicked by it, so it does not matter
    // which picks the refusal left standing.
    for (const ui::IndexPath& path : list->tableview()->indexPathsForSelectedRows())
    {
        ui::TableViewCell* cell = list->tableview()->cellForRow(path);
        ASSERT_TRUE(ui::user::tap(cell, QPoint(16, cell->height() / 2))) << "unpicks row " << path.row;
    }
    EXPECT_TRUE(list->tableview()->indexPathsForSelectedRows().isEmpty());
    ASSERT_TRUE(ui::user::tap(barButton(QStringLiteral("完成"))));
    EXPECT_FALSE(list->tableview()->isEditing());
    EXPECT_EQ(numbers(), all) << "nothing picked, nothing deleted";

    // Accepted: the picked rows (the last and the first, picked in that order) go for good.
    ASSERT_TRUE(ui::user::tap(barButton(QStringLiteral("删除"))));
    // Picked from the bottom up this time: taking row 0 out first must not make the other pick
    // point at a wrong row.
    pick({2, 0});
    ASSERT_TRUE(ui::user::tap(barButton(QStringLiteral("完成"))));
    EXPECT_EQ(numbers(), QStringList{all.at(1)}) << "gone at once";
    EXPECT_TRUE(idle());
    // Waits for the picking to end too, because the rows already matched before the answer came.
    EXPECT_TRUE(until([this, &all] { return numbers() == QStringList{all.at(1)} && !list->tableview()->isEditing(); }))
        << "the server forgot them too, and the reload ends the picking";
    QStringList sent = requestsOf(QStringLiteral("waybill.deleteWaybills")).last().value("ids").toStringList();
    // Both sides are sorted, since which numbers are sent matters here and not their order.
    sent.sort();
    QStringList picked{all.at(0), all.at(2)};
    picked.sort();
    EXPECT_EQ(sent, picked) << "by waybill number, each once";
}

// The list's own deletion is on its way when another screen's is refused:
// the refusal neither brings the row back nor is told here.
TEST_F(ReceivedListTest, AnotherScreensRefusedDeletionLeavesTheListsOwnWaiting)
{
    open();
    ASSERT_TRUE(ui::user::tap(list->signTypeControl(), QPoint(list->signTypeControl()->width() * 3 / 4, 15)));
    ASSERT_TRUE(until([this] { return numbers().size() == 3; }));
    const QStringList all = numbers();

    ASSERT_TRUE(server->faults().apply(QStringLiteral("waybill.deleteWaybills=hold")));
    ASSERT_TRUE(ui::user::swipe(list->tableview()->cellForRow({0, 0}), -120));
    ASSERT_NE(list->tableview()->deleteConfirmationButton(), nullptr);
    ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
    // The reply has to be held before the faults are changed, so that the next fault meets the
    // other screen's request only.
    ASSERT_TRUE(until([this] { return server->heldReplies() == 1; }));
    EXPECT_EQ(numbers(), all.mid(1)) << "gone at once";

    // Clearing the faults does not let the held reply go; only releaseHeld() below does.
    server->faults().clearAll();
    ASSERT_TRUE(server->faults().apply(QStringLiteral("waybill.deleteWaybills=garbage")));
    TRVWaybillDeleteInputUIData other;
    other.setIsSendOut(false);
    other.setWaybillIDs({all.at(1)});
    // Called on the facade itself, as another screen would, so the list hears of a refusal it did
    // not cause.
    facade.facade.deleteWaybillWithData(&other);
    TRVHttpQueue& queue = facade.service.httpQueue();
    // Two deletions are under way, the held one and this one. A count of one means that the second
    // has been answered while the first still waits.
    ASSERT_TRUE(until([&queue] { return queue.activeOperationCount() == 1; })) << "the other answer is in";
    EXPECT_TRUE(alertsOnScreen().isEmpty());
    EXPECT_EQ(numbers(), all.mid(1)) << "the own deletion still waits";

    server->faults().clearAll();
    server->releaseHeld();
    EXPECT_TRUE(idle());
    // The rows have to be there and the deleted one missing; an empty list during the reload would
    // otherwise pass.
    EXPECT_TRUE(until([this, &all] { return !numbers().isEmpty() && !numbers().contains(all.at(0)); }))
        << "the own answer settles it and the list is asked again";
    EXPECT_TRUE(alertsOnScreen().isEmpty());
}

// A point chosen on its detail used to leave the row as it was, unchosen with
// its select button, until a pull-down; a failed choice was told nowhere,
// since the list takes only its own answers. 更改服务点 changes the point.
TEST_F(ReceivedListTest, APointChosenOrChangedOnItsDetailShowsOnTheRowAndAFailureSaysWhy)
{
    open();
    const QString number = QStringLiteral("612345678903");
    // From the row's button through the choice to a point's "选此服务点", and back.
    const auto choose = [&](ui::Button* (TRVReciveUnSignedCell::*button)() const, QString* point, int section) {
        // Looked up on each call, since the row is redrawn after every choice.
        TRVReciveUnSignedCell* row = notSignedCell(number);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(ui::user::tap((row->*button)()));
        // The next screen opens after the page delay and then slides in, so both times have to
        // pass before it is on top.
        advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
        auto* choice = top<TRVShopTransferViewController>();
        ASSERT_NE(choice, nullptr);
        // The section picks the kind of point: 0 holds those the member follows and 1 the proposed
        // ones.
        auto* detail = openFirstPointThatKeepsWaybills(choice, navigation, [this] { return idle(); }, section);
        ASSERT_NE(detail, nullptr);
        *point = detail->storeDetail()->storeName().value_or(QString());
        ASSERT_TRUE(ui::user::tap(detail->sureButton()));
        // First the change itself is answered, then the screens go back after their delay, and the
        // second idle() below covers what the list asks on its return.
        ASSERT_TRUE(idle());
        advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
        ASSERT_TRUE(idle());
        ASSERT_EQ(top<TRVReciveViewController>(), list) << "back on the list";
    };

    QString chosen;
    ASSERT_NO_FATAL_FAILURE(choose(&TRVReciveUnSignedCell::selectServicePointButton, &chosen, 1));
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_TRUE(alertsOnScreen().isEmpty());
    // The row is found anew on each try, as its cell may change while the list reloads.
    ASSERT_TRUE(until([&] {
        TRVReciveUnSignedCell* row = notSignedCell(number);
        return row && row->servicePointLabel()->text() == chosen;
    })) << "the row shows the point on return";
    TRVReciveUnSignedCell* row = notSignedCell(number);
    EXPECT_FALSE(row->selectServicePointButton()->isVisible());
    EXPECT_TRUE(row->changeSelectButton()->isVisible());
    EXPECT_TRUE(row->changeSelectButton()->isEnabled());
    EXPECT_TRUE(row->cancelSelectButton()->isVisible());
    snapshot(QStringLiteral("received-point-chosen"));

    // 更改服务点: another point (one the member follows) takes the place of the first.
    QString changed;
    ASSERT_NO_FATAL_FAILURE(choose(&TRVReciveUnSignedCell::changeSelectButton, &changed, 0));
    // If both points had the same name, the wait below would pass without any change.
    ASSERT_NE(changed, chosen);
    EXPECT_TRUE(alertsOnScreen().isEmpty()) << alertsOnScreen().join('\n').toStdString();
    ASSERT_TRUE(until([&] {
        TRVReciveUnSignedCell* changedRow = notSignedCell(number);
        return changedRow && changedRow->servicePointLabel()->text() == changed;
    })) << "the row shows the new point";

    // A change that fails says so and leaves the point as it was.
    ASSERT_TRUE(server->faults().apply(QStringLiteral("waybill.change=garbage")));
    QString other;
    // Even when the change fails, the screens return to the list, and choose() checks that. The
    // name it hands back is not needed here.
    ASSERT_NO_FATAL_FAILURE(choose(&TRVReciveUnSignedCell::changeSelectButton, &other, 1));
    EXPECT_EQ(alertsOnScreen(), QStringList{TRVLocalizedString("提示") + QLatin1Char('|') +
                                            TRVLocalizedString("网络异常") + QLatin1Char('|') +
                                            TRVLocalizedString("确定")});
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    server->faults().clearAll();
    row = notSignedCell(number);
    ASSERT_NE(row, nullptr);
    // Still the second point: the refused third one has not reached the row.
    EXPECT_EQ(row->servicePointLabel()->text(), changed) << "the point chosen before";
    EXPECT_TRUE(row->changeSelectButton()->isEnabled()) << "the member can try again";
}

// The choice lists the member's followed points above the proposed ones, but
// the server knew only the proposed ones: a followed point was refused with
// "门店不存在" and the row kept its select button.
TEST_F(ReceivedListTest, AFollowedPointChosenOnItsDetailShowsOnTheRow)
{
    open();
    const QString number = QStringLiteral("612345678903");
    TRVReciveUnSignedCell* row = notSignedCell(number);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(ui::user::tap(row->selectServicePointButton()));
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    auto* choice = top<TRVShopTransferViewController>();
    ASSERT_NE(choice, nullptr);
    // Section 0, the followed points; the first one that keeps waybills is opened.
    auto* detail = openFirstPointThatKeepsWaybills(choice, navigation, [this] { return idle(); }, 0);
    ASSERT_NE(detail, nullptr);
    const QString chosen = detail->storeDetail()->storeName().value_or(QString());
    // The id is kept beside the name, since the request names the point by id while the row shows
    // its name.
    const QString chosenID = detail->storeDetail()->storeID().value_or(QString());
    ASSERT_FALSE(chosen.isEmpty());
    ASSERT_TRUE(ui::user::tap(detail->sureButton()));
    ASSERT_TRUE(idle());
    advance(TRVPageUtility::DelayMs + ui::Window::TransitionMs);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(alertsOnScreen().isEmpty());
    ASSERT_EQ(top<TRVReciveViewController>(), list) << "back on the list";
    const QList<QVariantMap> sent = requestsOf(QStringLiteral("waybill.change"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value(QStringLiteral("store_id")).toString(), chosenID);
    // The row has to show the name once the change is accepted, without being pulled down.
    ASSERT_TRUE(until([&] {
        TRVReciveUnSignedCell* shown = notSignedCell(number);
        return shown && shown->servicePointLabel()->text() == chosen;
    })) << "the row shows the followed point";
    row = notSignedCell(number);
    EXPECT_FALSE(row->selectServicePointButton()->isVisible());
    EXPECT_TRUE(row->changeSelectButton()->isVisible());
    snapshot(QStringLiteral("received-followed-point-chosen"));
}

TEST_F(ReceivedListTest, NobodyLoggedInShowsThePlaceholderAndAsksNothing)
{
    TRVPersistentManager::getInstance().logout();
    // Shown directly and not through open(), which would wait for rows that never come.
    list = show(new TRVReciveViewController);
    EXPECT_TRUE(list->placeholderView()->isVisible());
    // Quiet first and then the log, so that a request still on its way would be noticed.
    EXPECT_TRUE(idle());
    EXPECT_TRUE(requestsOf(QStringLiteral("waybill.recwaybill")).isEmpty());
}

struct StyleCase
{
    const char* name;
    const char* forwardFlag;
    const char* status;
    // In seconds, as the rows' countdown keeps it.
    qint64 remaining;
    uint style;
    TRVReciveRules::Buttons buttons;
};

TEST(ReceivedRowRulesTest, StyleAndButtonsByForwardingStatusAndTimeLeft)
{
    // The forward flag chooses between styles 0 and 1 and styles 2 and 3; the higher of each pair
    // needs status 1 and time left. The buttons follow another rule: a shipment on its way (status
    // 2) has style 0, yet its flags match those of an open choice. Forwarded rows use the last two
    // flags in place of the first two, and the second flag of each pair is false when the time is
    // up or the shipment delivered.
    const StyleCase cases[] = {
        {"open choice", "0", "1", 2, 1, {true, true, false, false}},
        {"no time left", "0", "1", 0, 0, {true, false, false, false}},
        {"on its way, time left", "0", "2", 60, 0, {true, true, false, false}},
        {"delivered", "0", "4", 60, 0, {true, false, false, false}},
        {"abnormal", "0", "", 60, 0, {true, false, false, false}},
        {"forwarded, open", "1", "1", 60, 3, {false, false, true, true}},
        {"forwarded, time up", "1", "1", 0, 2, {false, false, true, false}},
        {"forwarded, delivered", "1", "4", 60, 2, {false, false, true, false}},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRVReceiveWaybillSummaryItemOutputUIData item;
        item.setForwardFlag(QString::fromLatin1(c.forwardFlag));
        item.setWaybillStatus(QString::fromLatin1(c.status));
        EXPECT_EQ(TRVReciveRules::rowStyle(item, c.remaining), c.style);
        EXPECT_EQ(TRVReciveRules::buttons(item, c.remaining), c.buttons);
    }
    // Styles 1 and 3 are each 54 higher than their counterparts: 145 + 54 = 199 and 190 + 54 =
    // 244. Rows whose texts wrap grow beyond these heights.
    EXPECT_EQ(TRVReciveUnSignedCell::rowHeightWithStyle(1), 199);
    EXPECT_EQ(TRVReciveUnSignedCell::rowHeightWithStyle(2), 190);
    EXPECT_EQ(TRVReciveUnSignedCell::rowHeightWithStyle(3), 244);
    EXPECT_EQ(TRVReciveUnSignedCell::rowHeightWithStyle(4), 145);
    // 90000 seconds are 25 hours; the hours go on past 24 and are not turned into days.
    EXPECT_EQ(TRVReciveRules::remainingTimeText(90000), QStringLiteral("25:00:00"));
}

} // namespace

// 612345678901 is in both delivered lists of the stand-in data. The sent
// list's answer coming after the received list's, and the waybill's deletion
// from the sent list, leave the received list's cached row where it was:
// offline, 寄来快件 → 已签收 shows every row it had.
TEST_F(ReceivedListTest, OfflineTheDeliveredListShowsEveryRowAlsoOneTheSentListHolds)
{
    list = show(new TRVReciveViewController);
    ASSERT_TRUE(idle());
    ui::SegmentedControl* tabs = list->signTypeControl();
    ASSERT_TRUE(ui::user::tap(tabs, tabs->segmentRect(1).center()));
    ASSERT_TRUE(idle());
    // Kept as the expectation for the offline list at the end, with its order.
    const QStringList delivered = numbers();
    ASSERT_EQ(delivered.size(), 3);
    ASSERT_TRUE(delivered.contains(QStringLiteral("612345678901")));

    // The sent list's delivered page, answered after it, holds the same waybill.
    auto* sent = show(new TRVSendViewController_HMT);
    ASSERT_TRUE(idle());
    ui::SegmentedControl* sentTabs = sent->signTypeControl();
    ASSERT_TRUE(ui::user::tap(sentTabs, sentTabs->segmentRect(1).center()));
    ASSERT_TRUE(idle());
    QStringList sentNumbers;
    for (const auto& row : sent->rows(TRVSendViewController_HMT::Signed))
        sentNumbers << row.waybillID().value_or(QString());
    const int shared = int(sentNumbers.indexOf(QStringLiteral("612345678901")));
    // Makes sure that the waybill is really on both lists; otherwise its deletion below would
    // prove nothing.
    ASSERT_GE(shared, 0);

    // Deleted from the sent list, where it goes for good.
    ASSERT_TRUE(ui::user::swipe(sent->tableview()->cellForRow({0, shared}), -120));
    ASSERT_TRUE(ui::user::tap(sent->tableview()->deleteConfirmationButton()));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(alertsOnScreen().isEmpty());
    // Read again after the deletion; these rows are what the sent list has to show offline.
    sentNumbers.clear();
    for (const auto& row : sent->rows(TRVSendViewController_HMT::Signed))
        sentNumbers << row.waybillID().value_or(QString());
    EXPECT_FALSE(sentNumbers.contains(QStringLiteral("612345678901")));

    // Offline: no list answers.
    ASSERT_TRUE(server->faults().apply(QStringLiteral("*=close")));
    // A new list, so no rows are left over in memory and what it shows can come only from the
    // cache.
    list = show(new TRVReciveViewController);
    ASSERT_TRUE(idle());
    tabs = list->signTypeControl();
    ASSERT_TRUE(ui::user::tap(tabs, tabs->segmentRect(1).center()));
    ASSERT_TRUE(idle());
    // The same numbers in the same order as online, with the waybill deleted from the sent list
    // among them.
    EXPECT_EQ(numbers(), delivered);
    EXPECT_EQ(list->rowCount(), 3);

    // And the sent list, offline, still leaves the deleted waybill out.
    sent = show(new TRVSendViewController_HMT);
    ASSERT_TRUE(idle());
    sentTabs = sent->signTypeControl();
    ASSERT_TRUE(ui::user::tap(sentTabs, sentTabs->segmentRect(1).center()));
    ASSERT_TRUE(idle());
    QStringList sentOffline;
    for (const auto& row : sent->rows(TRVSendViewController_HMT::Signed))
        sentOffline << row.waybillID().value_or(QString());
    // Holds the two caches apart: the row kept for the received list must not bring the waybill
    // back to the sent one.
    EXPECT_EQ(sentOffline, sentNumbers);
}
