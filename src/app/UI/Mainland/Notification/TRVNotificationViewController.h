#pragma once

#include "DataController/Message/DataModel/UI/TRVMessageItemOutputUIData.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/PagedList/TRVPagedListModel.h"

#include "overlays/AlertView.h"
#include "table/TableViewDelegate.h"

#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
class SegmentedControl;
class TableView;
} // namespace ui
class TRVPagedListIndicators;

// The message centre, the message tab of every region while a member is
// logged in: shipment messages (segment 0, type 1) and other messages
// (segment 1, type 4), page by page, the cached first page first. A tap marks
// a message read and opens its screen; a swipe deletes one, "清空全部" a whole
// list. The unread messages of both lists are the message tab's badge.
class TRVNotificationViewController : public TRVBaseViewController,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate,
                                      public ui::AlertViewDelegate
{
    Q_OBJECT
public:
    MemberHold memberHold() const override { return MemberHold::Resets; }
    static constexpr int ClearAlertTag = 500001;
    static constexpr int PageSize = 10;
    // A row's top, over the message's text: the least a row stands at (a
    // message without a text, its title on one line).
    static constexpr int RowTop = 40;
    static constexpr int MessageTabIndex = 1;

    explicit TRVNotificationViewController(QObject* parent = nullptr);
    ~TRVNotificationViewController() override;

    ui::SegmentedControl* segmentedControl() const { return m_segmentedControl; }
    ui::TableView* tableView() const { return m_tableView; }
    QWidget* backgroudView() const { return m_backgroudView; }
    ui::Button* clearButton() const { return m_clearButton; }
    int unreadCount() const { return m_unreadCount; }
    // The messages of a segment on screen, in display order.
    QList<TRVMessageItemOutputUIData> messages(int segment) const;
    const TRVPagedListModel& paging(int segment) const;

    void headerRefreshing();
    void footerRefreshing();
    void segmentedControlValueChanged(int segment);
    void buttonTouchDown();
    void refreshUnreadCount();
    void refreshBadgeNum();
    void setEnable(bool enabled);

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    bool canEditRow(ui::TableView* table, const ui::IndexPath& path) override;
    void commitEditingStyle(ui::TableView* table, ui::EditingStyle style, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForFooter(ui::TableView* table, int section) override;
    QWidget* viewForFooter(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;

    void TRVDataController_GetShipmentMessageListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetOtherMessageListDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // The messages, counts and questions of the member who left go; the next
    // member's are asked when the screen next appears.
    void memberDidChange() override;

private:
    using List = TRVPagedList<TRVMessageItemOutputUIData>;
    int selectedSegment() const;
    List& listOf(int segment) { return segment == 1 ? m_otherData : m_shipmentData; }
    const List& listOf(int segment) const { return segment == 1 ? m_otherData : m_shipmentData; }
    void getMessagesForPage(const TRVPagedListModel::Request& request);
    void handleGetMessage(int segment, const TRVOutputUIData* data);
    void openMessage(int segment, const TRVMessageItemOutputUIData& message);
    void deleteMessage(int segment, int row);
    void layoutViews();

    List m_shipmentData;
    List m_otherData;
    bool m_loaded[2] = {false, false}; // a server answer of the segment arrived
    QString m_total[2];                 // its total record count as the server said
    int m_unreadCount = 0;
    bool m_reloadOnAppear = false;

    ui::SegmentedControl* m_segmentedControl = nullptr;
    ui::TableView* m_tableView = nullptr;
    QWidget* m_backgroudView = nullptr;
    ui::ImageView* m_imageView = nullptr;
    ui::Label* m_textLabel = nullptr;
    ui::Button* m_clearButton = nullptr;
    std::unique_ptr<TRVPagedListIndicators> m_indicators;
};
