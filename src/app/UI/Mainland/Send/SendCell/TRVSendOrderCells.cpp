/*
 * Fills and lays out the list rows for orders that have no waybill yet and for cancelled orders. A
 * row is reused for many records, so updateWithData has to write or hide whatever depends on the
 * record. The texts come from small helpers that read the waybill status, while layoutCard places
 * what each row adds to the base card. Taps on the order and print rows act on data(), the record
 * that updateWithData stored last. The cancelled row measures its route with one function for both
 * its height and its layout, so that the two agree.
 */
#include "UI/Mainland/Send/SendCell/TRVSendOrderCells.h"

#include "Common/TRVOptionalText.h"
#include "Common/TRVLocalizedString.h"
#include "UI/Mainland/Send/TRVPrintQRCodeViewController.h"
#include "UI/Mainland/Send/TRVSendUtils.h"
#include "UI/Common/WaybillRoute/TRVRouteCities.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"

#include <QFontMetrics>
#include <QtMath>

namespace {

using TRVOptionalText::text;

// Both halves arrive already localized. The two-argument arg() fills both places in one pass, so a
// "%1" inside `first` would not be replaced by `second`.
QString pair(const QString& first, const QString& second)
{
    return QStringLiteral("%1, %2").arg(first, second);
}

// Changes only the second half of the title for statuses "1" to "3"; the other statuses read the
// same in both rows.
enum class Variant { Order, WithoutOp };

// The title line of the courier-order rows. A status outside the table (an
// order just taken, "0", too) has no title of its own, and shows none rather
// than the one of the order the reused row showed before; its second line
// stays the order's latest route message (TRVSendUnSignedOrderCell::stepShown).
QString courierOrderTitle(const TRVSendWaybillOrderSummaryItemOutputUIData& record, Variant variant)
{
    const QString status = text(record.waybillStatus());
    if (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}.contains(status))
        return variant == Variant::Order ? pair(TRVLocalizedString("下单成功"), TRVLocalizedString("收派员将按时上门取件"))
                                         : pair(TRVLocalizedString("下单成功"), TRVLocalizedString("收派员正火速赶来"));
    // Status "5" is worded as a booking rather than a placed order, so it stays apart from "1" to
    // "3" although stepShown gives all four the same step.
    if (status == QStringLiteral("5"))
        return pair(TRVLocalizedString("预约成功"), TRVLocalizedString("收派员将按时上门取件"));
    if (status == QStringLiteral("6"))
        return pair(TRVLocalizedString("下单成功"), TRVLocalizedString("收派员将按时上门取件"));
    if (status == QStringLiteral("7"))
        return TRVLocalizedString("已成功取消");
    return QString();
}

// Both courier-order rows take their lines from here. The step does not depend on `variant`:
// status "6" shows the ordinary success title over the step "非正常取件" in either row.
void setTitleAndContent(TRVSendCellBase* cell, const TRVSendWaybillOrderSummaryItemOutputUIData& record, Variant variant)
{
    cell->titleLabel()->setText(courierOrderTitle(record, variant));
    cell->contentLabel()->setText(TRVSendUnSignedOrderCell::stepShown(record));
}

// Goes by status "7" alone and does not look at the cancel time, whereas TRVSendUtils refuses its
// operations by the cancel time.
bool isCancelled(const TRVSendWaybillOrderSummaryItemOutputUIData& record)
{
    return text(record.waybillStatus()) == QStringLiteral("7");
}

// "已取消" for a cancelled order, else what it waits for.
QString placedOrCancelledStep(const TRVSendWaybillOrderSummaryItemOutputUIData& record, const QString& waiting)
{
    return isCancelled(record) ? TRVLocalizedString("已取消") : waiting;
}

// A cancelled order's lines, else the waiting lines of `title`/`step`.
void showPlacedOrCancelled(TRVSendCellBase* cell, const TRVSendWaybillOrderSummaryItemOutputUIData& record,
                           const QString& title, const QString& step)
{
    // The step is the same assignment for both cases because callers pass the result of their
    // stepShown, which has already chosen between waiting and cancelled.
    cell->contentLabel()->setText(step);
    if (isCancelled(record)) {
        // A cancelled order is dated by its cancelling, any other by its placing; the passed
        // `title` is not used here.
        cell->dateLabel()->setText(text(record.cannelOrderTime()));
        cell->titleLabel()->setText(TRVLocalizedString("已成功取消"));
        return;
    }
    cell->dateLabel()->setText(text(record.orderTime()));
    cell->titleLabel()->setText(title);
}

