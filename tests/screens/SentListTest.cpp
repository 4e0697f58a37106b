// The mainland sent list against the stand-in server: the row of every kind of
// order, hastening and cancelling, the print button, paging and deletion.
#include "ControlGridChecks.h"
#include "ImagesPickerTestSupport.h"
#include "LongestStore.h"
#include "MemberServerTestSupport.h"
#include "ScreenLayoutTestSupport.h"
#include "WordBreakChecks.h"

#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/Mainland/MyLanx/MySend/TRVMySendDetailViewController.h"
#include "UI/Mainland/Search/TRVWaybillDetailViewController.h"
#include "UI/Mainland/Send/SendCell/TRVSendOrderCells.h"
#include "UI/Mainland/Send/SendCell/TRVSendWaybillCells.h"
#include "UI/Mainland/Send/TRVPrintQRCodeViewController.h"
#include "UI/Mainland/Send/TRVSendUtils.h"
#include "UI/Mainland/Send/TRVSendViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/ImagePicker/TRVAssetsCollectionViewController.h"
#include "store/Store.h"

#include "camera/BarcodeDecoder.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "controls/Toolbar.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "collection/CollectionView.h"
#include "collection/CollectionViewCell.h"
#include "table/TableView.h"

#include <QHash>

namespace {

class SentListTest : public MemberServerTest
{
protected:
    // Shows a new list and waits for the first rows of its NotSigned kind. A wait that fails is an
    // EXPECT, so the test goes on and the list is still returned; the checks that follow then fail
    // on missing rows.
    TRVSendViewController* open()
    {
        list = show(new TRVSendViewController);
        EXPECT_TRUE(until([this] { return !list->rows(TRVSendViewController::NotSigned).isEmpty(); }));
        return list;
    }
    // Order numbers of the loaded rows of a kind, in the list's own order. A row without an order
    // number stays in as an empty string, so an index here is also the row's index in
    // list->rows(kind) and in section 0 of the table.
    QStringList orders(int kind = TRVSendViewController::NotSigned) const
    {
        QStringList shown;
        for (const auto& row : list->rows(kind))
            shown << row.orderID().value_or(QString());
        return shown;
    }
    // The cell of an order, scrolled into view.
    template <class Cell = TRVSendCellBase> Cell* cellOf(const QString& order) const
    {
        // The lookup covers the loaded rows of the selected segment. An order of another segment,
        // or of a page not read yet, gives -1 and so a null cell.
        const int row = int(orders(list->selectedKind()).indexOf(order));
        if (row < 0)
            return nullptr;
        list->tableview()->scrollToRow({0, row}, ui::TableView::ScrollPosition::Top);
        ui::user::settle();
        // The cast gives null when the row's cell is not a Cell, so a caller's ASSERT_NE against
        // nullptr checks the kind of the row as well as its presence.
        return qobject_cast<Cell*>(list->tableview()->cellForRow({0, row}));
    }
    // Taps a segment, counted from 0, and waits for the answers under way. A failed ASSERT in here
    // leaves this helper but not the test that called it.
    void selectSegment(int segment)
    {
        ui::SegmentedControl* control = list->signTypeControl();
        // Aims at the middle of one of three equal segments: with a width of 300, segment 0 is
        // tapped at 300 * 1 / 6 = 50, segment 1 at 150 and segment 2 at 250.
        ASSERT_TRUE(ui::user::tap(control, QPoint(control->width() * (2 * segment + 1) / 6, 15)));
        ASSERT_TRUE(idle());
    }

