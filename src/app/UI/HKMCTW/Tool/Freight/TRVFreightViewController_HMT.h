/*
 * Ties a freight query form, its answer and its history to one controller, which is itself the row
 * source of the lists and the delegate of the picker, text fields, popup and alert. The scaffold
 * asks it for condition and history rows through FreightLists, and holds the answer text with its
 * height, so the answer getters here only read through to it. What the user enters is kept in
 * m_form, m_inputUIData and m_deliveryTypeText, outside the widgets. The number of condition rows
 * varies with the form, so a row index has a meaning only together with the current count.
 */
#pragma once

#include "UI/Common/AddressPicker/TRVAddressPickerViewDelegate.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/QueryTool/TRVFreightForm.h"
#include "UI/Common/QueryTool/TRVQueryToolScaffold.h"
#include "UI/Common/Popup/PreferentialViewController.h"

#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"
#include "DataController/Tools/DataModel/Persistence/TRVToolFreightQueryHistoryPersistentData_HMT.h"
#include "DataController/Tools/DataModel/UI/TRVToolInputUIData.h"

#include "controls/PickerView.h"
#include "overlays/AlertView.h"
#include "text/TextField.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <optional>

namespace ui {
class Button;
class Label;
class TableView;
} // namespace ui

// The freight query of Hong Kong, Macau and Taiwan (the mainland tools open it
// too): origin and destination from the region picker, a typed weight in
// kilograms (up to three decimals), and a goods type (documents or parcels)
// when either end lies outside the mainland. The server's answer is one text
// whose "<br>" are line breaks; each query is remembered, one per origin
// province, and a tap on a remembered row puts it back into the form.
class TRVFreightViewController_HMT : public TRVBaseViewController,
                                     public TRVSecondPopupDelegate,
                                     public TRVAddressPickerViewDelegate,
                                     public TRVQueryToolScaffold::FreightLists,
                                     public ui::PickerViewDataSource,
                                     public ui::PickerViewDelegate,
                                     public ui::TextFieldDelegate,
                                     public ui::AlertViewDelegate
{
    Q_OBJECT
public:
    // A tool for anyone.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    static constexpr int PickerHeight = 216;
    static constexpr int PickerAnimationMs = 300;
    // Alerts report through the one clickedButtonAtIndex, so this value must differ from the tag
    // of any other alert that has this controller as its delegate.
    static constexpr int ClearHistoryAlertTag = 41411;

    explicit TRVFreightViewController_HMT(QObject* parent = nullptr);

    // The plain pointers behind these getters start as null, so a caller must allow for null until
    // the view has been built.
    ui::TableView* queryConditionsTV() const { return m_queryConditionsTV; }
    ui::TableView* queryResultsTV() const { return m_queryResultsTV; }
    ui::TableView* queryHistoryTV() const { return m_queryHistoryTV; }
    ui::Button* hotlineBtn() const { return m_hotlineBtn; }
    ui::Button* filloderBtn() const { return m_filloderBtn; }
    ui::Button* infoBtn() const { return m_infoBtn; }
    PreferentialViewController* preferentialVC() const { return m_preferentialVC; }
    // Read from a QPointer: null before the button is made and null again once it is destroyed, so
    // fetch it anew rather than storing the result. The four text field getters work the same way.
    ui::Button* queryButton() const { return m_queryBtn; }
    ui::PickerView* typePV() const { return m_typePV; }
    ui::TextField* numberTF() const { return m_numberTF; }
    ui::TextField* originalTF() const { return m_originalTF; }
    ui::TextField* destinationTF() const { return m_destinationTF; }
    ui::TextField* deliveryTypeTF() const { return m_deliveryTypeTF; }
    int rowsOfConditionTV() const { return m_rowsOfConditionTV; }
    // A reference to the live list, not a copy. Row positions taken from it are good only until
    // the history changes.
    const QList<TRVToolFreightQueryHistoryPersistentData_HMT>& cacheDataArray() const { return m_cacheDataArray; }
    // The answer is stored in the scaffold alone. Without a scaffold this gives an empty string
    // and the height below gives 0, so both can be asked before the view exists.
    QString queryResult() const { return m_scaffold ? m_scaffold->freightAnswer() : QString(); }
    int heightOfResultRow() const { return m_scaffold ? m_scaffold->freightAnswerHeight() : 0; }
    const TRVFreightInputUIData& inputUIData() const { return m_inputUIData; }
    QString weightNumber() const { return m_form.weightNumber; }
    bool isTypePickerShown() const { return m_pickerShown; }

    void queryFreight();
    void clearContent();
    void clearHistoryData();
    // Needs m_scaffold to be set, so it belongs to the time after the view is built.
    void hotlineBtnPressed() { m_scaffold->showHotlineSheet(); }
    void fillorderBtnPressed();
    void popupInfoView();
    void cancelButtonClicked(ui::ViewController* popup) override;
    void didFinishedSelectedAddress(const TRVRegionPersistentData& address, int owner) override;

    // Lists: the region ends, the goods type where one is asked, the weight
    // and the query button; the queries asked before, which can be cleared.
    int conditionRowCount() const override { return m_rowsOfConditionTV; }
    ui::TableViewCell* conditionCell(int row) override;
    int conditionRowHeight(int row) const override;
    void conditionSelected(int row) override;
    // The count is read straight from the list, so a table showing the history has to be reloaded
    // after the list changes, or it may ask for a row past the new end.
    int historyRowCount() const override { return int(m_cacheDataArray.size()); }
    ui::TableViewCell* historyCell(int row) override;
    void historySelected(int row) override;
    QWidget* historyHeader(int width, int height, const QRect& labelRect) override;
    int numberOfComponents(ui::PickerView* picker) override;
    int numberOfRows(ui::PickerView* picker, int component) override;
    QString titleForRow(ui::PickerView* picker, int row, int component) override;
    void didSelectRow(ui::PickerView* picker, int row, int component) override;
    void didBeginEditing(ui::TextField* field) override;
    void didEndEditing(ui::TextField* field) override;
    bool shouldChangeCharacters(ui::TextField* field, int location, int length, const QString& replacement) override;
    bool shouldClear(ui::TextField* field) override;
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;

    void TRVDataController_SearchFreightDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

private:
    // The role of a condition row in the current form.
    enum class Row { Origin, Destination, GoodsType, Weight, Button };
    // Turns a list index into a role, since the goods type row comes and goes. With the initial
    // four rows index 2 is the weight; with a fifth, index 2 is the goods type and the weight
    // moves to 3. Code that handles a condition row should go by the role, not the bare index.
    Row rowAt(int row) const;
    void setConditionRows(int rows);
    // Takes the weight as an argument, so it can also be given a text that the field does not hold
    // yet.
    void setQueryButtonState(const QString& weight);
    void animationForPickerView(ui::PickerView* picker);
    void hidePickerIfShown();
    void chooseGoodsType(int row);
    bool cacheQueryConditionsData();
    void reloadHistory();
    void copyHistoryRow(const TRVToolFreightQueryHistoryPersistentData_HMT& row);
    void layoutLists();

    TRVQueryToolScaffold* m_scaffold = nullptr;
    ui::TableView* m_queryConditionsTV = nullptr;
    ui::TableView* m_queryResultsTV = nullptr;
    ui::TableView* m_queryHistoryTV = nullptr;
    ui::Button* m_hotlineBtn = nullptr;
    ui::Button* m_filloderBtn = nullptr;
    ui::Button* m_infoBtn = nullptr;
    // Guarded, like the popup and the text fields below: the pointer turns null by itself when the
    // object is deleted, so test it before use.
    QPointer<ui::Button> m_queryBtn;
    ui::PickerView* m_typePV = nullptr;
    QPointer<PreferentialViewController> m_preferentialVC;
    QPointer<ui::TextField> m_originalTF;
    QPointer<ui::TextField> m_destinationTF;
    QPointer<ui::TextField> m_deliveryTypeTF;
    QPointer<ui::TextField> m_numberTF;

    QStringList m_typeArr;
    QList<TRVToolFreightQueryHistoryPersistentData_HMT> m_cacheDataArray;
    // Four rows are the two region ends, the weight and the button; asking for a goods type makes
    // five.
    int m_rowsOfConditionTV = 4;
    QString m_deliveryTypeText;
    TRVFreightInputUIData m_inputUIData;
    TRVFreightForm m_form;
    // Kept as state of its own, so that isTypePickerShown can answer without looking at the
    // picker's position.
    bool m_pickerShown = false;
};
