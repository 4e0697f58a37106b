/*
 * Runs a list of received shipments in two kinds, not signed and signed, where the selected
 * segment decides which rows, heights, cells and footer the table gets. Page requests come from
 * the model and go out through send(); pageAnswered() then brings the display up to date according
 * to the outcome. Deletions take their rows off the list first and are settled when the answer
 * with a held ticket arrives. Logged-out users are stopped before a page is asked for.
 */
#include "UI/Common/ReceivedList/TRVReceivedListViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillListInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillServiceInputUIData.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/PagedList/TRVSegmentedListViews.h"
#include "UI/Common/ReceivedList/TRVReciveCells.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailMemoEditViewController.h"

#include "controls/Label.h"
#include "controls/SegmentedControl.h"

#include <utility>

using namespace TRVSegmentedListViews;

// The tag tells this list's "clear all" alert from others when clickedButtonAtIndex() is called.
TRVReceivedListBase::TRVReceivedListBase(int clearAlertTag, const QString& emptyTip, QObject* parent)
    : TRVShipmentListBase(parent), m_clearAlertTag(clearAlertTag), m_emptyTip(emptyTip)
{
}

void TRVReceivedListBase::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("寄来快件"));
    auto* table = new TRVTableView(ui::TableView::Style::Plain, view());
    table->registerCell(TRVReciveSignedCell::reuseIdentifier(), [] { return new TRVReciveSignedCell; });
    registerCells(table);
    buildListViews({TRVLocalizedString("未签收"), TRVLocalizedString("已签收")}, table, QColor(242, 242, 242),
                   QStringLiteral("placeholderView"), m_emptyTip);

    setSendTypeControlOrderCount(0, NotSigned);
    setSendTypeControlOrderCount(0, Signed);
}

void TRVReceivedListBase::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    // The flag is read and cleared in one go, so one request for a reload causes a single reload.
    // Otherwise the list goes on from the pages it has.
    if (std::exchange(m_reloadOnReturn, false))
        loadFirstPage();
    else
        loadMorePage();
}

int TRVReceivedListBase::selectedKind() const
{
    // Without a control, or with any index other than 1, the kind is NotSigned.
    return m_signTypeControl && m_signTypeControl->selectedIndex() == 1 ? Signed : NotSigned;
}

void TRVReceivedListBase::signTypeControlValueChanged(int index)
{
    Q_UNUSED(index);
    // The old rows go first, and the model must know the new kind before loadFirstPage() asks it
    // for a request, as reload() is given no kind.
    clearRows();
    model().switchKind(selectedKind());
    loadFirstPage();
}

void TRVReceivedListBase::loadFirstPage()
{
    // Editing ends and the button goes before the login check, so this also happens when no
    // request follows.
    m_tableview->setEditing(false, true);
    removeRightBarButton();
    if (stopWhenLoggedOut())
        return;
    // Hidden while the answer is awaited, so that the panel does not report an empty list too
    // early.
    m_emptyPanel->hide();
    send(model().reload());
}

void TRVReceivedListBase::loadMorePage()
{
    if (stopWhenLoggedOut())
        return;
    m_emptyPanel->hide();
    const std::optional<TRVPagedListModel::Request> request = model().loadMore();
    if (!request) {
        // Every page is here (or one is on its way): only the display is brought up to date.
        refreshUI();
        return;
    }
    send(*request);
}

void TRVReceivedListBase::send(const TRVPagedListModel::Request& request)
{
    // The edit button goes while signed rows load, unless the list keeps it; pageAnswered() can
    // bring it back.
    if (request.kind == Signed && !keepsEditButtonWhileLoading())
        removeRightBarButton();
    showLoadingView(true);
    // The ticket goes to the model together with the request it belongs to; later outcomes reach
    // pageAnswered() from there or are marked Ignored.
    model().sent(requestPage(request.kind, request.page));
}

TRVAnswerTicket TRVReceivedListBase::requestPage(int kind, int page)
{
    TRVReceiveWaybillListInputUIData input;
    input.setPageNumber(QString::number(page));
    input.setPageSize(QString::number(PageSize));
    input.setIsDelivered(kind == Signed);
    return DCManager().getReceiveWaybillListWithData(&input);
}

void TRVReceivedListBase::pageAnswered(int kind, TRVPagedListModel::Outcome outcome, bool isCache, bool success)
{
    // An ignored answer changes nothing, not even the loading view, which may belong to another
    // request.
    if (outcome == TRVPagedListModel::Outcome::Ignored)
        return;
    if (outcome == TRVPagedListModel::Outcome::Failed) {
        // The list keeps what it shows: "no shipments" is for an answer that says so.
        showLoadingView(false);
        return;
    }
    refreshUI();
    // Cached rows are shown at once, but the loading view stays and the edit button waits for an
    // answer that is not from the cache.
    if (isCache)
        return;
    showLoadingView(false);
    // The button that picks delivered rows to delete, once there are any to pick.
    if (kind == Signed && success && selectedKind() == Signed && rowsShown() > 0)
        showEditButton();
}