    // Null until open() sets it. The helpers above use it unchecked, so open() comes first in a
    // test.
    TRVSendViewController* list = nullptr;
};

// One table of orders covers the fixed cases; the orders whose buttons depend on their age or on
// earlier hastening are checked one by one after it.
TEST_F(SentListTest, EveryKindOfOrderGetsItsRow)
{
    open();
    struct RowCase
    {
        const char* order;
        const char* cellClass;
        const char* title;
        // Whether the order may be hastened or cancelled. Both flags are compared just for cells
        // that cast to TRVSendUnSignedOrderCell; in the other rows of the table they have no
        // effect.
        bool hasten;
        bool cancel;
    };
    const RowCase cases[] = {
        {"900000000002", "TRVSendUnSignedOrderCell", "下单成功, 收派员将按时上门取件", false, true},
        {"900000000004", "TRVSendUnSignedOrderCell", "预约成功, 收派员将按时上门取件", false, true},
        {"900000000006", "TRVSendUnSignedOrderWithoutOpCell", "下单成功, 收派员正火速赶来", false, false},
        {"900000000007", "TRVSendUnSignedPrintCell", "下单成功, 收派员将按时上门取件", false, false},
        {"900000000008", "TRVSendUnSignedLinSheCell", "下单成功, 请前往邻舍寄件", false, false},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.order);
        // Asked for as the base class, so that a row of the wrong kind still comes back and the
        // next check can name the class it has.
        TRVSendCellBase* cell = cellOf(QString::fromLatin1(c.order));
        ASSERT_NE(cell, nullptr);
        EXPECT_STREQ(cell->metaObject()->className(), c.cellClass);
        EXPECT_EQ(cell->titleLabel()->text(), QString::fromUtf8(c.title));
        if (auto* order = qobject_cast<TRVSendUnSignedOrderCell*>(cell)) {
            // isVisibleTo asks whether the button would show inside the cell, whatever the state
            // of the window around it.
            EXPECT_EQ(order->hastenButton()->isVisibleTo(cell), c.hasten);
            // The cancel button's place is in use when either operation is allowed, as hastening
            // alone moves into it. For 900000000002, hasten is false and cancel true: the first
            // button is hidden and this one shows.
            EXPECT_EQ(order->cancelButton()->isVisibleTo(cell), c.cancel || c.hasten);
        }
    }
    // Only hastening allowed: the one red button at the cancel button's place hastens.
    auto* late = cellOf<TRVSendUnSignedOrderCell>(QStringLiteral("900000000001"));
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(late->hastenButton()->isVisibleTo(late));
    EXPECT_EQ(late->cancelButton()->title(), QStringLiteral("催收快件"));
    auto* hastened = cellOf<TRVSendUnSignedOrderCell>(QStringLiteral("900000000005"));
    ASSERT_NE(hastened, nullptr);
    EXPECT_EQ(hastened->cancelButton()->title(), QStringLiteral("已催促")) << "hastened before";
    EXPECT_FALSE(hastened->uploadButton()->isVisibleTo(hastened)) << "abnormal pick-up: no goods button";
    // An hour and a half old: hastened and, on the order's day, cancelled.
    auto* both = cellOf<TRVSendUnSignedOrderCell>(QStringLiteral("900000000003"));
    ASSERT_NE(both, nullptr);
    // The expected value is worked out rather than written down, because it depends on the hour of
    // the run: at 00:30 an order an hour and a half old was placed the day before, and cancelling
    // goes by the order's day.
    const int op = getOperationTypeOnShipmentOrder(both->data(), list->serverTime());
    EXPECT_TRUE(op & TRVSendUtils::HastenAllowed);
    // With op at 3 both buttons show and the second one reads 取消寄件. Without the cancel bit the
    // hasten button is hidden and 催收快件 takes the second place.
    EXPECT_EQ(both->hastenButton()->isVisibleTo(both), op == 3);
    EXPECT_EQ(both->cancelButton()->title(), op == 3 ? QStringLiteral("取消寄件") : QStringLiteral("催收快件"));
    auto* store = cellOf<TRVSendUnSignedLinSheCell>(QStringLiteral("900000000008"));
    EXPECT_EQ(store->orderContentLabel()->text(), QStringLiteral("900000000008"));
    // The lookups above left the table scrolled to the last order asked for; the picture is taken
    // from the first row.
    list->tableview()->scrollToRow({0, 0}, ui::TableView::ScrollPosition::Top);
    ui::user::settle();
    snapshot(QStringLiteral("sent-not-signed"));
}

