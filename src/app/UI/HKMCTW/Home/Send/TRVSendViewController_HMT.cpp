/*
 * Shows the member's sent waybills under two tabs, not delivered and delivered, and lets the
 * delivered ones be deleted singly or all together. Each tab has its own paged list: a pull makes
 * a request, send() passes it on and gives the ticket to that list's model, and listAnswer takes
 * the page and redraws the tab on screen. Deletions hide their rows first and are settled when the
 * answer comes. Clearing the tab may span several page requests, with m_clearing carrying it from
 * one answer to the next, and busy() decides when the controls come back.
 */
#include "UI/HKMCTW/Home/Send/TRVSendViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVOptionalText.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "DataController/Waybill/DataModel/UI/TRVSendWaybillListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillListInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillServiceInputUIData.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/PagedList/TRVSegmentedListViews.h"
#include "UI/HKMCTW/Home/Send/SendCell/TRVSendCells_HMT.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_HK.h"
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_MT.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailMemoEditViewController.h"
#include "UI/Overseas/TRVWaybillDetailViewController_OS.h"

#include "controls/SegmentedControl.h"
#include "core/Font.h"
#include "table/TableView.h"

using namespace TRVSegmentedListViews;

namespace {

QString sentText(const std::optional<QString>& value) { return value.value_or(QString()); }

} // namespace

TRVSendViewController_HMT::TRVSendViewController_HMT(QObject* parent) : TRVShipmentListBase(parent) {}

void TRVSendViewController_HMT::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("寄出快件"));
    QWidget* root = view();
    fill(root, QColor(245, 245, 245));
    auto* table = new ui::TableView(ui::TableView::Style::Plain, root);
    // cellForRow dequeues by these two identifiers and casts the result to TRVSendCellBase_HMT, so
    // a cell class registered here has to derive from it.
    table->registerCell(TRVSendUnSignedCell_HMT::reuseIdentifier(), [] { return new TRVSendUnSignedCell_HMT; });
    table->registerCell(TRVSendSignedCell_HMT::reuseIdentifier(), [] { return new TRVSendSignedCell_HMT; });
    // The tab on screen is the first: the not-delivered list binds the indicators.
    buildListViews({TRVLocalizedString("未签收"), TRVLocalizedString("已签收")}, table, QColor(245, 245, 245),
                   QStringLiteral("backgroudView"), TRVLocalizedString("暂无相关运单信息"));
    m_signTypeControl->setFont(ui::Font::system(15));
    followModel(m_lists[Signed].model());
    beginPullDown();
}

int TRVSendViewController_HMT::selectedKind() const
{
    // Without a control yet, or with any index but 1, the not-delivered list counts as selected.
    return m_signTypeControl && m_signTypeControl->selectedIndex() == 1 ? Signed : NotSigned;
}

bool TRVSendViewController_HMT::stopWhenLoggedOut()
{
    // Nobody to ask for: the pull that was begun ends here too.
    if (!TRVShipmentListBase::stopWhenLoggedOut(model()))
        return false;
    // busy() counts this flag, so it has to fall before the next line asks; otherwise an
    // interrupted clearing would leave the controls off.
    m_clearing = false;
    setControlsEnabled(!busy());
    return true;
}

void TRVSendViewController_HMT::headerRefreshing()
{
    if (stopWhenLoggedOut())
        return;
    send(m_lists[selectedKind()].model().reload());
}

void TRVSendViewController_HMT::footerRefreshing()
{
    if (stopWhenLoggedOut())
        return;
    // The model may have no request to give, and then nothing is sent and the controls stay as
    // they are.
    const std::optional<TRVPagedListModel::Request> request = m_lists[selectedKind()].model().loadMore();
    if (request)
        send(*request);
}

void TRVSendViewController_HMT::send(const TRVPagedListModel::Request& request)
{
    showLoadingView(true);
    setControlsEnabled(false);
    TRVSendWaybillListInputUIData input;
    input.setPageNumber(QString::number(request.page));
    input.setPageSize(QString::number(PageSize));
    // The kind comes from the request and not from the tab on screen, so the query and its ticket
    // belong to the same list.
    input.setIsDelivered(request.kind == Signed);
    m_lists[request.kind].model().sent(DCManager().getSendWaybillListWithData(&input));
}

