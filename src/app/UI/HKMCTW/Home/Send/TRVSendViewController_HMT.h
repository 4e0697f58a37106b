#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/PagedList/TRVPagedListModel.h"

#include "DataController/Waybill/DataModel/UI/TRVSendWaybillSummaryItemOutputUIData.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "overlays/AlertView.h"
#include "table/TableView.h"
#include "table/TableViewDelegate.h"

#include <QPointer>

#include <memory>

class TRVPagedListIndicators;

// The waybills the member sent ("寄出快件"), of Hong Kong, Macau, Taiwan and
// the overseas countries: not delivered and delivered, ten a page, each tab
// keeping what it loaded while the other is shown. Delivered waybills are
// deleted one by a swipe or all through "清空全部" (every delivered waybill,
// and none still on its way); they leave at once and come back when the
// server refuses. A row opens the waybill's own detail
// of the member's country.
class TRVSendViewController_HMT : public TRVBaseViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate,
                                  public ui::AlertViewDelegate
{
    Q_OBJECT
public:
    static constexpr int PageSize = 10;
    static constexpr int ClearAlertTag = 500003;
    static constexpr int ClearButtonHeight = 25;
    enum Kind { NotSigned = 0, Signed = 1 };

    explicit TRVSendViewController_HMT(QObject* parent = nullptr);
    ~TRVSendViewController_HMT() override;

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
    ui::TableView* tableview() const { return m_tableview; }
    QWidget* backgroudView() const { return m_backgroudView; }
    ui::Button* clearButton() const { return m_clearButton; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void setupRefresh();
    void send(const TRVPagedListModel::Request& request);
    void listAnswer(int kind, const TRVOutputUIData* data);
    void removeAllDeliveredData();
    void deleteWaybills(const QStringList& ids);
    // The clear button, the tabs and the right bar button wait while a request is out.
    void setEnable(bool enabled);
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
    TRVAnswerTickets m_deleteTickets;
    std::unique_ptr<TRVPagedListIndicators> m_indicators;
    QPointer<ui::SegmentedControl> m_signTypeControl;
    QPointer<ui::TableView> m_tableview;
    QPointer<QWidget> m_backgroudView;
    QPointer<ui::Label> m_tipLabel;
    QPointer<ui::Button> m_clearButton;
};
