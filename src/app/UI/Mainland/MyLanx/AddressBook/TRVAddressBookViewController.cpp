/*
 * Puts a two-segment book switch above the shared address list and adds two actions to it: handing
 * a picked entry to the delegate and making an entry the default of its book. A change of segment
 * moves the base list to the other book and asks for its first page. A default choice is kept as
 * an entry ID and a ticket until its answer comes or the member changes. A successful answer marks
 * the stored entry and reloads page 1.
 */
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookCell.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookDetailViewController.h"
#include "UI/Common/AddressForm/TRVAddressBookRows.h"

#include "controls/SegmentedControl.h"
#include "overlays/AlertView.h"
#include "table/TableView.h"

namespace {

// The switch takes y 8 to 36 of this strip, leaving 8 free below it. listTop() returns the same
// height, so moving the switch means checking both.
constexpr int kTypeBarHeight = 44;

} // namespace

TRVAddressBookViewController::TRVAddressBookViewController(int addressBookType, int mode, QObject* parent)
    : TRVAddressBookListBase(addressBookType, mode, parent)
    , m_mode(mode)
{
}

TRVAddressBookViewController::~TRVAddressBookViewController()
{
    m_delegate = nullptr;
}

void TRVAddressBookViewController::viewDidLoad()
{
    TRVAddressBookListBase::viewDidLoad();
    QWidget* root = view();
    m_typeControl = new ui::SegmentedControl({TRVLocalizedString("寄件人地址"), TRVLocalizedString("收件人地址")}, root);
    m_typeControl->setObjectName(QStringLiteral("addressBookTypeControl"));
    m_typeControl->setTintColor(TRVColors::kRed);
    m_typeControl->setSelectedIndex(addressBookType());
    m_typeControl->setGeometry(10, 8, root->width() - 20, kTypeBarHeight - 16);
    // Connected only after the starting segment is set, so that setting it cannot run the handler
    // and switch or reload the book.
    connect(m_typeControl, &ui::SegmentedControl::valueChanged, this,
            &TRVAddressBookViewController::addressBookTypeValueChanged);
}

int TRVAddressBookViewController::listTop() const { return kTypeBarHeight; }

QString TRVAddressBookViewController::cellReuseIdentifier() const { return TRVAddressBookCell::reuseIdentifier(); }

ui::TableViewCell* TRVAddressBookViewController::makeCell() const { return new TRVAddressBookCell; }

TRVBaseViewController* TRVAddressBookViewController::formFor(int showType, const std::optional<Entry>& entry,
                                                             std::function<void(TRVAnswerTicket)> saveSent)
{
    auto* form = new TRVAddressBookDetailViewController(addressBookType(), showType, entry);
    // Both flags stay false for an entry being changed, even while picking, and for anything
    // opened while managing.
    if (showType == 0 && m_mode == PickMode) {
        form->setIsFirstAddressBook(true);
        form->setForceBackToFillOrder(true);
    }
    form->setSaveSent(std::move(saveSent));
    return form;
}

void TRVAddressBookViewController::handOver(const Entry& entry)
{
    if (m_delegate)
        m_delegate->AddressBookViewController(this, entry);
}

// Every page answer taken, a failed one too, puts a list picking for someone
// back to picking, as after a save or a deletion while it managed.
void TRVAddressBookViewController::pageTaken(TRVPagedListModel::Outcome outcome)
{
    if (m_mode == PickMode && m_delegate)
        completeButtonTouched();
    TRVAddressBookListBase::pageTaken(outcome);
}

void TRVAddressBookViewController::memberDidChange()
{
    // With its ticket dropped, a late answer for the previous member stops at the take() check and
    // neither marks an entry nor shows an alert.
    m_defaultID.clear();
    m_defaultTickets.clear();
    TRVAddressBookListBase::memberDidChange();
}

void TRVAddressBookViewController::addressBookTypeValueChanged(int segment)
{
    // Editing ends while the rows still belong to the old book. The switch must come before the
    // refresh and the load, as both work on the current book.
    tableview()->setEditing(false, true);
    switchBook(segment);
    forgetDeletion();
    refreshUI();
    // Page 1 of the other book; answers of the book left behind are not taken.
    loadFirstPage();
}

void TRVAddressBookViewController::setDefaultAddressBookWithIndex(int index)
{
    const auto entry = entries().itemAt(index);
    if (!entry)
        return;
    // The answer is matched to its entry by this ID and not by the row, which may hold another
    // entry by then.
    m_defaultID = entry->addressBookID().value_or(QString());
    showLoadingView(true);
    TRVAddressBookItemInputUIData input;
    input.setType(entry->addressBookType());
    input.setAddressBookID(m_defaultID);
    // Only the latest choice counts. If A is chosen and then B before A is answered, A's answer
    // finds no ticket, so its success cannot mark B, whose ID is held by now.
    m_defaultTickets.clear();
    m_defaultTickets.hold(DCManager().setDefaultAddressBookWithData(&input));
}

void TRVAddressBookViewController::TRVDataController_SetDefaultAddressBookDidFinished(const TRVOutputUIData* data)
{
    // Another book's choice of its default is not told here.
    if (!isViewLoaded() || !m_defaultTickets.take(data))
        return;
    showLoadingView(false);
    const QString id = m_defaultID;
    m_defaultID.clear();
    if (data && data->isSuccess()) {
        // An entry no longer in the list is skipped, but the page is reloaded all the same.
        if (auto entry = entries().itemWithID(id)) {
            entry->setMark(3);
            entry->save();
        }
        loadFirstPage();
    }
    // Shown for success and failure alike, with the text taken from the answer.
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVMessageAlert::textOf(data),
                                    TRVLocalizedString("确定"));
    alert->show(this);
}
