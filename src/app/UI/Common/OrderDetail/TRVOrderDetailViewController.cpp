/*
 * Runs the screen of a single order: it asks for the order under a cover, keeps the answer and
 * lets the table draw it. The number, height and content of the rows all come from rows() and
 * fill(), which read the stored answer and its layout type, so both must be set before the table
 * reloads. Until an answer is accepted the table shows the ordinary layout with just the order
 * number known. A failed or mismatched answer leads to a tagged alert, and closing that alert pops
 * the screen.
 */
#include "UI/Common/OrderDetail/TRVOrderDetailViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVOptionalText.h"
#include "Persistence/TRVRegionWritingStyle.h"
#include "DataController/Order/DataModel/UI/TRVOrderRequestInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/OrderDetail/TRVOrderDetailCells.h"

#include "controls/ActivityIndicator.h"
#include "controls/Label.h"
#include "core/LayoutOnResize.h"
#include "table/TableView.h"

#include <memory>

namespace {

// The label is looked up as the line's name plus "Label", so "dest" finds "destLabel". A cell of
// another class, or one without that line, is left as it is, which lets fill() name lines that a
// region's cell may not have.
void setDetailValue(ui::TableViewCell* cell, const char* name, const QString& shown)
{
    if (auto* lines = qobject_cast<TRVMySendDetailCell*>(cell))
        if (ui::Label* label = lines->label(QString::fromLatin1(name) + QStringLiteral("Label")))
            label->setText(shown);
}

// Unlike setDetailValue, this passes the bare line name, without the "Label" suffix.
void setDetailCaption(ui::TableViewCell* cell, const char* name, const QString& caption)
{
    if (auto* lines = qobject_cast<TRVMySendDetailCell*>(cell))
        lines->setCaption(QString::fromLatin1(name), caption);
}

} // namespace

TRVOrderDetailViewController::TRVOrderDetailViewController(TRVOrderDetailRows::Region region, int failureAlertTag,
                                                           const QString& orderID, QObject* parent)
    : TRVBaseViewController(parent)
    , m_region(region)
    , m_failureAlertTag(failureAlertTag)
    , m_orderID(orderID)
{
    // The order row takes its number from this data, so it can show the number before the answer
    // comes.
    m_orderDetailData.setOrderID(orderID);
}

// Ends the registration made in viewDidLoad, so that no answer is delivered to a destroyed screen.
TRVOrderDetailViewController::~TRVOrderDetailViewController() { resignDataControllerListener(); }

// The list is built anew on each call from the region, the layout type and the account. A change
// in any of them can change the row count, so it must be followed by a reload: a mainland order
// going from type 0 to type 1 grows from four rows to five.
QList<TRVOrderDetailRows::Line> TRVOrderDetailViewController::rows() const
{
    return TRVOrderDetailRows::rows(m_region, m_waybillType, isMonthlyAccount());
}

void TRVOrderDetailViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("订单详情"));
    m_tableview = new ui::TableView(ui::TableView::Style::Plain, view());
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setGeometry(view()->rect());
    // The identifiers and cells come from pure virtual methods of the region's class, so this has
    // to wait for viewDidLoad; in the constructor the derived class does not exist yet. The lambda
    // keeps its own copy of the row, since the loop variable ends with each pass.
    for (Row row : registeredRows())
        m_tableview->registerCell(reuseIdentifier(row), [this, row] { return makeCell(row); });
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);

    // The cover is an opaque sibling of the table, filled with the screen's own background colour,
    // so the half-empty rows behind it do not show while the order is awaited.
    m_coverView = new QWidget(view());
    m_coverView->setObjectName(QStringLiteral("coverView"));
    m_coverView->setGeometry(view()->rect());
    m_coverView->setAutoFillBackground(true);
    QPalette palette = m_coverView->palette();
    palette.setColor(QPalette::Window, screenBackgroundColor());
    m_coverView->setPalette(palette);
    m_activityIndicatorView = new ui::ActivityIndicator(ui::ActivityIndicator::Style::Gray, m_coverView);
    // Half the width less half of the indicator's 40 centres it: in a view 320 wide it spans 140
    // to 180. The resize handler below repeats the sum and must be changed along with it.
    m_activityIndicatorView->setGeometry(view()->width() / 2 - 20, 120, 40, 40);
    m_coverView->hide();
    // The view takes its size under the bars once it is shown: a detail whose
    // rows grew past the page (a long remark) scrolls to its last row only in
    // a table that ends where the view ends.
    ui::layoutOnResize(view(), [this] {
        m_tableview->setGeometry(view()->rect());
        m_coverView->setGeometry(view()->rect());
        m_activityIndicatorView->move(view()->width() / 2 - 20, 120);
    });

    // Listening starts before the request goes out, so the answer is heard however soon it comes.
    registDataControllerListener();
    searchOrder();
}