// Each change is looked at twice: on the row right after the tap, before idle() hears out the
// answers, and then in the requests the server received.
TEST_F(SentListTest, HastenAndCancelShowAtOnceAndReachTheServer)
{
    open();
    auto* cell = cellOf<TRVSendUnSignedOrderCell>(QStringLiteral("900000000001"));
    ASSERT_NE(cell, nullptr);
    // Makes sure that this is an order with hastening alone, so that the tap on the cancel button
    // below hastens and does not cancel.
    ASSERT_EQ(cell->cancelButton()->title(), QStringLiteral("催收快件"));
    ASSERT_TRUE(ui::user::tap(cell->cancelButton()));
    EXPECT_TRUE(alertsOnScreen().isEmpty()) << "hastening asks nothing";
    // The cell is looked up again after the tap, since a change of the row may give it another
    // cell and the old pointer would then tell nothing about this order.
    cell = cellOf<TRVSendUnSignedOrderCell>(QStringLiteral("900000000001"));
    EXPECT_EQ(cell->cancelButton()->title(), QStringLiteral("已催促"));
    EXPECT_TRUE(idle());
    ASSERT_EQ(requestsOf(QStringLiteral("order.changeOrder")).size(), 1);
    EXPECT_EQ(requestsOf(QStringLiteral("order.changeOrder")).first().value("orderNo"), QStringLiteral("900000000001"));
    // Read through toString(), so the code matches whether it was sent as a number or as text.
    EXPECT_EQ(requestsOf(QStringLiteral("order.changeOrder")).first().value("operationType").toString(),
              QStringLiteral("2"));
    EXPECT_TRUE(alertsOnScreen().isEmpty());

    cell = cellOf<TRVSendUnSignedOrderCell>(QStringLiteral("900000000002"));
    ASSERT_TRUE(ui::user::tap(cell->cancelButton()));
    // An alert reads as its title, its message and its buttons, parted by bars, with the buttons
    // parted by commas. Cancelling asks first, unlike hastening.
    EXPECT_EQ(alertsOnScreen(), QStringList{QStringLiteral("提示|取消订单?|否,是")});
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("是")));
    // Looked up as the base class, because the cancelled order moves to a cell of another class,
    // one without the operation buttons.
    TRVSendCellBase* cancelled = cellOf(QStringLiteral("900000000002"));
    ASSERT_NE(cancelled, nullptr);
    EXPECT_STREQ(cancelled->metaObject()->className(), "TRVSendUnSignedOrderWithoutOpCell");
    EXPECT_EQ(cancelled->titleLabel()->text(), QStringLiteral("已成功取消"));
    // The cancel time reads as the server writes its rows' times, the same in
    // every region, until the list is read again.
    EXPECT_EQ(cancelled->dateLabel()->text(),
              platform::Scheduler::current().currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    EXPECT_TRUE(idle());
    const auto changes = requestsOf(QStringLiteral("order.changeOrder"));
    // The requests add up over the test: the hastening is the first of the two and the cancel the
    // last.
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.last().value("orderNo"), QStringLiteral("900000000002"));
    EXPECT_EQ(changes.last().value("operationType").toString(), QStringLiteral("3")) << "the server's code of a cancel";
    EXPECT_TRUE(alertsOnScreen().isEmpty());
}

// The row is cancelled on screen before the answer comes, so a failed request has to undo it. The
// test follows the row through three states: open, shown as cancelled, open again.
TEST_F(SentListTest, RefusedCancelIsToldAndTheRowComesBackFromTheServer)
{
    open();
    // The fault is set for order.changeOrder alone and stays for the whole test; the request that
    // reads the list is still answered, which is how the row can come back.
    server->faults().apply(QStringLiteral("order.changeOrder=garbage"));
    auto* cell = cellOf<TRVSendUnSignedOrderCell>(QStringLiteral("900000000002"));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(ui::user::tap(cell->cancelButton()));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("是")));
    // Read before the wait for the alert, while the list still shows the cancel as done.
    EXPECT_EQ(cellOf(QStringLiteral("900000000002"))->titleLabel()->text(), QStringLiteral("已成功取消"));
    EXPECT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
    EXPECT_EQ(alertsOnScreen(), QStringList{QStringLiteral("提示|网络异常|确定")});
    EXPECT_TRUE(idle());
    TRVSendCellBase* again = cellOf(QStringLiteral("900000000002"));
    ASSERT_NE(again, nullptr);
    // The class is checked along with the title: a row with the old words but still in the cell
    // without buttons could not be cancelled again.
    EXPECT_STREQ(again->metaObject()->className(), "TRVSendUnSignedOrderCell") << "still open on the server";
    EXPECT_EQ(again->titleLabel()->text(), QStringLiteral("下单成功, 收派员将按时上门取件"));
}

// The server has 12 orders of this kind: the first read brings 10, the next page the other 2, and
// after that the list has as many rows as the total and stops asking.
TEST_F(SentListTest, PagesOfTenByTheTotalAndRowsOpenTheirDetails)
{
    open();
    EXPECT_EQ(orders().size(), 10);
    list->footerRefreshing();
    EXPECT_TRUE(idle());
    EXPECT_EQ(orders().size(), 12) << "the second page appended";
    // Taken after the second page has arrived, so that any further request for the list would
    // raise the count and fail the check below.
    const int asked = int(requestsOf(QStringLiteral("waybill.sendwaybillCN")).size());
    list->footerRefreshing();
    EXPECT_TRUE(idle());
    EXPECT_EQ(requestsOf(QStringLiteral("waybill.sendwaybillCN")).size(), asked) << "12 of 12 are here";

    TRVSendCellBase* order = cellOf(QStringLiteral("900000000004"));
    // The point lies on the row's body, away from its buttons, so the tap opens the order's
    // detail.
    ASSERT_TRUE(ui::user::tap(order, QPoint(40, 70)));
    auto* detail = top<TRVMySendDetailViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->OrderID(), QStringLiteral("900000000004"));
}

