#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVPickOnce.h"

#include "contacts/ContactStore.h"
#include "core/Delegate.h"
#include "table/TableViewDelegate.h"

#include <QList>

namespace ui {
class Label;
class TableView;
} // namespace ui
class TRVContactPickerViewController;

// Hears what the person chose in the contact picker.
class TRVContactPickerDelegate
{
public:
    virtual ~TRVContactPickerDelegate() = default;
    virtual void contactPickerDidCancel(TRVContactPickerViewController* picker) = 0;
    // A phone number of a person was chosen.
    virtual void contactPicker(TRVContactPickerViewController* picker, const platform::Contact& person,
                               const platform::ContactPhone& phone) = 0;
};

// The people of the device's address book (the contacts kit), each with its
// phone numbers; a tap on a number chooses it. The opener presents it in a
// stack of its own; the choice or the cancel closes it, heard or not.
class TRVContactPickerViewController : public TRVBaseViewController,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate
{
    Q_OBJECT
public:
    // The device's contacts, nobody's.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    static constexpr int RowHeight = 44;
    static constexpr int HeaderHeight = 28;

    explicit TRVContactPickerViewController(QObject* parent = nullptr);

    void setPeoplePickerDelegate(TRVContactPickerDelegate* delegate) { m_delegate = delegate; }
    ui::TableView* tableview() const { return m_tableview; }
    const QList<platform::Contact>& people() const { return m_people; }
    void cancelButtonTouched();

    int numberOfSections(ui::TableView* table) override;
    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    QString titleForHeader(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

    // The name a person is listed under: last, middle and first name.
    static QString displayName(const platform::Contact& person);

protected:
    void viewDidLoad() override;

private:
    ui::Delegate<TRVContactPickerDelegate> m_delegate;
    // The choice or the cancel goes to the delegate once, and closes the picker.
    TRVPickOnce m_pick;
    QList<platform::Contact> m_people;
    ui::TableView* m_tableview = nullptr;
    ui::Label* m_emptyLabel = nullptr;
};