void TRVOrderDetailViewController::showCoverView(bool show)
{
    m_coverView->setVisible(show);
    if (show) {
        // Raising puts the cover above whatever sibling was added or raised since it was made.
        m_coverView->raise();
        m_activityIndicatorView->startAnimating();
    } else {
        m_activityIndicatorView->stopAnimating();
    }
}

void TRVOrderDetailViewController::searchOrder()
{
    // Without an order number nothing is asked, and nothing is awaited either:
    // the cover does not stay up.
    if (m_orderID.isEmpty()) {
        showCoverView(false);
        return;
    }
    showCoverView(true);
    // The input is a local whose address is passed on, so it is valid only until this call
    // returns.
    TRVOrderDetailInputUIData input;
    input.setOrderID(m_orderID);
    // The ticket held here is what the answer handler takes back to tell this request's answer
    // from those of other screens.
    answerTickets().hold(DCManager().getOrderDetailWithData(&input));
}

// Accepts an answer only when its ticket was held by searchOrder(). The cover goes down before the
// result is judged, so it is gone in success and failure alike. An unsuccessful answer, one of
// another type and one for another order number all end in the failure alert, and the stored order
// stays as it was.
void TRVOrderDetailViewController::TRVDataController_GetOrderDetailDidFinished(const TRVOutputUIData* data)
{
    // Every order detail hears every order detail: only the answer to this
    // screen's request, for its own order.
    if (!isViewLoaded() || !answerTickets().take(data))
        return;
    const auto* answer = dynamic_cast<const TRVOrderDetailOutputUIData*>(data);
    showCoverView(false);
    if (data->isSuccess() && answer && TRVOptionalText::text(answer->orderID()) == m_orderID) {
        m_orderDetailData = *answer;
        // The layout type is set together with the data and before the reload, because the table
        // asks rows() for its count and heights as well as its cells.
        m_waybillType = TRVOrderDetailRows::waybillTypeOf(TRVOptionalText::text(answer->orderType()));
        m_tableview->reloadData();
        return;
    }
    showFailure(TRVMessageAlert::textOf(data));
}

void TRVOrderDetailViewController::showFailure(const QString& message)
{
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), message, TRVLocalizedString("确定"), {}, this);
    // The tag is how clickedButtonAtIndex recognises this alert, so it is set before the alert is
    // shown.
    alert->setTag(m_failureAlertTag);
    alert->show(this);
}

void TRVOrderDetailViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    Q_UNUSED(buttonIndex);
    // Whichever button was pressed, the tag alone decides; an alert with another tag leaves the
    // screen open.
    if (alert->tag() == m_failureAlertTag)
        TRVPageUtility::popViewController(navigationController(), true);
}

int TRVOrderDetailViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return int(rows().size());
}

// Builds a throwaway cell for each call, fills it through the same fill() that cellForRow uses,
// and adds its growth to the table's height: a sender row of 60 whose address adds 20 becomes 80.
// Both must go on sharing fill(), or the measured height would no longer fit the text shown.
int TRVOrderDetailViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const auto lines = rows();
    if (path.row < 0 || path.row >= lines.size())
        return 44;
    // The row's own height, and what its wrapping values (an address) add to
    // it at the list's width: they are measured on a row filled as it will be.
    const TRVOrderDetailRows::Line line = lines.at(path.row);
    // The measuring cell is owned here and deleted on return, so makeCell must give a new cell
    // each time, never one kept elsewhere.
    std::unique_ptr<ui::TableViewCell> measure(makeCell(line.row));
    measure->resize(table->width(), line.height);
    // The content view is sized by hand too, as this cell is never placed in the table.
    measure->contentView()->resize(table->width(), line.height);
    fill(measure.get(), line.row);
    const auto* rowCell = qobject_cast<const TRVMySendDetailCell*>(measure.get());
    return line.height + (rowCell ? rowCell->growth() : 0);
}

