#pragma once

#include "UI/Common/ReceivedList/TRVShipmentListBase.h"

#include "DataController/Waybill/DataModel/UI/TRVSendWaybillOrderSummaryItemOutputUIData.h"

#include <QHash>

#include <array>
#include <memory>

namespace platform {
struct Notification;
}

// The member's sent orders and waybills ("寄出快件") in three segments: not
// signed for, signed for and cancelled, ten a page. From a row the member
// hastens or cancels a pick-up, prints at a terminal, opens the waybill or the
// order, deletes it by swiping, or clears the signed or cancelled segment.
// Hastening and cancelling show at once; a refusal is told and the segment
// reloaded. Deleted rows leave at once; a refused delete is told and they come back.
// A row whose goods photos are being uploaded shows so until the upload ends:
// then it shows the photos sent, or that the upload failed.
class TRVSendViewController : public TRVShipmentListBase
{
    Q_OBJECT
public:
    using Item = TRVSendWaybillOrderSummaryItemOutputUIData;
    static constexpr int PageSize = 10;
    static constexpr int ClearAlertTag = 500003;
    static constexpr int CancelAlertTag = 500007;
    static constexpr int DeleteAlertTag = 500011;
    // The list kinds, as the server knows them.
    enum Kind { Cancelled = 0, Signed = 1, NotSigned = 2 };

    explicit TRVSendViewController(QObject* parent = nullptr);

    // The kind of a segment (0 not signed, 1 signed, 2 cancelled).
    static int kindOfSegment(int segment);
    int selectedKind() const;
    // The rows of a kind as shown: the server's, with this screen's changes since.
    QList<Item> rows(int kind) const;
    // The paging of a kind's list: the page it waits for, under which ticket.
    const TRVPagedListModel& paging(int kind) const { return list(kind).model(); }
    std::optional<QString> serverTime() const { return m_serverTime; }

    void headerRefreshing();
    void footerRefreshing();
    void signTypeControlValueChanged(int index);
    void hastenOrderWithIndex(int row);
    void cancelOrderWithIndex(int row);
    void buttonTouchDown();
    void uploadMediaCallback(const platform::Notification& notification);
    void TRVDataController_UploadGoodsDetailDidFinished(const TRVOutputUIData* data) override;

    void TRVDataController_GetSendWaybillOrderListUnDeliveredDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetSendWaybillOrderListDeliveredDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetSendWaybillOrderListCancelDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_ChangeOrderDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_DeleteSendWaybillOrdersCancelDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_DeleteSendWaybillOrdersDeliveredDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_DeleteSendWaybillOrdersUnDeliveredDidFinished(const TRVOutputUIData* data) override;

    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    bool canEditRow(ui::TableView* table, const ui::IndexPath& path) override;
    void commitEditingStyle(ui::TableView* table, ui::EditingStyle style, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int estimatedHeightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForFooter(ui::TableView* table, int section) override;
    QWidget* viewForFooter(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;

    ui::SegmentedControl* signTypeControl() const { return m_signTypeControl; }
    ui::TableView* tableview() const { return m_tableview; }
    QWidget* backgroudView() const { return m_emptyPanel; }
    ui::Label* tipLabel() const { return m_tipLabel; }
    // The footer of the signed and cancelled segments; the table may let it go
    // with the footer, and it is made again when it is needed.
    ui::Button* clearButton() { return clearBar(false); }

protected:
    void viewDidLoad() override;
    TRVPagedListModel& model() override { return list(selectedKind()).model(); }
    int rowsShown() const override { return list(selectedKind()).count(); }
    void pullDown() override { headerRefreshing(); }
    void pullUp() override { footerRefreshing(); }
    void segmentChanged(int index) override { signTypeControlValueChanged(index); }
    void clearBarTouched() override { buttonTouchDown(); }
    void forgetMemberState() override;
    void showRows() override;

private:
    // What this screen changed on a row since the server sent it.
    struct Change
    {
        std::optional<QString> isRemind;
        std::optional<QString> waybillStatus;
        std::optional<QString> cannelOrderTime;
        std::optional<QString> uploadStatus;
        std::optional<QString> imageCount;
    };
    using List = TRVPagedList<Item>;
    List& list(int kind) { return *m_lists[kind]; }
    const List& list(int kind) const { return *m_lists[kind]; }
    std::optional<Item> rowAt(int kind, int row) const;
    void send(const TRVPagedListModel::Request& request);
    void listAnswer(int kind, const TRVOutputUIData* data);
    void changeAnswer(const TRVOutputUIData* data);
    void deleteAnswer(int kind, const TRVOutputUIData* data);
    void deleteOrders(int kind, const QStringList& orderIDs, bool wholeList);
    void updateEmptyPanel(int kind, bool answered);

    std::array<std::unique_ptr<List>, 3> m_lists;
    std::optional<QString> m_serverTime;
    QHash<QString, Change> m_changes;
    QString m_cancelOrderID;
    QString m_deleteOrderID;
};