// A row of a kind the list does not know reuses a cell: nothing of the row
// that cell showed before stays, and nothing opens from it.
TEST_F(SentListTest, ARowOfAnUnknownKindShowsAndOpensNothingOfAnotherRow)
{
    // One order's waybill is under way: its row is a waybill row.
    const auto withWaybill = server->store().select(
        QStringLiteral("SELECT o.orderNo AS orderNo, o.waybillNo AS waybillNo FROM sent_order o JOIN waybill w"
                       " ON w.waybillNo = o.waybillNo WHERE o.cancelled = 0 ORDER BY o.orderTm DESC LIMIT 1"));
    // Both the query and its result are checked: an empty result would leave no order to turn into
    // the unknown kind.
    ASSERT_TRUE(withWaybill && !withWaybill->isEmpty());
    const QString order = withWaybill->first().value(QStringLiteral("orderNo")).toString();
    // Set before open(), so that the first read already shows this order in a waybill row.
    ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE waybill SET waybillStatus = '8' WHERE waybillNo = :waybill"),
                                     {{QStringLiteral("waybill"), withWaybill->first().value(QStringLiteral("waybillNo"))}}));
    open();
    TRVSendUnSignedCell* shown = cellOf<TRVSendUnSignedCell>(order);
    ASSERT_NE(shown, nullptr) << "a waybill row";
    const QString waybill = shown->waybillNumLabel()->text();
    // The cell must have shown a number at first. If it had been empty from the start, finding it
    // empty later would not prove that anything was cleared.
    ASSERT_FALSE(waybill.isEmpty());
    // The server now tells that order as one of a kind the list does not know.
    for (const char* table : {"sent_order", "member_order"})
        ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE %1 SET orderType = '9', waybillNo = '' WHERE orderNo = :order")
                                             .arg(QLatin1String(table)),
                                         {{QStringLiteral("order"), order}}));
    // The store was changed behind the list's back; the list goes on showing the old row until it
    // reads again.
    list->headerRefreshing();
    ASSERT_TRUE(idle());
    // The cast to the same class still succeeds, so the unknown kind is drawn in the kind of cell
    // that carried the waybill before, the case where old texts could stay.
    auto* cell = cellOf<TRVSendUnSignedCell>(order);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->waybillNumLabel()->text().isEmpty()) << "not " << waybill.toStdString();
    EXPECT_TRUE(cell->contentLabel()->text().isEmpty());
    EXPECT_FALSE(cell->uploadButton()->isVisibleTo(cell));
    ui::user::tap(cell->memoArea());
    ui::user::tap(cell, QPoint(40, 70));
    // Pages open after a delay. Without moving the clock past it, the check below would pass even
    // if a tap had set a page on its way.
    advance(TRVPageUtility::DelayMs);
    EXPECT_EQ(navigation->topViewController(), list) << "nothing opens";
}

