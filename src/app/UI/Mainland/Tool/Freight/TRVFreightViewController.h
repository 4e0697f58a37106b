/*
 * Declares a screen that gathers a route and a weight and is called back from several sides: the
 * query lists, the weight picker, the address picker, the popup and the data controller reach it
 * through overrides. The answer text and its height are read back from the scaffold, while the
 * weight text comes from m_form and the earlier queries from m_cacheDataArray. The scaffold
 * pointer starts null, and the answer getters then give an empty text and a height of zero.
 */
#pragma once

#include "UI/Common/AddressPicker/TRVAddressPickerViewDelegate.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/QueryTool/TRVFreightForm.h"
#include "UI/Common/QueryTool/TRVQueryToolScaffold.h"
#include "UI/Common/Popup/PreferentialViewController.h"

#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolFreightQueryHistoryPersistentData.h"
#include "DataController/Tools/DataModel/UI/TRVToolInputUIData.h"

#include "controls/PickerView.h"

#include <QList>
#include <QPointer>

#include <optional>

namespace ui {
class Button;
class Label;
class TableView;
class TextField;
} // namespace ui

// The freight query: origin and destination from the region picker, a weight
// from the weight picker (1 to 100 kg in half kilograms), the server's price
// text, and the combinations asked before (one per origin province), which a
// tap puts back into the form. The hot line and the mainland order form at
// the foot; an information control opens the preferential-price popup.
class TRVFreightViewController : public TRVBaseViewController,
                                 public TRVSecondPopupDelegate,
                                 public TRVAddressPickerViewDelegate,
                                 public TRVQueryToolScaffold::FreightLists,
                                 public ui::PickerViewDataSource,
                                 public ui::PickerViewDelegate
{
    Q_OBJECT
public:
    // A tool for anyone.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    static constexpr int PickerHeight = 216;
    static constexpr int PickerAnimationMs = 300;

    explicit TRVFreightViewController(QObject* parent = nullptr);

    // These getters pass the members on as they stand, so a caller has to expect null before the
    // views are made.
    ui::TableView* queryConditionsTV() const { return m_queryConditionsTV; }
    ui::TableView* queryResultsTV() const { return m_queryResultsTV; }
    ui::TableView* queryHistoryTV() const { return m_queryHistoryTV; }
    ui::Button* hotlineBtn() const { return m_hotlineBtn; }
    ui::Button* filloderBtn() const { return m_filloderBtn; }
    ui::Button* infoBtn() const { return m_infoBtn; }
    PreferentialViewController* preferentialVC() const { return m_preferentialVC; }
    ui::PickerView* weightPV() const { return m_weightPV; }
    ui::TextField* originalTF() const { return m_originalTF; }
    ui::TextField* destinationTF() const { return m_destinationTF; }
    ui::Label* numberLbl() const { return m_numberLbl; }
    ui::Button* queryButton() const { return m_queryButton; }
    // A reference to the live list, not a snapshot: take a copy if the rows must outlast a later
    // change of the history.
    const QList<TRVToolFreightQueryHistoryPersistentData>& cacheDataArray() const { return m_cacheDataArray; }
    // Asked from the scaffold on each call instead of being kept here, so the text and the row
    // height below come from the same object and no second copy has to be updated.
    QString queryResult() const { return m_scaffold ? m_scaffold->freightAnswer() : QString(); }
    int heightOfResultRow() const { return m_scaffold ? m_scaffold->freightAnswerHeight() : 0; }
    const TRVFreightInputUIData& inputUIData() const { return m_inputUIData; }
    QString weightNumber() const { return m_form.weightNumber; }
    bool isWeightPickerShown() const;

    void queryFreight();
    void clearContent();
    // Unlike the answer getters, this and fillorderBtnPressed use m_scaffold without a null test,
    // so the scaffold must exist before either is called.
    void hotlineBtnPressed() { m_scaffold->showHotlineSheet(); }
    void fillorderBtnPressed() { m_scaffold->openOrderForm(TRVQueryToolRules::OrderForm::Mainland); }
    void popupInfoView();
    void cancelButtonClicked(ui::ViewController* popup) override;
    void didFinishedSelectedAddress(const TRVRegionPersistentData& address, int owner) override;

    // Lists: the region ends, the weight and the query button; the queries asked before.
    int conditionRowCount() const override;
    ui::TableViewCell* conditionCell(int row) override;
    int conditionRowHeight(int row) const override;
    void conditionSelected(int row) override;
    // Counted from the array itself, so a change of m_cacheDataArray needs a reload of the history
    // list; otherwise the list goes on working with the old count.
    int historyRowCount() const override { return int(m_cacheDataArray.size()); }
    ui::TableViewCell* historyCell(int row) override;
    void historySelected(int row) override;
    // Weight picker.
    int numberOfComponents(ui::PickerView* picker) override;
    int numberOfRows(ui::PickerView* picker, int component) override;
    QString titleForRow(ui::PickerView* picker, int row, int component) override;
    void didSelectRow(ui::PickerView* picker, int row, int component) override;

    void TRVDataController_SearchFreightDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

private:
    void layoutLists();
    // Reloads the conditions after a change of what they show, the lists below following them.
    void reloadConditions();
    QRect placeFieldFrame() const;
    void animationForPickerView(ui::PickerView* picker);
    void hidePickerIfShown();
    bool cacheQueryConditionsData();
    void reloadHistory();
    void copyHistoryRow(const TRVToolFreightQueryHistoryPersistentData& row);

    TRVQueryToolScaffold* m_scaffold = nullptr;
    ui::TableView* m_queryConditionsTV = nullptr;
    ui::TableView* m_queryResultsTV = nullptr;
    ui::TableView* m_queryHistoryTV = nullptr;
    ui::Button* m_hotlineBtn = nullptr;
    ui::Button* m_filloderBtn = nullptr;
    ui::Button* m_infoBtn = nullptr;
    // A QPointer turns null by itself when the popup is destroyed, so no pointer to a closed popup
    // stays behind; test it before use.
    QPointer<PreferentialViewController> m_preferentialVC;
    ui::PickerView* m_weightPV = nullptr;
    // The controls from here to m_queryButton are watched, not owned: each pointer becomes null
    // once its control is destroyed.
    QPointer<ui::TextField> m_originalTF;
    QPointer<ui::TextField> m_destinationTF;
    QPointer<ui::Label> m_numberLbl;
    QPointer<ui::Button> m_queryButton;

    // Steps of a half are exact in binary floating point, so a weight such as 1.5 can be compared
    // without a rounding error.
    QList<float> m_weightArr;
    QStringList m_weightUnitArr;
    // weightNumber() reads from this form, so a newly chosen weight has to be written here to be
    // seen by callers.
    TRVFreightForm m_form;
    TRVFreightInputUIData m_inputUIData;
    QList<TRVToolFreightQueryHistoryPersistentData> m_cacheDataArray;
    // A flag of its own rather than a reading of the widget, so code that shows or hides
    // m_weightPV has to keep it in step.
    bool m_pickerShown = false;
};
