#include "UI/Mainland/MyLanx/MySend/TRVMySendDetailViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVOptionalText.h"
#include "Common/TRVPlaceText.h"
#include "DataController/Order/DataModel/UI/TRVOrderRequestInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/OrderDetail/TRVOrderDetailRows.h"
#include "UI/Mainland/Search/TRVWaybillDetailViewController.h"
#include "UI/Mainland/MyLanx/MySend/TRVMySendDetailCells.h"

#include "controls/ActivityIndicator.h"
#include "controls/Label.h"
#include "table/TableView.h"

namespace {

using TRVOptionalText::text;

void fillContact(TRVMySendDetailUserCell* cell, const QString& caption,
                 const std::optional<TRVOrderContactOutputUIData>& contact)
{
    cell->nickTitleLabel()->setText(QStringLiteral("%1:").arg(caption));
    const TRVOrderContactOutputUIData who = contact.value_or(TRVOrderContactOutputUIData());
    cell->nickLabel()->setText(text(who.contactName()));
    cell->phoneLabel()->setText(text(who.contactTel()));
    cell->addressLabel()->setText(
        TRVPlaceText({text(who.provinceName()), text(who.cityName()), text(who.districtName()), text(who.address())}));
}

} // namespace

TRVMySendDetailViewController::TRVMySendDetailViewController(const QString& orderID, QObject* parent)
    : TRVBaseViewController(parent), m_orderID(orderID)
{
    m_orderDetailData.setOrderID(orderID);
}

void TRVMySendDetailViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("快件详情"));
    m_tableview = new ui::TableView(ui::TableView::Style::Plain, view());
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setGeometry(view()->rect());
    m_tableview->registerCell(TRVMySendDetailUserCell::reuseIdentifier(), [] { return new TRVMySendDetailUserCell; });
    m_tableview->registerCell(TRVMySendDetailNormalShipmentCell::reuseIdentifier(),
                              [] { return new TRVMySendDetailNormalShipmentCell; });
    m_tableview->registerCell(TRVMySendDetailElecShipmentCell::reuseIdentifier(),
                              [] { return new TRVMySendDetailElecShipmentCell; });
    m_tableview->registerCell(TRVMySendDetailOrderCell::reuseIdentifier(), [] { return new TRVMySendDetailOrderCell; });
    m_tableview->registerCell(TRVMySendDetailWaybillCell::reuseIdentifier(),
                              [] { return new TRVMySendDetailWaybillCell; });
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);

    m_coverView = new QWidget(view());
    m_coverView->setObjectName(QStringLiteral("coverView"));
    m_coverView->setGeometry(view()->rect());
    m_coverView->setAutoFillBackground(true);
    QPalette palette = m_coverView->palette();
    palette.setColor(QPalette::Window, screenBackgroundColor());
    m_coverView->setPalette(palette);
    m_activityIndicatorView = new ui::ActivityIndicator(ui::ActivityIndicator::Style::Gray, m_coverView);
    m_activityIndicatorView->setGeometry(view()->width() / 2 - 20, 120, 40, 40);
    m_coverView->hide();

    searchOrder();
    registDataControllerListener();
}

void TRVMySendDetailViewController::showCoverView(bool show)
{
    m_coverView->setVisible(show);
    if (show) {
        m_coverView->raise();
        m_activityIndicatorView->startAnimating();
    } else {
        m_activityIndicatorView->stopAnimating();
    }
}

void TRVMySendDetailViewController::searchOrder()
{
    if (m_orderID.isEmpty()) {
        // Nothing to ask for: no cover waits for an answer that never comes, and the user is
        // told before the screen closes, as after a failed answer.
        showFailure(TRVLocalizedString("暂无相关订单信息"));
        return;
    }
    showCoverView(true);
    TRVOrderDetailInputUIData input;
    input.setOrderID(m_orderID);
    DCManager().getOrderDetailWithData(&input);
}

void TRVMySendDetailViewController::TRVDataController_GetOrderDetailDidFinished(const TRVOutputUIData* data)
{
    const auto* answer = recordAs<TRVOrderDetailOutputUIData>(data);
    // Every order-detail screen hears every order detail: this one shows only its own order.
    // A failure names no order; it is this screen's when the screen still waits for its order.
    if (!data)
        return;
    if (data->status() == QStringLiteral("1")) {
        if (!answer || text(answer->orderID()) != m_orderID)
            return;
        m_orderDetailData = *answer;
        m_waybillType = text(answer->orderType()) == QStringLiteral("0") ? 0 : 1;
        m_tableview->reloadData();
    } else {
        if (!m_coverView->isVisible())
            return;
        showFailure(text(data->message()));
    }
    showCoverView(false);
}

void TRVMySendDetailViewController::showFailure(const QString& message)
{
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), message, TRVLocalizedString("确定"), {}, this);
    alert->setTag(FailureAlertTag);
    alert->show();
}

void TRVMySendDetailViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    Q_UNUSED(buttonIndex);
    if (alert->tag() == FailureAlertTag)
        TRVPageUtility::popViewController(navigationController(), true);
}

