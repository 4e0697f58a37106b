/*
 * Declares the feedback screen, which acts as its own data source and delegate for the type list,
 * the text view, the text fields and the alerts. The callbacks share m_promptShown, which guards
 * the prompt, and m_inputUIData, which gathers the request. The control pointers stay null until
 * viewDidLoad() has run, so the accessors are of use only after that.
 */
#pragma once

#include "DataController/Setting/DataModel/UI/TRVAdviceInputUIData.h"
#include "UI/Common/Base/TRVBaseViewController.h"

#include "overlays/AlertView.h"
#include "table/TableViewDelegate.h"
#include "text/TextField.h"
#include "text/TextView.h"

namespace ui {
class Button;
class ImageView;
class Label;
class TableView;
} // namespace ui

// "意见反馈": one piece of feedback of one of ten types, up to 300 characters,
// with an optional name and contact. Whatever the answer, its alert closes the form.
class TRVSuggestViewController : public TRVBaseViewController,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate,
                                 public ui::TextViewDelegate,
                                 public ui::TextFieldDelegate,
                                 public ui::AlertViewDelegate
{
    Q_OBJECT
public:
    // What was typed stays.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    explicit TRVSuggestViewController(QObject* parent = nullptr);
    ~TRVSuggestViewController() override;

    QWidget* adviseTV() const { return m_adviseTV; }
    ui::TableView* suggestTypeTV() const { return m_suggestTypeTV; }
    QWidget* typeRow() const { return m_typeRow; }
    ui::Label* typeLbl() const { return m_typeLbl; }
    ui::ImageView* arrowIV() const { return m_arrowIV; }
    ui::TextView* suggestTV() const { return m_suggestTV; }
    ui::Label* descriptLbl() const { return m_descriptLbl; }
    ui::TextField* nameTF() const { return m_nameTF; }
    ui::TextField* contactTF() const { return m_contactTF; }
    ui::Button* submitButton() const { return m_submitButton; }
    // The text, name and contact in here are those of the last submission, not what the fields
    // show now; only the type follows the user at once.
    const TRVAdviceInputUIData& inputUIData() const { return m_inputUIData; }
    // True until the text view is first edited, then false for good.
    bool isPromptShown() const { return m_promptShown; }

    void toggleTypeList();
    void submitSuggest();

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;
    // The text fields' own editing start stays the delegate's do-nothing one.
    using ui::TextFieldDelegate::didBeginEditing;
    void didBeginEditing(ui::TextView* view) override;
    bool shouldChangeText(ui::TextView* view, int location, int length, const QString& replacement) override;
    bool shouldChangeCharacters(ui::TextField* field, int location, int length, const QString& replacement) override;
    bool shouldReturn(ui::TextField* field) override;
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;
    void TRVDataController_GiveAdviceDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;
    // Catches the taps on m_typeRow, where initControls() installs this object as the filter.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The alert's tag carries the outcome to clickedButtonAtIndex(): this one pops the screen, the
    // other leaves it open.
    static constexpr int SentAlertTag = 1;
    static constexpr int FailedAlertTag = 2;
    // Meant to run once, from viewDidLoad(): each call would make a second set of controls.
    void initControls();

    // Passed by address to giveAdviceWithData(); as a member it outlives the submitSuggest() call.
    TRVAdviceInputUIData m_inputUIData;
    bool m_promptShown = true;
    // Parent of the form's rows, but not of m_suggestTypeTV, which is its sibling under the root
    // view.
    QWidget* m_adviseTV = nullptr;
    QWidget* m_typeRow = nullptr;
    ui::TableView* m_suggestTypeTV = nullptr;
    ui::Label* m_typeLbl = nullptr;
    ui::ImageView* m_arrowIV = nullptr;
    ui::TextView* m_suggestTV = nullptr;
    ui::Label* m_descriptLbl = nullptr;
    ui::TextField* m_nameTF = nullptr;
    ui::TextField* m_contactTF = nullptr;
    ui::Button* m_submitButton = nullptr;
};
