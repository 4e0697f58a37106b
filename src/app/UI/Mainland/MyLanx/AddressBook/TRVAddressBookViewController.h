#pragma once

#include "DataController/Common/TRVAnswerTickets.h"
#include "UI/Common/AddressForm/TRVAddressBookListBase.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewControllerDelegate.h"

#include "core/Delegate.h"

namespace ui {
class SegmentedControl;
} // namespace ui

// The member's sender (book 0) and receiver (book 1) addresses, a segment
// each, over the shared address book. A pick goes to the
// `TRVAddressBookViewControllerDelegate`, and a list answer while picking
// returns to picking; an entry can be made the default of its book. A new
// entry added while picking is the first address of an order form, which the
// form announces before going back to that order form.
class TRVAddressBookViewController : public TRVAddressBookListBase
{
    Q_OBJECT
public:
    explicit TRVAddressBookViewController(int addressBookType = 0, int mode = ManageMode, QObject* parent = nullptr);
    ~TRVAddressBookViewController() override;

    int mode() const { return m_mode; }
    void setDelegate(TRVAddressBookViewControllerDelegate* delegate) { m_delegate = delegate; }
    TRVAddressBookViewControllerDelegate* delegate() const { return m_delegate.get(); }
    ui::SegmentedControl* addressBookTypeControl() const { return m_typeControl; }

    void addressBookTypeValueChanged(int segment);
    void setDefaultAddressBookWithIndex(int index);

    void TRVDataController_SetDefaultAddressBookDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;
    QString cellReuseIdentifier() const override;
    ui::TableViewCell* makeCell() const override;
    TRVBaseViewController* formFor(int showType, const std::optional<Entry>& entry,
                                   std::function<void(TRVAnswerTicket)> saveSent) override;
    bool hasPicker() const override { return m_delegate.get() != nullptr; }
    void handOver(const Entry& entry) override;
    int listTop() const override;
    void pageTaken(TRVPagedListModel::Outcome outcome) override;
    void memberDidChange() override;

private:
    int m_mode;
    ui::Delegate<TRVAddressBookViewControllerDelegate> m_delegate;
    QString m_defaultID; // the entry being made the default
    // That choice, until answered or the member changed.
    TRVAnswerTickets m_defaultTickets{TRVAnswerTickets::Holding::ForTheMember};
    ui::SegmentedControl* m_typeControl = nullptr;
};