// The status lines of a courier order's row as the list shows them, the
// order's waybill moving through states: a state of the table has both lines
// of its own; any other has no title (not the one the row showed before) and
// keeps the order's latest route message as its second line.
TEST_F(SentListTest, ACourierOrderShowsTheLinesOfItsOwnStatus)
{
    const QString order = QStringLiteral("900000000002");
    const QString route = QStringLiteral("快件已到达上海浦东集散中心");
    ASSERT_TRUE(server->store().exec(QStringLiteral("INSERT INTO waybill (waybillNo, waybillStatus, sourceCityName,"
                                                    " destCityName) VALUES ('612300000130', '2', '上海', '北京')")));
    ASSERT_TRUE(server->store().exec(
        QStringLiteral("INSERT INTO waybill_route (waybillNo, address, routeMsg, scanDateTime)"
                       " VALUES ('612300000130', '上海', :route, '2026-12-12 09:30:00')"),
        {{QStringLiteral("route"), route}}));
    // Ties the order to the new waybill, so its row takes its status from there and each case
    // below needs to change just that one column.
    ASSERT_TRUE(server->store().exec(
        QStringLiteral("UPDATE member_order SET waybillNo = '612300000130' WHERE orderNo = :order"),
        {{QStringLiteral("order"), order}}));
    // States with lines of their own stand between states without, so a leftover would show: after
    // "5" the title reads 预约成功, 收派员将按时上门取件, and "11" right after it must leave the title empty and
    // bring back the route message.
    const struct
    {
        const char* status;
        const char* title;
        const char* content; // none: the route message
    } cases[] = {
        {"5", "预约成功, 收派员将按时上门取件", "等待取件"},
        {"11", "", nullptr},
        // An order just taken has no lines of its own either.
        {"0", "", nullptr},
        {"6", "下单成功, 收派员将按时上门取件", "非正常取件"},
        {"", "", nullptr},
        {"7", "已成功取消", "已取消"},
        {"3", "下单成功, 收派员正火速赶来", "等待取件"},
        {"12", "", nullptr},
    };
    open();
    ui::TableView* table = list->tableview();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        ASSERT_TRUE(server->store().exec(
            QStringLiteral("UPDATE waybill SET waybillStatus = :status WHERE waybillNo = '612300000130'"),
            {{QStringLiteral("status"), QString::fromLatin1(c.status)}}));
        // Pulled down, as a person refreshes the list.
        table->setContentOffset(QPointF(0, 0));
        // The round before left the table scrolled to the order's row. The pull counts as a
        // refresh when it starts from the top, and here it goes 150 down, from 50 to 200.
        ASSERT_TRUE(ui::user::drag(table, QPoint(160, 50), QPoint(160, 200)));
        ASSERT_TRUE(idle());
        ui::user::settle();
        const QList<TRVSendWaybillOrderSummaryItemOutputUIData> rows = list->rows(TRVSendViewController::NotSigned);
        const int row = int(orders().indexOf(order));
        ASSERT_GE(row, 0);
        // Shows that the refresh brought the new state before the cell is judged; otherwise a list
        // that was not read again could be taken for a wrong title. A missing status counts as the
        // empty one.
        ASSERT_EQ(rows.at(row).waybillStatus().value_or(QString()), QString::fromLatin1(c.status)) << "the list read again";
        TRVSendCellBase* cell = cellOf(order);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->titleLabel()->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(cell->contentLabel()->text(), c.content ? QString::fromUtf8(c.content) : route);
    }
}

TEST_F(SentListTest, PrintButtonShowsTheTerminalsQrCodeOfTheOrder)
{
    open();
    auto* cell = cellOf<TRVSendUnSignedPrintCell>(QStringLiteral("900000000007"));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(ui::user::tap(cell->printButton()));
    auto* print = top<TRVPrintQRCodeViewController>();
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->numberLbl()->text(), QStringLiteral("打印单号：900000000007"));
    // The code's picture may come after the page itself, so the test waits for an image before
    // decoding it.
    ASSERT_TRUE(until([print] { return !print->qrCodeIV()->image().isNull(); }));
    // The picture on the screen is decoded as a scanner would read it, so the check covers what
    // the code says and not just that an image is there.
    const std::optional<platform::BarcodeResult> read =
        platform::BarcodeDecoder::decode(print->qrCodeIV()->image().image());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text, QStringLiteral("900000000007"));
    EXPECT_EQ(read->format, QStringLiteral("QRCode"));
    snapshot(QStringLiteral("sent-print-qr"));
}

