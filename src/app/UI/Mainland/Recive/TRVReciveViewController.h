#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/PagedList/TRVListCountdown.h"
#include "UI/Common/PagedList/TRVPagedListModel.h"
#include "UI/Mainland/LanxShop/ShopTransfer/TRVShopTransferViewController.h"

#include "DataController/Waybill/DataModel/UI/TRVReceiveWaybillSummaryItemOutputUIData.h"

#include "Scheduler.h"
#include "UI/Common/Base/TRVTableView.h"
#include "controls/SegmentedControl.h"
#include "overlays/AlertView.h"
#include "table/TableViewDelegate.h"

#include <QHash>
#include "controls/ImageView.h"
#include "controls/Label.h"
#include <QPointer>

#include <memory>

class TRVPagedListIndicators;
class TRVReciveCellBase;
class TRVReciveUnSignedCell;
class TRVTableView;
namespace ui {
class ImageView;
class Label;
class SegmentedControl;
}

// The shipments addressed to the member ("寄来快件"), not signed for and
// signed for, five a page. A not-signed shipment can be sent to a service
// point for collection while its time lasts, counted down each second; signed
// rows are deleted by swiping, several picked at once, or all at once. Every row opens the member's
// waybill detail, the memo editor and, when there are goods pictures, the goods.
class TRVReciveViewController : public TRVBaseViewController,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate,
                                public ui::AlertViewDelegate,
                                public TRVShopTransferDelegate
{
    Q_OBJECT
public:
    static constexpr int PageSize = 5;
    static constexpr int ClearAlertTag = 43204;
    static constexpr int CountdownMs = TRVListCountdown::TickMs;
    enum Kind { NotSigned = 0, Signed = 1 };

    explicit TRVReciveViewController(QObject* parent = nullptr);
    ~TRVReciveViewController() override;

    int selectedKind() const;
    QList<TRVReceiveWaybillSummaryItemOutputUIData> rows() const { return m_list.visible(); }
    // The seconds left to forward a not-signed shipment, as counted down here.
    qint64 remainingSeconds(const QString& waybillID) const { return m_countdown.remaining(waybillID); }
    bool isCountingDown() const { return m_countdown.isRunning(); }

    void loadFirstPage();
    void loadMorePage();
    void refreshUI();
    void signTypeControlValueChanged(int index);
    void clearButtonTouched();
    // Several signed rows at once: "删除" puts the list into picking mode, "完成"
    // deletes the picked rows (or, with none picked, leaves the mode).
    void editButtonTouched();
    void completeButtonTouched();
    void updateCellRemainTime();
    void showGoodsDetailWithWaybillID(const QString& waybillID, const QString& mediaType);
    void shopTransferViewController(TRVShopTransferViewController* controller,
                                    const TRVShopItemOutputUIData& store) override;

    void TRVDataController_GetReceiveWaybillListUnDeliveredDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetReceiveWaybillListDeliveredDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_ForwardWaybillDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_CancelForwardWaybillDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_DeleteWaybillDidFinished(const TRVOutputUIData* data) override;

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    bool canEditRow(ui::TableView* table, const ui::IndexPath& path) override;
    void commitEditingStyle(ui::TableView* table, ui::EditingStyle style, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    int heightForFooter(ui::TableView* table, int section) override;
    QWidget* viewForFooter(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;

    ui::SegmentedControl* signTypeControl() const { return m_signTypeControl; }
    TRVTableView* tableview() const { return m_tableview; }
    QWidget* placeholderView() const { return m_placeholderView; }
    ui::Label* tipLabel() const { return m_tipLabel; }
    QWidget* footView();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void send(const TRVPagedListModel::Request& request);
    void listAnswer(int kind, const TRVOutputUIData* data);
    void changeAnswer(const TRVOutputUIData* data);
    void deleteWaybills(const QStringList& waybillIDs);
    void setSendTypeControlOrderCount(int count, int index);
    void fillSigned(TRVReciveCellBase* cell, const TRVReceiveWaybillSummaryItemOutputUIData& item);
    void fillNotSigned(TRVReciveUnSignedCell* cell, const TRVReceiveWaybillSummaryItemOutputUIData& item);
    void fillMemo(TRVReciveCellBase* cell, const QString& waybillID);
    void showButtons(TRVReciveUnSignedCell* cell, const TRVReceiveWaybillSummaryItemOutputUIData& item);
    uint styleOf(const TRVReceiveWaybillSummaryItemOutputUIData& item);
    void showEditButton();

    TRVPagedList<TRVReceiveWaybillSummaryItemOutputUIData> m_list{
        PageSize, [](const TRVReceiveWaybillSummaryItemOutputUIData& item) { return item.waybillID().value_or(QString()); },
        TRVPagedListModel::Paging::ByPage, NotSigned};
    // Kept by waybill number, so that a reload in between never gives a row another row's state.
    TRVListCountdown m_countdown{[this] { updateCellRemainTime(); }};
    QHash<QString, uint> m_styles;
    std::unique_ptr<TRVPagedListIndicators> m_indicators;
    QPointer<ui::SegmentedControl> m_signTypeControl;
    QPointer<TRVTableView> m_tableview;
    QPointer<QWidget> m_placeholderView;
    QPointer<ui::ImageView> m_tipImageView;
    QPointer<ui::Label> m_tipLabel;
    QPointer<QWidget> m_footView;
};