int TRVOrderDetailViewController::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 0;
}

int TRVOrderDetailViewController::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 0;
}

ui::TableViewCell* TRVOrderDetailViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const auto lines = rows();
    // A path outside the list falls back to the waybill row, so there is always a row kind to ask
    // a cell for.
    const Row row = path.row >= 0 && path.row < lines.size() ? lines.at(path.row).row : Row::Waybill;
    ui::TableViewCell* cell = table->dequeueReusableCell(reuseIdentifier(row));
    fill(cell, row);
    return cell;
}

// Writes only to the given cell and changes nothing in the screen, since it runs for measuring as
// well as for display. A reused cell may still hold old text, so each value is set even when the
// order has none.
void TRVOrderDetailViewController::fill(ui::TableViewCell* cell, Row row) const
{
    const TRVOrderDetailOutputUIData& order = m_orderDetailData;
    switch (row) {
    case Row::Sender:
    case Row::Receiver:
        if (auto* user = qobject_cast<TRVOrderDetailUserCell*>(cell)) {
            const TRVOrderContactOutputUIData who = order.sendInfo().value_or(TRVOrderContactOutputUIData());
            user->setCaption(QStringLiteral("nick"), TRVLocalizedString("寄件人"));
            user->nickLabel()->setText(TRVOptionalText::text(who.contactName()));
            user->phoneLabel()->setText(TRVOptionalText::text(who.contactTel()));
            user->addressLabel()->setText(TRVPlaceText({TRVOptionalText::text(who.provinceName()),
                                                        TRVOptionalText::text(who.districtName()),
                                                        TRVOptionalText::text(who.address())}));
        }
        break;
    case Row::Destination:
        setDetailCaption(cell, "dest", TRVLocalizedString("目的地"));
        setDetailValue(cell, "dest", TRVOptionalText::text(order.destCity()));
        break;
    case Row::NormalShipment:
        setDetailValue(cell, "good", TRVOptionalText::text(order.goodsName()));
        setDetailValue(cell, "totalValue", TRVOptionalText::text(order.totalValue()));
        setDetailValue(cell, "weight", TRVOptionalText::text(order.goodsWeight()));
        setDetailValue(cell, "memo", TRVOptionalText::text(order.orderMemo()));
        break;
    // The goods name goes to the "content" line here, while the ordinary shipment row shows it
    // under "good".
    case Row::ElecShipment:
        setDetailValue(cell, "weight", TRVOptionalText::text(order.goodsWeight()));
        setDetailValue(cell, "memo", TRVOptionalText::text(order.orderMemo()));
        setDetailValue(cell, "content", TRVOptionalText::text(order.goodsName()));
        setDetailValue(cell, "contentNum", TRVOptionalText::text(order.goodsNum()));
        setDetailValue(cell, "securePrice", TRVOptionalText::text(order.securePrice()));
        break;
    case Row::Order:
        setDetailValue(cell, "orderNum", TRVOptionalText::text(order.orderID()));
        setDetailValue(cell, "orderStatus", TRVOptionalText::text(order.orderStatusDescription()));
        setDetailCaption(cell, "orderDatetime", TRVLocalizedString("下单时间"));
        setDetailValue(cell, "orderDatetime", TRVOptionalText::text(order.orderDate()));
        break;
    case Row::Waybill:
        setDetailValue(cell, "waybillNum", TRVOrderDetailRows::waybillText(TRVOptionalText::text(order.waybillID())));
        break;
    }
}

void TRVOrderDetailViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    const auto lines = rows();
    // The range is tested before lines.at(), which requires a valid index.
    if (table->isEditing() || path.row < 0 || path.row >= lines.size() || lines.at(path.row).row != Row::Waybill)
        return;
    const QString waybill = TRVOptionalText::text(m_orderDetailData.waybillID());
    // This is the same test that picks the row's text, so a row showing the placeholder opens
    // nothing.
    if (!TRVOrderDetailRows::hasWaybill(waybill))
        return;
    // A region may return null here, and then the tap has no effect.
    if (TRVBaseViewController* detail = makeWaybillDetail(waybill))
        TRVPageUtility::pushViewController(detail, this, true);
}
