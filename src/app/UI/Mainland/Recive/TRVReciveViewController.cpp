#include "UI/Mainland/Recive/TRVReciveViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVOptionalText.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/LanxShop/DataModel/UI/TRVShopSummaryItemOutputUIData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "DataController/Waybill/DataModel/UI/TRVReceiveWaybillListOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillListInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillServiceInputUIData.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/Base/TRVTableView.h"
#include "UI/Common/GoodsDetail/TRVGoodsDetailViewController.h"
// The indicators hand out the header and footer they keep.
#include "scroll/LoadMoreFooter.h"
#include "scroll/RefreshHeader.h"
#include "UI/Common/PagedList/TRVPagedListIndicators.h"
#include "UI/Common/PagedList/TRVSegmentedListViews.h"
#include "UI/Mainland/LanxShop/ShopDetails/TRVShopDetailsViewController.h"
#include "UI/Mainland/Recive/TRVReciveCells.h"
#include "UI/Mainland/Recive/TRVReciveRules.h"
#include "UI/Mainland/Search/TRVWaybillDetailRules.h"
#include "UI/Mainland/Search/TRVWaybillDetailViewController.h"
#include "UI/Mainland/SearchWaybill/TRVSearchWaybillDetailMemoEditViewController.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "core/Font.h"
#include "core/Image.h"

using namespace TRVSegmentedListViews;

namespace {

using TRVOptionalText::text;

} // namespace

TRVReciveViewController::TRVReciveViewController(QObject* parent) : TRVBaseViewController(parent) {}

TRVReciveViewController::~TRVReciveViewController()
{
    m_countdown.stop();
    if (m_tableview) {
        m_tableview->setDataSource(nullptr);
        m_tableview->setDelegate(nullptr);
    }
}

void TRVReciveViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("寄来快件"));
    QWidget* root = view();
    m_signTypeControl = segmentBand(root, {TRVLocalizedString("未签收"), TRVLocalizedString("已签收")});
    connect(m_signTypeControl, &ui::SegmentedControl::valueChanged, this,
            &TRVReciveViewController::signTypeControlValueChanged);

    m_tableview = new TRVTableView(ui::TableView::Style::Plain, root);
    placeTable(m_tableview, root, QColor(242, 242, 242));
    m_tableview->registerCell(TRVReciveUnSignedCell::reuseIdentifier(), [] { return new TRVReciveUnSignedCell; });
    m_tableview->registerCell(TRVReciveSignedCell::reuseIdentifier(), [] { return new TRVReciveSignedCell; });
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);
    QPointer<TRVReciveViewController> self(this);
    m_indicators = std::make_unique<TRVPagedListIndicators>(
        m_tableview, m_list.model(),
        [self] {
            if (self)
                self->loadFirstPage();
        },
        [self] {
            if (self)
                self->loadMorePage();
        });

    const EmptyPanel empty = emptyPanel(root, m_tableview, QStringLiteral("placeholderView"),
                                        TRVLocalizedString("暂无相关订单信息"));
    m_placeholderView = empty.panel;
    m_tipImageView = empty.picture;
    m_tipLabel = empty.tip;

    setSendTypeControlOrderCount(0, NotSigned);
    setSendTypeControlOrderCount(0, Signed);
    registDataControllerListener();
}

void TRVReciveViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    loadMorePage();
}

void TRVReciveViewController::viewWillDisappear(bool animated)
{
    TRVBaseViewController::viewWillDisappear(animated);
    m_list.model().endIndicators();
}

int TRVReciveViewController::selectedKind() const
{
    return m_signTypeControl && m_signTypeControl->selectedIndex() == 1 ? Signed : NotSigned;
}

void TRVReciveViewController::signTypeControlValueChanged(int index)
{
    Q_UNUSED(index);
    m_list.switchKind(selectedKind());
    loadFirstPage();
}

void TRVReciveViewController::loadFirstPage()
{
    m_tableview->setEditing(false, true);
    removeRightBarButton();
    if (!DCManager().isLogin()) {
        m_list.model().stop();
        m_placeholderView->show();
        showLoadingView(false);
        return;
    }
    m_placeholderView->hide();
    send(m_list.model().reload());
}