// The buttons' line under the step, ruled off above.
constexpr int ButtonsTop = 120;

} // namespace

// --- The order row with operations

TRVSendUnSignedOrderCell::TRVSendUnSignedOrderCell() : TRVSendCellBase(reuseIdentifier(), Height)
{
    m_bottomView = new QWidget(m_cardView);
    // A plain QWidget paints its palette's Window colour only with this on; without it the
    // one-pixel rule would not be seen.
    m_bottomView->setAutoFillBackground(true);
    QPalette line = m_bottomView->palette();
    line.setColor(QPalette::Window, QColor(220, 220, 220));
    m_bottomView->setPalette(line);
    m_hastenButton = addBorderedButton(TRVLocalizedString("催收快件"), red());
    m_hastenButton->setObjectName(QStringLiteral("hastenButton"));
    m_cancelButton = addBorderedButton(TRVLocalizedString("取消寄件"), buttonGrey());
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Neither button shows until updateWithData has found an operation that the record allows.
    m_hastenButton->hide();
    m_cancelButton->hide();
    connect(m_hastenButton, &ui::Button::clicked, this, &TRVSendUnSignedOrderCell::hastenButtonDown);
    connect(m_cancelButton, &ui::Button::clicked, this, &TRVSendUnSignedOrderCell::cancelButtonDown);
}

