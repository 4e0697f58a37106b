#pragma once

#include "UI/Common/PagedList/TRVListCountdown.h"
#include "UI/Common/ReceivedList/TRVReceivedListViewController.h"
#include "UI/HKMCTW/Home/ReserveDatePicker/TRVReserveDatePickerView.h"

#include "DataController/WaybillHK/TRVReceiveWaybillListOutputUIData_HK.h"

#include <QHash>
#include <QPointer>

class TRVPopoverView;
class TRVReciveUnSignedCell_HK;

// The shipments addressed to a Hong Kong member ("寄来快件"). An undelivered
// row shows the server's message about it and, while the time to choose
// lasts (counted down each second), what the member can do: have it held at
// a service point ("服务点自取"), reserve the pick-up there ("预约取件") or
// book the delivery ("预约派件"), the last two through the day and slot
// picker over the whole window. A booking names the waybill chosen, whatever
// the list shows meanwhile; each change that goes through reloads the list.
class TRVReciveViewController_HK : public TRVReceivedListOf<TRVReceiveWaybillSummaryItemOutputUIData_HK>,
                                   public TRVReserveDatePickerViewDelegate
{
    Q_OBJECT
public:
    static constexpr int ClearAlertTag = 43199;
    static constexpr const char* CountryCode = "852";

    explicit TRVReciveViewController_HK(QObject* parent = nullptr);

    qint64 remainingSeconds(const QString& waybillID) const;
    bool isCountingDown() const { return m_countdown.isRunning(); }
    // The waybill whose slots were asked for last; empty before any.
    QString reserveWaybillID() const { return m_reserveWaybillID; }

    void getReservePickupTimeListWithIndex(int row);
    void getReserveDeliveryTimeListWithIndex(int row);
    void reserveDatePicker(TRVReserveDatePickerView* picker, const QVariantMap& choice, int type) override;
    void updateCellRemainTime();
    // The height the server's message takes in a row of the table's width.
    int messageHeight(const QString& text) const;

    void TRVDataController_HK_GetReceiveWaybillListUnDeliveredDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_HK_GetReceiveWaybillListDeliveredDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetBookPickupTimeListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_HK_GetBookDeliverTimeListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_HK_ReservePickUpDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_HK_BookDeliverDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_HK_ForwardWaybillDidFinished(const TRVOutputUIData* data) override;

protected:
    TRVAnswerTicket requestPage(int kind, int page) override;
    void registerCells(TRVTableView* table) override;
    ui::TableViewCell* notSignedCell(ui::TableView* table, int row) override;
    int notSignedHeight(int row) override;
    int notSignedEstimate() const override;
    void fillSigned(TRVReciveCellBase* cell, int row) override;
    void openWaybill(const QString& waybillID) override;
    void forgetMemberState() override;

private:
    void askSlots(int row, bool delivery);
    void slotAnswer(const TRVOutputUIData* data, bool delivery);
    void changeAnswer(const TRVOutputUIData* data);
    void showBands(TRVReciveUnSignedCell_HK* cell, const TRVReceiveWaybillSummaryItemOutputUIData_HK& item);
    int messageHeightOf(const TRVReceiveWaybillSummaryItemOutputUIData_HK& item);
    // The seconds left of a row's own entry, which the row has at hand: no search of the list.
    qint64 remainingSecondsOf(const TRVReceiveWaybillSummaryItemOutputUIData_HK& item) const;

    TRVListCountdown m_countdown{[this] { updateCellRemainTime(); }};
    QHash<QString, int> m_messageHeights;
    QString m_reserveWaybillID;
    QPointer<TRVPopoverView> m_slotPicker; // the day and slot picker on screen
    TRVAnswerTickets m_serviceTickets{TRVAnswerTickets::Holding::ForTheMember};
};