void TRVReceivedListBase::refreshUI()
{
    // The rows of the kind shown stand at its estimate until they show: one
    // height for the table, not asked of the list row by row.
    m_tableview->setEstimatedRowHeight(selectedKind() == Signed ? signedHeight() : notSignedEstimate());
    m_tableview->reloadData();
    m_emptyPanel->setVisible(rowsShown() == 0);
    // The count is that of the rows shown, not a total of all pages, and only the selected segment
    // is updated.
    setSendTypeControlOrderCount(rowsShown(), selectedKind());
}

void TRVReceivedListBase::forgetMemberState()
{
    // A reload still waiting for the next appearance is dropped.
    m_reloadOnReturn = false;
}

void TRVReceivedListBase::showRows()
{
    // Both counts go back to 0 first, because refreshUI() sets only that of the selected kind.
    setSendTypeControlOrderCount(0, NotSigned);
    setSendTypeControlOrderCount(0, Signed);
    refreshUI();
}

void TRVReceivedListBase::setSendTypeControlOrderCount(int count, int index)
{
    QString title;
    if (index == NotSigned)
        title = TRVLocalizedString("未签收");
    else if (index == Signed)
        title = TRVLocalizedString("已签收");
    // The title is built anew from its plain text each time, so an old count never stays in it.
    m_signTypeControl->setTitle(segmentTitle(title, count), index);
}

int TRVReceivedListBase::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    if (path.row < 0 || path.row >= rowsShown())
        return 0;
    // A delivered row is measured at the width its content has in the mode the
    // list is in: narrower while rows are picked for deletion.
    return selectedKind() == Signed ? signedRowHeight(path.row, table->contentWidthOfRow(path))
                                    : notSignedHeight(path.row);
}

int TRVReceivedListBase::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    // Must follow the same condition as viewForFooter(), or a footer would get space without a
    // view or a view without space.
    return selectedKind() == Signed ? FooterHeight : 0;
}

QWidget* TRVReceivedListBase::viewForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return selectedKind() == Signed ? footView() : nullptr;
}

QWidget* TRVReceivedListBase::footView()
{
    // Built on first use and then kept, with the width the table had at that moment. The callback
    // holds a QPointer because it may outlive the controller.
    if (!m_footView) {
        QPointer<TRVReceivedListBase> self(this);
        m_footView = clearAllFooter(this, m_tableview->width(), [self] {
            if (self)
                self->clearButtonTouched();
        });
    }
    return m_footView;
}

ui::TableViewCell* TRVReceivedListBase::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (selectedKind() != Signed)
        return notSignedCell(table, path.row);
    // The cast is unchecked: whatever is registered under signedIdentifier() must derive from
    // TRVReciveCellBase.
    auto* cell = static_cast<TRVReciveCellBase*>(table->dequeueReusableCell(signedIdentifier()));
    if (path.row >= 0 && path.row < rowsShown())
        fillSigned(cell, path.row);
    return cell;
}

void TRVReceivedListBase::fillMemo(TRVReciveCellBase* cell, const QString& waybillID)
{
    const QString memo = TRVWaybillMemoPersistentData::waybillMemoByWaybillID(waybillID).value_or(QString());
    cell->setMemo(memo);
    // Follows setMemo(), so that the hint is the last text set for a missing memo. If
    // emptyMemoText() is empty, the label stays as setMemo() left it.
    if (memo.isEmpty() && !emptyMemoText().isEmpty())
        cell->memoLabel()->setText(emptyMemoText());
    QPointer<TRVReceivedListBase> self(this);
    // Set on each fill, so a reused cell edits the memo of the shipment it now shows. The id is
    // captured by value because the tap comes later.
    cell->setShowMemoEditBlock([self, waybillID] {
        if (self)
            TRVPageUtility::pushViewController(new TRVSearchWaybillDetailMemoEditViewController(waybillID), self, true);
    });
}

QString TRVReceivedListBase::emptyMemoText() const
{
    return TRVLocalizedString("添加备注");
}

void TRVReceivedListBase::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    // While rows are picked for deletion, a tap must not open the shipment.
    if (table->isEditing())
        return;
    const QString id = idAt(path.row);
    if (!id.isEmpty())
        openWaybill(id);
}