void TRVSendViewController_HMT::signTypeControlValueChanged(int index)
{
    Q_UNUSED(index);
    removeRightBarButton();
    m_emptyPanel->hide();
    const int kind = selectedKind();
    // A tab is known once the server has reported at least one record for it. Until then each
    // switch to it asks again, while the refresh below shows what the list holds meanwhile.
    if (!m_known[kind])
        beginPullDown();
    refreshUI();
}

void TRVSendViewController_HMT::TRVDataController_GetSendWaybillListUnDeliveredDidFinished(const TRVOutputUIData* data)
{
    listAnswer(NotSigned, data);
}

void TRVSendViewController_HMT::TRVDataController_GetSendWaybillListDeliveredDidFinished(const TRVOutputUIData* data)
{
    listAnswer(Signed, data);
}

// Handles the answers of both lists. An ignored answer changes nothing, a failed one leaves the
// rows already loaded in place, and a page is drawn only if its tab is on screen.
void TRVSendViewController_HMT::listAnswer(int kind, const TRVOutputUIData* data)
{
    TRVPagedListModel::Answer answer;
    const TRVPagedListModel::Outcome outcome =
        takePage<TRVSendWaybillListOutputUIData>(m_lists[kind], kind, data, nullptr, &answer);
    if (outcome == TRVPagedListModel::Outcome::Ignored)
        return;
    // Kept in a local because a failure resets m_clearing just below, and the failure message
    // still has to know that a clearing was under way.
    const bool clearing = kind == Signed && m_clearing && !answer.isCache;
    // A cached page leaves the loading view and the controls alone; only an answer from the server
    // ends them.
    if (!answer.isCache) {
        showLoadingView(false);
        if (outcome == TRVPagedListModel::Outcome::Failed)
            m_clearing = false;
        setControlsEnabled(!busy());
    }
    if (outcome == TRVPagedListModel::Outcome::Failed) {
        if (kind == selectedKind() && m_lists[kind].isEmpty())
            m_emptyPanel->show();
        // Nothing was deleted: the member is told why and may try again.
        if (clearing)
            showFailure(data);
        return;
    }
    // A missing total counts as zero, so such a tab is asked again at the next visit.
    if (!answer.isCache)
        m_known[kind] = answer.totalRecord.value_or(0) > 0;
    if (kind == selectedKind())
        refreshUI();
    // Comes after the page has been taken in, so the clearing goes on with a list that already
    // holds the new rows.
    if (clearing)
        removeAllDeliveredData();
}

void TRVSendViewController_HMT::forgetMemberState()
{
    m_clearing = false;
    m_known[NotSigned] = m_known[Signed] = false;
    // With its ticket gone, a deletion answer that comes later is not taken and can't touch the
    // lists.
    m_deleteTickets.clear();
}

void TRVSendViewController_HMT::showRows()
{
    // Both titles go back to zero first; refreshUI then writes the real count, but only for the
    // tab on screen.
    m_signTypeControl->setTitle(segmentTitle(TRVLocalizedString("未签收"), 0), NotSigned);
    m_signTypeControl->setTitle(segmentTitle(TRVLocalizedString("已签收"), 0), Signed);
    refreshUI();
}

bool TRVSendViewController_HMT::busy() const
{
    // m_clearing counts on its own because between two pages of a clearing neither list is
    // waiting, and the controls must not come back there.
    return m_lists[NotSigned].model().waiting() || m_lists[Signed].model().waiting() ||
           m_deleteTickets.isWaiting() || m_clearing;
}

void TRVSendViewController_HMT::refreshUI()
{
    const int kind = selectedKind();
    m_tableview->reloadData();
    // The empty panel is held back while the list waits for an answer, so it doesn't announce an
    // empty tab that is still loading.
    m_emptyPanel->setVisible(m_lists[kind].isEmpty() && !m_lists[kind].model().waiting());
    const QString title = kind == Signed ? TRVLocalizedString("已签收") : TRVLocalizedString("未签收");
    m_signTypeControl->setTitle(segmentTitle(title, m_lists[kind].count()), kind);
}

