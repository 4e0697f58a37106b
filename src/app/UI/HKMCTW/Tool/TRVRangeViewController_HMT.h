#pragma once

#include "UI/Common/AddressPicker/TRVAddressPickerViewDelegate.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/QueryTool/TRVQueryToolScaffold.h"

#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolRangeQueryHistoryPersistentData_HMT.h"

#include "table/TableViewDelegate.h"

#include <QList>
#include <QPointer>

namespace ui {
class Button;
class TableView;
class TextField;
class TextView;
} // namespace ui

// The delivery-range query of Hong Kong, Macau and Taiwan: one region from the
// region picker and the server's service area as rich text with its line
// breaks. The regions asked before (one per province) refill the form with a
// tap; the hot line and the region's order form at the foot.
class TRVRangeViewController_HMT : public TRVBaseViewController,
                                   public TRVAddressPickerViewDelegate,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate
{
    Q_OBJECT
public:
    explicit TRVRangeViewController_HMT(QObject* parent = nullptr);

    ui::TableView* queryConditionsTV() const { return m_queryConditionsTV; }
    ui::TableView* queryResultsTV() const { return m_queryResultsTV; }
    ui::TableView* queryHistoryTV() const { return m_queryHistoryTV; }
    ui::Button* hotlineBtn() const { return m_hotlineBtn; }
    ui::Button* filloderBtn() const { return m_filloderBtn; }
    ui::Button* queryBtn() const { return m_queryBtn; }
    ui::TextField* regionField() const { return m_regionField; }
    ui::TextView* resultView() const { return m_resultView; }
    QString queryResult() const { return m_queryResult; }
    const QList<TRVToolRangeQueryHistoryPersistentData_HMT>& cacheDataArray() const { return m_cacheDataArray; }

    void queryRange();
    void clearContent();
    void hotlineBtnPressed() { m_scaffold->showHotlineSheet(); }
    void fillorderBtnPressed();
    void didFinishedSelectedAddress(const TRVRegionPersistentData& address, int owner) override;

    int numberOfSections(ui::TableView* table) override;
    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    QWidget* viewForHeader(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

    void TRVDataController_SearchScopeDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

private:
    ui::TableViewCell* conditionCell(const ui::IndexPath& path);
    ui::TableViewCell* resultCell();
    ui::TableViewCell* historyCell(int row);
    bool cacheQueryConditionsData();
    void reloadHistory();

    TRVQueryToolScaffold* m_scaffold = nullptr;
    ui::TableView* m_queryConditionsTV = nullptr;
    ui::TableView* m_queryResultsTV = nullptr;
    ui::TableView* m_queryHistoryTV = nullptr;
    ui::Button* m_hotlineBtn = nullptr;
    ui::Button* m_filloderBtn = nullptr;
    QPointer<ui::Button> m_queryBtn;
    QPointer<ui::TextField> m_regionField;
    QPointer<ui::TextView> m_resultView;

    TRVRegionPersistentData m_selectedAddress;
    QString m_desText;
    QString m_queryResult;
    QList<TRVToolRangeQueryHistoryPersistentData_HMT> m_cacheDataArray;
};
