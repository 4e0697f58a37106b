#pragma once

#include "UI/Common/AddressForm/TRVAddressFormEngine.h"
#include "UI/Common/AddressForm/TRVAddressFormSave.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewDelegate.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/ContactPicker/TRVContactPickerViewController.h"
#include "UI/Common/AddressForm/TRVAddressBookContectPickerView.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookDetailCells.h"

#include "speech/SpeechRecognizer.h"
#include "table/TableViewDelegate.h"
#include "text/TextField.h"

#include <QMetaType>
#include <QPointer>

#include <functional>
#include <memory>

namespace ui {
class Button;
class TableView;
class Toolbar;
} // namespace ui

// The form of one sender (book 0) or receiver (book 1) address: name, a
// mobile or a landline number (by hand or from the contacts), the region
// (picked, or located) and the detail address (typed or spoken), and for
// senders the default switch. Show type 0 adds an entry, any other changes
// the given one. Logged out, a valid entry is only announced, not stored.
// A first address (`isFirstAddressBook`) is announced after its save and the
// re-read of its book; with `forceBackToFillOrder` the form then goes back
// past the list that opened it.
class TRVAddressBookDetailViewController : public TRVBaseViewController,
                                           public ui::TableViewDataSource,
                                           public ui::TableViewDelegate,
                                           public ui::TextFieldDelegate,
                                           public TRVAddressBookContectPickerDelegate,
                                           public TRVContactPickerDelegate,
                                           public platform::SpeechRecognizerDelegate,
                                           public TRVAddressPickerViewDelegate
{
    Q_OBJECT
public:
    static QString pickUpFirstCreatedAddressBookNotification()
    {
        return QStringLiteral("TRVPickUpFirstCreatedAddressBookNotification");
    }
    // The screen that picks a region for `form`; the shared region picker,
    // which reports back through didFinishedSelectedAddress().
    using RegionPickerFactory = std::function<TRVBaseViewController*(TRVAddressBookDetailViewController* form,
                                                                     int moduleType)>;
    static void setRegionPickerFactory(RegionPickerFactory factory);

    // By default the form of an existing sender entry, none given.
    explicit TRVAddressBookDetailViewController(int addressBookType = 0, int showType = 1,
                                                std::optional<TRVAddressBookItemOutputUIData> entry = std::nullopt,
                                                QObject* parent = nullptr);
    ~TRVAddressBookDetailViewController() override;

    int addressBookType() const { return m_engine.bookType(); }
    int addressBookEditType() const { return m_showType; }
    const TRVAddressBookItemOutputUIData& addressBookData() const { return m_engine.entry(); }
    const TRVAddressFormEngine& engine() const { return m_engine; }
    bool isFirstAddressBook() const { return m_isFirstAddressBook; }
    void setIsFirstAddressBook(bool first) { m_isFirstAddressBook = first; }
    bool forceBackToFillOrder() const { return m_forceBackToFillOrder; }
    void setForceBackToFillOrder(bool force) { m_forceBackToFillOrder = force; }
    bool isMobile() const { return m_engine.isMobile(); }
    bool allowAutoLocation() const { return m_engine.allowAutoLocation(); }
    void setAllowAutoLocation(bool allow);
    // Told the ticket of each save this form sends (the list that opened it
    // applies that save's answer at once).
    void setSaveSent(std::function<void(TRVAnswerTicket)> sent) { m_save.setSaveSent(std::move(sent)); }

    ui::TableView* tableview() const { return m_tableview; }
    ui::Button* completeBarButton() const { return m_completeButton; }
    ui::Toolbar* toolbar() const { return m_toolbar; }
    TRVAddressBookDetailNameMobeilCell* nameMobeilCell() const { return m_nameMobeilCell; }
    TRVAddressBookDetailRegionCell* regionCell() const { return m_regionCell; }
    TRVAddressBookDetailAddressCell* addressCell() const { return m_addressCell; }
    TRVAddressBookDetailDefaultCell* defaultCell() const { return m_defaultCell; }
    ui::Button* anZhiBaoButton() const { return m_anZhiBaoButton; }
    platform::SpeechRecognizer* recognizer() const { return m_recognizer.get(); }

    void submitAddressBook();
    void updateAddressBookData();
    void autoSetRegion();
    void showAddressPicker();
    void showAddressBookContectPickerFromRect(QRect rect);
    void showSystemAddressBook();
    void showAnzhibaoInfo();
    void showMic();
    void getAddressBookWithType(int type);
    // The region the picker reports.
    void didFinishedSelectedAddress(const TRVRegionPersistentData& region, int owner) override;

    // Table.
    int numberOfSections(ui::TableView* table) override;
    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    int heightForFooter(ui::TableView* table, int section) override;
    QWidget* viewForHeader(ui::TableView* table, int section) override;
    // Fields.
    bool shouldChangeCharacters(ui::TextField* field, int location, int length, const QString& replacement) override;
    bool shouldClear(ui::TextField* field) override;
    bool shouldReturn(ui::TextField* field) override;
    void didEndEditing(ui::TextField* field) override;
    // Number kind chooser and contact picker.
    void addressBookContectPicker(TRVAddressBookContectPickerView* picker, int index) override;
    void contactPickerDidCancel(TRVContactPickerViewController* picker) override;
    void contactPicker(TRVContactPickerViewController* picker, const platform::Contact& person,
                       const platform::ContactPhone& phone) override;
    // Speech.
    void onResults(const QVariantList& results, bool isLast) override;

    // Facade answers.
    void TRVDataController_GetCitiesIDDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AddAddressBookDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_UpdateAddressBookDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetSenderAddressBookListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetReciverAddressBookListDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;
    // An entry being changed, and a new one typed for the member's book, are
    // the member's: the form goes with the member, so that what one member
    // typed is never saved to the next one's book.
    MemberHold memberHold() const override { return MemberHold::OneObject; }
    void viewWillDisappear(bool animated) override;
    void keyboardWillChangeFrame(const platform::Notification& notification) override;

private:
    TRVAddressFormEngine::Fields fields() const;
    void configureCells();
    void entrySaved();
    void firstPageAnswered(int book, const TRVOutputUIData* data);
    void announceAndGoBack();

    TRVAddressFormEngine m_engine;
    TRVAddressFormSave m_save;
    int m_showType;
    bool m_isFirstAddressBook = false;
    bool m_forceBackToFillOrder = false;
    int m_detailCursor = 0;
    int m_keyboardHeight = 0;

    ui::TableView* m_tableview = nullptr;
    ui::Button* m_completeButton = nullptr;
    ui::Toolbar* m_toolbar = nullptr;
    ui::Button* m_anZhiBaoButton = nullptr;
    QPointer<TRVAddressBookDetailNameMobeilCell> m_nameMobeilCell;
    QPointer<TRVAddressBookDetailRegionCell> m_regionCell;
    QPointer<TRVAddressBookDetailAddressCell> m_addressCell;
    QPointer<TRVAddressBookDetailDefaultCell> m_defaultCell;
    std::unique_ptr<platform::SpeechRecognizer> m_recognizer;
};

// Carried by the first-address notification.
Q_DECLARE_METATYPE(TRVAddressBookItemOutputUIData)
