#pragma once

#include "DataController/Address/DataModel/UI/TRVAddressBookItemOutputUIData.h"
#include "DataController/Common/TRVAnswerTickets.h"
#include "UI/Common/AddressForm/TRVRegionalAddressBookViewController.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/BookTime/BookTimeActionSheet.h"
#include "UI/Common/FillOrder/SubmitSuccedViewDelegate_HMT.h"
#include "UI/Common/FillOrder/TRVRegionalOrderRules.h"
#include "UI/Common/ShareComponentActionSheet.h"

#include "UI/Common/FillOrder/TRVFillOrderCells.h"

#include "controls/Label.h"
#include "table/TableViewDelegate.h"
#include "text/TextField.h"

#include <QPointer>

#include <optional>

namespace ui {
class Button;
class Label;
class TableView;
} // namespace ui

// The order forms of the regions outside the mainland: a sender from the
// member's address book and the rows a region asks for (goods content,
// declared value and its currency, weight, destination country, remark),
// under one foldable header; the Hong Kong, Macau and Taiwan form also books
// a pick-up time offered for the sender's district. The submit button turns
// red exactly while every required row is filled and a sender is chosen,
// after whatever edit. A submission sends the chosen entry's contact, waits
// for its own answer and shows the submitted screen with the order number.
class TRVRegionalOrderFormViewController : public TRVBaseViewController,
                                           public ui::TableViewDataSource,
                                           public ui::TableViewDelegate,
                                           public ui::TextFieldDelegate,
                                           public TRVRegionalAddressBookDelegate,
                                           public ShareComponentActionSheetDelegate,
                                           public BookTimeActionSheetDelegate,
                                           public SubmitSuccedViewDelegate_HMT
{
    Q_OBJECT
public:
    MemberHold memberHold() const override { return MemberHold::Resets; }
    enum class Field { Sender, Content, Value, Weight, Destination, Remark };
    struct Policy
    {
        QList<Field> fields;
        int remarkLimit = 10;
        bool booksPickUp = false;
    };
    static constexpr int ToolsHeight = 80;

    explicit TRVRegionalOrderFormViewController(Policy policy, QObject* parent = nullptr);
    ~TRVRegionalOrderFormViewController() override;

    const Policy& policy() const { return m_policy; }
    ui::TableView* fillOrderTV() const { return m_fillOrderTV; }
    QWidget* toolsView() const { return m_toolsView; }
    ui::Button* freightBtn() const { return m_freightBtn; }
    ui::Button* rangeBtn() const { return m_rangeBtn; }
    ui::Button* forbiddenBtn() const { return m_forbiddenBtn; }
    ui::Button* submitBtn() const { return m_submitBtn; }
    ui::Label* bookTimeLbl() const { return m_bookTimeLbl; }
    QWidget* bookTimeRow() const { return m_bookTimeRow; }
    ui::Button* arrowButton() const { return m_arrowButton; }
    // The cell of a row, once the table has shown it.
    TRVFillOrderCell* cell(Field field) const;
    TRVFillOrderSummaryCell* senderInfoCell() const;
    // The value row's currency button.
    ui::Button* currencyButton() const;
    // Option button 0 Hong Kong dollar, 1 yuan, 2 pataca, 3 New Taiwan dollar.
    ui::Button* currencyOption(int option) const { return m_options.value(option); }
    ShareComponentActionSheet* destinationSheet() const { return m_destinationSheet; }
    BookTimeActionSheet* bookTimeSheet() const { return m_bookTimeSheet; }
    TRVBaseViewController* successVC() const { return m_successVC; }
    const std::optional<TRVAddressBookItemOutputUIData>& senderAddressBook() const { return m_senderAddressBook; }
    QString currencyType() const { return m_currency.code(); }
    QString countryCode() const { return m_countryCode; }
    QString bookTime() const { return m_bookTime; }
    bool isCanBook() const { return m_isCanBook; }
    bool isShowToolsView() const { return m_isShowToolsView; }
    bool rowsShown() const { return m_rowsShown; }

    void buttonAction_HiddenOrShowToolsView();
    void buttonAction_HiddenOrShowCells();
    void buttonAction_Submit();
    void selectCurrency();
    void optionPressed(int option);
    void selectBookTime();
    void goToFreightPage();
    void goToRangePage();
    void goToForbiddenPage();
    void judgeTextIsNull();

    void AddressBookViewController(TRVRegionalAddressBookViewController* list,
                                   const TRVAddressBookItemOutputUIData& item) override;
    QString shareComponentActionSheet(ShareComponentActionSheet* sheet, int type) override;
    QByteArray mediaDataForShare() override;
    void selectedDestinationCountry(const QString& name, const QString& code) override;
    void selectedBookDateAndTimeFinished(const QString& text) override;
    // The submitted screen sends nothing; the form has nothing to do.
    void SuccessViewController(SubmitSuccessViewController_HMT* screen, int popToOtherPage) override;

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    QWidget* viewForHeader(ui::TableView* table, int section) override;
    int heightForFooter(ui::TableView* table, int section) override;
    QWidget* viewForFooter(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

    bool shouldChangeCharacters(ui::TextField* field, int location, int length, const QString& replacement) override;
    bool shouldClear(ui::TextField* field) override;
    bool shouldReturn(ui::TextField* field) override;

    void TRVDataController_GetBookSendTimeListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_SubmitOrderDidFinished(const TRVOutputUIData* data) override;

protected:
    // The region's address book in pick mode.
    virtual TRVRegionalAddressBookViewController* makeAddressBook() const = 0;

    void viewDidLoad() override;
    void keyboardWillShow(const platform::Notification& notification) override;
    void keyboardWillHide(const platform::Notification& notification) override;
    // The sender chosen from the book of the member who left goes, with the
    // pick-up slots of that sender's district and every wait for that member;
    // what was typed stays.
    void memberDidChange() override;

private:
    static int positionOf(Field field);
    // A row's height: the sender's follows the entry chosen.
    int heightOf(Field field) const;
    ui::TextField* field(Field field) const;
    QString text(Field field) const;
    std::optional<Field> fieldOf(const ui::TextField* textField) const;
    // Every required row filled (with `edited` holding `proposed`) and a sender chosen.
    bool isComplete(std::optional<Field> edited = std::nullopt, const QString& proposed = QString()) const;
    void setSubmitEnabled(bool enabled);
    void configSender();
    void askForSlots();
    void layoutViews();
    void closeToolsView();
    QWidget* makeBookingRow();

    Policy m_policy;
    std::optional<TRVAddressBookItemOutputUIData> m_senderAddressBook;
    TRVRegionalOrderRules::CurrencyChoice m_currency;
    QString m_countryCode;
    QString m_bookTime;
    bool m_isCanBook = false;
    bool m_isShowToolsView = false;
    bool m_rowsShown = true;
    int m_keyboardHeight = 0;
    QStringList m_dateArr;
    QList<QStringList> m_timeArr;
    TRVAnswerTickets m_slotTickets{TRVAnswerTickets::Holding::ForTheMember};
    TRVAnswerTickets m_submitTickets{TRVAnswerTickets::Holding::ForTheMember};

    ui::TableView* m_fillOrderTV = nullptr;
    QWidget* m_toolsView = nullptr;
    ui::Button* m_freightBtn = nullptr;
    ui::Button* m_rangeBtn = nullptr;
    ui::Button* m_forbiddenBtn = nullptr;
    ui::Button* m_submitBtn = nullptr;
    ui::Button* m_arrowButton = nullptr;
    QPointer<QWidget> m_bookTimeRow;
    QPointer<ui::Label> m_bookTimeLbl;
    QList<ui::Button*> m_options;
    QHash<Field, QPointer<TRVFillOrderCell>> m_cells;
    ShareComponentActionSheet* m_destinationSheet = nullptr;
    QPointer<BookTimeActionSheet> m_bookTimeSheet;
    QPointer<TRVBaseViewController> m_successVC;
};