void TRVReciveViewController::loadMorePage()
{
    if (!DCManager().isLogin()) {
        m_list.model().stop();
        m_placeholderView->show();
        showLoadingView(false);
        return;
    }
    m_placeholderView->hide();
    const std::optional<TRVPagedListModel::Request> request = m_list.model().loadMore();
    if (!request) {
        // Every page is here (or one is on its way): only the display is brought up to date.
        refreshUI();
        return;
    }
    send(*request);
}

void TRVReciveViewController::send(const TRVPagedListModel::Request& request)
{
    showLoadingView(true);
    TRVReceiveWaybillListInputUIData input;
    input.setPageNumber(QString::number(request.page));
    input.setPageSize(QString::number(PageSize));
    input.setIsDelivered(request.kind == Signed);
    m_list.model().sent(DCManager().getReceiveWaybillListWithData(&input));
}

void TRVReciveViewController::TRVDataController_GetReceiveWaybillListUnDeliveredDidFinished(const TRVOutputUIData* data)
{
    listAnswer(NotSigned, data);
}

void TRVReciveViewController::TRVDataController_GetReceiveWaybillListDeliveredDidFinished(const TRVOutputUIData* data)
{
    listAnswer(Signed, data);
}

void TRVReciveViewController::listAnswer(int kind, const TRVOutputUIData* data)
{
    const auto* page = recordAs<TRVReceiveWaybillListOutputUIData>(data);
    if (!data)
        return;
    TRVPagedListModel::Answer answer;
    answer.kind = kind;
    answer.success = data->status() == QStringLiteral("1") && page;
    answer.isCache = page && page->isCache();
    answer.ticket = data->ticket();
    if (page)
        answer.readPaging(*page);
    const QList<TRVReceiveWaybillSummaryItemOutputUIData> results =
        answer.success ? page->results() : QList<TRVReceiveWaybillSummaryItemOutputUIData>();
    const TRVPagedListModel::Outcome outcome = m_list.take(answer, results);
    if (outcome == TRVPagedListModel::Outcome::Ignored)
        return;
    if (outcome == TRVPagedListModel::Outcome::Failed) {
        // The list keeps what it shows: "no orders" is for an answer that says so.
        showLoadingView(false);
        return;
    }
    if (outcome == TRVPagedListModel::Outcome::Replace)
        m_styles.clear();
    if (answer.isCache) {
        refreshUI();
        return;
    }
    if (kind == NotSigned && answer.success) {
        // The page's own times replace what was counted; the countdown goes on
        // without an extra tick for the page.
        QHash<QString, qint64> seconds;
        for (const TRVReceiveWaybillSummaryItemOutputUIData& item : results)
            seconds.insert(text(item.waybillID()), item.remainingTimeNum());
        m_countdown.seed(seconds);
    }
    showLoadingView(false);
    refreshUI();
    // The button that picks signed rows to delete, once there are any to pick.
    if (kind == Signed && answer.success && selectedKind() == Signed && !m_list.isEmpty())
        showEditButton();
}

void TRVReciveViewController::refreshUI()
{
    m_tableview->reloadData();
    m_placeholderView->setVisible(m_list.isEmpty());
    setSendTypeControlOrderCount(m_list.count(), selectedKind());
}

void TRVReciveViewController::setSendTypeControlOrderCount(int count, int index)
{
    QString title;
    if (index == NotSigned)
        title = TRVLocalizedString("未签收");
    else if (index == Signed)
        title = TRVLocalizedString("已签收");
    m_signTypeControl->setTitle(segmentTitle(title, count), index);
}

void TRVReciveViewController::updateCellRemainTime()
{
    if (selectedKind() != NotSigned || !m_tableview)
        return;
    for (ui::TableViewCell* visible : m_tableview->visibleCells()) {
        auto* cell = qobject_cast<TRVReciveUnSignedCell*>(visible);
        const std::optional<ui::IndexPath> path = cell ? m_tableview->indexPathForCell(cell) : std::nullopt;
        const std::optional<TRVReceiveWaybillSummaryItemOutputUIData> item =
            path ? m_list.itemAt(path->row) : std::nullopt;
        if (!item)
            continue;
        const qint64 left = m_countdown.remaining(text(item->waybillID()));
        cell->remainTime()->setText(TRVReciveRules::remainingTimeText(left));
        if (left == 0)
            showButtons(cell, *item);
    }
}