int TRVSendViewController_HMT::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (selectedKind() == Signed)
        return TRVSendSignedCell_HMT::RowHeight;
    // The texts go through the same conversions as in cellForRow, so the height is measured on
    // what the cell will show. A row without an item gets the height without growth.
    const std::optional<TRVSendWaybillSummaryItemOutputUIData> item = m_lists[NotSigned].itemAt(path.row);
    return item ? TRVSendUnSignedCell_HMT::rowHeight(TRVOptionalText::routeMessage(item->routeMsg()),
                                                      sentText(item->sourceCityName()), sentText(item->destCityName()),
                                                      table->width())
                : TRVSendUnSignedCell_HMT::RowHeight;
}

int TRVSendViewController_HMT::estimatedHeightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    // The estimate skips the text measuring that heightForRow does for undelivered rows.
    return selectedKind() == Signed ? TRVSendSignedCell_HMT::RowHeight : TRVSendUnSignedCell_HMT::RowHeight;
}

int TRVSendViewController_HMT::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    // The same condition stands in viewForFooter; the two must change together, or the footer
    // would have room without a button or a button without room.
    return selectedKind() == Signed && !m_lists[Signed].isEmpty() ? ClearButtonHeight : 0;
}

QWidget* TRVSendViewController_HMT::viewForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return selectedKind() == Signed && !m_lists[Signed].isEmpty() ? clearButton() : nullptr;
}

ui::TableViewCell* TRVSendViewController_HMT::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const int kind = selectedKind();
    const std::optional<TRVSendWaybillSummaryItemOutputUIData> item = m_lists[kind].itemAt(path.row);
    // Cells are reused, so the number, the memo and the block are set on every pass, also for a
    // row without an item.
    auto* cell = static_cast<TRVSendCellBase_HMT*>(table->dequeueReusableCell(
        kind == Signed ? TRVSendSignedCell_HMT::reuseIdentifier() : TRVSendUnSignedCell_HMT::reuseIdentifier()));
    const QString id = item ? sentText(item->waybillID()) : QString();
    cell->waybillNumLabel()->setText(id);
    cell->setMemo(id.isEmpty() ? QString() : TRVWaybillMemoPersistentData::waybillMemoByWaybillID(id).value_or(QString()));
    // The cell keeps the block and may outlive this page, hence the guarded pointer. The id is
    // copied because the row's index may point to another waybill by the time of the touch.
    QPointer<TRVSendViewController_HMT> self(this);
    cell->setMemoBlock([self, id] {
        if (self && !id.isEmpty())
            TRVPageUtility::pushViewController(new TRVSearchWaybillDetailMemoEditViewController(id), self, true);
    });
    // The cast gives null for a delivered cell, which has none of these labels.
    if (auto* route = qobject_cast<TRVSendUnSignedCell_HMT*>(cell); route && item) {
        route->leftAddLabel()->setText(sentText(item->sourceCityName()));
        route->rightAddLabel()->setText(sentText(item->destCityName()));
        route->statusLabel()->setText(TRVOptionalText::routeMessage(item->routeMsg()));
        route->datetimeLabel()->setText(sentText(item->scanDateTime()));
    }
    return cell;
}

void TRVSendViewController_HMT::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (table->isEditing())
        return;
    const QString id = m_lists[selectedKind()].idAt(path.row);
    if (id.isEmpty())
        return;
    // The member's own detail of the country in the settings.
    const int country = DCManager().countryCode();
    TRVBaseViewController* detail = nullptr;
    // Codes 1 and 3 share a page, and any code other than 1, 2 and 3 falls through to the last, so
    // there is always a detail to push.
    if (country == 2)
        detail = new TRVWaybillDetailViewController_HK(id, 1);
    else if (country == 1 || country == 3)
        detail = new TRVWaybillDetailViewController_MT(id, 1);
    else
        detail = new TRVWaybillDetailViewController_OS(id);
    TRVPageUtility::pushViewController(detail, this, true);
}