// Two deletions in one test: a single row that the server refuses, then the whole segment, which
// it accepts.
TEST_F(SentListTest, DeletedRowsLeaveAtOnceAndARefusalBringsThemBack)
{
    open();
    selectSegment(2);
    ASSERT_TRUE(until([this] { return !orders(TRVSendViewController::Cancelled).isEmpty(); }));
    const QStringList before = orders(TRVSendViewController::Cancelled);
    snapshot(QStringLiteral("sent-cancelled"));

    server->faults().apply(QStringLiteral("waybill.deleteSendWaybillsCN=garbage"));
    ASSERT_TRUE(ui::user::swipe(list->tableview()->cellForRow({0, 0}), -120));
    ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
    // The swiped row was the first, so the rest must follow unchanged: from A, B, C remain B, C.
    EXPECT_EQ(orders(TRVSendViewController::Cancelled), before.mid(1)) << "gone at once";
    EXPECT_TRUE(until([] { return !ui::user::choicesOnScreen().isEmpty(); }));
    EXPECT_EQ(alertsOnScreen(), QStringList{QStringLiteral("提示|网络异常|确定")});
    EXPECT_TRUE(idle());
    // The lists are compared in order, so the row has to return to its old place and not just
    // somewhere in the list.
    EXPECT_EQ(orders(TRVSendViewController::Cancelled), before) << "back after the refusal";
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));

    // The fault would otherwise refuse the second deletion as well.
    server->faults().clearAll();
    ASSERT_TRUE(ui::user::tap(list->clearButton()));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    // Checked before idle(), as the rows leave on the confirmation and not on the server's answer.
    EXPECT_TRUE(orders(TRVSendViewController::Cancelled).isEmpty());
    EXPECT_TRUE(idle());
    const auto deletes = requestsOf(QStringLiteral("waybill.deleteSendWaybillsCN"));
    // The refused request is counted too, so the clearing is the second and last.
    ASSERT_EQ(deletes.size(), 2);
    EXPECT_EQ(deletes.last().value("ids").toStringList(), QStringList{QStringLiteral("-1")});
    EXPECT_EQ(deletes.last().value("type").toString(), QStringLiteral("0"));
    // An empty list so far shows only that the screen dropped the rows; reading again shows that
    // the server did too.
    list->headerRefreshing();
    EXPECT_TRUE(idle());
    EXPECT_TRUE(orders(TRVSendViewController::Cancelled).isEmpty()) << "the server forgot them too";
    EXPECT_TRUE(list->backgroudView()->isVisible());
}

// "清空全部" names no rows ("-1"), and the server clears every row of the
// segment's kind, pages not loaded included: the rows of that segment and
// nothing of the other two.
TEST_F(SentListTest, ClearingASegmentLeavesTheOtherSegmentsRows)
{
    open();
    // Visited before the clearing so that its rows are loaded and can be noted; the NotSigned rows
    // are there since open().
    selectSegment(1);
    ASSERT_TRUE(until([this] { return !orders(TRVSendViewController::Signed).isEmpty(); }));
    const QStringList notSigned = orders(TRVSendViewController::NotSigned);
    const QStringList signedRows = orders(TRVSendViewController::Signed);
    selectSegment(2);
    ASSERT_TRUE(until([this] { return !orders(TRVSendViewController::Cancelled).isEmpty(); }));

    ASSERT_TRUE(ui::user::tap(list->clearButton()));
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    EXPECT_TRUE(idle());
    EXPECT_TRUE(orders(TRVSendViewController::Cancelled).isEmpty());
    for (const int segment : {0, 1}) {
        selectSegment(segment);
        // The rows held by the list would match even if the server had lost them, so each segment
        // is selected and read again before the comparison.
        list->headerRefreshing();
        EXPECT_TRUE(idle());
    }
    EXPECT_EQ(orders(TRVSendViewController::NotSigned), notSigned) << "the server kept the segments not cleared";
    EXPECT_EQ(orders(TRVSendViewController::Signed), signedRows);
}

