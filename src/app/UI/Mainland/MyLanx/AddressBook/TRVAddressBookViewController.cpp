#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookInputUIData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookListOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/AddressForm/TRVAddressBookPages.h"
#include "UI/Common/Base/TRVColors.h"
#include "core/LayoutOnResize.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/PagedList/TRVPagedListIndicators.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookCell.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookDetailViewController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookRows.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "core/Font.h"
#include "core/Image.h"
#include "table/TableView.h"


namespace {

using TRVColors::kRed;
const QColor kFooterGrey(220, 220, 220);
constexpr int kTypeBarHeight = 44;

QString idOf(const TRVAddressBookItemOutputUIData& entry) { return entry.addressBookID().value_or(QString()); }

} // namespace

TRVAddressBookViewController::TRVAddressBookViewController(int addressBookType, int mode, QObject* parent)
    : TRVBaseViewController(parent)
    , TRVManagedList(Rows::SectionPerEntry, RowHeight, DeleteAlertTag)
    , m_addressBookType(addressBookType)
    , m_mode(mode)
    , m_isEditMode(mode == ManageMode)
    , m_list(PageSize, idOf, TRVPagedListModel::Paging::ByPage, addressBookType == 0 ? 0 : 1)
{
}

TRVAddressBookViewController::~TRVAddressBookViewController()
{
    m_delegate = nullptr;
    resignDataControllerListener();
}

void TRVAddressBookViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("管理地址簿"));
    QWidget* root = view();
    const int width = root->width();
    ui::layoutOnResize(root, [this] {
        if (m_tableview)
            layoutViews();
    });

    m_typeControl = new ui::SegmentedControl({TRVLocalizedString("寄件人地址"), TRVLocalizedString("收件人地址")}, root);
    m_typeControl->setObjectName(QStringLiteral("addressBookTypeControl"));
    m_typeControl->setTintColor(kRed);
    m_typeControl->setSelectedIndex(m_addressBookType == 0 ? 0 : 1);
    m_typeControl->setGeometry(10, 8, width - 20, kTypeBarHeight - 16);
    connect(m_typeControl, &ui::SegmentedControl::valueChanged, this,
            &TRVAddressBookViewController::addressBookTypeValueChanged);

    std::tie(m_tableview, m_editView, m_editButton, m_placeholderView, m_tipImageView, m_tipLabel) =
        TRVAddressBookPages::makeViews(root, m_addressBookType, EditBarHeight);
    m_tableview->registerCell(TRVAddressBookCell::reuseIdentifier(), [] { return new TRVAddressBookCell; });
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);
    connect(m_editButton, &ui::Button::clicked, this, &TRVAddressBookViewController::editButtonTouched);
    addRightBarButton(TRVLocalizedString("添加"), this, [this] { addButtonTouched(); }, QString(), QString());

    m_indicators = std::make_unique<TRVPagedListIndicators>(
        m_tableview, m_list.model(), [this] { loadFirstPage(); }, [this] { loadMorePage(); });
    registDataControllerListener();
    refreshUI();
}

void TRVAddressBookViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    if (m_entryChanges.changedElsewhere())
        loadFirstPage();
    else
        loadMorePage();
}

void TRVAddressBookViewController::viewWillDisappear(bool animated)
{
    TRVBaseViewController::viewWillDisappear(animated);
    m_list.model().endIndicators();
}

void TRVAddressBookViewController::refreshUI()
{
    m_placeholderView->setVisible(m_list.isEmpty());
    m_tableview->reloadData();
    setTitle(m_isEditMode ? TRVLocalizedString("管理地址簿") : TRVLocalizedString("选择地址"));
    m_editView->setVisible(!m_isEditMode);
    layoutViews();
}

void TRVAddressBookViewController::layoutViews()
{
    TRVAddressBookPages::layOutViews(view(), kTypeBarHeight, m_isEditMode, EditBarHeight, m_tableview, m_editView,
                                     m_editButton, m_placeholderView);
}

void TRVAddressBookViewController::stopRefreshing()
{
    if (m_indicators)
        m_indicators->end();
}

TRVAddressBookPages::Loading TRVAddressBookViewController::loading()
{
    return {this, m_tableview, m_placeholderView, &m_list.model(), [this] { refreshUI(); }};
}

void TRVAddressBookViewController::showLoggedOut() { TRVAddressBookPages::showLoggedOut(loading()); }

void TRVAddressBookViewController::loadFirstPage()
{
    m_entryChanges.reloading();
    TRVAddressBookPages::loadFirstPage(loading());
}

void TRVAddressBookViewController::loadMorePage() { TRVAddressBookPages::loadMorePage(loading()); }

void TRVAddressBookViewController::TRVDataController_GetSenderAddressBookListDidFinished(const TRVOutputUIData* data)
{
    takeListAnswer(0, data);
}

void TRVAddressBookViewController::TRVDataController_GetReciverAddressBookListDidFinished(const TRVOutputUIData* data)
{
    takeListAnswer(1, data);
}

void TRVAddressBookViewController::takeListAnswer(int book, const TRVOutputUIData* data)
{
    const auto* page = dynamic_cast<const TRVAddressBookListOutputUIData*>(data);
    if (!page || !isViewLoaded())
        return;
    const auto outcome = TRVAddressBookPages::take(m_list, book, *page);
    if (outcome == TRVPagedListModel::Outcome::Ignored)
        return;
    if (!page->isCache())
        showLoadingView(false);
    // The book keeps what it shows: "no entries" is for an answer that says so.
    if (outcome == TRVPagedListModel::Outcome::Failed)
        return;
    backToPickupMode();
    refreshUI();
}