// --- Rows

uint TRVReciveViewController::styleOf(const TRVReceiveWaybillSummaryItemOutputUIData& item)
{
    const QString id = text(item.waybillID());
    if (!m_styles.contains(id))
        m_styles.insert(id, TRVReciveRules::rowStyle(item, m_countdown.remaining(id, item.remainingTimeNum())));
    return m_styles.value(id);
}

int TRVReciveViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return m_list.count();
}

int TRVReciveViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    const std::optional<TRVReceiveWaybillSummaryItemOutputUIData> item = m_list.itemAt(path.row);
    if (!item)
        return 0;
    return selectedKind() == Signed ? TRVReciveSignedCell::RowHeight
                                    : TRVReciveUnSignedCell::rowHeightWithStyle(styleOf(*item));
}

int TRVReciveViewController::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 0;
}

int TRVReciveViewController::heightForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return selectedKind() == Signed ? 50 : 0;
}

QWidget* TRVReciveViewController::viewForFooter(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return selectedKind() == Signed ? footView() : nullptr;
}

QWidget* TRVReciveViewController::footView()
{
    if (!m_footView) {
        QPointer<TRVReciveViewController> self(this);
        m_footView = clearAllFooter(this, m_tableview->width(), [self] {
            if (self)
                self->clearButtonTouched();
        });
    }
    return m_footView;
}

ui::TableViewCell* TRVReciveViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const std::optional<TRVReceiveWaybillSummaryItemOutputUIData> item = m_list.itemAt(path.row);
    if (selectedKind() == Signed) {
        auto* cell = static_cast<TRVReciveCellBase*>(table->dequeueReusableCell(TRVReciveSignedCell::reuseIdentifier()));
        if (item)
            fillSigned(cell, *item);
        return cell;
    }
    auto* cell = static_cast<TRVReciveUnSignedCell*>(table->dequeueReusableCell(TRVReciveUnSignedCell::reuseIdentifier()));
    if (item)
        fillNotSigned(cell, *item);
    return cell;
}

void TRVReciveViewController::fillMemo(TRVReciveCellBase* cell, const QString& waybillID)
{
    cell->setMemo(TRVWaybillMemoPersistentData::waybillMemoByWaybillID(waybillID).value_or(QString()));
    QPointer<TRVReciveViewController> self(this);
    cell->setShowMemoEditBlock([self, waybillID] {
        if (self)
            TRVPageUtility::pushViewController(new TRVSearchWaybillDetailMemoEditViewController(waybillID), self, true);
    });
}

// Every row sets the goods button and its block: a reused row never keeps another shipment's.
void TRVReciveViewController::fillSigned(TRVReciveCellBase* cell, const TRVReceiveWaybillSummaryItemOutputUIData& item)
{
    const QString id = text(item.waybillID());
    cell->waybillNumLabel()->setText(id);
    fillMemo(cell, id);
    cell->statusLabel()->setText(text(item.routeMsg()));
    cell->datetimeLabel()->setText(text(item.scanDateTime()));
    cell->goodsDetailButton()->setVisible(item.isUploadSuccessed());
    cell->setShowGoodsDetailBlock({});
    if (item.isUploadSuccessed()) {
        cell->setGoodsImageCount(item.imageCountNum());
        QPointer<TRVReciveViewController> self(this);
        const QString media = text(item.mediaType());
        cell->setShowGoodsDetailBlock([self, id, media] {
            if (self)
                self->showGoodsDetailWithWaybillID(id, media);
        });
    }
}

