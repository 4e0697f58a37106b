#include "UI/Common/AddressForm/TRVRegionalAddressBookViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookInputUIData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/AddressForm/TRVAddressBookPages.h"
#include "UI/Common/AddressForm/TRVAddressBookRowCell.h"
#include "UI/Common/AddressForm/TRVRegionalAddressFormViewController.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/PagedList/TRVPagedListIndicators.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookRows.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/LayoutOnResize.h"
#include "table/TableView.h"

#include <QEvent>

namespace {

QString bookEntryID(const TRVAddressBookItemOutputUIData& entry) { return entry.addressBookID().value_or(QString()); }

} // namespace

TRVRegionalAddressBookViewController::TRVRegionalAddressBookViewController(int mode, QObject* parent)
    : TRVBaseViewController(parent)
    , TRVManagedList(Rows::SectionPerEntry, RowHeight, DeleteAlertTag)
    , m_isEditMode(mode == ManageMode)
    , m_list(PageSize, bookEntryID, TRVPagedListModel::Paging::ByPage, 0)
{
}

TRVRegionalAddressBookViewController::~TRVRegionalAddressBookViewController()
{
    m_delegate = nullptr;
    resignDataControllerListener();
}

void TRVRegionalAddressBookViewController::setAddressBookType(int type)
{
    type = type == 0 ? 0 : 1;
    if (type == m_addressBookType)
        return;
    m_addressBookType = type;
    // The other book from its first page, asked for when the list next loads.
    m_list.switchKind(type);
    m_list.model().stop();
}

void TRVRegionalAddressBookViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("管理地址簿"));
    QWidget* root = view();

    std::tie(m_tableview, m_editView, m_editButton, m_placeholderView, m_tipImageView, m_tipLabel) =
        TRVAddressBookPages::makeViews(root, m_addressBookType, EditBarHeight);
    // The screen's views at the points of its design, for the view's size.
    ui::layoutOnResize(root, [this] { layoutViews(); });
    m_tableview->registerCell(cellReuseIdentifier(), [this] { return makeCell(); });
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);
    connect(m_editButton, &ui::Button::clicked, this, &TRVRegionalAddressBookViewController::editButtonTouched);
    addRightBarButton(TRVLocalizedString("添加"), this, [this] { addButtonTouched(); });

    m_indicators = std::make_unique<TRVPagedListIndicators>(
        m_tableview, m_list.model(), [this] { loadFirstPage(); }, [this] { loadMorePage(); });
    registDataControllerListener();
    refreshUI();
}

void TRVRegionalAddressBookViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    if (m_entryChanges.changedElsewhere())
        loadFirstPage();
    else
        loadMorePage();
}

void TRVRegionalAddressBookViewController::viewWillDisappear(bool animated)
{
    TRVBaseViewController::viewWillDisappear(animated);
    m_list.model().endIndicators();
}

void TRVRegionalAddressBookViewController::refreshUI()
{
    m_placeholderView->setVisible(m_list.isEmpty());
    m_tableview->reloadData();
    setTitle(m_isEditMode ? TRVLocalizedString("管理地址簿") : TRVLocalizedString("选择地址"));
    m_editView->setVisible(!m_isEditMode);
    layoutViews();
}

void TRVRegionalAddressBookViewController::layoutViews()
{
    TRVAddressBookPages::layOutViews(view(), 0, m_isEditMode, EditBarHeight, m_tableview, m_editView, m_editButton,
                                     m_placeholderView);
}

TRVAddressBookPages::Loading TRVRegionalAddressBookViewController::loading()
{
    return {this, m_tableview, m_placeholderView, &m_list.model(), [this] { refreshUI(); }};
}

void TRVRegionalAddressBookViewController::showLoggedOut() { TRVAddressBookPages::showLoggedOut(loading()); }

void TRVRegionalAddressBookViewController::loadFirstPage()
{
    m_entryChanges.reloading();
    TRVAddressBookPages::loadFirstPage(loading());
}

void TRVRegionalAddressBookViewController::loadMorePage() { TRVAddressBookPages::loadMorePage(loading()); }

void TRVRegionalAddressBookViewController::TRVDataController_GetSenderAddressBookListDidFinished(
    const TRVOutputUIData* data)
{
    takeListAnswer(0, data);
}

void TRVRegionalAddressBookViewController::TRVDataController_GetReciverAddressBookListDidFinished(
    const TRVOutputUIData* data)
{
    takeListAnswer(1, data);
}

void TRVRegionalAddressBookViewController::takeListAnswer(int book, const TRVOutputUIData* data)
{
    const auto* page = dynamic_cast<const TRVAddressBookListOutputUIData*>(data);
    if (!page || !isViewLoaded())
        return;
    const auto outcome = TRVAddressBookPages::take(m_list, book, *page);
    if (outcome == TRVPagedListModel::Outcome::Ignored)
        return;
    if (!page->isCache())
        showLoadingView(false);
    refreshUI();
}