void TRVAddressBookViewController::addressBookTypeValueChanged(int segment)
{
    m_addressBookType = segment == 0 ? 0 : 1;
    m_tableview->setEditing(false, true);
    m_list.switchKind(m_addressBookType);
    forgetDeletion();
    refreshUI();
    // Page 1 of the other book; answers of the book left behind are not taken.
    loadFirstPage();
}

void TRVAddressBookViewController::backToPickupMode()
{
    if (m_mode == PickMode && m_delegate)
        completeButtonTouched();
}

void TRVAddressBookViewController::editButtonTouched()
{
    m_isEditMode = true;
    refreshUI();
    removeLeftBarButton();
    navigationItem()->setLeftItem(ui::BarButtonItem::withTitle(TRVLocalizedString("完成"), [this] { completeButtonTouched(); }));
}

void TRVAddressBookViewController::completeButtonTouched()
{
    m_isEditMode = false;
    m_tableview->setEditing(false);
    refreshUI();
    removeLeftBarButton();
    addBackBarButton();
}

void TRVAddressBookViewController::addButtonTouched()
{
    auto* form = new TRVAddressBookDetailViewController(m_addressBookType, 0, std::nullopt);
    if (m_mode == PickMode) {
        form->setIsFirstAddressBook(true);
        form->setForceBackToFillOrder(true);
    }
    pushForm(form);
}

void TRVAddressBookViewController::pushForm(TRVAddressBookDetailViewController* form)
{
    form->setSaveSent(TRVEntryChanges::formSaves(this, &TRVAddressBookViewController::m_entryChanges));
    TRVPageUtility::pushViewController(form, this, true);
}

ui::TableViewCell* TRVAddressBookViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    auto* cell = static_cast<TRVAddressBookCell*>(table->dequeueReusableCell(TRVAddressBookCell::reuseIdentifier()));
    if (const auto entry = m_list.itemAt(path.section))
        TRVAddressBookPages::showEntry(cell, *entry, m_isEditMode);
    return cell;
}

void TRVAddressBookViewController::deleteAddressBookWithIndex(int index)
{
    confirmDeletion(m_list.idAt(index));
}

int TRVAddressBookViewController::entryCount() const
{
    return m_list.count();
}

void TRVAddressBookViewController::deleteEntryWithIndex(int index)
{
    deleteAddressBookWithIndex(index);
}

void TRVAddressBookViewController::deleteConfirmed(const QString& id)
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

void TRVAddressBookViewController::TRVDataController_DeleteAddressBookDidFinished(const TRVOutputUIData* data)
{
    if (!isViewLoaded())
        return;
    if (!m_deleteTickets.take(data)) {
        // Another book's deletion shows when this one next appears; this
        // list's own deletion still waits.
        m_entryChanges.hear(data);
        return;
    }
    showLoadingView(false);
    const QString id = m_pendingDeleteID;
    m_pendingDeleteID.clear();
    const bool deleted = data && data->isSuccess();
    if (!id.isEmpty()) {
        m_list.settle(id, deleted);
        refreshUI();
    }
    if (deleted) {
        loadFirstPage();
    } else if (!id.isEmpty()) {
        auto* alert = new ui::AlertView(TRVLocalizedString("提示"),
                                        TRVAddressBookRows::failureMessage(data),
                                        TRVLocalizedString("确定"));
        alert->show();
    }
}

// The book saves nothing itself: a save by a form it opened changed its
// entries, so it asks for them again; its own waits and loading view are not
// that answer's. Any other screen's save shows when the book next appears.
void TRVAddressBookViewController::TRVDataController_AddAddressBookDidFinished(const TRVOutputUIData* data)
{
    if (isViewLoaded() && m_entryChanges.hear(data) == TRVEntryChanges::Heard::OwnFormSaved)
        loadFirstPage();
}

void TRVAddressBookViewController::TRVDataController_UpdateAddressBookDidFinished(const TRVOutputUIData* data)
{
    TRVDataController_AddAddressBookDidFinished(data);
}

void TRVAddressBookViewController::setDefaultAddressBookWithIndex(int index)
{
    const auto entry = m_list.itemAt(index);
    if (!entry)
        return;
    m_defaultID = idOf(*entry);
    showLoadingView(true);
    TRVAddressBookItemInputUIData input;
    input.setType(entry->addressBookType());
    input.setAddressBookID(m_defaultID);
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
        if (auto entry = m_list.itemWithID(id)) {
            entry->setMark(3);
            entry->save();
        }
        loadFirstPage();
    }
    const QString message = data && data->isSuccess() ? data->message().value_or(QString()) : TRVAddressBookRows::failureMessage(data);
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), message,
                                    TRVLocalizedString("确定"));
    alert->show();
}

void TRVAddressBookViewController::TRVDataController_LogoutDidFinished(const TRVOutputUIData* data)
{
    Q_UNUSED(data);
    if (isViewLoaded() && !DCManager().isLogin())
        showLoggedOut();
}

void TRVAddressBookViewController::TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data)
{
    Q_UNUSED(data);
    if (isViewLoaded())
        showLoggedOut();
}

void TRVAddressBookViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    table->deselectRow(path);
    const auto entry = m_list.itemAt(path.section);
    if (!entry)
        return;
    if (m_isEditMode) {
        if (!table->isEditing())
            pushForm(new TRVAddressBookDetailViewController(m_addressBookType, 1, *entry));
        return;
    }
    if (!m_delegate)
        return;
    m_pick.handOverAndPop(this, [this, &entry] { m_delegate->AddressBookViewController(this, *entry); });
}
