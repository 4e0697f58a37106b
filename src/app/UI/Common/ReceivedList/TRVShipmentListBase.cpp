#include "UI/Common/ReceivedList/TRVShipmentListBase.h"

#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/PagedList/TRVSegmentedListViews.h"

// The indicators hand out the header and footer they keep.
#include "scroll/LoadMoreFooter.h"
#include "scroll/RefreshHeader.h"

TRVShipmentListBase::TRVShipmentListBase(QObject* parent) : TRVBaseViewController(parent) {}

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

void TRVShipmentListBase::viewWillDisappear(bool animated)
{
    TRVBaseViewController::viewWillDisappear(animated);
    model().endIndicators();
}

int TRVShipmentListBase::heightForHeader(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return 0;
}

bool TRVShipmentListBase::stopWhenLoggedOut(TRVPagedListModel& list)
{
    if (DCManager().isLogin())
        return false;
    list.stop();
    m_emptyPanel->show();
    showLoadingView(false);
    return true;
}

void TRVShipmentListBase::showFailure(const TRVOutputUIData* data)
{
    TRVSegmentedListViews::showFailure(data);
}