// The rows that show their shipment's latest route step, on the segments that
// show one, at the longest step the mainland's server words: the step wraps
// between its words onto the lines it needs, the row grows for them, and what
// stands under the step (the time, the buttons, the card's foot) moves down
// with it. The step had one line of 195.
TEST_F(SentListTest, RowsShowTheLongestRouteStepWholeInARowGrownForIt)
{
    using longest_values::Region;
    using longest_values::Script;
    // A failed ASSERT inside the helper would end the helper alone; the wrapper ends the test too,
    // rather than let it run on a half-filled store.
    ASSERT_NO_FATAL_FAILURE(longest_values::fillStore(server->store(), Region::Mainland, Script::Simplified));
    const QString step = longest_values::longestRouteStep(Region::Mainland, Script::Simplified);
    // Beside the sample rows, whose steps show on the delivered ones only: a
    // sent waybill on its way, and an order whose waybill the server knows
    // without a state of its own, both with a route scanned.
    const char* const onTheWay[] = {
        "INSERT INTO waybill (waybillNo, waybillStatus, sourceCityName, destCityName)"
        " VALUES ('612345678950', '8', '', '')",
        "INSERT INTO sent_order (orderNo, waybillNo, orderTm) VALUES ('O61000050', '612345678950', '2026-12-12 09:00:00')",
        "INSERT INTO waybill_route (waybillNo, routeMsg, scanDateTime) SELECT waybillNo, :step, '2026-12-12 10:00:00'"
        " FROM waybill WHERE waybillNo IN ('612345678950', '612345678907')",
    };
    // The order matters: the last statement picks its waybill numbers out of the waybill table, so
    // the waybill it is to find must have been inserted before.
    for (const char* sql : onTheWay) {
        const QString statement = QString::fromLatin1(sql);
        // A value is bound just where the statement names it; the first two statements have no
        // :step and get an empty map.
        const QVariantMap binds = statement.contains(u":step") ? QVariantMap{{QStringLiteral("step"), step}} : QVariantMap();
        ASSERT_TRUE(server->store().exec(statement, binds)) << sql;
    }
    // The height of each kind of row that shows a step while it stands on one line.
    const QHash<QString, int> oneLineHeights = {
        {QStringLiteral("TRVSendUnSignedCell"), TRVSendUnSignedCell::Height},
        {QStringLiteral("TRVSendSignedCell"), TRVSendSignedCell::Height},
        {QStringLiteral("TRVSendUnSignedOrderWithoutOpCell"), TRVSendUnSignedOrderWithoutOpCell::Height},
    };
    const struct
    {
        int segment;
        int kind;
        // The classes of cell that must be met showing the long step in this segment, compared at
        // the end with those found.
        QSet<QString> kindsGrown;
    } cases[] = {
        {0, TRVSendViewController::NotSigned,
         {QStringLiteral("TRVSendUnSignedCell"), QStringLiteral("TRVSendUnSignedOrderWithoutOpCell")}},
        {1, TRVSendViewController::Signed, {QStringLiteral("TRVSendSignedCell")}},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.segment);
        selectSegment(c.segment);
        ASSERT_TRUE(until([&] { return !orders(c.kind).isEmpty(); }));
        ui::TableView* table = list->tableview();
        // Rows without the long step are skipped below, so without this record a segment where
        // none showed it would pass with nothing checked.
        QSet<QString> grown;
        for (int row = 0; row < orders(c.kind).size(); ++row) {
            table->scrollToRow({0, row}, ui::TableView::ScrollPosition::Top);
            ui::user::settle();
            auto* cell = qobject_cast<TRVSendCellBase*>(table->cellForRow({0, row}));
            ASSERT_NE(cell, nullptr);
            const ui::Label* shownStep = cell->contentLabel();
            // Spaces are left out of the comparison on both sides, so a difference in spacing
            // alone does not hide a row. The step is copied first because remove() changes the
            // string it is called on.
            if (shownStep->text().remove(u' ') != QString(step).remove(u' '))
                continue;
            const QString kind = QString::fromLatin1(cell->metaObject()->className());
            SCOPED_TRACE(kind.toStdString() + " " + orders(c.kind).at(row).toStdString());
            grown << kind;
            snapshot(QStringLiteral("sent-longest-step-%1").arg(kind));
            EXPECT_GT(shownStep->shownLines().size(), 1);
            EXPECT_GT(cell->height(), oneLineHeights.value(kind)) << "the row grows for the lines";
            if (row + 1 < orders(c.kind).size()) {
                // QRect's bottom() is the last row of pixels inside the frame: a cell from 0 with
                // a height of 100 has its bottom at 99, and the next row must start at 100.
                EXPECT_EQ(table->rectForRow({0, row + 1}).top(), cell->geometry().bottom() + 1) << "the next row under it";
            }
            // Whatever shares the step's columns stands above its first line or under
            // its last (frames of one line touch, as designed); all of it on the card.
            const QWidget* card = shownStep->parentWidget();
            const QRect stepFrame = shownStep->geometry();
            // Direct children only, as their frames are in the card's coordinates like the step's;
            // frames further down are relative to other parents.
            for (const QWidget* other : card->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == shownStep || !other->isVisibleTo(card))
                    continue;
                const QRect frame = other->geometry();
                SCOPED_TRACE(other->objectName().toStdString());
                // True when the two frames share a column. With the step from 10 to 200, a label
                // from 180 to 260 is checked and one from 210 to 260 is not, since it may stand
                // beside the step.
                if (frame.right() >= stepFrame.left() && frame.left() <= stepFrame.right()) {
                    // Under the step, an overlap of a pixel row or two is let through: with the
                    // step's bottom at 60, a top of 59 passes and 58 fails.
                    EXPECT_TRUE(frame.top() >= stepFrame.bottom() - 1 || frame.bottom() <= stepFrame.top())
                        << frame.top() << " to " << frame.bottom() << ", step " << stepFrame.top() << " to "
                        << stepFrame.bottom();
                }
                EXPECT_LE(frame.bottom(), card->height() - 1);
            }
            EXPECT_LE(card->geometry().bottom(), cell->height() - 1);
        }
        // Fails both when an expected kind never showed the step and when a kind not listed did.
        EXPECT_EQ(grown, c.kindsGrown);
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
        EXPECT_EQ(textsBrokenInsideWords(window.get()), QStringList());
        EXPECT_EQ(controlsDrawnOver(window.get()), QStringList());
        EXPECT_EQ(controlsOutOfLine(window.get()), QStringList());
    }
}
} // namespace

