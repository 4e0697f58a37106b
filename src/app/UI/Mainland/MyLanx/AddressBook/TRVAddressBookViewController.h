#pragma once

#include "UI/Common/AddressForm/TRVAddressBookPages.h"
#include "DataController/Common/TRVAnswerTickets.h"

#include "DataController/Address/DataModel/UI/TRVAddressBookItemOutputUIData.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVPickOnce.h"
#include "UI/Common/PagedList/TRVEntryChanges.h"
#include "UI/Common/PagedList/TRVManagedList.h"
#include "UI/Common/PagedList/TRVPagedListModel.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewControllerDelegate.h"

#include "core/Delegate.h"

#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
class SegmentedControl;
class TableView;
} // namespace ui
class TRVAddressBookDetailViewController;
class TRVPagedListIndicators;

// The member's sender (book 0) or receiver (book 1) addresses, page by page.
// Managing (mode 0) a row opens the form, a swipe deletes and "添加" adds;
// picking (mode 1) a row hands a copy of the entry to the delegate and goes
// back, and "管理地址簿" manages for the moment. The list takes only the
// answers to its own requests: the book it shows and the page it waits for.
// A save by a form it opened reloads it; a change made by any other screen
// shows when the book next appears.
class TRVAddressBookViewController : public TRVBaseViewController,
                                     public TRVManagedList
{
    Q_OBJECT
public:
    static constexpr int DeleteAlertTag = 43211;
    static constexpr int RowHeight = 80;
    static constexpr int EditBarHeight = 40;
    static constexpr int PageSize = 5;
    static constexpr int ManageMode = 0;
    static constexpr int PickMode = 1;

    explicit TRVAddressBookViewController(int addressBookType = 0, int mode = ManageMode, QObject* parent = nullptr);
    ~TRVAddressBookViewController() override;

    int addressBookType() const { return m_addressBookType; }
    int mode() const { return m_mode; }
    bool isEditMode() const override { return m_isEditMode; }
    void setDelegate(TRVAddressBookViewControllerDelegate* delegate) { m_delegate = delegate; }
    TRVAddressBookViewControllerDelegate* delegate() const { return m_delegate.get(); }
    // The entries on screen, in display order.
    QList<TRVAddressBookItemOutputUIData> addressBookList() const { return m_list.visible(); }
    const TRVPagedListModel& paging() const { return m_list.model(); }

    ui::SegmentedControl* addressBookTypeControl() const { return m_typeControl; }
    ui::TableView* tableview() const { return m_tableview; }
    QWidget* editView() const { return m_editView; }
    ui::Button* editButton() const { return m_editButton; }
    QWidget* placeholderView() const { return m_placeholderView; }
    ui::Label* tipLabel() const { return m_tipLabel; }
    TRVPagedListIndicators* indicators() const { return m_indicators.get(); }

    void loadFirstPage();
    void loadMorePage();
    void refreshUI();
    void addressBookTypeValueChanged(int segment);
    void editButtonTouched();
    void completeButtonTouched();
    void addButtonTouched();
    // The confirmation for the entry on the row; its "确定" deletes that entry
    // even when a reload has moved it meanwhile.
    void deleteAddressBookWithIndex(int index);
    void setDefaultAddressBookWithIndex(int index);

    // Table.
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

    // Facade answers.
    void TRVDataController_GetSenderAddressBookListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetReciverAddressBookListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AddAddressBookDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_UpdateAddressBookDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_DeleteAddressBookDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_SetDefaultAddressBookDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_LogoutDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data) override;

protected:
    int entryCount() const override;
    void deleteEntryWithIndex(int index) override;
    void deleteConfirmed(const QString& id) override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    // Places the views in the view's present size (the stack sizes it after loading).
    void layoutViews();
    TRVAddressBookPages::Loading loading();
    void takeListAnswer(int book, const TRVOutputUIData* data);
    // Nobody logged in: the empty view, no request, no spinner.
    void showLoggedOut();
    void backToPickupMode();
    void stopRefreshing();
    void pushForm(TRVAddressBookDetailViewController* form);

    int m_addressBookType;
    int m_mode;
    bool m_isEditMode;
    ui::Delegate<TRVAddressBookViewControllerDelegate> m_delegate;
    // One entry goes to the delegate; the book is closing after it.
    TRVPickOnce m_pick;
    TRVPagedList<TRVAddressBookItemOutputUIData> m_list;
    QString m_pendingDeleteID; // the entry whose deletion was sent
    TRVAnswerTickets m_deleteTickets; // that deletion, until answered
    QString m_defaultID;       // the entry being made the default
    TRVAnswerTickets m_defaultTickets; // that choice, until answered
    TRVEntryChanges m_entryChanges;

    ui::SegmentedControl* m_typeControl = nullptr;
    ui::TableView* m_tableview = nullptr;
    QWidget* m_editView = nullptr;
    ui::Button* m_editButton = nullptr;
    QWidget* m_placeholderView = nullptr;
    ui::ImageView* m_tipImageView = nullptr;
    ui::Label* m_tipLabel = nullptr;
    std::unique_ptr<TRVPagedListIndicators> m_indicators;
};
