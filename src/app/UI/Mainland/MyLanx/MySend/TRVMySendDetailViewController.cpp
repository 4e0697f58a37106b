/*
 * Supplies the mainland form of the order detail screen: which cell each row uses, what is written
 * into it and where the waybill leads. The work is done in overrides of the base class's hooks,
 * and the order is read from orderDetailData() whenever it is needed, with no copy kept here.
 * reuseIdentifier() and makeCell() have to agree row for row, because fill() casts the cell it is
 * given without a check. An empty order number is turned away in searchOrder() before the base
 * class starts its request.
 */
#include "UI/Mainland/MyLanx/MySend/TRVMySendDetailViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVOptionalText.h"
#include "Persistence/TRVRegionWritingStyle.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/OrderDetail/TRVMySendDetailCells.h"
#include "UI/Mainland/Search/TRVWaybillDetailViewController.h"

#include "controls/Label.h"

namespace {

using TRVOptionalText::text;

// A missing contact is replaced by a default one, so every label is still written and a cell
// filled before does not keep the earlier name, phone or address.
void fillContact(TRVMySendDetailUserCell* cell, const QString& caption,
                 const std::optional<TRVOrderContactOutputUIData>& contact)
{
    cell->setCaption(QStringLiteral("nick"), caption);
    const TRVOrderContactOutputUIData who = contact.value_or(TRVOrderContactOutputUIData());
    cell->nickLabel()->setText(text(who.contactName()));
    cell->phoneLabel()->setText(text(who.contactTel()));
    cell->addressLabel()->setText(
        TRVPlaceText({text(who.provinceName()), text(who.cityName()), text(who.districtName()), text(who.address())}));
}

// The label is looked up by name: "weight" writes to "weightLabel". A name passed here therefore
// has to match one the cell knows, and the cell must be a TRVMySendDetailCell, as the cast is
// unchecked.
void setValue(ui::TableViewCell* cell, const char* name, const QString& shown)
{
    static_cast<TRVMySendDetailCell*>(cell)->label(QString::fromLatin1(name) + QStringLiteral("Label"))->setText(shown);
}

} // namespace

void TRVMySendDetailViewController::viewDidLoad()
{
    TRVOrderDetailViewController::viewDidLoad();
    setTitle(TRVLocalizedString("快件详情"));
}

void TRVMySendDetailViewController::searchOrder()
{
    // Nothing to ask for: no cover waits for an answer that never comes, and the user is
    // told before the screen closes, as after a failed answer.
    if (OrderID().isEmpty()) {
        // The cover goes first, so that it does not lie over the failure message. Returning here
        // keeps the base class from asking with an empty number.
        showCoverView(false);
        showFailure(TRVLocalizedString("暂无相关订单信息"));
        return;
    }
    TRVOrderDetailViewController::searchOrder();
}

// Receiver is left out because reuseIdentifier() gives it the same identifier as Sender, so one
// entry serves both.
QList<TRVOrderDetailViewController::Row> TRVMySendDetailViewController::registeredRows() const
{
    return {Row::Sender, Row::NormalShipment, Row::ElecShipment, Row::Order, Row::Waybill};
}

// The sender and the receiver share one cell.
QString TRVMySendDetailViewController::reuseIdentifier(Row row) const
{
    switch (row) {
    case Row::Sender:
    case Row::Receiver:
        return TRVMySendDetailUserCell::reuseIdentifier();
    case Row::NormalShipment:
        return TRVMySendDetailNormalShipmentCell::reuseIdentifier();
    case Row::ElecShipment:
        return TRVMySendDetailElecShipmentCell::reuseIdentifier();
    case Row::Order:
        return TRVMySendDetailOrderCell::reuseIdentifier();
    // Destination has no cell of its own on this screen and shares the waybill's. The return after
    // the switch also gives any value not listed a valid identifier.
    case Row::Destination:
    case Row::Waybill:
        break;
    }
    return TRVMySendDetailWaybillCell::reuseIdentifier();
}

