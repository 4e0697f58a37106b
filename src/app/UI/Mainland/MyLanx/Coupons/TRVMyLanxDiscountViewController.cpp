/*
 * Shows the member's coupons in one table, filtered by a three-way segment that is turned into the
 * status sent with the request. Loading the view or choosing a segment sets m_couponStatus and
 * calls request(); the answer comes back through the listener callback, replaces
 * m_couponsListArray and is drawn by showCoupons(). The table reads that same array through
 * numberOfRows() and cellForRow(), so a change to it has to be followed by a reload. A change of
 * member empties the array and leaves the new request to a later appearance.
 */
#include "UI/Mainland/MyLanx/Coupons/TRVMyLanxDiscountViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Mainland/MyLanx/Coupons/TRVMyLanxDiscountBaseCell.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "core/Font.h"
#include "core/Image.h"
#include "table/TableView.h"

#include <utility>

namespace {
// Height of the strip above the table: the control starts at y 8 and is 44 - 16 = 28 high, which
// leaves 8 free below it.
constexpr int kSegmentBarHeight = 44;
}

TRVMyLanxDiscountViewController::TRVMyLanxDiscountViewController(QObject* parent)
    : TRVBaseViewController(parent)
{
}

// Resigns while the members are still alive, so that no answer is delivered to a screen half
// destroyed.
TRVMyLanxDiscountViewController::~TRVMyLanxDiscountViewController() { resignDataControllerListener(); }

// The segment's index cannot be sent as it is: 0 and 1 equal their status, but segment 2 asks for
// status 3. Any other index, even -1, gives 3 as well.
int TRVMyLanxDiscountViewController::couponStatusOfSegment(int segment)
{
    return segment == 0 ? 0 : segment == 1 ? 1 : 3;
}

void TRVMyLanxDiscountViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("我的优惠劵"));
    QWidget* root = view();
    const int width = root->width();
    m_discountTypeControl = new ui::SegmentedControl(
        {TRVLocalizedString("未使用"), TRVLocalizedString("已使用"), TRVLocalizedString("已过期")}, root);
    m_discountTypeControl->setObjectName(QStringLiteral("discountTypeControl"));
    m_discountTypeControl->setTintColor(QColor(255, 0, 0));
    m_discountTypeControl->setSelectedIndex(0);
    m_discountTypeControl->setGeometry(10, 8, width - 20, kSegmentBarHeight - 16);
    // Connected after the first index is set, so that this selection cannot run the slot, which
    // uses m_tableview before it is made.
    connect(m_discountTypeControl, &ui::SegmentedControl::valueChanged, this,
            &TRVMyLanxDiscountViewController::discountTypeControlValueChanged);

    m_tableview = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    // cellForRow() casts the dequeued cell without a check, so the maker under this identifier
    // must keep returning this type.
    m_tableview->registerCell(TRVMyLanxDiscountBaseCell::reuseIdentifier(),
                              [] { return new TRVMyLanxDiscountBaseCell; });
    // Rows of one height: laying them out asks none of them, however many there are.
    m_tableview->setUniformRowHeight(RowHeight);
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);
    m_tableview->setGeometry(0, kSegmentBarHeight, width, root->height() - kSegmentBarHeight);

    m_tipIV = new ui::ImageView(ui::Image::named(QStringLiteral("message_none")), root);
    // Centred: at a width of 320 the image spans x 120 to 200. It ends at y 204 and the text
    // starts 10 below it, at 214.
    m_tipIV->setGeometry(width / 2 - 40, kSegmentBarHeight + 80, 80, 80);
    m_tipLabel = new ui::Label(TRVLocalizedString("暂无相关优惠券信息"), root);
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    m_tipLabel->setTextAlignment(Qt::AlignCenter);
    m_tipLabel->setTextColor(QColor(109, 109, 114));
    m_tipLabel->setFont(ui::Font::system(14));
    m_tipLabel->setGeometry(0, kSegmentBarHeight + 170, width, 20);
    m_tipIV->hide();
    m_tipLabel->hide();

    // Registered once the views exist and before the request goes out, so that the answer finds
    // both a listener and a table to reload.
    registDataControllerListener();
    // Whatever segment shows, the screen starts with the coupons not yet used.
    m_couponStatus = 0;
    request();
}

void TRVMyLanxDiscountViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    // Asked again once someone is logged in, not used up on an appearance to nobody.
    if (m_reloadOnAppear && DCManager().isLogin()) {
        m_reloadOnAppear = false;
        // m_couponStatus still holds the last segment chosen, so the list asked for matches the
        // segment on screen.
        request();
    }
}

// The array is emptied even when there is no view. Only the redraw and the flag need one, since
// viewDidLoad() sends its own request.
void TRVMyLanxDiscountViewController::memberDidChange()
{
    m_couponsListArray.clear();
    if (!isViewLoaded())
        return;
    showCoupons();
    m_reloadOnAppear = true;
}

void TRVMyLanxDiscountViewController::request()
{
    showLoadingView(true);
    TRVPrivilegeCouponsListInputUIData input;
    input.setCouponStatus(m_couponStatus);
    // Only the list of the segment on screen is awaited: a late answer for
    // the segment left behind is no longer this screen's.
    answerTickets().clear();
    // Choosing segment 1 and then 2 leaves only the ticket for status 3 held, so the answer for
    // status 1 fails take() in the callback.
    answerTickets().hold(DCManager().getCouponsListWithData(&input));
}

// The array is not touched here: the rows of the segment before stay until the new answer replaces
// them.
void TRVMyLanxDiscountViewController::discountTypeControlValueChanged(int segment)
{
    m_couponStatus = couponStatusOfSegment(segment);
    request();
    m_tableview->reloadData();
}

void TRVMyLanxDiscountViewController::TRVDataController_GetCouponsListDidFinished(const TRVOutputUIData* data)
{
    const auto* list = dynamic_cast<const TRVPrivilegeCouponsListOutputUIData*>(data);
    // Tested before anything changes, so an answer that is not awaited neither ends the loading
    // view nor replaces the rows.
    if (!isViewLoaded() || !answerTickets().take(data))
        return;
    showLoadingView(false);
    // An awaited answer of another type counts as an empty list, which brings up the tip.
    m_couponsListArray = list ? list->coupons() : QList<TRVPrivilegeCouponsItemOutputUIData>();
    showCoupons();
}

void TRVMyLanxDiscountViewController::showCoupons()
{
    m_tipLabel->setVisible(m_couponsListArray.isEmpty());
    m_tipIV->setVisible(m_couponsListArray.isEmpty());
    m_tableview->reloadData();
}

int TRVMyLanxDiscountViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return int(m_couponsListArray.size());
}

ui::TableViewCell* TRVMyLanxDiscountViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    auto* cell = static_cast<TRVMyLanxDiscountBaseCell*>(
        table->dequeueReusableCell(TRVMyLanxDiscountBaseCell::reuseIdentifier()));
    // QList::at() must not be given an index outside the list, so such a row returns its cell
    // unfilled.
    if (path.row >= 0 && path.row < m_couponsListArray.size())
        cell->updateWithData(m_couponsListArray.at(path.row));
    return cell;
}