// --- Deleting delivered rows: they leave the list at once; a refused delete brings them back.

bool TRVReceivedListBase::canEditRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    return selectedKind() == Signed;
}

void TRVReceivedListBase::commitEditingStyle(ui::TableView* table, ui::EditingStyle style, const ui::IndexPath& path)
{
    // The id is read before editing ends and the rows change; for another kind or editing style it
    // stays empty and nothing is deleted.
    const QString id = selectedKind() == Signed && style == ui::EditingStyle::Delete ? idAt(path.row) : QString();
    table->setEditing(false, false);
    if (!id.isEmpty())
        deleteWaybills({id});
}

// Only the estimate used by refreshUI(); signedRowHeight() measures the real row. Both must
// describe the cell that signedIdentifier() names.
int TRVReceivedListBase::signedHeight() const { return TRVReciveSignedCell::RowHeight; }

int TRVReceivedListBase::signedRowHeight(int row, int width) const
{
    return TRVReciveSignedCell::rowHeight(signedStep(row), width);
}

QString TRVReceivedListBase::signedIdentifier() const
{
    return TRVReciveSignedCell::reuseIdentifier();
}

void TRVReceivedListBase::showEditButton()
{
    // Removing first keeps repeated calls from adding a second button, and leaves none for lists
    // without multiple deletion.
    removeRightBarButton();
    if (!offersMultipleDeletion())
        return;
    QPointer<TRVReceivedListBase> self(this);
    addRightBarButton(TRVLocalizedString("删除"), this, [self] {
        if (self)
            self->editButtonTouched();
    });
}

void TRVReceivedListBase::editButtonTouched()
{
    if (rowsShown() == 0)
        return;
    // Editing already under way is ended first, so that picking rows starts from a plain table.
    m_tableview->setEditing(false, false);
    m_tableview->setEditing(true, true);
    removeRightBarButton();
    QPointer<TRVReceivedListBase> self(this);
    addRightBarButton(TRVLocalizedString("完成"), this, [self] {
        if (self)
            self->completeButtonTouched();
    });
}

void TRVReceivedListBase::completeButtonTouched()
{
    if (selectedKind() != Signed)
        return;
    // By waybill number, read now: the rows leave at once and the row numbers with them.
    QStringList ids;
    for (const ui::IndexPath& path : m_tableview->indexPathsForSelectedRows()) {
        const QString id = idAt(path.row);
        if (!id.isEmpty() && !ids.contains(id))
            ids << id;
    }
    if (!ids.isEmpty()) {
        deleteWaybills(ids);
        return;
    }
    // With nothing picked, the list just leaves editing and offers the delete button again.
    m_tableview->setEditing(false, true);
    showEditButton();
}

void TRVReceivedListBase::clearButtonTouched()
{
    askClearAll(this, this, m_clearAlertTag);
}

void TRVReceivedListBase::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    // Only button 1 of this list's own alert goes on, and the kind is checked again when the
    // answer comes.
    if (alert->tag() != m_clearAlertTag || buttonIndex != 1 || selectedKind() != Signed)
        return;
    // The rows loaded so far; those of pages not loaded stay.
    const QStringList ids = loadedIDs();
    if (!ids.isEmpty())
        deleteWaybills(ids);
}

// The ids must be collected before this call, since hiding changes which row stands at which
// number. Rows leave the display before the request is sent, and the ticket is held so that the
// answer can be matched to this list.
void TRVReceivedListBase::deleteWaybills(const QStringList& waybillIDs)
{
    hideForDeletion(waybillIDs);
    refreshUI();
    showLoadingView(true);
    TRVWaybillDeleteInputUIData input;
    input.setIsSendOut(false);
    input.setWaybillIDs(waybillIDs);
    m_deleteTickets.hold(DCManager().deleteWaybillWithData(&input));
}

void TRVReceivedListBase::TRVDataController_DeleteWaybillDidFinished(const TRVOutputUIData* data)
{
    // Deletions of other screens are not this list's to settle or to tell.
    if (!m_deleteTickets.take(data))
        return;
    const bool deleted = succeeded(data);
    // Settled before anything is drawn or loaded again, so that the refresh after a refusal shows
    // the rows that came back.
    settleDeletion(deleted);
    showLoadingView(false);
    // Despite its name, showFailure() also reports a successful answer in lists that tell about
    // every deletion.
    if (deleted && alertsOnEveryDeleteAnswer())
        showFailure(data);
    if (deleted) {
        // Pages are asked for by number and a deletion may shift what they hold, so loading starts
        // over from the first one.
        loadFirstPage();
        return;
    }
    refreshUI();
    showFailure(data);
}
