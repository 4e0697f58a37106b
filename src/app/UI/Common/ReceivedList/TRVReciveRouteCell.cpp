#include "UI/Common/ReceivedList/TRVReciveRouteCell.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/PagedList/TRVSegmentedListViews.h"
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
    m_rightAddLabel = addLabel(12, QColor(109, 109, 114));
    m_rightAddLabel->setObjectName(QStringLiteral("rightAddLabel"));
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
    statusLabel()->setText(latestStepShown(status, latestStep));
    datetimeLabel()->setText(exception ? QString() : time);
}

namespace {
// The room right of the state picture.
constexpr int kStatusMargins = 75;
} // namespace

int TRVReciveRouteCell::headerGrowth(const std::optional<QString>& status, const QString& latestStep, int width)
{
    return statusGrowth(latestStepShown(status, latestStep), width - kStatusMargins);
}

int TRVReciveRouteCell::headerGrowth(int width) const
{
    return statusGrowth(statusLabel()->text(), width - kStatusMargins);
}

void TRVReciveRouteCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    layoutRouteHeader(contentView()->width() > 0 ? contentView()->width() : 320, ContentHeight, 120);
}

void TRVReciveRouteCell::layoutRouteHeader(int width, int contentHeight, int cityWidth)
{
    const int growth = headerGrowth(width);
    m_mainView->setGeometry(0, 10, width, contentHeight + growth);
    waybillNumLabel()->setGeometry(15, 4, 130, 28);
    memoEditButton()->setGeometry(width - 175, 4, 160, 28);
    placeMemoLabel(QRect(width - 155, 4, 140, 28));
    placeMemoImage(QRect(width - 15 - 14 - memoTextWidth() - 4, 11, 14, 14));
    setGoodsDetailShown(false);
    m_leftAddLabel->setGeometry(15, 36, cityWidth, 20);
    const int leftText = qMin(cityWidth, m_leftAddLabel->sizeHint().width());
    m_arrowImageView->setGeometry(15 + leftText + 8, 41, 20, 10);
    m_rightAddLabel->setGeometry(15 + leftText + 36, 36, cityWidth, 20);
    m_routeImageView->setGeometry(15, 68, 36, 36);
    statusLabel()->setGeometry(60, 62, width - kStatusMargins, StatusLineHeight + growth);
    datetimeLabel()->setGeometry(60, 88 + growth, width - kStatusMargins, 20);
}
