#pragma once

#include "UI/Common/PagedList/TRVListCountdown.h"
#include "UI/Common/ReceivedList/TRVReceivedListViewController.h"
#include "UI/Mainland/LanxShop/ShopTransfer/TRVShopTransferViewController.h"

#include "DataController/Waybill/DataModel/UI/TRVReceiveWaybillSummaryItemOutputUIData.h"

#include <QHash>

class TRVReciveUnSignedCell;

// The shipments addressed to the member ("寄来快件"), not signed for and
// signed for, five a page. A not-signed shipment can be sent to a service
// point for collection while its time lasts, counted down each second; signed
// rows are deleted by swiping, several picked at once, or all at once. Every row opens the member's
// waybill detail, the memo editor and, when there are goods pictures, the goods.
class TRVReciveViewController : public TRVReceivedListOf<TRVReceiveWaybillSummaryItemOutputUIData>, public TRVShopTransferDelegate
{
    Q_OBJECT
public:
    static constexpr int ClearAlertTag = 43204;
    static constexpr int CountdownMs = TRVListCountdown::TickMs;

    explicit TRVReciveViewController(QObject* parent = nullptr);
    ~TRVReciveViewController() override;

    // The seconds left to forward a not-signed shipment, as counted down here.
    qint64 remainingSeconds(const QString& waybillID) const { return m_countdown.remaining(waybillID); }
    bool isCountingDown() const { return m_countdown.isRunning(); }

    void updateCellRemainTime();
    void showGoodsDetailWithWaybillID(const QString& waybillID, const QString& mediaType);
    void shopTransferViewController(TRVShopTransferViewController* controller,
                                    const TRVShopItemOutputUIData& store) override;

    void TRVDataController_GetReceiveWaybillListUnDeliveredDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetReceiveWaybillListDeliveredDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_ForwardWaybillDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_CancelForwardWaybillDidFinished(const TRVOutputUIData* data) override;

protected:
    void registerCells(TRVTableView* table) override;
    ui::TableViewCell* notSignedCell(ui::TableView* table, int row) override;
    int notSignedHeight(int row) override;
    int notSignedEstimate() const override;
    void fillSigned(TRVReciveCellBase* cell, int row) override;
    void openWaybill(const QString& waybillID) override;
    // A row without a memo shows an empty memo line; "删除" stays while a page of
    // signed rows loads.
    QString emptyMemoText() const override { return QString(); }
    bool keepsEditButtonWhileLoading() const override { return true; }
    void forgetMemberState() override;

private:
    void changeAnswer(const TRVOutputUIData* data);
    void openTransfer(const QString& waybillID, TRVShopTransferDelegate* delegate);
    void fillNotSigned(TRVReciveUnSignedCell* cell, const TRVReceiveWaybillSummaryItemOutputUIData& item);
    void fillGoods(TRVReciveCellBase* cell, const TRVReceiveWaybillSummaryItemOutputUIData& item);
    void showButtons(TRVReciveUnSignedCell* cell, const TRVReceiveWaybillSummaryItemOutputUIData& item);
    uint styleOf(const TRVReceiveWaybillSummaryItemOutputUIData& item);
    static QString latestStepOf(const TRVReceiveWaybillSummaryItemOutputUIData& item);

    // Kept by waybill number, so that a reload in between never gives a row another row's state.
    TRVListCountdown m_countdown{[this] { updateCellRemainTime(); }};
    QHash<QString, uint> m_styles;
};