// Photos given to a row's goods page from the sent list: the row shows them
// uploading, and when the last one is sent the count of photos, without a pull.
TEST_F(SentListTest, ARowShowsItsUploadedPhotosWhenTheUploadEnds)
{
    open();
    // Kept by number, since the row is looked up again after the upload, when its cell may be
    // another one.
    const QString order = orders().first();
    auto* cell = cellOf(order);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(ui::user::tap(cell->uploadButton()));
    advance(TRVPageUtility::DelayMs);
    auto* goods = top<TRVGoodsDetailViewController>();
    ASSERT_NE(goods, nullptr);
    // Two photos of different colours, named IMG_2000.JPG and IMG_2001.JPG; the counts of 2 photos
    // and 3 requests below follow from this loop.
    for (int i = 0; i < 2; ++i) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 90, 180, 220));
        kits.photoLibrary.addPhoto(image, QStringLiteral("IMG_%1.JPG").arg(2000 + i));
    }
    TRVImagesPickerController* picker = openGoodsAlbum(goods);
    ASSERT_NE(picker, nullptr);
    TRVAssetsCollectionViewController* grid = pickerGrid(picker);
    ASSERT_NE(grid, nullptr);
    for (int item = 0; item < 2; ++item)
        ASSERT_TRUE(ui::user::tap(grid->collectionView()->cellForItem({0, item})));
    ASSERT_TRUE(ui::user::tap(grid->toolbar()->findChild<ui::Button*>(QStringLiteral("pickerDoneButton"))));
    advance(TRVPageUtility::DelayMs);
    // The server keeps its answer to the first piece until the row has been
    // read uploading: an upload answered at once may end before a look.
    ASSERT_TRUE(server->faults().apply(QStringLiteral("shipment.uploadMedia=hold")));
    // Sends the goods page and starts the upload, so the hold has to be in place before this tap.
    ASSERT_TRUE(ui::user::tap(goods->navigationItem()->rightItem()->view()));
    // Reads the row afresh at each call and returns a copy, so it follows the list as the upload
    // goes on. If the order is gone it returns an empty item.
    const auto shown = [this, &order] {
        for (const auto& row : list->rows(TRVSendViewController::NotSigned))
            if (row.orderID() == order)
                return row;
        return TRVSendViewController::Item();
    };
    ASSERT_TRUE(until([&] { return server->heldReplies() == 1; }));
    EXPECT_EQ(shown().uploadStatus(), QStringLiteral("1")) << "uploading";
    // The hold is lifted before the kept answer is let go. The other way round, a later piece
    // could be held with nothing left to release it, and the upload would not end.
    server->faults().clearAll();
    server->releaseHeld();
    EXPECT_TRUE(until([&] {
        idle();
        return shown().uploadStatus() != QStringLiteral("1");
    })) << "the upload's end reaches the row";
    EXPECT_EQ(shown().uploadStatus(), QStringLiteral("2"));
    EXPECT_EQ(shown().imageCount(), QStringLiteral("2"));
    EXPECT_EQ(requestsOf(QStringLiteral("shipment.uploadMedia")).size(), 3) << "the text piece, then each photo";
    // The one request is the read made by open(), so the new status and count reached the row
    // without asking the server for the list.
    EXPECT_EQ(requestsOf(QStringLiteral("waybill.sendwaybillCN")).size(), 1) << "no reload needed";
    // Goes back page by page until the list is on top, however many pages the upload left above
    // it, letting the page delay pass after each step.
    while (navigation->topViewController() != list) {
        TRVPageUtility::popViewController(navigation, false);
        advance(TRVPageUtility::DelayMs);
    }
    cell = cellOf(order);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(ui::user::tap(cell->uploadButton()));
    advance(TRVPageUtility::DelayMs);
    EXPECT_TRUE(alertsOnScreen().isEmpty()) << "no longer said to be uploading";
    EXPECT_NE(top<TRVGoodsDetailViewController>(), nullptr);
}
