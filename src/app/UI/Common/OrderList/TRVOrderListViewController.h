#pragma once

#include "DataController/Common/TRVAnswerTickets.h"
#include "DataController/Order/DataModel/UI/TRVOrderSummaryItemOutputUIData.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/PagedList/TRVPagedListModel.h"

#include "overlays/AlertView.h"
#include "table/TableViewDelegate.h"

#include <QPointer>

#include <memory>

namespace ui {
class ImageView;
class Label;
class SegmentedControl;
class TableView;
} // namespace ui
class TRVPagedListIndicators;

// The member's orders of the regions outside the mainland, "我的订单", in two
// segments (unfinished and history), five a page, with pull-down and pull-up.
// An unfinished order can be hastened or, confirmed, cancelled; history
// orders are deleted by a swipe or all loaded ones at once; a row opens the
// order's detail and a history row's waybill its waybill detail. Row actions
// keep the order's number from the moment of the tap. The list takes only
// its own answers: each segment's page it waits for, and the changes and
// deletions it sent. A region says whether an order may be hastened and
// which details open.
class TRVOrderListViewController : public TRVBaseViewController,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate,
                                   public ui::AlertViewDelegate
{
    Q_OBJECT
public:
    MemberHold memberHold() const override { return MemberHold::Resets; }
    static constexpr int CancelAlertTag = 43212;
    static constexpr int ClearAlertTag = 43194;
    static constexpr int PageSize = 5;
    static constexpr int FooterHeight = 50;

    explicit TRVOrderListViewController(QObject* parent = nullptr);
    ~TRVOrderListViewController() override;

    ui::SegmentedControl* sendTypeControl() const { return m_sendTypeControl; }
    ui::TableView* tableview() const { return m_tableview; }
    QWidget* placeholderView() const { return m_placeholderView; }
    ui::Label* tipLabel() const { return m_tipLabel; }
    QWidget* footView() const { return m_footView; }
    TRVPagedListIndicators* indicators() const { return m_indicators.get(); }
    int currentSegment() const;
    // The orders of a segment on screen, in order.
    QList<TRVOrderSummaryItemOutputUIData> orders(int segment) const;
    const TRVPagedListModel& paging(int segment) const;

    void loadFirstPage();
    void loadMorePage();
    void refreshUI();
    void sendTypeControlValueChaned(int segment);
    void setSendTypeControlOrderCount(int count, int segment);
    // The cancel confirmation and the reminder for the unfinished order on
    // the row; they keep its number.
    void cancelOrderWithIndex(int row);
    void remindOrderWithIndex(int row);
    void clearButtonTouched();
    void showWaybillDetail(const QString& waybillID);

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    // The height of the segment's usual row, where a row stands until it shows:
    // a list paged through to thousands of orders is not measured whole at each page.
    int estimatedHeightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    int heightForFooter(ui::TableView* table, int section) override;
    QWidget* viewForFooter(ui::TableView* table, int section) override;
    bool canEditRow(ui::TableView* table, const ui::IndexPath& path) override;
    void commitEditingStyle(ui::TableView* table, ui::EditingStyle style, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;

    void TRVDataController_GetUnfinishedOrderListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetHistoricalOrderListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_ChangeOrderDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_DeleteOrderDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_LogoutDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data) override;

protected:
    // The region lets an order of status 2 or 3 be hastened.
    virtual bool remindAllowed() = 0;
    virtual TRVBaseViewController* makeOrderDetail(const QString& orderID) = 0;
    virtual TRVBaseViewController* makeWaybillDetail(const QString& waybillID) = 0;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // The orders, questions and waits of the member who left go; the list
    // asks the next member's first page when it next appears.
    void memberDidChange() override;

private:
    using OrderList = TRVPagedList<TRVOrderSummaryItemOutputUIData>;
    OrderList& list(int segment);
    const OrderList& list(int segment) const;
    void sendPageRequest(const TRVPagedListModel::Request& request);
    void takeListAnswer(int segment, const TRVOutputUIData* data);
    void showLoggedOut();
    void layoutViews();
    void remindOrder(const QString& orderID);
    void askToCancel(const QString& orderID);
    void deleteOrders(const QStringList& orderIDs);
    void changeAnswered(const TRVOutputUIData* data);

    OrderList m_unfinished;
    OrderList m_historical;
    QString m_cancelID; // the order awaiting the cancel confirmation
    TRVAnswerTickets m_changeTickets{TRVAnswerTickets::Holding::ForTheMember};
    TRVAnswerTickets m_deleteTickets{TRVAnswerTickets::Holding::ForTheMember};

    ui::SegmentedControl* m_sendTypeControl = nullptr;
    ui::TableView* m_tableview = nullptr;
    QWidget* m_placeholderView = nullptr;
    ui::ImageView* m_tipImageView = nullptr;
    ui::Label* m_tipLabel = nullptr;
    QPointer<QWidget> m_footView; // the footer of the last reload; the table owns it
    std::unique_ptr<TRVPagedListIndicators> m_indicators;
};
