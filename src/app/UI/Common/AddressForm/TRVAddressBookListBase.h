#pragma once

#include "DataController/Address/DataModel/UI/TRVAddressBookItemOutputUIData.h"
#include "UI/Common/AddressForm/TRVAddressBookPages.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVPickOnce.h"
#include "UI/Common/PagedList/TRVEntryChanges.h"
#include "UI/Common/PagedList/TRVManagedList.h"
#include "UI/Common/PagedList/TRVPagedListModel.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Button;
class ImageView;
class Label;
class TableView;
} // namespace ui
class TRVPagedListIndicators;

// A member's address book, page by page, as every region shows it: the
// sender (book 0) or receiver (book 1) entries, one a section, with the bar
// of "管理地址簿" under them and a panel over an empty book or nobody logged
// in. Managing (mode 0) a row opens the region's form, a swipe deletes (by
// the entry's id, confirmed) and "添加" adds; picking (mode 1) a row hands a
// copy of the entry over and goes back, and "管理地址簿" manages for the
// moment. The list takes only its own answers: the book it shows, the page
// it waits for, the deletion it sent. A save by a form it opened reloads it;
// a change any other screen made shows when the book next appears. A
// region's screen gives its row cell, its form and who takes a picked entry.
class TRVAddressBookListBase : public TRVBaseViewController, public TRVManagedList
{
    Q_OBJECT
public:
    MemberHold memberHold() const override { return MemberHold::Resets; }
    using Entry = TRVAddressBookItemOutputUIData;

    static constexpr int DeleteAlertTag = 43211;
    static constexpr int RowHeight = 80;
    static constexpr int EditBarHeight = 40;
    static constexpr int PageSize = 5;
    static constexpr int ManageMode = 0;
    static constexpr int PickMode = 1;

    ~TRVAddressBookListBase() override;

    int addressBookType() const { return m_addressBookType; }
    // The entries on screen, in display order.
    QList<Entry> addressBookList() const { return m_list.visible(); }
    const TRVPagedListModel& paging() const { return m_list.model(); }
    // How many of the cached entries have been read to show the book.
    int rowsRead() const { return m_list.entriesRead(); }

    ui::TableView* tableview() const override { return m_tableview; }
    QWidget* editView() const { return m_editView; }
    ui::Button* editButton() const { return m_editButton; }
    QWidget* placeholderView() const { return m_placeholderView; }
    ui::Label* tipLabel() const { return m_tipLabel; }
    TRVPagedListIndicators* indicators() const { return m_indicators.get(); }

    void loadFirstPage();
    void loadMorePage();
    void refreshUI() override;
    void addButtonTouched();
    // The confirmation for the entry on the row; its "确定" deletes that entry
    // even when a reload has moved it meanwhile.
    void deleteAddressBookWithIndex(int index);

    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    // As tall as the entry's name and address need, at least RowHeight.
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    // RowHeight, where a row stands until it shows: a book of thousands of
    // entries is not read and measured whole to be laid out.
    int estimatedHeightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

    void TRVDataController_GetSenderAddressBookListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetReciverAddressBookListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AddAddressBookDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_UpdateAddressBookDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_DeleteAddressBookDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_LogoutDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data) override;

protected:
    TRVAddressBookListBase(int addressBookType, int mode, QObject* parent);

    // The region's row cell, registered under its reuse identifier.
    virtual QString cellReuseIdentifier() const = 0;
    virtual ui::TableViewCell* makeCell() const = 0;
    // The region's form: a new entry (show type 0) or the given one (1). It
    // tells `saveSent` the ticket of each save it sends.
    virtual TRVBaseViewController* formFor(int showType, const std::optional<Entry>& entry,
                                           std::function<void(TRVAnswerTicket)> saveSent) = 0;
    // Whoever opened the book to pick an entry; none, and a row does nothing.
    virtual bool hasPicker() const = 0;
    virtual void handOver(const Entry& entry) = 0;
    // The top of the list, under what the screen shows above it.
    virtual int listTop() const { return 0; }
    // A page answer the list took, a failure too: by default the list is shown again.
    virtual void pageTaken(TRVPagedListModel::Outcome outcome);

    int entryCount() const override;
    void deleteEntryWithIndex(int index) override;
    void deleteConfirmed(const QString& id) override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // The entries, questions and waits of the member who left go; the book
    // asks the next member's first page when it next appears.
    void memberDidChange() override;

    TRVPagedList<Entry>& entries() { return m_list; }
    // The other book from its first page, asked for when the list next loads.
    void switchBook(int book);

private:
    void layoutViews();
    TRVAddressBookPages::Loading loading();
    void takeListAnswer(int book, const TRVOutputUIData* data);
    void showLoggedOut();
    void pushForm(int showType, const std::optional<Entry>& entry);

    int m_addressBookType;
    // One entry is handed over; the book is closing after it.
    TRVPickOnce m_pick;
    TRVPagedList<Entry> m_list;
    TRVAddressBookPages::Deletion m_deletion;
    TRVEntryChanges m_entryChanges;
    bool m_pageFailed = false; // the last page answer taken was a failure

    ui::TableView* m_tableview = nullptr;
    QWidget* m_editView = nullptr;
    ui::Button* m_editButton = nullptr;
    QWidget* m_placeholderView = nullptr;
    ui::ImageView* m_tipImageView = nullptr;
    ui::Label* m_tipLabel = nullptr;
    std::unique_ptr<TRVPagedListIndicators> m_indicators;
};
