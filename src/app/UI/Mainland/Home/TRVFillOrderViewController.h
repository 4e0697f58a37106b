/*
 * Runs an order form from the choice of a sender to the result screen. The capability flags,
 * payment method and booking flag describe the layout, and the table callbacks turn it into
 * sections and rows. On submission the values are read back from the visible cells and the chosen
 * address entries into one reusable order record, which goes out by one of three routes depending
 * on login, phone and code. Answers arrive as broadcasts, so a handler first matches its ticket
 * and only then touches the screen. Success pushes the result screen, while a member's order may
 * first detour through a code popup.
 */
#pragma once

#include "DataController/Address/DataModel/UI/TRVAddressBookItemOutputUIData.h"
#include "DataController/Common/TRVAnswerTickets.h"
#include "DataController/Order/DataModel/UI/TRVOrderItemInputUIData.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/BookTime/BookTimeActionSheet.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
#include "UI/Mainland/Home/FillOrder/SubmitSuccessViewController.h"
#include "UI/Common/FillOrder/TRVFillOrderRules.h"
#include "UI/Common/Popup/TRVSecondPopupDelegate.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewControllerDelegate.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardViewController.h"

#include "Scheduler.h"
#include "table/TableViewDelegate.h"
#include "text/TextField.h"

#include <QPointer>

#include <optional>

namespace ui {
class Button;
class CheckBox;
class Label;
class TableView;
} // namespace ui

class InsuranceRulesViewController;
class TRVFillOrderCell;
class TRVFillOrderMsgCaptchaCell;
class TRVFillOrderOtherGoodsCell;
class TRVFillOrderSummaryCell;
class TRVSpiteOrderVerifyViewController;