void TRVReciveViewController::fillNotSigned(TRVReciveUnSignedCell* cell, const TRVReceiveWaybillSummaryItemOutputUIData& item)
{
    const QString id = text(item.waybillID());
    cell->setStyle(styleOf(item));
    showButtons(cell, item);
    cell->waybillNumLabel()->setText(id);
    fillMemo(cell, id);
    cell->leftAddLabel()->setText(text(item.sourceCityName()));
    cell->rightAddLabel()->setText(text(item.destCityName()));
    cell->statusLabel()->setText(text(item.routeMsg()));
    cell->datetimeLabel()->setText(text(item.scanDateTime()));
    cell->servicePointLabel()->setText(text(item.storeName()));
    cell->remainTime()->setText(TRVReciveRules::remainingTimeText(m_countdown.remaining(id, item.remainingTimeNum())));
    cell->setRouteImageName(TRVWaybillDetailRules::statusImageName(item.waybillStatus()));
    if (item.waybillStatus() && item.waybillStatus()->isEmpty()) {
        cell->statusLabel()->setText(TRVLocalizedString("运单状态异常"));
        cell->datetimeLabel()->setText(QString());
    }

    QPointer<TRVReciveViewController> self(this);
    const QString storeID = text(item.storeID());
    cell->setShowServicePointDetailBlock([self, storeID] {
        if (self)
            TRVPageUtility::pushViewController(new TRVShopDetailsViewController(storeID), self, true);
    });
    cell->setSelectServicePointBlock([self, id] {
        if (!self)
            return;
        auto* transfer = new TRVShopTransferViewController;
        transfer->setWaybillID(id);
        TRVPageUtility::pushViewController(transfer, self, true);
    });
    cell->setChangeSelectServicePointBlock([self, id] {
        if (!self)
            return;
        auto* transfer = new TRVShopTransferViewController;
        transfer->setWaybillID(id);
        transfer->setDelegate(self);
        TRVPageUtility::pushViewController(transfer, self, true);
    });
    cell->setCancelSelectServicePointBlock([self, id] {
        if (!self)
            return;
        self->showLoadingView(true);
        TRVWaybillCancelForwardInputUIData input;
        input.setWaybillID(id);
        self->DCManager().cancelForwardWaybillWithData(&input);
    });
    cell->goodsDetailButton()->setVisible(item.isUploadSuccessed());
    cell->setShowGoodsDetailBlock({});
    if (item.isUploadSuccessed()) {
        cell->setGoodsImageCount(item.imageCountNum());
        const QString media = text(item.mediaType());
        cell->setShowGoodsDetailBlock([self, id, media] {
            if (self)
                self->showGoodsDetailWithWaybillID(id, media);
        });
    }
}

void TRVReciveViewController::showButtons(TRVReciveUnSignedCell* cell, const TRVReceiveWaybillSummaryItemOutputUIData& item)
{
    const TRVReciveRules::Buttons buttons =
        TRVReciveRules::buttons(item, m_countdown.remaining(text(item.waybillID()), item.remainingTimeNum()));
    cell->selectServicePointButton()->setVisible(buttons.selectShown);
    TRVReciveUnSignedCell::setButtonEnabled(cell->selectServicePointButton(), buttons.selectEnabled);
    cell->selectServicePointButton()->setVisible(buttons.selectShown);
    for (ui::Button* button : {cell->cancelSelectButton(), cell->changeSelectButton()}) {
        TRVReciveUnSignedCell::setButtonEnabled(button, buttons.cancelAndChangeEnabled);
        button->setVisible(buttons.cancelAndChangeShown);
    }
}

void TRVReciveViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    if (table->isEditing())
        return;
    const QString id = m_list.idAt(path.row);
    if (!id.isEmpty())
        TRVPageUtility::pushViewController(new TRVWaybillDetailViewController(id, 0), this, true);
}

void TRVReciveViewController::showGoodsDetailWithWaybillID(const QString& waybillID, const QString& mediaType)
{
    TRVPageUtility::pushViewController(TRVGoodsDetailViewController::showDetailWithWaybillID(waybillID, mediaType),
                                       this, true);
}

// --- Self-pickup

