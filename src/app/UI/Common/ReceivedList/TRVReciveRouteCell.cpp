/*
 * Lays out and fills the row of an undelivered shipment, whose height follows how its city names
 * and latest step wrap. The static headerGrowth works from plain values, so a list can size a row
 * without having its cell; the member one works from the texts already in the labels and serves
 * the layout. Both add a growth for the places and one for the step, and a row fits its content
 * only while the two see the same texts and widths.
 */
#include "UI/Common/ReceivedList/TRVReciveRouteCell.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/PagedList/TRVSegmentedListViews.h"
#include "UI/Common/WaybillRoute/TRVRouteCities.h"
#include "UI/Common/WaybillRoute/TRVWaybillRouteRules.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Image.h"

TRVReciveRouteCell::TRVReciveRouteCell(const QString& reuseIdentifier) : TRVReciveCellBase(reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    TRVSegmentedListViews::fill(contentView(), QColor(242, 242, 242));
    m_leftAddLabel = addLabel(12, QColor(109, 109, 114));
    m_leftAddLabel->setObjectName(QStringLiteral("leftAddLabel"));
    m_arrowImageView = new ui::ImageView(ui::Image::named(QStringLiteral("route_right_arrow")), m_mainView);
    m_arrowImageView->setObjectName(QStringLiteral("arrowImageView"));
    m_rightAddLabel = addLabel(12, QColor(109, 109, 114));
    m_rightAddLabel->setObjectName(QStringLiteral("rightAddLabel"));
    // Places of more lines or fewer move what stands under them.
    for (ui::Label* place : {m_leftAddLabel, m_rightAddLabel})
        connect(place, &ui::Label::textChanged, this, [this] { setNeedsLayout(); });
    m_routeImageView = new ui::ImageView(m_mainView);
    setRouteImageName(QStringLiteral("delivering"));
}

void TRVReciveRouteCell::setRouteImageName(const QString& name)
{
    m_routeImageName = name;
    m_routeImageView->setImage(ui::Image::named(name));
}

void TRVReciveRouteCell::showState(const std::optional<QString>& status, const QString& latestStep,
                                   const QString& time)
{
    setRouteImageName(TRVWaybillRouteRules::statusImageName(status));
    const bool exception = TRVWaybillRouteRules::isStatusException(status);
    // The step passes through latestStepShown here and in the static headerGrowth alike, so the
    // height worked out beforehand is that of the words shown.
    statusLabel()->setText(latestStepShown(status, latestStep));
    datetimeLabel()->setText(exception ? QString() : time);
}

namespace {
// The room right of the state picture.
constexpr int kStatusMargins = 75;
} // namespace

int TRVReciveRouteCell::headerGrowth(const std::optional<QString>& status, const QString& latestStep,
                                     const QString& from, const QString& to, int width, int routeRoom)
{
    // The step wraps in width - kStatusMargins, the same width layoutRouteHeader gives the status
    // label; change one and the other must follow.
    return TRVRouteCities::growth(from, to, routeRoom) +
           statusGrowth(latestStepShown(status, latestStep), width - kStatusMargins);
}

int TRVReciveRouteCell::headerGrowth(int width, int routeRoom) const
{
    return TRVRouteCities::growth(m_leftAddLabel->text(), m_rightAddLabel->text(), routeRoom) +
           statusGrowth(statusLabel()->text(), width - kStatusMargins);
}

void TRVReciveRouteCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    // A content view without a width yet is laid out as 320 wide, since the widths below are
    // differences that would turn negative from 0.
    const int width = contentView()->width() > 0 ? contentView()->width() : 320;
    layoutRouteHeader(width, ContentHeight, routeRoom(width));
}

void TRVReciveRouteCell::layoutRouteHeader(int width, int contentHeight, int routeRoom)
{
    const int cities = TRVRouteCities::growth(m_leftAddLabel->text(), m_rightAddLabel->text(), routeRoom);
    const int growth = headerGrowth(width, routeRoom);
    m_mainView->setGeometry(0, 10, width, contentHeight + growth);
    waybillNumLabel()->setGeometry(15, 4, 130, 28);
    memoEditButton()->setGeometry(width - 175, 4, 160, 28);
    placeMemoLabel(QRect(width - 155, 4, 140, 28));
    // The picture stands left of the memo's words. At width 320 with words 50 wide it runs from
    // 237 to 251, which leaves 4 and the 50 up to the memo label's right edge at 305.
    placeMemoImage(QRect(width - 15 - 14 - memoTextWidth() - 4, 11, 14, 14));
    setGoodsDetailShown(false);
    TRVRouteCities::place(m_leftAddLabel, m_arrowImageView, m_rightAddLabel, 15, 36, routeRoom);
    // The state picture, the step and its time stand under the places' lines.
    m_routeImageView->setGeometry(15, 68 + cities, 36, 36);
    // growth - cities is the step's own share. With cities 14 and growth 30 the label starts at 76
    // and stands 16 higher than StatusLineHeight, and the time below moves by the whole 30, to
    // 118.
    statusLabel()->setGeometry(60, 62 + cities, width - kStatusMargins, StatusLineHeight + growth - cities);
    datetimeLabel()->setGeometry(60, 88 + growth, width - kStatusMargins, 20);
}