// Keep the cases in step with reuseIdentifier(): a row whose identifier names one type and whose
// cell is another would break the casts in fill().
ui::TableViewCell* TRVMySendDetailViewController::makeCell(Row row) const
{
    switch (row) {
    case Row::Sender:
    case Row::Receiver:
        return new TRVMySendDetailUserCell;
    case Row::NormalShipment:
        return new TRVMySendDetailNormalShipmentCell;
    case Row::ElecShipment:
        return new TRVMySendDetailElecShipmentCell;
    case Row::Order:
        return new TRVMySendDetailOrderCell;
    case Row::Destination:
    case Row::Waybill:
        break;
    }
    return new TRVMySendDetailWaybillCell;
}

TRVBaseViewController* TRVMySendDetailViewController::makeWaybillDetail(const QString& waybillID)
{
    return new TRVWaybillDetailViewController(waybillID, 1);
}

// Reads the waybill number at the moment of opening, so it is the one in the order data held then.
void TRVMySendDetailViewController::showSearchWaybillDetail()
{
    TRVPageUtility::pushViewController(makeWaybillDetail(text(orderDetailData().waybillID())), this, true);
}

// The mainland shows both contacts with their city, the payment and, for a
// monthly account, its card; the order and waybill rows are the engine's.
void TRVMySendDetailViewController::fill(ui::TableViewCell* cell, Row row) const
{
    const TRVOrderDetailOutputUIData& order = orderDetailData();
    switch (row) {
    case Row::Sender:
    case Row::Receiver: {
        // Both contacts go through one branch, and this flag picks the caption and the contact
        // together, so the two cannot get out of step.
        const bool sender = row == Row::Sender;
        fillContact(static_cast<TRVMySendDetailUserCell*>(cell),
                    sender ? TRVLocalizedString("寄件人") : TRVLocalizedString("收件人"),
                    sender ? order.sendInfo() : order.destInfo());
        return;
    }
    case Row::NormalShipment:
    case Row::ElecShipment:
        setValue(cell, "weight", text(order.goodsWeight()));
        setValue(cell, "paymentType", text(order.payMethodDescription()));
        setValue(cell, "memo", text(order.orderMemo()));
        // Both shipment cells take the three values above; the names below are written only for
        // the electronic one.
        if (row == Row::ElecShipment) {
            setValue(cell, "content", text(order.goodsName()));
            setValue(cell, "contentNum", text(order.goodsNum()));
            setValue(cell, "securePrice", text(order.securePrice()));
            auto* lines = static_cast<TRVMySendDetailCell*>(cell);
            // Set on every fill, to hidden or to shown, so that a cell used before does not keep
            // its old state. The number itself is written only while the line shows.
            lines->setLineHidden(QStringLiteral("monthCardNumber"), !isMonthlyAccount());
            if (isMonthlyAccount())
                setValue(cell, "monthCardNumber", text(order.monthAccount()));
        }
        return;
    default:
        TRVOrderDetailViewController::fill(cell, row);
    }
}

// Payment method 4 is the monthly account, sent as text. "4" passes, "40" does not, and "4a" fails
// to convert and reads as 0. The order of the operands matters: toInt() sets number before the
// last one reads it.
bool TRVMySendDetailViewController::isMonthlyAccount() const
{
    const QString pay = text(orderDetailData().payMethod());
    bool number = false;
    return !pay.isEmpty() && pay.toInt(&number) == 4 && number;
}

// The rows are asked for again on each call, so a height follows the rows as they stand. An index
// outside them, a negative one included, gives 44 instead of reaching at().
int TRVMySendDetailViewController::heightForRowAtIndexPath(const ui::IndexPath& path) const
{
    const auto lines = rows();
    return path.row >= 0 && path.row < lines.size() ? lines.at(path.row).height : 44;
}
