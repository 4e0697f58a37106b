#pragma once

#include "UI/Common/AddressPicker/TRVAddressPickerViewDelegate.h"
#include "UI/Common/Base/TRVBaseViewController.h"

#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"

#include "controls/Button.h"
#include "overlays/AlertView.h"
#include "table/TableViewDelegate.h"
#include "text/TextField.h"
#include "text/TextView.h"

#include <QPointer>
#include <QRect>

class TRVQueryToolScaffold;
class TRVScopeOutputUIData;
class TRVToolPlaceColumns;
namespace ui {
class TableView;
} // namespace ui

// The delivery-range query of every region: a region from the region picker,
// a postal code where the region asks for one, and the server's answer as a
// small HTML text (rich text, not a web page). The regions asked before (one
// per province) can be put back into the form; the hot line and the order
// form of the current region at the foot. A region's screen says where its
// history is kept, how its answer reads and what its layout changes.
class TRVRangeQueryViewController : public TRVBaseViewController,
                                    public TRVAddressPickerViewDelegate,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate,
                                    public ui::TextFieldDelegate,
                                    public ui::AlertViewDelegate
{
    Q_OBJECT
public:
    // A tool for anyone.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    static constexpr int ClearHistoryAlertTag = 41410;

    // What differs between the regions' range screens.
    struct Policy
    {
        int historyRowHeight = 52;
        QRect captionFrame;       // the caption of a form row
        int fieldLeft = 100;      // where the form row's field starts
        bool clearableHistory = false; // "清空全部" in the history's header
        // The answer shown stays until the next answer (a failed query keeps
        // it); otherwise each query and "清除" empty it.
        bool answerOutlivesQuery = false;
    };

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

    // The buttons' actions: the query, "清除", "清空全部" and the two at the foot.
    void queryRange();
    void clearContent();
    void clearHistoryData();
    void hotlineBtnPressed();
    void fillorderBtnPressed();

protected:
    TRVRangeQueryViewController(const Policy& policy, QObject* parent);
    void viewDidLoad() override;

    // The region's history store: read into the screen's rows, their count,
    // a row's place and postal code, a query remembered (false when nothing
    // was stored) and every row forgotten.
    virtual void readHistory() = 0;
    virtual int historyCount() const = 0;
    virtual const TRVToolPlaceColumns& historyPlace(int row) const = 0;
    virtual QString historyPostalCode(int row) const;
    virtual bool rememberQuery(const TRVRegionPersistentData& place, const QString& postalCode) = 0;
    virtual void forgetHistory() {}
    // How many form rows a chosen region gives: 2 where it asks for a postal code.
    virtual int conditionRowsFor(const TRVRegionPersistentData& region) const = 0;
    // The HTML shown for a successful answer.
    virtual QString answerHtml(const TRVScopeOutputUIData& answer) const = 0;

private:
    ui::TableViewCell* conditionCell(const ui::IndexPath& path);
    ui::TableViewCell* historyCell(int row);
    void setConditionRows(int rows);
    void reloadHistory();
    void layoutLists();
    QRect regionFieldFrame() const;
    int regionRowHeight() const;

    const Policy m_policy;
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
};