// The mainland's row table (TRVOrderDetailRows), as this screen names its rows.
TRVMySendDetailViewController::Row TRVMySendDetailViewController::rowAt(int row) const
{
    const auto lines = TRVOrderDetailRows::rows(TRVOrderDetailRows::Region::Mainland, m_waybillType, isMonthlyAccount());
    if (row < 0 || row >= lines.size())
        return Row::None;
    switch (lines.at(row).row) {
    case TRVOrderDetailRows::Row::Sender:
        return Row::Sender;
    case TRVOrderDetailRows::Row::Receiver:
        return Row::Receiver;
    case TRVOrderDetailRows::Row::NormalShipment:
        return Row::NormalShipment;
    case TRVOrderDetailRows::Row::ElecShipment:
        return Row::ElecShipment;
    case TRVOrderDetailRows::Row::Order:
        return Row::Order;
    case TRVOrderDetailRows::Row::Waybill:
        return Row::Waybill;
    case TRVOrderDetailRows::Row::Destination:
        break;
    }
    return Row::None;
}

bool TRVMySendDetailViewController::isMonthlyAccount() const
{
    const QString pay = text(m_orderDetailData.payMethod());
    bool number = false;
    return !pay.isEmpty() && pay.toInt(&number) == 4 && number;
}

int TRVMySendDetailViewController::heightForRowAtIndexPath(const ui::IndexPath& path) const
{
    const auto lines = TRVOrderDetailRows::rows(TRVOrderDetailRows::Region::Mainland, m_waybillType, isMonthlyAccount());
    return path.row >= 0 && path.row < lines.size() ? lines.at(path.row).height : 44;
}

int TRVMySendDetailViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return int(TRVOrderDetailRows::rows(TRVOrderDetailRows::Region::Mainland, m_waybillType).size());
}

ui::TableViewCell* TRVMySendDetailViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const TRVOrderDetailOutputUIData& order = m_orderDetailData;
    const auto value = [](TRVMySendDetailCell* cell, const char* name, const QString& shown) {
        cell->label(QString::fromLatin1(name) + QStringLiteral("Label"))->setText(shown);
    };
    switch (rowAt(path.row)) {
    case Row::Sender:
    case Row::Receiver: {
        auto* cell = static_cast<TRVMySendDetailUserCell*>(
            table->dequeueReusableCell(TRVMySendDetailUserCell::reuseIdentifier()));
        const bool sender = rowAt(path.row) == Row::Sender;
        fillContact(cell, sender ? TRVLocalizedString("寄件人") : TRVLocalizedString("收件人"),
                    sender ? order.sendInfo() : order.destInfo());
        return cell;
    }
    case Row::NormalShipment:
    case Row::ElecShipment: {
        const bool electronic = rowAt(path.row) == Row::ElecShipment;
        auto* cell = static_cast<TRVMySendDetailCell*>(table->dequeueReusableCell(
            electronic ? TRVMySendDetailElecShipmentCell::reuseIdentifier()
                       : TRVMySendDetailNormalShipmentCell::reuseIdentifier()));
        value(cell, "weight", text(order.goodsWeight()));
        value(cell, "paymentType", text(order.payMethodDescription()));
        value(cell, "memo", text(order.orderMemo()));
        if (electronic) {
            value(cell, "content", text(order.goodsName()));
            value(cell, "contentNum", text(order.goodsNum()));
            value(cell, "securePrice", text(order.securePrice()));
            cell->setLineHidden(QStringLiteral("monthCardNumber"), !isMonthlyAccount());
            if (isMonthlyAccount())
                value(cell, "monthCardNumber", text(order.monthAccount()));
        }
        return cell;
    }
    case Row::Order: {
        auto* cell = static_cast<TRVMySendDetailCell*>(
            table->dequeueReusableCell(TRVMySendDetailOrderCell::reuseIdentifier()));
        value(cell, "orderNum", text(order.orderID()));
        value(cell, "orderStatus", text(order.orderStatusDescription()));
        cell->label(QStringLiteral("orderDatetimeNameLabel"))->setText(QStringLiteral("%1:").arg(TRVLocalizedString("下单时间")));
        value(cell, "orderDatetime", text(order.orderDate()));
        return cell;
    }
    default: {
        auto* cell = static_cast<TRVMySendDetailCell*>(
            table->dequeueReusableCell(TRVMySendDetailWaybillCell::reuseIdentifier()));
        const QString waybill = text(order.waybillID());
        value(cell, "waybillNum", waybill.size() == 12 ? waybill : TRVLocalizedString("运单号暂未生成"));
        return cell;
    }
    }
}

int TRVMySendDetailViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    return heightForRowAtIndexPath(path);
}

int TRVMySendDetailViewController::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 0;
}

int TRVMySendDetailViewController::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 0;
}

void TRVMySendDetailViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (table->isEditing() || rowAt(path.row) != Row::Waybill)
        return;
    if (text(m_orderDetailData.waybillID()).size() == 12)
        showSearchWaybillDetail();
}

void TRVMySendDetailViewController::showSearchWaybillDetail()
{
    TRVPageUtility::pushViewController(new TRVWaybillDetailViewController(text(m_orderDetailData.waybillID()), 1),
                                       this, true);
}
