/*
 * Runs a paged address book screen that either manages entries or hands one to a picker.
 * Appearing, pulling and saves lead to a page request through TRVAddressBookPages; the answer
 * returns through a listener callback, is offered to the paged list and, unless ignored, ends in a
 * redraw. A deletion goes from row to confirmation to request by entry id, and its answer either
 * reloads the book or brings the row back. The views exist only after viewDidLoad, so the answer
 * handlers check isViewLoaded before touching them.
 */
#include "UI/Common/AddressForm/TRVAddressBookListBase.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/AddressForm/TRVAddressBookRowCell.h"
#include "UI/Common/AddressForm/TRVAddressBookRows.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/PagedList/TRVPagedListIndicators.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "core/LayoutOnResize.h"
#include "table/TableView.h"

namespace {

// The key by which the paged list tells entries apart; an entry without an id yields the empty
// string.
QString bookEntryID(const TRVAddressBookItemOutputUIData& entry) { return entry.addressBookID().value_or(QString()); }

} // namespace

// A book number other than 0 becomes 1, both here and as the list's kind, so the two agree from
// the start. A mode other than ManageMode starts as picking.
TRVAddressBookListBase::TRVAddressBookListBase(int addressBookType, int mode, QObject* parent)
    : TRVBaseViewController(parent)
    , TRVManagedList(this, mode == ManageMode, Rows::SectionPerEntry, RowHeight, DeleteAlertTag)
    , m_addressBookType(addressBookType == 0 ? 0 : 1)
    , m_list(PageSize, bookEntryID, TRVPagedListModel::Paging::ByPage, addressBookType == 0 ? 0 : 1)
{
}

TRVAddressBookListBase::~TRVAddressBookListBase()
{
    resignDataControllerListener();
}

// Changes the screen's book and the list's kind together, since answers are matched against the
// kind. It sends no request itself; the caller has to load.
void TRVAddressBookListBase::switchBook(int book)
{
    m_addressBookType = book == 0 ? 0 : 1;
    m_list.switchKind(m_addressBookType);
}

void TRVAddressBookListBase::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("管理地址簿"));
    QWidget* root = view();
    // The order must match the Views tuple: the bar and the panel are both plain QWidget pointers,
    // so swapping them would still compile.
    std::tie(m_tableview, m_editView, m_editButton, m_placeholderView, m_tipImageView, m_tipLabel) =
        TRVAddressBookPages::makeViews(root, m_addressBookType, EditBarHeight);
    // The screen's views at the points of its design, for the view's size.
    ui::layoutOnResize(root, [this] { layoutViews(); });
    m_tableview->registerCell(cellReuseIdentifier(), [this] { return makeCell(); });
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);
    connect(m_editButton, &ui::Button::clicked, this, [this] { editButtonTouched(); });
    addRightBarButton(TRVLocalizedString("添加"), this, [this] { addButtonTouched(); });

    m_indicators = std::make_unique<TRVPagedListIndicators>(
        m_tableview, m_list.model(), [this] { loadFirstPage(); }, [this] { loadMorePage(); });
    // Listening starts once the views and indicators exist, because an answer redraws them. The
    // refresh then draws the first state; pages are asked for in viewWillAppear.
    registDataControllerListener();
    refreshUI();
}

void TRVAddressBookListBase::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    // A change heard from another screen makes the loaded pages stale, so reading restarts at page
    // 1. Otherwise the paging model decides whether there is a further page to ask for.
    if (m_entryChanges.changedElsewhere())
        loadFirstPage();
    else
        loadMorePage();
}

void TRVAddressBookListBase::viewWillDisappear(bool animated)
{
    TRVBaseViewController::viewWillDisappear(animated);
    m_list.model().endIndicators();
}