void TRVReciveViewController::shopTransferViewController(TRVShopTransferViewController* controller,
                                                         const TRVShopItemOutputUIData& store)
{
    if (!controller)
        return;
    showLoadingView(true);
    TRVWaybillForwardInputUIData input;
    input.setWaybillID(controller->waybillID());
    input.setStoreID(text(store.storeID()));
    input.setStoreName(text(store.storeName()));
    input.setVirtualAddr(text(store.virtualAddr()));
    input.setDeptCode(text(store.deptCode()));
    DCManager().forwardWaybillWithData(&input);
}

void TRVReciveViewController::TRVDataController_ForwardWaybillDidFinished(const TRVOutputUIData* data)
{
    changeAnswer(data);
}

void TRVReciveViewController::TRVDataController_CancelForwardWaybillDidFinished(const TRVOutputUIData* data)
{
    changeAnswer(data);
}

void TRVReciveViewController::changeAnswer(const TRVOutputUIData* data)
{
    showLoadingView(false);
    if (data && data->status() == QStringLiteral("1"))
        loadFirstPage();
    else
        showFailure(data);
}

// --- Deleting signed rows: they leave the list at once; a refused delete brings them back.

bool TRVReciveViewController::canEditRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    return selectedKind() == Signed;
}

void TRVReciveViewController::commitEditingStyle(ui::TableView* table, ui::EditingStyle style, const ui::IndexPath& path)
{
    const QString id = selectedKind() == Signed && style == ui::EditingStyle::Delete ? m_list.idAt(path.row) : QString();
    table->setEditing(false, false);
    if (!id.isEmpty())
        deleteWaybills({id});
}

void TRVReciveViewController::showEditButton()
{
    removeRightBarButton();
    QPointer<TRVReciveViewController> self(this);
    addRightBarButton(TRVLocalizedString("删除"), this, [self] {
        if (self)
            self->editButtonTouched();
    });
}

void TRVReciveViewController::editButtonTouched()
{
    if (m_list.isEmpty())
        return;
    m_tableview->setEditing(false, false);
    m_tableview->setEditing(true, true);
    removeRightBarButton();
    QPointer<TRVReciveViewController> self(this);
    addRightBarButton(TRVLocalizedString("完成"), this, [self] {
        if (self)
            self->completeButtonTouched();
    });
}

void TRVReciveViewController::completeButtonTouched()
{
    if (selectedKind() != Signed)
        return;
    // By waybill number, read now: the rows leave at once and the row numbers with them.
    QStringList ids;
    for (const ui::IndexPath& path : m_tableview->indexPathsForSelectedRows()) {
        const QString id = m_list.idAt(path.row);
        if (!id.isEmpty() && !ids.contains(id))
            ids << id;
    }
    if (!ids.isEmpty()) {
        deleteWaybills(ids);
        return;
    }
    m_tableview->setEditing(false, true);
    showEditButton();
}

void TRVReciveViewController::clearButtonTouched()
{
    askClearAll(this, ClearAlertTag);
}

void TRVReciveViewController::clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex)
{
    if (alert->tag() != ClearAlertTag || buttonIndex != 1 || selectedKind() != Signed)
        return;
    QStringList ids;
    for (const TRVReceiveWaybillSummaryItemOutputUIData& item : m_list.visible()) {
        if (!text(item.waybillID()).isEmpty())
            ids << text(item.waybillID());
    }
    if (!ids.isEmpty())
        deleteWaybills(ids);
}

void TRVReciveViewController::deleteWaybills(const QStringList& waybillIDs)
{
    m_list.hideForDeletion(waybillIDs);
    refreshUI();
    showLoadingView(true);
    TRVWaybillDeleteInputUIData input;
    input.setIsSendOut(false);
    input.setWaybillIDs(waybillIDs);
    DCManager().deleteWaybillWithData(&input);
}

void TRVReciveViewController::TRVDataController_DeleteWaybillDidFinished(const TRVOutputUIData* data)
{
    const bool deleted = data && data->status() == QStringLiteral("1");
    // Deletions of other screens are not this list's to settle.
    if (!m_list.settleDeletion(deleted))
        return;
    showLoadingView(false);
    if (deleted) {
        loadFirstPage();
        return;
    }
    refreshUI();
    showFailure(data);
}
