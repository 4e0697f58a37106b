/*
 * Declares a screen that is its own data source and delegate for both the list and the date
 * picker, and also listens to the amount fields and the currency chooser. Its lasting state is the
 * two currency codes, the dates and the kept row cells; the typed amount lives only in the source
 * row's field. viewDidLoad sets the codes and dates before it connects the list and the picker
 * that read them.
 */
#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Mainland/Tool/Rate/TRVChangeCurrencyViewController.h"
#include "UI/Mainland/Tool/Rate/TRVRateCell.h"

#include "controls/PickerView.h"
#include "table/SwipeCell.h"
#include "table/TableViewDelegate.h"
#include "text/TextField.h"

#include <QPointer>
#include <QStringList>

namespace ui {
class TableView;
}

// The exchange-rate tool: an amount in the source currency (CNY at first),
// the destination currency (USD at first), one of the last three dates, and
// the server's converted amount in the destination row. A swipe to the right
// on a currency row opens the chooser for that row.
class TRVRateViewController : public TRVBaseViewController,
                              public ChangeCurrencyDelegate,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate,
                              public ui::PickerViewDataSource,
                              public ui::PickerViewDelegate,
                              public ui::TextFieldDelegate
{
    Q_OBJECT
public:
    // A tool for anyone.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    explicit TRVRateViewController(QObject* parent = nullptr);

    // Empty until viewDidLoad has set the starting currencies.
    QString selectedCurrencyCodeFirst() const { return m_selectedCurrencyCodeFirst; }
    QString selectedCurrencyCodeSecond() const { return m_selectedCurrencyCodeSecond; }
    const QStringList& dateArray() const { return m_dateArray; }
    ui::TableView* queryConditionsTV() const { return m_queryConditionsTV; }
    ui::PickerView* datePV() const { return m_datePV; }
    // Null until the list has asked for the row, so callers have to test it; the same holds for
    // the two getters below.
    TRVRateCell* sourceRateCell() const { return m_sourceRateCell; }
    TRVRateCell* destRateCell() const { return m_destRateCell; }
    TRVRateDateCell* dateCell() const { return m_dateCell; }

    // Reads the fields at the moment of the call and sends a new request; the result arrives later
    // in the answer handler, not as a return value.
    void queryRate();
    void swipeTableViewCell(TRVRateCell* cell, ui::SwipeCell::Swipe swipe);
    void didFinishedSelectCurrencyCode(const QString& code, const QString& description,
                                       const ui::IndexPath& changeIndexPath) override;

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;
    int numberOfComponents(ui::PickerView* picker) override;
    // numberOfRows and didSelectRow exist twice, for list and picker, and are told apart by the
    // type of their first argument; change the right one of each pair.
    int numberOfRows(ui::PickerView* picker, int component) override;
    QString titleForRow(ui::PickerView* picker, int row, int component) override;
    void didSelectRow(ui::PickerView* picker, int row, int component) override;
    void didBeginEditing(ui::TextField* field) override;

    void TRVDataController_SearchExchangeRateDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

private:
    QString m_selectedCurrencyCodeFirst;
    QString m_selectedCurrencyCodeSecond;
    // The picker's row number is the index into this list, so a change of the dates needs a reload
    // of the picker.
    QStringList m_dateArray;
    ui::TableView* m_queryConditionsTV = nullptr;
    ui::PickerView* m_datePV = nullptr;
    // The cells are children of the screen's view, which deletes them; QPointer keeps these
    // members from dangling after that.
    QPointer<TRVRateCell> m_sourceRateCell;
    QPointer<TRVRateCell> m_destRateCell;
    QPointer<TRVRateDateCell> m_dateCell;
    QPointer<ui::TableViewCell> m_spacerCell;
};
