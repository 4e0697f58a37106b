/*
 * Shows the member's cards in a table, either to manage them or to pick one. Every reload goes
 * through fetch, which records the request's ticket in the list model; the answer handler lets the
 * model decide whether the answer is its own before the rows change. Deletions and saves made on a
 * pushed form are not applied to the rows locally: once they succeed, the list is fetched again.
 * Edit mode, shared with TRVManagedList, decides the title, the bottom bar and what a tap does.
 * Logging out or losing authorisation stops the wait and shows the placeholder.
 */
#include "UI/Mainland/MyLanx/Card/TRVMyCardViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVOptionalText.h"
#include "DataController/Card/DataModel/UI/TRVCardInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/PagedList/TRVPagedListIndicators.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardCell.h"
#include "UI/Mainland/MyLanx/Card/TRVMyCardDetailViewController.h"
#include "core/LayoutOnResize.h"

#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/View.h"
#include "table/TableView.h"


namespace {

using TRVColors::kRed;
const QColor kCardSeparator(200, 199, 204);
constexpr int kTipImageSide = 80;

using TRVOptionalText::text;

// The key by which m_list knows a card. deleteCardWithIndex turns a row into this ID and
// deleteConfirmed looks the card up by it, so a deletion does not depend on row numbers staying
// the same.
QString cardIdOf(const TRVCardItemOutputUIData& card) { return text(card.cardID()); }

} // namespace

// Only ManageMode tells TRVManagedList to start out managing; a list opened with another mode
// starts by picking.
TRVMyCardViewController::TRVMyCardViewController(int mode, QObject* parent)
    : TRVBaseViewController(parent)
    , TRVManagedList(this, mode == ManageMode, Rows::OneSection, RowHeight, DeleteAlertTag)
    , m_mode(mode)
    // The server sends every card in one answer: one page, never a next one.
    , m_list(1, cardIdOf)
{
}

TRVMyCardViewController::~TRVMyCardViewController()
{
    m_delegate = nullptr;
    resignDataControllerListener();
}

void TRVMyCardViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("管理月结卡号"));
    QWidget* root = view();
    // The hook is installed before the views are made, so it does nothing until m_tableview is
    // set. layoutViews itself uses the views without checking them.
    ui::layoutOnResize(root, [this] {
        if (m_tableview)
            layoutViews();
    });

    m_tableview = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setSeparatorColor(kCardSeparator);
    m_tableview->registerCell(TRVMyCardCell::reuseIdentifier(), [] { return new TRVMyCardCell; });
    auto* footer = new QWidget;
    footer->resize(root->width(), 1);
    m_tableview->setTableFooterView(footer);
    // A card's row stands at its one-line height until it comes into view,
    // where its number and memo are measured: thousands of cards measure a screenful.
    m_tableview->setEstimatedRowHeight(RowHeight);
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);

    auto* editView = new ui::View(root);
    editView->setObjectName(QStringLiteral("editView"));
    editView->setBackgroundColor(Qt::white);
    m_editView = editView;
    m_editButton = new ui::Button(ui::Button::Type::Custom, m_editView);
    m_editButton->setObjectName(QStringLiteral("editButton"));
    m_editButton->setFont(ui::Font::system(15));
    m_editButton->setBackgroundColor(kRed);
    m_editButton->setTitleColor(Qt::white);
    m_editButton->setTitle(TRVLocalizedString("管理月结卡号"));
    // layoutViews makes the button EditBarHeight - 10 = 30 high, so a radius of 15 rounds its ends
    // to half circles. Both have to change together.
    m_editButton->setCornerRadius((EditBarHeight - 10) / 2.0);
    connect(m_editButton, &ui::Button::clicked, this, [this] { editButtonTouched(); });
    addRightBarButton(TRVLocalizedString("添加"), this, [this] { addButtonTouched(); }, QString(), QString());

    auto* placeholder = new ui::View(root);
    placeholder->setObjectName(QStringLiteral("placeholderView"));
    placeholder->setBackgroundColor(screenBackgroundColor());
    m_placeholderView = placeholder;
    m_tipImageView = new ui::ImageView(ui::Image::named(QStringLiteral("mylanx_receiver_addressbook_none")),
                                       m_placeholderView);
    m_tipImageView->setObjectName(QStringLiteral("tipImageView"));
    m_tipLabel = new ui::Label(TRVLocalizedString("暂无月结卡号记录"), m_placeholderView);
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    m_tipLabel->setTextAlignment(Qt::AlignCenter);
    m_tipLabel->setTextColor(QColor(109, 109, 114));
    m_tipLabel->setFont(ui::Font::system(14));
    m_placeholderView->hide();

    // Needs the table to exist already. Its two callbacks, for the first and for a further page,
    // both end in fetch.
    m_indicators = std::make_unique<TRVPagedListIndicators>(
        m_tableview, m_list.model(), [this] { loadFirstPage(); }, [this] { loadMorePage(); });
    registDataControllerListener();
    // Comes last because refreshUI and the layoutViews it calls use each view made above.
    refreshUI();
}

void TRVMyCardViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    loadMorePage();
}

void TRVMyCardViewController::viewWillDisappear(bool animated)
{
    TRVBaseViewController::viewWillDisappear(animated);
    m_list.model().endIndicators();
}

// In a 320 x 480 view, picking gives a table 440 high with the bar at y 440 and a button 280 x 30
// inside it; managing gives the table all 480. The tip image stands at x 160 - 40 = 120, y 80, and
// its label at y 170.
void TRVMyCardViewController::layoutViews()
{
    QWidget* root = view();
    const int width = root->width();
    const int height = root->height();
    // Managing, the list covers the bar under it.
    const int bottom = isEditMode() ? 0 : EditBarHeight;
    m_tableview->setGeometry(0, 0, width, height - bottom);
    m_editView->setGeometry(0, height - EditBarHeight, width, EditBarHeight);
    m_editButton->setGeometry(20, 5, width - 40, EditBarHeight - 10);
    m_placeholderView->setGeometry(0, 0, width, height - bottom);
    m_tipImageView->setGeometry(width / 2 - kTipImageSide / 2, 80, kTipImageSide, kTipImageSide);
    m_tipLabel->setGeometry(0, 80 + kTipImageSide + 10, width, 20);
    m_editView->raise();
}

// Brings the whole screen in line with the cards and the edit mode. It is called after either may
// have changed, and requires a loaded view.
void TRVMyCardViewController::refreshUI()
{
    m_placeholderView->setVisible(m_list.isEmpty());
    m_tableview->reloadData();
    setTitle(isEditMode() ? TRVLocalizedString("管理月结卡号") : TRVLocalizedString("选择月结卡号"));
    m_editView->setVisible(!isEditMode());
    layoutViews();
}

void TRVMyCardViewController::stopRefreshing()
{
    if (m_indicators)
        m_indicators->end();
}

void TRVMyCardViewController::loadFirstPage() { fetch(); }

void TRVMyCardViewController::loadMorePage() { fetch(); }

void TRVMyCardViewController::fetch()
{
    // Closes a row left open by a swipe before the rows may be replaced.
    m_tableview->setEditing(false, true);
    if (!DCManager().isLogin()) {
        showLoggedOut();
        return;
    }
    // "No cards" must not show while the answer is still awaited; refreshUI shows it again if the
    // list turns out empty.
    m_placeholderView->hide();
    showLoadingView(true);
    // The model is reset for a fresh load before it is given the new request's ticket, the one
    // m_list.take later checks an answer against.
    m_list.model().reload();
    m_list.model().sent(DCManager().getCardList());
}

// The placeholder is a later sibling of the table with the same geometry, so showing it covers the
// rows.
void TRVMyCardViewController::showLoggedOut()
{
    m_placeholderView->show();
    showLoadingView(false);
    m_list.model().stop();
}

void TRVMyCardViewController::memberDidChange()
{
    // The deletion state is dropped even when the view was never loaded. With the pending ID
    // empty, a late answer to the former member's deletion is ignored by the delete handler.
    forgetDeletion();
    m_pendingDeleteID.clear();
    m_deleteTickets.clear();
    if (!isViewLoaded())
        return;
    m_tableview->setEditing(false, false);
    showLoggedOut();
    refreshUI();
}

void TRVMyCardViewController::TRVDataController_GetCardListDidFinished(const TRVOutputUIData* data)
{
    if (!isViewLoaded())
        return;
    const auto* list = recordAs<TRVCardListOutputUIData>(data);
    auto answer = TRVPagedListModel::Answer::to(data);
    // Success needs the right record type as well: a null answer, or one that is not a card list,
    // counts as failed and passes no cards on.
    answer.success = list && list->isSuccess();
    // The indicators end with every answer the list takes.
    const TRVPagedListModel::Outcome outcome =
        m_list.take(answer, answer.success ? list->results() : QList<TRVCardItemOutputUIData>());
    if (outcome == TRVPagedListModel::Outcome::Ignored)
        return;
    showLoadingView(false);
    // The list keeps what it shows: "no cards" is for an answer that says so.
    if (outcome == TRVPagedListModel::Outcome::Failed)
        return;
    // Goes before refreshUI, so that the title, bar and table height are drawn for the mode the
    // list ends up in.
    backToPickupMode();
    refreshUI();
}

void TRVMyCardViewController::backToPickupMode()
{
    // A managing list stays as it is, and so does a picking list that has no delegate.
    if (m_mode == PickMode && m_delegate)
        completeButtonTouched();
}

