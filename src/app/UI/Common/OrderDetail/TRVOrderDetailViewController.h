#pragma once

#include "DataController/Order/DataModel/UI/TRVOrderDetailOutputUIData.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/OrderDetail/TRVOrderDetailRows.h"

#include "controls/ActivityIndicator.h"
#include "overlays/AlertView.h"
#include "table/TableView.h"
#include "table/TableViewDelegate.h"

#include <QPointer>


// One order of a member, as the region's row table lays it out
// (TRVOrderDetailRows): sender, destination or shipment, the order and its
// waybill, whose row opens the waybill's detail once the order has one. The
// order is asked for once, under a cover; only the answer to that request,
// for this order, is shown. A failure is told and the screen goes back. A
// region gives its rows' cells, what they show and the waybill detail.
class TRVOrderDetailViewController : public TRVBaseViewController,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate,
                                     public ui::AlertViewDelegate
{
    Q_OBJECT
public:
    // One of the member's orders.
    MemberHold memberHold() const override { return MemberHold::OneObject; }
    using Row = TRVOrderDetailRows::Row;

    TRVOrderDetailViewController(TRVOrderDetailRows::Region region, int failureAlertTag, const QString& orderID,
                                 QObject* parent = nullptr);
    ~TRVOrderDetailViewController() override;

    QString OrderID() const { return m_orderID; }
    int waybillType() const { return m_waybillType; }
    int failureAlertTag() const { return m_failureAlertTag; }
    const TRVOrderDetailOutputUIData& orderDetailData() const { return m_orderDetailData; }
    ui::TableView* tableview() const { return m_tableview; }
    QWidget* coverView() const { return m_coverView; }
    QList<TRVOrderDetailRows::Line> rows() const;

    virtual void searchOrder();
    void showCoverView(bool show);

    void TRVDataController_GetOrderDetailDidFinished(const TRVOutputUIData* data) override;

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    int heightForFooter(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;

protected:
    // The rows the region registers, with their reuse identifiers and cells.
    virtual QList<Row> registeredRows() const = 0;
    virtual QString reuseIdentifier(Row row) const = 0;
    virtual ui::TableViewCell* makeCell(Row row) const = 0;
    virtual TRVBaseViewController* makeWaybillDetail(const QString& waybillID) = 0;
    // What a row shows of the order.
    virtual void fill(ui::TableViewCell* cell, Row row) const;
    // Whether the order is paid by a monthly account (its rows may be higher).
    virtual bool isMonthlyAccount() const { return false; }
    // Tells `message` in the alert that closes the screen.
    void showFailure(const QString& message);

    void viewDidLoad() override;

private:

    TRVOrderDetailRows::Region m_region;
    int m_failureAlertTag;
    QString m_orderID;
    int m_waybillType = 0;
    TRVOrderDetailOutputUIData m_orderDetailData;
    QPointer<ui::TableView> m_tableview;
    QPointer<QWidget> m_coverView;
    QPointer<ui::ActivityIndicator> m_activityIndicatorView;
};