// --- Deleting delivered waybills: they leave at once; a refused deletion brings them back.

bool TRVSendViewController_HMT::canEditRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    return selectedKind() == Signed;
}

void TRVSendViewController_HMT::commitEditingStyle(ui::TableView* table, ui::EditingStyle style,
                                                   const ui::IndexPath& path)
{
    // The id is read while the path still points at the touched row, before editing ends and the
    // deletion shifts the rows. An empty id means there is nothing to delete.
    const QString id = selectedKind() == Signed && style == ui::EditingStyle::Delete ? m_lists[Signed].idAt(path.row)
                                                                                     : QString();
    table->setEditing(false, false);
    if (!id.isEmpty())
        deleteWaybills({id});
}

void TRVSendViewController_HMT::buttonTouchDown()
{
    // The answer arrives in clickedButtonAtIndex, which knows this question by the tag.
    askToDelete(ClearAlertTag);
}

void TRVSendViewController_HMT::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    // The tab and its rows are checked again when the answer comes, since they may have changed
    // while the alert was open; a clearing already under way is not started twice.
    if (alert->tag() != ClearAlertTag || buttonIndex != 1 || selectedKind() != Signed || m_lists[Signed].isEmpty() ||
        m_clearing)
        return;
    // Set before the call, because a clearing that first has to wait for a page is resumed by
    // listAnswer only if it finds this flag.
    m_clearing = true;
    setControlsEnabled(false);
    removeAllDeliveredData();
}

// The server reads the id "-1" as every sent waybill, those still on their way
// too: clearing the delivered tab names its waybills one by one instead, those
// of the pages not loaded yet as well, which are fetched first.
void TRVSendViewController_HMT::removeAllDeliveredData()
{
    TRVPagedListModel& model = m_lists[Signed].model();
    // The page awaited goes on with the clearing when it comes.
    if (model.waiting())
        return;
    // With one of three pages loaded, this sends for page 2 and returns; its answer leads back
    // here for page 3, and the answer after that finds no next page and goes on to the deletion.
    if (model.nextPage()) {
        if (const std::optional<TRVPagedListModel::Request> request = model.loadMore())
            send(*request);
        return;
    }
    // The fetching is over. From here the deletion's ticket keeps busy() true instead, until its
    // answer is taken.
    m_clearing = false;
    QStringList ids;
    for (const TRVSendWaybillSummaryItemOutputUIData& item : m_lists[Signed].visible()) {
        const QString id = sentText(item.waybillID());
        if (!id.isEmpty())
            ids << id;
    }
    // No request goes out in this case, so no answer would turn the controls on again; it has to
    // happen here.
    if (ids.isEmpty()) {
        setControlsEnabled(!busy());
        refreshUI();
        return;
    }
    deleteWaybills(ids);
}

void TRVSendViewController_HMT::deleteWaybills(const QStringList& ids)
{
    // Hidden before the refresh, so the rows and the count in the tab's title drop at once,
    // without waiting for the server.
    m_lists[Signed].hideForDeletion(ids);
    refreshUI();
    showLoadingView(true);
    setControlsEnabled(false);
    TRVWaybillDeleteInputUIData input;
    input.setIsSendOut(true);
    input.setWaybillIDs(ids);
    m_deleteTickets.hold(DCManager().deleteWaybillWithData(&input));
}

void TRVSendViewController_HMT::TRVDataController_DeleteWaybillDidFinished(const TRVOutputUIData* data)
{
    // An answer that matches no ticket of this page belongs to a deletion it isn't waiting for and
    // is left alone.
    if (!m_deleteTickets.take(data))
        return;
    const bool deleted = succeeded(data);
    // Settled before the refresh below, so that the rows of a refused deletion are back on screen
    // when the failure is shown.
    m_lists[Signed].settleDeletion(deleted);
    showLoadingView(false);
    // The ticket was given up by the take above, so busy() no longer counts this deletion.
    setControlsEnabled(!busy());
    refreshUI();
    if (!deleted)
        showFailure(data);
}