void TRVRegionalAddressBookViewController::editButtonTouched()
{
    m_isEditMode = true;
    refreshUI();
    removeLeftBarButton();
    navigationItem()->setLeftItem(
        ui::BarButtonItem::withTitle(TRVLocalizedString("完成"), [this] { completeButtonTouched(); }));
}

void TRVRegionalAddressBookViewController::completeButtonTouched()
{
    m_isEditMode = false;
    m_tableview->setEditing(false);
    refreshUI();
    removeLeftBarButton();
    addBackBarButton();
}

void TRVRegionalAddressBookViewController::addButtonTouched()
{
    pushForm(makeForm(m_addressBookType, 0, std::nullopt));
}

void TRVRegionalAddressBookViewController::pushForm(TRVBaseViewController* form)
{
    if (auto* addressForm = qobject_cast<TRVRegionalAddressFormViewController*>(form))
        addressForm->setSaveSent(
            TRVEntryChanges::formSaves(this, &TRVRegionalAddressBookViewController::m_entryChanges));
    TRVPageUtility::pushViewController(form, this, true);
}

ui::TableViewCell* TRVRegionalAddressBookViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    auto* cell = static_cast<TRVAddressBookRowCell*>(table->dequeueReusableCell(cellReuseIdentifier()));
    if (const auto entry = m_list.itemAt(path.section))
        TRVAddressBookPages::showEntry(cell, *entry, m_isEditMode);
    return cell;
}

void TRVRegionalAddressBookViewController::deleteAddressBookWithIndex(int index)
{
    confirmDeletion(m_list.idAt(index));
}

int TRVRegionalAddressBookViewController::entryCount() const
{
    return m_list.count();
}

void TRVRegionalAddressBookViewController::deleteEntryWithIndex(int index)
{
    deleteAddressBookWithIndex(index);
}

void TRVRegionalAddressBookViewController::deleteConfirmed(const QString& id)
{
    // The entry chosen, by its id: a reload since the swipe cannot turn "确定" on another entry.
    if (!m_list.itemWithID(id))
        return;
    showLoadingView(true);
    m_pendingDeleteID = id;
    m_list.hide(id);
    refreshUI();
    TRVAddressBookDeleteInputUIData input;
    input.setAddressBookID(id);
    m_deleteTickets.hold(DCManager().deleteAddressBookWithData(&input));
}

void TRVRegionalAddressBookViewController::TRVDataController_DeleteAddressBookDidFinished(const TRVOutputUIData* data)
{
    if (!isViewLoaded())
        return;
    if (!m_deleteTickets.take(data)) {
        // Another book's deletion shows when this one next appears.
        m_entryChanges.hear(data);
        return;
    }
    showLoadingView(false);
    const QString id = m_pendingDeleteID;
    m_pendingDeleteID.clear();
    const bool deleted = data && data->isSuccess();
    m_list.settle(id, deleted);
    refreshUI();
    if (deleted) {
        loadFirstPage();
        return;
    }
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVAddressBookRows::failureMessage(data),
                                    TRVLocalizedString("确定"));
    alert->show();
}

// A form this book opened saved its entry: the book reads its first page
// again now. Any other screen's save shows when the book next appears.
void TRVRegionalAddressBookViewController::TRVDataController_AddAddressBookDidFinished(const TRVOutputUIData* data)
{
    if (isViewLoaded() && m_entryChanges.hear(data) == TRVEntryChanges::Heard::OwnFormSaved)
        loadFirstPage();
}

void TRVRegionalAddressBookViewController::TRVDataController_UpdateAddressBookDidFinished(const TRVOutputUIData* data)
{
    TRVDataController_AddAddressBookDidFinished(data);
}

void TRVRegionalAddressBookViewController::TRVDataController_LogoutDidFinished(const TRVOutputUIData* data)
{
    Q_UNUSED(data);
    if (isViewLoaded() && !DCManager().isLogin())
        showLoggedOut();
}

void TRVRegionalAddressBookViewController::TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data)
{
    Q_UNUSED(data);
    if (isViewLoaded())
        showLoggedOut();
}

void TRVRegionalAddressBookViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    table->deselectRow(path);
    const auto entry = m_list.itemAt(path.section);
    if (!entry)
        return;
    if (m_isEditMode) {
        if (!table->isEditing())
            pushForm(makeForm(m_addressBookType, 1, *entry));
        return;
    }
    if (!m_delegate)
        return;
    m_pick.handOverAndPop(this, [this, &entry] { m_delegate->AddressBookViewController(this, *entry); });
}