// The mainland order form ("我要寄件"): a sender (and, where the sender's area
// offers the hand-over options, a receiver) from the address book, the
// hand-over and the payment, weight, goods, insured value and remark, an
// optional pick-up time, and for a guest a mobile number with an SMS code.
// Its rules live in TRVFillOrderRules; its rows are TRVFillOrderCells.
class TRVFillOrderViewController : public TRVBaseViewController,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate,
                                   public ui::TextFieldDelegate,
                                   public TRVSecondPopupDelegate,
                                   public BookTimeActionSheetDelegate,
                                   public TRVAddressBookViewControllerDelegate,
                                   public SubmitSuccedViewDelegate,
                                   public TRVMyCardViewControllerDelegate,
                                   public TRVGoodsDetailViewControllerDelegate
{
    Q_OBJECT
public:
    MemberHold memberHold() const override { return MemberHold::Resets; }
    explicit TRVFillOrderViewController(QObject* parent = nullptr);
    ~TRVFillOrderViewController() override;

    // What the table shows now.
    bool isShipperTypeLayout() const;
    QList<TRVFillOrderRules::Section> sectionList() const;
    QList<TRVFillOrderRules::Row> rowsOf(int section) const;
    bool isEOrder() const { return m_capabilities.eOrder; }
    bool isSelfOrder() const { return m_capabilities.selfOrder; }
    bool isLinSheOrder() const { return m_capabilities.linSheOrder; }
    int payMethodType() const { return m_payMethodType; }
    // The order type that is sent. A submission reads it once and uses that value for the
    // hand-over fields, the route and the record, so the three agree.
    unsigned submitType() const;
    int heightOfFooter() const { return m_heightOfFooter; }
    QString bookTime() const { return m_bookTime; }
    bool isCanBook() const { return m_isCanBook; }
    // Starts at kCountdownSeconds, drops by one with each timer tick, and is back at the full
    // value once the countdown has ended.
    int secondsCountDown() const { return m_secondsCountDown; }
    bool isShowToolsView() const { return m_isShowToolsView; }

    ui::TableView* fillOrderTV() const { return m_fillOrderTV; }
    QWidget* toolsView() const { return m_toolsView; }
    ui::Button* submitBtn() const { return m_submitBtn; }
    ui::CheckBox* termsCBV() const { return m_termsCBV; }
    BookTimeActionSheet* bookTimeSheet() const { return m_bookTimeSheet; }
    SubmitSuccessViewController* successVC() const { return m_successVC; }
    InsuranceRulesViewController* insuranceRulesVC() const { return m_insuranceRulesVC; }
    TRVSpiteOrderVerifyViewController* spiteVC() const { return m_spiteVC; }
    // May be null. The result step tests it before handing over the attachments.
    TRVGoodsDetailViewController* goodsVC() const { return m_goodsVC; }
    // Refers to the form's own record, which the next submission overwrites in place. Copy it if
    // the values have to outlive that.
    const TRVOrderItemInputUIData& orderInputUIData() const { return m_orderInputUIData; }

    // Capability lookup over the local three-in-one rows; sets the layout.
    void eOrderInfo(const QString& cityID, const QString& countyID, const QString& provinceID, const QString& address);
    void refreshTableView(const TRVAddressBookItemOutputUIData& entry);
    void judgeTextIsNull();

    // Options.
    void buttonAction_ShipperTypeBtn(int option);
    void buttonAction_PaymentBtn(int option);
    void buttonAction_ShipperTypeInstructions();
    void buttonAction_InsuranceRules();
    void buttonAction_Terms();
    void buttonAction_HiddenOrShowToolsView();
    void goToFreightPage();
    void goToRangePage();
    void goToForbiddenPage();
    void buttonAction_AttachmentBtn();
    void selectBookTime();
    // Ends editing and then builds and sends the order. Without a chosen sender it sends nothing
    // and shows no loading view.
    void buttonAction_Submit();
    // Checks the typed mobile, starts the countdown and then asks for the code. An invalid number
    // gets an alert and leaves timer and button as they were.
    void buttonAction_CaptchaBtn();
    void timeFireMethod();
    // Reached both when the count runs out and when the code request fails, so it has to work from
    // any point of the countdown.
    void endCaptchaCountdown();

    // Delegates.
    void AddressBookViewController(class TRVAddressBookViewController* list,
                                   const TRVAddressBookItemOutputUIData& item) override;
    void myCardViewController(TRVMyCardViewController* list, const TRVCardItemOutputUIData& card) override;
    void goodsDetailViewController(TRVGoodsDetailViewController* screen, int contentLength,
                                   int selectImageCount) override;
    void goodsDetailViewControllerDidCancel(TRVGoodsDetailViewController* screen) override;
    void selectedBookDateAndTimeFinished(const QString& text) override;
    void cancelButtonClicked(ui::ViewController* popup) override;
    void submitButtonClicked(ui::ViewController* popup) override;
    void SuccessViewController(SubmitSuccessViewController* screen, int page) override;

    // Answers.
    void TRVDataController_GetBookSendTimeListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetThreeInOneCitiesDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetCardListDidFinished(const TRVOutputUIData* data) override;
    // Answer to a member's order sent without a code. Status "3" leads to the code popup; other
    // refusals are shown as a message.
    void TRVDataController_SubmitOrderDidFinished(const TRVOutputUIData* data) override;
    // Answer to an order sent with a code. A refusal is reported inside the code popup, which
    // stays open for another try.
    void TRVDataController_SubmitOrderByCaptchaDidFinished(const TRVOutputUIData* data) override;
    // Also called directly by the expired-login handler below, so it must accept a record that
    // came through that broadcast.
    void TRVDataController_SubmitOrderByCaptchaWithoutLoginDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetOrderCaptchaWithoutLoginDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data) override;

    // Table.
    int numberOfSections(ui::TableView* table) override;
    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    int heightForFooter(ui::TableView* table, int section) override;
    QWidget* viewForHeader(ui::TableView* table, int section) override;
    QWidget* viewForFooter(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

    // Fields.
    bool shouldChangeCharacters(ui::TextField* field, int location, int length, const QString& replacement) override;
    bool shouldReturn(ui::TextField* field) override;
    bool shouldClear(ui::TextField* field) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void keyboardWillShow(const platform::Notification& notification) override;
    void keyboardWillHide(const platform::Notification& notification) override;
    // The sender, receiver and card chosen from the books of the member who
    // left go, with the pick-up times of that sender's city and every wait
    // for that member; what was typed stays. The next member's sender is
    // preset when the form next appears.
    void memberDidChange() override;

private:
    void initRequireData();
    void presetSender();
    void showFirstLoadOverlay();
    void fillOrderFooterView();
    void requestBookTimes();
    void shipperTypeDefaultStatus();
    void paymentDefaultStatus();
    void setMonthlyCardRow(bool present);
    void resetAttachmentButtonImage();
    void configSummary(TRVFillOrderSummaryCell* cell, const std::optional<TRVAddressBookItemOutputUIData>& entry);
    void configOtherCell(TRVFillOrderCell* cell, TRVFillOrderRules::Row row);
    void orderDataForSubmit();
    // The cell may be null, in which case name, phone and address come from the entry. The sender
    // flag only decides whether the entry's default mark is copied.
    TRVOrderContactInputUIData contactOf(const TRVFillOrderSummaryCell* cell,
                                         const TRVAddressBookItemOutputUIData& entry, bool sender) const;
    // The user ID is needed for the attachments of the order. A member's comes from the local
    // store, a guest's from the answer itself, which is why the caller passes it in.
    void pushResult(const class TRVOrderItemOutputUIData& order, const QString& userID);
    void showMessage(const TRVOutputUIData* data);
    void markSenderLastUsed();
    void applySubmitState(const TRVFillOrderRules::FormState& state);
    TRVFillOrderRules::FormState formState() const;
    TRVFillOrderRules::Field fieldKind(const ui::TextField* field) const;
    ui::TextField* fieldOf(TRVFillOrderCell* cell) const;
    void moveToolsView(bool shown);
    void paintCaptchaButton();
    void pushCompanion(TRVBaseViewController* screen);

    ui::TableView* m_fillOrderTV = nullptr;
    QWidget* m_toolsView = nullptr;
    ui::Button* m_freightBtn = nullptr;
    ui::Button* m_rangeBtn = nullptr;
    ui::Button* m_forbiddenBtn = nullptr;
    bool m_isShowToolsView = false;

    TRVFillOrderRules::Capabilities m_capabilities;
    // Guards m_bookTime: while this is false the result screen is given an empty time, even if one
    // was picked earlier.
    bool m_isCanBook = false;
    // Sent as the order's payment method and also passed to the hand-over rules together with the
    // monthly card text.
    int m_payMethodType = TRVFillOrderRules::SenderCash;
    bool m_monthlyCardRow = false;
    int m_heightOfFooter = 54;
    // The keyboard's height while it is up: the form ends above it.
    int m_keyboardHeight = 0;

    // The rows the form configured last, one per kind.
    QPointer<TRVFillOrderSummaryCell> m_senderInfoCell;
    QPointer<TRVFillOrderSummaryCell> m_receiverInfoCell;
    QPointer<TRVFillOrderCell> m_senderPaymentCell;
    QPointer<TRVFillOrderCell> m_senderWeightCell;
    QPointer<TRVFillOrderOtherGoodsCell> m_otherGoodsCell;
    QPointer<TRVFillOrderCell> m_otherInsuranceCell;
    QPointer<TRVFillOrderCell> m_senderRemarkCell;
    QPointer<TRVFillOrderCell> m_shipperTypeCell;
    QPointer<TRVFillOrderCell> m_monthlyCardCell;
    QPointer<TRVFillOrderCell> m_mobileCell;
    QPointer<TRVFillOrderMsgCaptchaCell> m_msgCaptchaCell;

    // Texts typed into the rows: a row that scrolls away or is rebuilt keeps them.
    QHash<int, QString> m_texts;

    // The submission code uses this pointer and m_spiteVC without a null test, so both screens
    // must exist before an order can be sent. A member's order asks m_spiteVC for its code every
    // time, even if the popup was never opened.
    SubmitSuccessViewController* m_successVC = nullptr;
    InsuranceRulesViewController* m_insuranceRulesVC = nullptr;
    TRVSpiteOrderVerifyViewController* m_spiteVC = nullptr;
    // Watched rather than held by a plain pointer, so a destroyed goods screen reads as null and
    // the upload is skipped.
    QPointer<TRVGoodsDetailViewController> m_goodsVC;
    QPointer<BookTimeActionSheet> m_bookTimeSheet;
    QPointer<QWidget> m_transparentView;

    // Empty means that no order can be sent. It can also become empty while an answer is awaited,
    // because a change of member drops it, so answer handlers test it again.
    std::optional<TRVAddressBookItemOutputUIData> m_senderAddressBook;
    // Sent only if the hand-over rules ask for a receiver. If it is empty, the order goes out
    // without one.
    std::optional<TRVAddressBookItemOutputUIData> m_receiverAddressBook;
    int m_selectedSection = 0;
    bool m_presetOnAppear = false;

    // One record serves all submissions of this form. A field added to it must be set or cleared
    // on every submission, or the previous order's value goes out again.
    TRVOrderItemInputUIData m_orderInputUIData;
    QString m_bookTime;
    QStringList m_dateArr;
    QList<QStringList> m_timeArr;

    // Holds the number the next tick will show, so it is decremented after the title is written.
    int m_secondsCountDown = TRVFillOrderRules::kCountdownSeconds;
    // Its callback captures this form and fires every 1000 ms until endCaptchaCountdown stops it.
    platform::Timer m_countDownTimer;
    // Together with m_lenghtOfContent this tells whether goods details were entered. Only when
    // both are 0 does the result screen offer its attachment view.
    int m_numberOfImages = 0;
    int m_lenghtOfContent = 0;

    ui::Button* m_submitBtn = nullptr;
    ui::CheckBox* m_termsCBV = nullptr;

    // The requests this form waits for; every open form hears every answer.
    // Those made for the member end with the member.
    TRVAnswerTickets m_submissionTickets;
    // A guest's order, whose expired login is answered by that broadcast alone.
    TRVAnswerTicket m_guestOrder;
    TRVAnswerTickets m_bookTimeTickets{TRVAnswerTickets::Holding::ForTheMember};
    TRVAnswerTickets m_cardTickets{TRVAnswerTickets::Holding::ForTheMember};
    // Unlike the submission tickets, these are not cleared by a new request: an earlier code
    // request that is still open keeps its claim to an answer.
    TRVAnswerTickets m_smsCodeTickets;
};