// Serves the row without operations as well, which forwards here, so a changed text changes both
// rows. Statuses are compared as text; one that is not listed falls through to the route message.
QString TRVSendUnSignedOrderCell::stepShown(const Item& record)
{
    const QString status = text(record.waybillStatus());
    if (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5")}.contains(status))
        return TRVLocalizedString("等待取件");
    if (status == QStringLiteral("6"))
        return TRVLocalizedString("非正常取件");
    if (status == QStringLiteral("7"))
        return TRVLocalizedString("已取消");
    return TRVOptionalText::routeMessage(record.routeMsg());
}

// The base places the shared parts first, then everything below the step moves down by `growth`:
// with 20, the rule goes from 110 to 130 and the buttons from 120 to 140. At a width of 345 the
// buttons span 155 to 235 and 245 to 325, leaving 10 between them.
void TRVSendUnSignedOrderCell::layoutCard(int width, int growth)
{
    TRVSendCellBase::layoutCard(width, growth);
    m_bottomView->setGeometry(15, ButtonsTop - 10 + growth, width - 30, 1);
    m_hastenButton->setGeometry(width - 190, ButtonsTop + growth, 80, 28);
    m_cancelButton->setGeometry(width - 100, ButtonsTop + growth, 80, 28);
}

// setServerTime has to come before this call, because the allowed operations are worked out from
// the order and that time.
void TRVSendUnSignedOrderCell::updateWithData(const TRVSendWaybillOrderSummaryItemOutputUIData& record)
{
    setData(record);
    dateLabel()->setText(text(record.orderTime()));
    // The branches below only show buttons, so both are hidden first; otherwise a reused row could
    // keep a button of its previous record.
    m_hastenButton->hide();
    m_cancelButton->hide();
    showRouteLine(record);
    const int op = getOperationTypeOnShipmentOrder(record, m_serverTime);
    // Any remind mark but "N" (none included) counts as hastened.
    const bool hastened = text(record.isRemind()) != QStringLiteral("N");
    // Having hastened changes only the title. The button stays enabled, so another tap still
    // reaches the hasten handle.
    const QString hastenTitle = hastened ? TRVLocalizedString("已催促") : TRVLocalizedString("催收快件");
    // The right-hand place belongs to cancelling whenever that is allowed, with hastening to its
    // left. Both bits give two buttons, CancelAllowed alone gives the right one in grey, and
    // HastenAllowed alone gives the right one in red.
    if (op & TRVSendUtils::CancelAllowed) {
        // Title, border and colour are all written again because the hasten-only branch may have
        // restyled this same button for an earlier record.
        m_cancelButton->setTitle(TRVLocalizedString("取消寄件"));
        m_cancelButton->setBorder(1, buttonGrey());
        m_cancelButton->setTitleColor(buttonGrey());
        m_cancelButton->setEnabled(true);
        m_cancelButton->show();
        if (op & TRVSendUtils::HastenAllowed) {
            m_hastenButton->setTitle(hastenTitle);
            m_hastenButton->setEnabled(true);
            m_hastenButton->show();
        }
    } else if (op & TRVSendUtils::HastenAllowed) {
        // Here the cancel button stands in for hastening, so that a single button keeps to the
        // right edge; cancelButtonDown makes the same distinction when it is tapped.
        m_cancelButton->setBorder(1, red());
        m_cancelButton->setTitleColor(red());
        m_cancelButton->setTitle(hastenTitle);
        m_cancelButton->setEnabled(true);
        m_cancelButton->show();
    }
    setTitleAndContent(this, record, Variant::Order);
    refreshUploadButton(record);
}

void TRVSendUnSignedOrderCell::hastenButtonDown()
{
    // Calling an empty std::function throws, so a row that was given no handle ignores the tap.
    if (m_hastenHandle)
        m_hastenHandle();
}

void TRVSendUnSignedOrderCell::cancelButtonDown()
{
    // The bits are tested in the same order as in updateWithData: with both set this button reads
    // as cancel, so CancelAllowed must be asked first or the tap would hasten instead. The bits
    // are worked out anew at the tap, so a new server time calls for another updateWithData to
    // keep title and action together.
    const int op = getOperationTypeOnShipmentOrder(data(), m_serverTime);
    if (op & TRVSendUtils::CancelAllowed) {
        if (m_cancelHandle)
            m_cancelHandle();
    } else if (op & TRVSendUtils::HastenAllowed) {
        if (m_hastenHandle)
            m_hastenHandle();
    }
}

// --- The order row without operations

TRVSendUnSignedOrderWithoutOpCell::TRVSendUnSignedOrderWithoutOpCell() : TRVSendCellBase(reuseIdentifier(), Height) {}

void TRVSendUnSignedOrderWithoutOpCell::updateWithData(const TRVSendWaybillOrderSummaryItemOutputUIData& record)
{
    setData(record);
    // The date follows the status: "7" shows when the order was cancelled, every other status when
    // it was placed.
    dateLabel()->setText(text(record.waybillStatus()) == QStringLiteral("7") ? text(record.cannelOrderTime())
                                                                           : text(record.orderTime()));
    showRouteLine(record);
    setTitleAndContent(this, record, Variant::WithoutOp);
    refreshUploadButton(record);
}

// --- Terminal print

TRVSendUnSignedPrintCell::TRVSendUnSignedPrintCell() : TRVSendCellBase(reuseIdentifier(), Height)
{
    m_printButton = addBorderedButton(TRVLocalizedString("智能终端打印"), red());
    m_printButton->setObjectName(QStringLiteral("printButton"));
    connect(m_printButton, &ui::Button::clicked, this, &TRVSendUnSignedPrintCell::printButtonDown);
}

QString TRVSendUnSignedPrintCell::stepShown(const Item& record)
{
    return placedOrCancelledStep(record, TRVLocalizedString("等待取件"));
}

// The button ends 20 short of the right edge, like the right-hand button of the order row: at a
// width of 345 it spans 225 to 325.
void TRVSendUnSignedPrintCell::layoutCard(int width, int growth)
{
    TRVSendCellBase::layoutCard(width, growth);
    m_printButton->setGeometry(width - 120, ButtonsTop + growth, 100, 28);
}

void TRVSendUnSignedPrintCell::updateWithData(const TRVSendWaybillOrderSummaryItemOutputUIData& record)
{
    // printButtonDown takes its order number from the record stored here, not from any label.
    setData(record);
    showRouteLine(record);
    showPlacedOrCancelled(this, record, pair(TRVLocalizedString("下单成功"), TRVLocalizedString("收派员将按时上门取件")),
                          stepShown(record));
    refreshUploadButton(record);
}

void TRVSendUnSignedPrintCell::printButtonDown()
{
    const QString order = text(data().orderID());
    // Without an order number there is nothing to ask a print code for, so no screen is created.
    if (order.isEmpty())
        return;
    auto* print = new TRVPrintQRCodeViewController;
    // The number must be set before the push: the screen's viewDidLoad puts it in its text and in
    // its one request.
    print->setOrderId(order);
    push(print);
}

TRVSendUnSignedPrintWithoutOpCell::TRVSendUnSignedPrintWithoutOpCell() : TRVSendCellBase(reuseIdentifier(), Height) {}

// The record is not looked at, since this row stands only for cancelled orders; the parameter
// keeps the form of the other rows' stepShown.
QString TRVSendUnSignedPrintWithoutOpCell::stepShown(const Item& record)
{
    Q_UNUSED(record);
    return TRVLocalizedString("已取消");
}

// The cancelled title, step and date are written without checking the status, so whoever picks the
// row type must have done so.
void TRVSendUnSignedPrintWithoutOpCell::updateWithData(const TRVSendWaybillOrderSummaryItemOutputUIData& record)
{
    setData(record);
    showRouteLine(record);
    dateLabel()->setText(text(record.cannelOrderTime()));
    contentLabel()->setText(stepShown(record));
    titleLabel()->setText(TRVLocalizedString("已成功取消"));
    refreshUploadButton(record);
}

// --- 邻舍 store

TRVSendUnSignedLinSheCell::TRVSendUnSignedLinSheCell() : TRVSendCellBase(reuseIdentifier(), Height)
{
    // The caption is the same for every record and is set once; updateWithData changes only the
    // number beside it.
    m_orderLabel = addLabel(13, buttonGrey());
    m_orderLabel->setText(QStringLiteral("%1:").arg(TRVLocalizedString("打印单号")));
    m_orderContentLabel = addLabel(13, red());
    m_orderContentLabel->setObjectName(QStringLiteral("orderContentLabel"));
}

QString TRVSendUnSignedLinSheCell::stepShown(const Item& record)
{
    return placedOrCancelledStep(record, TRVLocalizedString("等待寄件"));
}

// The caption takes 15 to 85 and the number starts right after it. Its width of `width - 100`
// leaves a margin of 15: at 345 it runs from 85 to 330.
void TRVSendUnSignedLinSheCell::layoutCard(int width, int growth)
{
    TRVSendCellBase::layoutCard(width, growth);
    m_orderLabel->setGeometry(15, 114 + growth, 70, 24);
    m_orderContentLabel->setGeometry(85, 114 + growth, width - 100, 24);
}

void TRVSendUnSignedLinSheCell::updateWithData(const TRVSendWaybillOrderSummaryItemOutputUIData& record)
{
    setData(record);
    showRouteLine(record);
    showPlacedOrCancelled(this, record, pair(TRVLocalizedString("下单成功"), TRVLocalizedString("请前往邻舍寄件")),
                          stepShown(record));
    // The number is written for cancelled orders too, so a reused row does not keep the number of
    // another order.
    m_orderContentLabel->setText(text(record.orderID()));
    refreshUploadButton(record);
}

// --- Cancelled

namespace {

// The cancelled row's route: right of its title, at the title's size; where
// two long places cannot stand there even at the smallest size, on a line of
// its own under the title, and the rows under it move down.
constexpr int kCanceledTitleWidth = 60;
// Comes to 85, which is also where layoutCard starts the two dates, so route and dates share a
// left limit.
constexpr int kCanceledRouteLeft = 15 + kCanceledTitleWidth + 10;
constexpr qreal kCanceledRouteSize = 15;
// The title's own height, and also the distance by which the rows below move when the route leaves
// the title's line.
constexpr int kCanceledLineHeight = 22;

// The outcome of one measurement: where the route stands, how wide it may be and how much taller
// the row gets.
struct CanceledRoute
{
    bool besideTitle = true;
    int left = kCanceledRouteLeft;
    int room = 0;
    int growth = 0; // of the row, for the route
};

// At a width of 345 the room beside the title is 345 - 85 - 15 = 245. If the places need no extra
// lines there, the row does not grow. Otherwise they get 315 from the left margin, and the row
// grows by 22 plus whatever further lines they need in that room.
CanceledRoute canceledRoute(const QString& from, const QString& to, int width)
{
    const int besideRoom = width - kCanceledRouteLeft - 15;
    if (TRVRouteCities::growth(from, to, besideRoom, kCanceledRouteSize) == 0)
        return {true, kCanceledRouteLeft, besideRoom, 0};
    const int room = width - 30;
    return {false, 15, room, kCanceledLineHeight + TRVRouteCities::growth(from, to, room, kCanceledRouteSize)};
}

// What the row shows for a route's place: the record's name, or "未知".
QString shownPlace(const std::optional<QString>& name)
{
    const QString given = text(name);
    return given.isEmpty() ? TRVLocalizedString("未知") : given;
}

} // namespace

// Measures the texts that updateWithData will put in the labels, "未知" included, so the width given
// must be the one the row is laid out with. A route that moves under the title and fits one line
// there gives 80 + 22 = 102.
int TRVSendCanceledCell::rowHeight(const TRVSendWaybillOrderSummaryItemOutputUIData& record, int width)
{
    return Height + canceledRoute(shownPlace(record.sourceCityName()), shownPlace(record.destCityName()), width).growth;
}

TRVSendCanceledCell::TRVSendCanceledCell() : TRVSendCellBase(reuseIdentifier(), Height)
{
    titleLabel()->setText(TRVLocalizedString("已取消"));
    // Placed once here because this class's layoutCard does not call the base one; it reads the
    // title's y to line up the route.
    titleLabel()->setGeometry(15, 6, kCanceledTitleWidth, 22);
    contentLabel()->hide();
    dateLabel()->hide();
    m_orderedLabel = addLabel(12, linkBlue());
    m_orderedLabel->setText(QStringLiteral("%1:").arg(TRVLocalizedString("下单时间")));
    m_orderedDateLabel = addLabel(12, linkBlue());
    m_canceledLabel = addLabel(12, red());
    m_canceledLabel->setText(QStringLiteral("%1:").arg(TRVLocalizedString("取消时间")));
    m_canceledDateLabel = addLabel(12, red());
    routeImageView()->hide();
    // Places of more lines or fewer move what stands under them.
    for (ui::Label* place : {srcLabel(), destLabel()})
        connect(place, &ui::Label::textChanged, this, [this] { setNeedsLayout(); });
}

// The route on the title's line or under it, the dates under the route: the
// card grows for the route's lines, as rowHeight measures them.
void TRVSendCanceledCell::layoutCard(int width, int growth)
{
    Q_UNUSED(growth);
    // Works from the labels' texts rather than a record, so both places must be set before the
    // layout runs.
    const CanceledRoute route = canceledRoute(srcLabel()->text(), destLabel()->text(), width);
    // Beside the title the route's line stands centred on the title's, at the right.
    const int lineTop = titleLabel()->y() + (kCanceledLineHeight - TRVRouteCities::LineHeight) / 2;
    // Beside the title the route is aligned right; under it, the route starts at the left margin
    // and 22 lower.
    TRVRouteCities::place(srcLabel(), arrowImageView(), destLabel(), route.left,
                          route.besideTitle ? lineTop : lineTop + kCanceledLineHeight, route.room, kCanceledRouteSize,
                          route.besideTitle ? TRVRouteCities::Align::Right : TRVRouteCities::Align::Left);
    // The card starts 8 down and is 8 shorter than the row, so both end together: 8 + 72 = 80, or
    // 8 + 94 = 102 with a growth of 22.
    m_cardView->setGeometry(0, 8, width, Height - 8 + route.growth);
    // The dates move with the route: a growth of 22 takes their lines from 30 and 50 to 52 and 72.
    m_orderedLabel->setGeometry(15, 30 + route.growth, 70, 18);
    m_orderedDateLabel->setGeometry(85, 30 + route.growth, width - 100, 18);
    m_canceledLabel->setGeometry(15, 50 + route.growth, 70, 18);
    m_canceledDateLabel->setGeometry(85, 50 + route.growth, width - 100, 18);
}

void TRVSendCanceledCell::updateWithData(const TRVSendWaybillOrderSummaryItemOutputUIData& record)
{
    srcLabel()->setText(shownPlace(record.sourceCityName()));
    destLabel()->setText(shownPlace(record.destCityName()));
    m_orderedDateLabel->setText(text(record.orderTime()));
    m_canceledDateLabel->setText(text(record.cannelOrderTime()));
    // Asked for after both places are set, since the layout measures the two together.
    setNeedsLayout();
}
