#pragma once

#include "UI/Common/AddressForm/TRVAddressFormCells.h"
#include "UI/Common/AddressForm/TRVAddressFormEngine.h"
#include "UI/Common/AddressForm/TRVAddressFormSave.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewDelegate.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/AddressForm/TRVAddressBookContectPickerView.h"

#include "table/TableViewDelegate.h"
#include "text/TextField.h"

#include <QPointer>

#include <functional>

namespace ui {
class Button;
class TableView;
} // namespace ui

// The address form of the Hong Kong, Macau and Taiwan and the overseas
// members: name, a mobile or a landline (area code and number, each in its
// own field), the region from the region picker, the detail address and, in
// the sender book, the default switch. Show type 0 adds an entry, any other
// changes the given one. "完成" checks the fields (the last missing one is
// named), sends the entry and waits for its own answer: success goes back,
// failure tells the server's message and keeps what was typed. A region gives
// its policy (what the region row shows, when a region counts as chosen,
// whether a landline needs its area code) and its five row classes
// (`rowsOf`). The number fields take what is typed or pasted ("+852 6123
// 4567", "212-555-0100"): numbers of those places are written many ways, and
// a save checks only that a field is not empty.
class TRVRegionalAddressFormViewController : public TRVBaseViewController,
                                             public ui::TableViewDataSource,
                                             public ui::TableViewDelegate,
                                             public ui::TextFieldDelegate,
                                             public TRVAddressBookContectPickerDelegate,
                                             public TRVAddressPickerViewDelegate
{
    Q_OBJECT
public:
    enum RowKind { NameRow, PhoneRow, RegionRow, AddressRow, DefaultRow };

    // A region's row classes: the reuse identifier and a new row of each kind.
    struct Rows
    {
        QString (*reuseIdentifier)(RowKind kind) = nullptr;
        ui::TableViewCell* (*make)(RowKind kind) = nullptr;
    };
    // The rows of the classes given in the order of the row kinds.
    template <class... Classes> static Rows rowsOf()
    {
        static_assert(sizeof...(Classes) == DefaultRow + 1, "a class for every row kind");
        Rows rows;
        rows.reuseIdentifier = [](RowKind kind) {
            const QString identifiers[] = {Classes::reuseIdentifier()...};
            return identifiers[kind];
        };
        rows.make = [](RowKind kind) {
            ui::TableViewCell* (*const makers[])() = {[]() -> ui::TableViewCell* { return new Classes; }...};
            return makers[kind]();
        };
        return rows;
    }

    // The screen that picks a region for a form; by default the shared region picker.
    using RegionPickerFactory = std::function<TRVBaseViewController*(TRVRegionalAddressFormViewController* form)>;
    static void setRegionPickerFactory(RegionPickerFactory factory);

    TRVRegionalAddressFormViewController(TRVAddressRegionPolicy policy, Rows rows, int addressBookType, int showType,
                                         std::optional<TRVAddressBookItemOutputUIData> entry,
                                         QObject* parent = nullptr);
    ~TRVRegionalAddressFormViewController() override;

    int addressBookType() const { return m_engine.bookType(); }
    int addressBookEditType() const { return m_showType; }
    const TRVAddressBookItemOutputUIData& addressBookData() const { return m_engine.entry(); }
    const TRVAddressFormEngine& engine() const { return m_engine; }
    bool isMobile() const { return m_engine.isMobile(); }
    // Told the ticket of each save this form sends (the list that opened it
    // applies that save's answer at once).
    void setSaveSent(std::function<void(TRVAnswerTicket)> sent) { m_save.setSaveSent(std::move(sent)); }

    ui::TableView* tableview() const { return m_tableview; }
    ui::Button* completeBarButton() const { return m_completeButton; }
    TRVAddressFormTextCell* nameCell() const { return m_nameCell; }
    TRVAddressFormPhoneCell* mobeilCell() const { return m_mobeilCell; }
    TRVAddressFormRegionCell* regionCell() const { return m_regionCell; }
    TRVAddressFormTextCell* addressCell() const { return m_addressCell; }
    TRVAddressFormDefaultCell* defaultCell() const { return m_defaultCell; }

    void submitAddressBook();
    void updateAddressBookData();
    void showAddressPicker();
    void showAddressBookContectPickerFromRect(QRect rect);
    void didFinishedSelectedAddress(const TRVRegionPersistentData& region, int owner) override;
    void addressBookContectPicker(TRVAddressBookContectPickerView* picker, int index) override;

    int numberOfSections(ui::TableView* table) override;
    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    int heightForFooter(ui::TableView* table, int section) override;
    QWidget* viewForHeader(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

    bool shouldReturn(ui::TextField* field) override;
    void didEndEditing(ui::TextField* field) override;

    void TRVDataController_AddAddressBookDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_UpdateAddressBookDidFinished(const TRVOutputUIData* data) override;

protected:
    // An entry being changed, and a new one typed for the member's book, are
    // the member's: the form goes with the member, so that what one member
    // typed is never saved to the next one's book.
    MemberHold memberHold() const override { return MemberHold::OneObject; }
    // A row tap ends the editing (the overseas form leaves the keyboard up).
    virtual bool selectingRowEndsEditing() const { return true; }

    void viewDidLoad() override;
    void keyboardWillChangeFrame(const platform::Notification& notification) override;

private:
    static RowKind kindAt(const ui::IndexPath& path);
    // The region row's text: the chosen place, or the prompt to choose one.
    QString regionShown() const;
    TRVAddressFormEngine::Fields fields() const;
    void layoutTable();

    TRVAddressFormEngine m_engine;
    Rows m_rows;
    TRVAddressFormSave m_save;
    int m_showType;
    int m_keyboardHeight = 0;

    ui::TableView* m_tableview = nullptr;
    ui::Button* m_completeButton = nullptr;
    QPointer<TRVAddressFormTextCell> m_nameCell;
    QPointer<TRVAddressFormPhoneCell> m_mobeilCell;
    QPointer<TRVAddressFormRegionCell> m_regionCell;
    QPointer<TRVAddressFormTextCell> m_addressCell;
    QPointer<TRVAddressFormDefaultCell> m_defaultCell;
};