// The panel tells an empty book, or that nobody is logged in; a page that
// failed tells nothing of the book, so the list keeps what it shows.
void TRVAddressBookListBase::refreshUI()
{
    m_placeholderView->setVisible(m_list.isEmpty() && (!m_pageFailed || !DCManager().isLogin()));
    m_tableview->reloadData();
    setTitle(isEditMode() ? TRVLocalizedString("管理地址簿") : TRVLocalizedString("选择地址"));
    m_editView->setVisible(!isEditMode());
    // The mode decides whether the table gives up the bar's 40 pixels, so a switch between
    // managing and picking needs a new layout.
    layoutViews();
}

void TRVAddressBookListBase::layoutViews()
{
    // The views are all assigned in one step, so testing the table covers the others too.
    if (m_tableview)
        TRVAddressBookPages::layOutViews(view(), listTop(), isEditMode(), EditBarHeight, m_tableview, m_editView,
                                         m_editButton, m_placeholderView);
}

TRVAddressBookPages::Loading TRVAddressBookListBase::loading()
{
    // Built anew for each call. The callback goes through the virtual refreshUI, so a subclass's
    // override is the one that redraws.
    return {this, m_tableview, m_placeholderView, &m_list.model(), [this] { refreshUI(); }};
}

void TRVAddressBookListBase::showLoggedOut() { TRVAddressBookPages::showLoggedOut(loading()); }

void TRVAddressBookListBase::loadFirstPage()
{
    // Noted before the request goes out, because a cached first page may be heard inside the
    // request call.
    m_entryChanges.reloading();
    TRVAddressBookPages::loadFirstPage(loading());
}

void TRVAddressBookListBase::loadMorePage() { TRVAddressBookPages::loadMorePage(loading()); }

void TRVAddressBookListBase::TRVDataController_GetSenderAddressBookListDidFinished(const TRVOutputUIData* data)
{
    takeListAnswer(0, data);
}

void TRVAddressBookListBase::TRVDataController_GetReciverAddressBookListDidFinished(const TRVOutputUIData* data)
{
    takeListAnswer(1, data);
}

void TRVAddressBookListBase::takeListAnswer(int book, const TRVOutputUIData* data)
{
    // Null or another data type ends here. The book number comes from the callback that was heard,
    // not from the data.
    const auto* page = dynamic_cast<const TRVAddressBookListOutputUIData*>(data);
    if (!page || !isViewLoaded())
        return;
    const auto outcome = TRVAddressBookPages::take(m_list, book, *page);
    if (outcome == TRVPagedListModel::Outcome::Ignored)
        return;
    // A cached page leaves the loading view up, as the server's answer is still awaited.
    if (!page->isCache())
        showLoadingView(false);
    // Set before pageTaken, whose default redraw reads it to decide whether an empty list may show
    // the panel.
    m_pageFailed = outcome == TRVPagedListModel::Outcome::Failed;
    pageTaken(outcome);
}

void TRVAddressBookListBase::pageTaken(TRVPagedListModel::Outcome outcome)
{
    Q_UNUSED(outcome);
    refreshUI();
}

void TRVAddressBookListBase::addButtonTouched() { pushForm(0, std::nullopt); }

void TRVAddressBookListBase::pushForm(int showType, const std::optional<Entry>& entry)
{
    // The callback passed along records the ticket of each save the form sends, which later lets
    // m_entryChanges tell that form's saves from other screens' saves. A null form pushes nothing.
    TRVBaseViewController* form =
        formFor(showType, entry, TRVEntryChanges::formSaves(this, &TRVAddressBookListBase::m_entryChanges));
    if (form)
        TRVPageUtility::pushViewController(form, this, true);
}

ui::TableViewCell* TRVAddressBookListBase::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    // The cast is unchecked, so makeCell must return a TRVAddressBookRowCell. Entries are one per
    // section, hence the lookup by section.
    auto* cell = static_cast<TRVAddressBookRowCell*>(table->dequeueReusableCell(cellReuseIdentifier()));
    if (const auto entry = m_list.itemAt(path.section))
        TRVAddressBookPages::showEntry(cell, *entry, isEditMode());
    return cell;
}

