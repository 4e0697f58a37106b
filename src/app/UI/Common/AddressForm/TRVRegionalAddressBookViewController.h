#pragma once

#include "UI/Common/AddressForm/TRVAddressBookPages.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookItemOutputUIData.h"
#include "DataController/Common/TRVAnswerTickets.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVPickOnce.h"
#include "UI/Common/PagedList/TRVEntryChanges.h"
#include "UI/Common/PagedList/TRVManagedList.h"
#include "UI/Common/PagedList/TRVPagedListModel.h"

#include "core/Delegate.h"

#include <memory>
#include <optional>

namespace ui {
class Button;
class ImageView;
class Label;
class TableView;
} // namespace ui
class TRVPagedListIndicators;
class TRVRegionalAddressBookViewController;

// The screen that opened a regional address book to pick a sender: it gets
// its own copy of the chosen entry (whose book type tells the book).
class TRVRegionalAddressBookDelegate
{
public:
    virtual ~TRVRegionalAddressBookDelegate() = default;
    virtual void AddressBookViewController(TRVRegionalAddressBookViewController* list,
                                           const TRVAddressBookItemOutputUIData& item) = 0;
};

// The address book of the Hong Kong, Macau and Taiwan and the overseas
// members, page by page: the sender book (book 0) as the regions show it.
// Managing (mode 0) a row opens the region's form, a swipe deletes and "添加"
// adds; picking (mode 1) a row hands a copy of the entry to the delegate and
// goes back, and "管理地址簿" manages for the moment. The list takes only its
// own answers: the book it shows, the page it waits for, the deletion it
// sent (by the entry's id). A region gives the row cell and the form.
class TRVRegionalAddressBookViewController : public TRVBaseViewController,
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

    explicit TRVRegionalAddressBookViewController(int mode = ManageMode, QObject* parent = nullptr);
    ~TRVRegionalAddressBookViewController() override;

    int addressBookType() const { return m_addressBookType; }
    void setAddressBookType(int type);
    bool isEditMode() const override { return m_isEditMode; }
    void setDelegate(TRVRegionalAddressBookDelegate* delegate) { m_delegate = delegate; }
    TRVRegionalAddressBookDelegate* delegate() const { return m_delegate.get(); }
    QList<TRVAddressBookItemOutputUIData> addressBookList() const { return m_list.visible(); }
    const TRVPagedListModel& paging() const { return m_list.model(); }

    ui::TableView* tableview() const { return m_tableview; }
    QWidget* editView() const { return m_editView; }
    ui::Button* editButton() const { return m_editButton; }
    QWidget* placeholderView() const { return m_placeholderView; }
    ui::Label* tipLabel() const { return m_tipLabel; }
    TRVPagedListIndicators* indicators() const { return m_indicators.get(); }

    void loadFirstPage();
    void loadMorePage();
    void refreshUI();
    void editButtonTouched();
    void completeButtonTouched();
    void addButtonTouched();
    // The confirmation for the entry on the row; "确定" deletes that entry,
    // by its id, even when a reload has moved it meanwhile.
    void deleteAddressBookWithIndex(int index);

    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

    void TRVDataController_GetSenderAddressBookListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetReciverAddressBookListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AddAddressBookDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_UpdateAddressBookDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_DeleteAddressBookDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_LogoutDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data) override;

protected:
    int entryCount() const override;
    void deleteEntryWithIndex(int index) override;
    void deleteConfirmed(const QString& id) override;
    // The region's row cell, registered under its reuse identifier.
    virtual QString cellReuseIdentifier() const = 0;
    virtual ui::TableViewCell* makeCell() const = 0;
    // The region's form: a new entry (show type 0) or the given one (1).
    virtual TRVBaseViewController* makeForm(int book, int showType,
                                            const std::optional<TRVAddressBookItemOutputUIData>& entry) const = 0;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void layoutViews();
    TRVAddressBookPages::Loading loading();
    void takeListAnswer(int book, const TRVOutputUIData* data);
    void showLoggedOut();
    void pushForm(TRVBaseViewController* form);

    int m_addressBookType = 0;
    bool m_isEditMode;
    ui::Delegate<TRVRegionalAddressBookDelegate> m_delegate;
    TRVPickOnce m_pick;
    TRVPagedList<TRVAddressBookItemOutputUIData> m_list;
    QString m_pendingDeleteID; // the entry whose deletion was sent
    TRVAnswerTickets m_deleteTickets;
    TRVEntryChanges m_entryChanges;

    ui::TableView* m_tableview = nullptr;
    QWidget* m_editView = nullptr;
    ui::Button* m_editButton = nullptr;
    QWidget* m_placeholderView = nullptr;
    ui::ImageView* m_tipImageView = nullptr;
    ui::Label* m_tipLabel = nullptr;
    std::unique_ptr<TRVPagedListIndicators> m_indicators;
};
