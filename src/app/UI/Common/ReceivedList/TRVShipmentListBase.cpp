/*
 * Holds the screen behaviour that paged shipment lists have in common, while subclasses supply the
 * rows, the model and the pulls. buildListViews ties the segment band, table, pull indicators and
 * empty panel together, and has to run before anything that uses the table or the indicators
 * unguarded. The views are kept in QPointers, so one destroyed elsewhere reads as null. A change
 * of member clears the screen at once but only marks the next load, which viewWillAppear starts
 * when someone is logged in.
 */
#include "UI/Common/ReceivedList/TRVShipmentListBase.h"

#include "DataController/TRVDataControllerManager.h"
#include "Common/TRVLocalizedString.h"
#include "UI/Common/PagedList/TRVSegmentedListViews.h"

// The indicators hand out the header and footer they keep.
#include "scroll/LoadMoreFooter.h"
#include "scroll/RefreshHeader.h"

TRVShipmentListBase::TRVShipmentListBase(QObject* parent) : TRVBaseViewController(parent) {}

// The table keeps this object as its source and delegate and may outlive it, so both are taken
// back; a table already destroyed reads as null.
TRVShipmentListBase::~TRVShipmentListBase()
{
    if (m_tableview) {
        m_tableview->setDataSource(nullptr);
        m_tableview->setDelegate(nullptr);
    }
}

void TRVShipmentListBase::buildListViews(const QStringList& segments, ui::TableView* table, const QColor& tableColor,
                                         const QString& panelName, const QString& emptyTip)
{
    QWidget* root = view();
    m_signTypeControl = TRVSegmentedListViews::segmentBand(root, segments);
    // The callbacks below hold the list weakly, so a segment change or a pull that arrives after
    // its end does nothing.
    QPointer<TRVShipmentListBase> self(this);
    connect(m_signTypeControl, &ui::SegmentedControl::valueChanged, this, [self](int index) {
        if (self)
            self->segmentChanged(index);
    });

    // The table stands over the band, as though made after it.
    m_tableview = table;
    m_tableview->raise();
    TRVSegmentedListViews::placeTable(m_tableview, root, tableColor);
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);
    // model() is the subclass's, so this method cannot be called from the base constructor.
    m_indicators = std::make_unique<TRVPagedListIndicators>(
        m_tableview, model(),
        [self] {
            if (self)
                self->pullDown();
        },
        [self] {
            if (self)
                self->pullUp();
        });

    const TRVSegmentedListViews::EmptyPanel empty =
        TRVSegmentedListViews::emptyPanel(root, m_tableview, panelName, emptyTip);
    m_emptyPanel = empty.panel;
    m_tipImageView = empty.picture;
    m_tipLabel = empty.tip;
    registDataControllerListener();
}

void TRVShipmentListBase::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    if (m_tableview)
        m_tableview->reloadData();
    // The next member's first page is asked once someone is logged in: the
    // list may first appear to nobody (a screen over it left with the member
    // who left), before the next member logs in over it.
    if (m_pullOnAppear && DCManager().isLogin()) {
        // Cleared before the pull, so that one change of member leads to one load and later
        // appearances only redraw the rows.
        m_pullOnAppear = false;
        pullDown();
    }
}

void TRVShipmentListBase::viewWillDisappear(bool animated)
{
    TRVBaseViewController::viewWillDisappear(animated);
    model().endIndicators();
}

void TRVShipmentListBase::memberDidChange()
{
    // Comes before the check of the view, because a list may hold state of the member before its
    // view is loaded. Such a list needs no reload mark either.
    forgetMemberState();
    if (!isViewLoaded())
        return;
    m_tableview->setEditing(false, false);
    removeRightBarButton();
    model().stop();
    // The stopped list waits for no answer that would enable the controls again, so they are
    // enabled here.
    setControlsEnabled(true);
    showRows();
    m_pullOnAppear = true;
}

int TRVShipmentListBase::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return rowsShown();
}

int TRVShipmentListBase::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 0;
}

// True tells the caller to ask for nothing, the list being already stopped and its loading view
// hidden.
bool TRVShipmentListBase::stopWhenLoggedOut(TRVPagedListModel& list)
{
    if (DCManager().isLogin())
        return false;
    list.stop();
    m_emptyPanel->show();
    showLoadingView(false);
    return true;
}

void TRVShipmentListBase::beginPullDown()
{
    ui::RefreshHeader* header = m_indicators ? m_indicators->header() : nullptr;
    // A header already refreshing would not begin again, and without indicators there is no
    // header, so in both cases the page is asked for directly.
    if (header && !header->isRefreshing())
        header->beginRefreshing();
    else
        pullDown();
}

void TRVShipmentListBase::askToDelete(int tag)
{
    auto* alert = new ui::AlertView(TRVLocalizedString("提示"), TRVLocalizedString("确定删除") + QLatin1Char('?'),
                                    TRVLocalizedString("取消"), {TRVLocalizedString("确定")}, this);
    alert->setTag(tag);
    alert->show(this);
}

ui::Button* TRVShipmentListBase::clearBar(bool onPress)
{
    // The bar is made again once the table has let the former one go. onPress counts only at that
    // moment; a bar that still exists keeps its first signal.
    if (!m_clearBar) {
        m_clearBar = TRVSegmentedListViews::clearAllBar(view(), view()->width());
        m_clearBar->setEnabled(m_controlsEnabled);
        if (onPress)
            connect(m_clearBar, &ui::Button::pressed, this, &TRVShipmentListBase::clearBarTouched);
        else
            connect(m_clearBar, &ui::Button::clicked, this, &TRVShipmentListBase::clearBarTouched);
    }
    return m_clearBar;
}

void TRVShipmentListBase::setControlsEnabled(bool enabled)
{
    // Remembered as well as applied, so a clear bar made while a request is out starts disabled.
    m_controlsEnabled = enabled;
    if (m_clearBar)
        m_clearBar->setEnabled(enabled);
    if (m_signTypeControl)
        m_signTypeControl->setEnabled(enabled);
    setRightBarButtonEnable(enabled);
}

void TRVShipmentListBase::showFailure(const TRVOutputUIData* data)
{
    TRVSegmentedListViews::showFailure(this, data);
}
