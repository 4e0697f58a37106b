#pragma once

#include "UI/Common/AddressPicker/TRVAddressPickerViewDelegate.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/QueryTool/TRVQueryToolScaffold.h"

#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolRangeQueryHistoryPersistentData.h"

#include "overlays/AlertView.h"
#include "table/TableViewDelegate.h"
#include "text/TextField.h"
#include "text/TextView.h"

#include <QList>
#include <QPointer>

namespace ui {
class Button;
class TableView;
class TextView;
} // namespace ui

// The delivery-range query: a region from the region picker, a postal code
// where the region asks for one, and the server's answer as a small HTML text
// (rich text, not a web page). The regions asked before (one per province)
// can be put back into the form or cleared; the hot line and the order form
// of the current region at the foot.
class TRVRangeViewController : public TRVBaseViewController,
                               public TRVAddressPickerViewDelegate,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate,
                               public ui::TextFieldDelegate,
                               public ui::AlertViewDelegate
{
    Q_OBJECT
public:
    static constexpr int ClearHistoryAlertTag = 41410;

    explicit TRVRangeViewController(QObject* parent = nullptr);

    ui::TableView* queryConditionsTV() const { return m_queryConditionsTV; }
    ui::TableView* queryResultsTV() const { return m_queryResultsTV; }
    ui::TableView* queryHistoryTV() const { return m_queryHistoryTV; }
    ui::Button* hotlineBtn() const { return m_hotlineBtn; }
    ui::Button* filloderBtn() const { return m_filloderBtn; }
    ui::Button* queryBtn() const { return m_queryBtn; }
    ui::TextField* regionField() const { return m_regionField; }
    ui::TextField* postalCodeField() const { return m_postalCodeField; }
    ui::TextView* resultView() const { return m_resultView; }
    int rowsOfConditionTV() const { return m_rowsOfConditionTV; }
    QString queryResult() const { return m_queryResult; }
    QString postalCode() const { return m_postalCode; }
    const QList<TRVToolRangeQueryHistoryPersistentData>& cacheDataArray() const { return m_cacheDataArray; }

    void queryRange();
    void clearContent();
    void clearHistoryData();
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
    bool shouldChangeCharacters(ui::TextField* field, int location, int length, const QString& replacement) override;
    void didEndEditing(ui::TextField* field) override;
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;

    void TRVDataController_SearchScopeDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

private:
    ui::TableViewCell* conditionCell(const ui::IndexPath& path);
    ui::TableViewCell* resultCell();
    ui::TableViewCell* historyCell(int row);
    void setConditionRows(int rows);
    void setQueryButtonEnabled(bool enabled);
    bool cacheQueryConditionsData();
    void reloadHistory();
    void layoutLists();

    TRVQueryToolScaffold* m_scaffold = nullptr;
    ui::TableView* m_queryConditionsTV = nullptr;
    ui::TableView* m_queryResultsTV = nullptr;
    ui::TableView* m_queryHistoryTV = nullptr;
    ui::Button* m_hotlineBtn = nullptr;
    ui::Button* m_filloderBtn = nullptr;
    QPointer<ui::Button> m_queryBtn;
    QPointer<ui::TextField> m_regionField;
    QPointer<ui::TextField> m_postalCodeField;
    QPointer<ui::TextView> m_resultView;

    TRVRegionPersistentData m_selectedAddress;
    QString m_desText;
    QString m_postalCode;
    int m_rowsOfConditionTV = 1;
    QString m_queryResult;
    QList<TRVToolRangeQueryHistoryPersistentData> m_cacheDataArray;
};