int TRVAddressBookListBase::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const auto entry = m_list.itemAt(path.section);
    if (!entry)
        return RowHeight;
    // Measures the same texts that showEntry puts in the cell, so the two must change together. A
    // measured 65 gives 80, a measured 110 stays 110.
    return qMax(RowHeight, TRVAddressBookRowCell::heightFor(entry->name().value_or(QString()),
                                                            TRVAddressBookRows::phoneText(*entry),
                                                            TRVAddressBookRows::addressText(*entry), table->width()));
}

int TRVAddressBookListBase::estimatedHeightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    return RowHeight;
}

void TRVAddressBookListBase::deleteAddressBookWithIndex(int index) { confirmDeletion(m_list.idAt(index)); }

int TRVAddressBookListBase::entryCount() const { return m_list.count(); }

void TRVAddressBookListBase::deleteEntryWithIndex(int index) { deleteAddressBookWithIndex(index); }

void TRVAddressBookListBase::deleteConfirmed(const QString& id)
{
    // Reached with the id taken when the row was chosen, so rows that moved in the meantime do not
    // matter.
    TRVAddressBookPages::sendDeletion(loading(), m_list, m_deletion, id);
}

void TRVAddressBookListBase::TRVDataController_DeleteAddressBookDidFinished(const TRVOutputUIData* data)
{
    // Hands over this class's loadFirstPage rather than the namespace's, so that m_entryChanges is
    // told of the reload as well.
    if (isViewLoaded())
        TRVAddressBookPages::takeDeletionAnswer(loading(), m_list, m_deletion, m_entryChanges, data,
                                                [this] { loadFirstPage(); });
}

// The book saves nothing itself: a save by a form it opened changed its
// entries, so it reads its first page again now; its own waits and loading
// view are not that answer's. Any other screen's save shows when the book
// next appears.
void TRVAddressBookListBase::TRVDataController_AddAddressBookDidFinished(const TRVOutputUIData* data)
{
    if (isViewLoaded() && m_entryChanges.hear(data) == TRVEntryChanges::Heard::OwnFormSaved)
        loadFirstPage();
}

void TRVAddressBookListBase::TRVDataController_UpdateAddressBookDidFinished(const TRVOutputUIData* data)
{
    // An update is treated like an addition: both are saves, told apart from other screens' by
    // their ticket.
    TRVDataController_AddAddressBookDidFinished(data);
}

void TRVAddressBookListBase::TRVDataController_LogoutDidFinished(const TRVOutputUIData* data)
{
    Q_UNUSED(data);
    // A logout answer alone proves nothing, so the login state is checked; the authorization
    // failure below shows the panel without that check.
    if (isViewLoaded() && !DCManager().isLogin())
        showLoggedOut();
}

void TRVAddressBookListBase::TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data)
{
    Q_UNUSED(data);
    if (isViewLoaded())
        showLoggedOut();
}

void TRVAddressBookListBase::memberDidChange()
{
    // Done even without a loaded view: the old member's question and ticket must not outlive the
    // change. With the ticket gone, a late deletion answer is no longer taken as this list's own.
    forgetDeletion();
    m_deletion = {};
    if (!isViewLoaded())
        return;
    m_tableview->setEditing(false, false);
    showLoggedOut();
    // Follows showLoggedOut so that the panel's final visibility comes from the list and login
    // state, not from the unconditional show.
    refreshUI();
}

void TRVAddressBookListBase::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    table->deselectRow(path);
    const auto entry = m_list.itemAt(path.section);
    if (!entry)
        return;
    if (isEditMode()) {
        // While the table is in its editing state, a tap on a row opens no form.
        if (!table->isEditing())
            pushForm(1, *entry);
        return;
    }
    // The lambda refers to the local entry, so it has to run before this method returns; it must
    // not be stored for later.
    if (hasPicker())
        m_pick.handOverAndPop(this, [this, &entry] { handOver(*entry); });
}
