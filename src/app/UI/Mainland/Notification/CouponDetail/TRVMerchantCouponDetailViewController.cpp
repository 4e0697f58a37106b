/*
 * Fetches the member's coupons once, when the view loads, and shows each as a TRVCouponCell. The
 * answer replaces m_couponsArr, and the row count, cells, heights and button handlers all read
 * that list by row index. A tap on either button passes its row to a handler, which opens the
 * coupon's address in a TRVCouponPortViewController.
 */
#include "UI/Mainland/Notification/CouponDetail/TRVMerchantCouponDetailViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/WebImage/TRVWebImage.h"
#include "UI/Mainland/Notification/CouponDetail/TRVCouponCell.h"
#include "UI/Mainland/Notification/CouponDetail/TRVCouponPortViewController.h"


TRVMerchantCouponDetailViewController::TRVMerchantCouponDetailViewController(QObject* parent)
    : TRVBaseViewController(parent)
{
}

void TRVMerchantCouponDetailViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("优惠券信息"));
    QWidget* root = view();
    m_couponTV = new ui::TableView(ui::TableView::Style::Plain, root);
    m_couponTV->setObjectName(QStringLiteral("couponTV"));
    m_couponTV->setGeometry(root->rect());
    m_couponTV->setBackgroundColor(QColor(242, 242, 242));
    m_couponTV->setSeparatorStyle(ui::TableView::Separator::None);
    m_couponTV->registerCell(TRVCouponCell::reuseIdentifier(), [] { return new TRVCouponCell; });
    m_couponTV->setDataSource(this);
    m_couponTV->setDelegate(this);
    showLoadingView(true);
    // The listener is registered before the request goes out, so that it is in place for the
    // answer. The ticket held from the call lets the callback recognise its own answer.
    registDataControllerListener();
    answerTickets().hold(DCManager().getOutSidePrivilegeList());
}

void TRVMerchantCouponDetailViewController::TRVDataController_GetOutSidePrivilegeListDidFinished(
    const TRVOutputUIData* data)
{
    // An answer whose ticket is not held here changes nothing and leaves the loading view up for
    // the one awaited.
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    const auto* list = recordAs<TRVOutSidePrivilegeListOutputUIData>(data);
    // Both checks matter: the record must be of the expected type and also report success.
    // Otherwise m_couponsArr stays as it was and the failure is shown.
    if (list && data->isSuccess()) {
        // Replaced before reloadData, as the table callbacks read it.
        m_couponsArr = list->results();
        m_couponTV->reloadData();
        return;
    }
    TRVMessageAlert::showFailureOf(this, data);
}

int TRVMerchantCouponDetailViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return static_cast<int>(m_couponsArr.size());
}

ui::TableViewCell* TRVMerchantCouponDetailViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    // The cast relies on viewDidLoad having registered this identifier with a factory for
    // TRVCouponCell.
    auto* cell = static_cast<TRVCouponCell*>(table->dequeueReusableCell(TRVCouponCell::reuseIdentifier()));
    if (path.row >= m_couponsArr.size())
        return cell;
    const TRVOrderPrivilegeItemOutputUIData& coupon = m_couponsArr[path.row];
    // Missing values become empty strings, which also clears what a reused cell showed before.
    cell->couponNoLbl()->setText(coupon.couponsID().value_or(QString()));
    cell->expiryDateLbl()->setText(coupon.expiryDate().value_or(QString()));
    cell->descriptLbl()->setText(coupon.activeDesc().value_or(QString()));
    cell->sourceLbl()->setText(coupon.activeResource().value_or(QString()));
    // A reused row gets its buttons anew, for its own coupon.
    cell->portBtn()->disconnect(this);
    // Only the connections to this controller are cut. Left in place, they would pile up with each
    // reuse, and one tap would also open the pages of earlier rows.
    cell->activityBtn()->disconnect(this);
    // The handlers capture the row number, not the coupon, so they look the coupon up in the list
    // as it is at the time of the tap.
    const int row = path.row;
    connect(cell->portBtn(), &ui::Button::clicked, this, [this, row] { portBtnPressed(row); });
    connect(cell->activityBtn(), &ui::Button::clicked, this, [this, row] { activityBtnPressed(row); });
    TRVWebImage::setImageWithURL(cell->couponIV(), coupon.activeImageUrl().value_or(QString()), ui::Image());
    return cell;
}

int TRVMerchantCouponDetailViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (path.row >= m_couponsArr.size())
        return TRVCouponCell::Height;
    const TRVOrderPrivilegeItemOutputUIData& coupon = m_couponsArr[path.row];
    // These must be the same three texts, with the same empty fallback, that cellForRow puts into
    // the labels.
    return TRVCouponCell::heightFor(coupon.activeDesc().value_or(QString()), coupon.expiryDate().value_or(QString()),
                                    coupon.activeResource().value_or(QString()), table->width());
}

void TRVMerchantCouponDetailViewController::openPage(const std::optional<QString>& url)
{
    // The address is set before the push because the page reads it when its view loads. A missing
    // one becomes an empty string, and the page then opens without loading anything.
    auto* page = new TRVCouponPortViewController;
    page->setPortUrl(url.value_or(QString()));
    TRVPageUtility::pushViewController(page, this, true);
}

void TRVMerchantCouponDetailViewController::activityBtnPressed(int row)
{
    // The row was captured when the cell was filled, so it is checked against the current list; a
    // row outside it does nothing.
    if (row >= 0 && row < m_couponsArr.size())
        openPage(m_couponsArr[row].activeDetailUrl());
}

void TRVMerchantCouponDetailViewController::portBtnPressed(int row)
{
    if (row >= 0 && row < m_couponsArr.size())
        openPage(m_couponsArr[row].couponsURL());
}