void TRVMyCardViewController::addButtonTouched()
{
    pushForm(new TRVMyCardDetailViewController(TRVMyCardDetailViewController::AddType));
}

void TRVMyCardViewController::pushForm(TRVMyCardDetailViewController* form)
{
    // Set before the push, so the form can report its very first save. m_entryChanges then
    // recognises that save's answer in the update handler.
    form->setSaveSent(TRVEntryChanges::formSaves(this, &TRVMyCardViewController::m_entryChanges));
    TRVPageUtility::pushViewController(form, this, true);
}

void TRVMyCardViewController::deleteCardWithIndex(int row)
{
    confirmDeletion(m_list.idAt(row));
}

int TRVMyCardViewController::entryCount() const
{
    return m_list.count();
}

// Lets TRVManagedList delete by index through the same question as deleteCardWithIndex.
void TRVMyCardViewController::deleteEntryWithIndex(int index)
{
    deleteCardWithIndex(index);
}

void TRVMyCardViewController::deleteConfirmed(const QString& id)
{
    // The card chosen, by its id: a fetch since the swipe cannot turn "确定" on another card.
    if (!m_list.itemWithID(id))
        return;
    m_pendingDeleteID = id;
    showLoadingView(true);
    TRVCardDeleteInputUIData request;
    request.setCardID(id);
    // Only the newest deletion is awaited: if a second is confirmed before the first is answered,
    // the first one's answer is no longer taken.
    m_deleteTickets.clear();
    m_deleteTickets.hold(DCManager().deleteCardWithData(&request));
}

void TRVMyCardViewController::TRVDataController_DeleteCardDidFinished(const TRVOutputUIData* data)
{
    // Only the answer to this list's own deletion.
    if (!isViewLoaded() || m_pendingDeleteID.isEmpty() || !m_deleteTickets.take(data))
        return;
    m_pendingDeleteID.clear();
    // Must come before loadMorePage, whose fetch turns the loading view on again; the other way
    // round, it would be hidden during the new request.
    showLoadingView(false);
    if (data && data->isSuccess()) {
        loadMorePage();
        return;
    }
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVMessageAlert::textOf(data),
                                    TRVLocalizedString("确定"));
    alert->show(this);
}

// The list saves nothing itself: a card saved on the form it opened is asked
// for again; the list's own waits and loading view are not that answer's.
// Another screen's save shows when the list next appears, which always fetches.
void TRVMyCardViewController::TRVDataController_UpdateCardDidFinished(const TRVOutputUIData* data)
{
    if (isViewLoaded() && m_entryChanges.hear(data) == TRVEntryChanges::Heard::OwnFormSaved)
        loadMorePage();
}

void TRVMyCardViewController::TRVDataController_LogoutDidFinished(const TRVOutputUIData* data)
{
    Q_UNUSED(data);
    // A logout answer alone is not enough: if the member is still logged in, the list stays as it
    // is.
    if (isViewLoaded() && !DCManager().isLogin())
        showLoggedOut();
}

// Unlike the logout handler, this does not ask isLogin: the failed authorisation itself is enough
// to show the logged-out view.
void TRVMyCardViewController::TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data)
{
    Q_UNUSED(data);
    if (isViewLoaded())
        showLoggedOut();
}

ui::TableViewCell* TRVMyCardViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    // The cast relies on viewDidLoad registering this identifier with a factory that makes
    // TRVMyCardCell. A reused cell still holds its former card, so number, memo and flag are all
    // set again.
    auto* cell = static_cast<TRVMyCardCell*>(table->dequeueReusableCell(TRVMyCardCell::reuseIdentifier()));
    if (const auto card = m_list.itemAt(path.row)) {
        cell->cardLabel()->setText(text(card->cardNumber()));
        cell->memoLabel()->setText(text(card->memo()));
        cell->setIsDefault(text(card->isDefault()) == QLatin1String("1"));
    }
    return cell;
}

// Measures the same two texts that cellForRow shows, at the table's present width; a change to one
// method must be made in the other. A row without a card gets the plain 50.
int TRVMyCardViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const auto card = m_list.itemAt(path.row);
    if (!card)
        return RowHeight;
    return TRVMyCardCell::heightFor(text(card->cardNumber()), text(card->memo()), table->width(), RowHeight);
}

void TRVMyCardViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    table->deselectRow(path);
    const auto card = m_list.itemAt(path.row);
    if (!card)
        return;
    if (isEditMode()) {
        // While the table is in its editing state, a tap only deselects the row and opens no form.
        if (!table->isEditing())
            pushForm(new TRVMyCardDetailViewController(TRVMyCardDetailViewController::ChangeType, *card));
        return;
    }
    if (!m_delegate)
        return;
    // The lambda holds the local card by reference, so it has to run before this method returns.
    m_pick.handOverAndPop(this, [this, &card] { m_delegate->myCardViewController(this, *card); });
}
