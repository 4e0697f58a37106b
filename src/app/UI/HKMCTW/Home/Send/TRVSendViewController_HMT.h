#pragma once

#include "UI/Common/ReceivedList/TRVShipmentListBase.h"

#include "DataController/Waybill/DataModel/UI/TRVSendWaybillSummaryItemOutputUIData.h"

// The waybills the member sent ("寄出快件"), of Hong Kong, Macau, Taiwan and
// the overseas countries: not delivered and delivered, ten a page, each tab
// keeping what it loaded while the other is shown. Delivered waybills are
// deleted one by a swipe or all through "清空全部" (every delivered waybill,
// and none still on its way); they leave at once and come back when the
// server refuses. A row opens the waybill's own detail
// of the member's country.
class TRVSendViewController_HMT : public TRVShipmentListBase
{
    Q_OBJECT
public:
    static constexpr int PageSize = 10;
    static constexpr int ClearAlertTag = 500003;
    static constexpr int ClearButtonHeight = 25;
    enum Kind { NotSigned = 0, Signed = 1 };

    explicit TRVSendViewController_HMT(QObject* parent = nullptr);

    int selectedKind() const;
    QList<TRVSendWaybillSummaryItemOutputUIData> rows(int kind) const { return m_lists[kind].visible(); }
    const TRVPagedListModel& model(int kind) const { return m_lists[kind].model(); }

    void headerRefreshing();
    void footerRefreshing();
    void signTypeControlValueChanged(int index);
    void buttonTouchDown();

    void TRVDataController_GetSendWaybillListUnDeliveredDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetSendWaybillListDeliveredDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_DeleteWaybillDidFinished(const TRVOutputUIData* data) override;

    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    bool canEditRow(ui::TableView* table, const ui::IndexPath& path) override;
    void commitEditingStyle(ui::TableView* table, ui::EditingStyle style, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    // A row's one-line height, where it stands until it shows.
    int estimatedHeightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForFooter(ui::TableView* table, int section) override;
    QWidget* viewForFooter(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;

    ui::SegmentedControl* signTypeControl() const { return m_signTypeControl; }
    ui::TableView* tableview() const { return m_tableview; }
    QWidget* backgroudView() const { return m_emptyPanel; }
    // The footer of the delivered tab; its question comes as the finger lands.
    ui::Button* clearButton() { return clearBar(true); }

protected:
    void viewDidLoad() override;
    TRVPagedListModel& model() override { return m_lists[selectedKind()].model(); }
    int rowsShown() const override { return m_lists[selectedKind()].count(); }
    void pullDown() override { headerRefreshing(); }
    void pullUp() override { footerRefreshing(); }
    void segmentChanged(int index) override { signTypeControlValueChanged(index); }
    void clearBarTouched() override { buttonTouchDown(); }
    // A walk through the delivered pages ends with the member who confirmed it.
    void forgetMemberState() override;
    void showRows() override;

private:
    void send(const TRVPagedListModel::Request& request);
    void listAnswer(int kind, const TRVOutputUIData* data);
    void removeAllDeliveredData();
    void deleteWaybills(const QStringList& ids);
    bool busy() const;
    void refreshUI();
    bool stopWhenLoggedOut();

    TRVPagedList<TRVSendWaybillSummaryItemOutputUIData> m_lists[2] = {
        {PageSize, [](const TRVSendWaybillSummaryItemOutputUIData& item) { return item.waybillID().value_or(QString()); },
         TRVPagedListModel::Paging::ByTotal, NotSigned},
        {PageSize, [](const TRVSendWaybillSummaryItemOutputUIData& item) { return item.waybillID().value_or(QString()); },
         TRVPagedListModel::Paging::ByTotal, Signed}};
    // Whether the server has said a tab has waybills: a tab switched to is
    // asked again only when it has not.
    bool m_known[2] = {false, false};
    // "清空全部" was confirmed: the delivered pages not loaded yet are being
    // fetched, so that their numbers go with the deletion.
    bool m_clearing = false;
    TRVAnswerTickets m_deleteTickets{TRVAnswerTickets::Holding::ForTheMember};
};
