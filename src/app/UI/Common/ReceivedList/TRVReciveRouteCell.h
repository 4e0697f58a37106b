#pragma once

#include "UI/Common/ReceivedList/TRVReciveCells.h"

#include <optional>

namespace ui {
class ImageView;
class Label;
} // namespace ui

// A shipment not yet signed for: the number and memo, the route from origin
// to destination, the latest step with its time and the state picture. The
// lists without receive-side services (Macau and Taiwan, overseas) show just
// this; the Hong Kong row adds its bands under it.
class TRVReciveRouteCell : public TRVReciveCellBase
{
    Q_OBJECT
public:
    // The row's height; its content takes 112 of it, under a 10-point gap.
    static constexpr int ContentHeight = 112;

    explicit TRVReciveRouteCell(const QString& reuseIdentifier);

    ui::Label* leftAddLabel() const { return m_leftAddLabel; }
    ui::Label* rightAddLabel() const { return m_rightAddLabel; }
    void setRouteImageName(const QString& name);
    QString routeImageName() const { return m_routeImageName; }
    // The state picture of `status` over the latest step and its time, or
    // "运单状态异常" and no time for a waybill the server knows no state of.
    void showState(const std::optional<QString>& status, const QString& latestStep, const QString& time);
    // How much higher than ContentHeight the header of a row `width` wide
    // stands for the route from `from` to `to` in `routeRoom` and the latest
    // step of a waybill in `status`: the places and the step wrap between
    // their words and the row grows by as much.
    static int headerGrowth(const std::optional<QString>& status, const QString& latestStep, const QString& from,
                            const QString& to, int width, int routeRoom);
    // The route's room on a row `width` wide with nothing at the places' right.
    static int routeRoom(int width) { return width - 30; }

protected:
    void layoutSubviews() override;
    // The row's card at `contentHeight` (ContentHeight and what the row adds
    // under its header) and the header in it, the places in `routeRoom`; the
    // header's growth for the places and the step shown comes on top.
    void layoutRouteHeader(int width, int contentHeight, int routeRoom);
    // The header's growth for the places and the step the row shows.
    int headerGrowth(int width, int routeRoom) const;

private:
    QString m_routeImageName;
    ui::Label* m_leftAddLabel = nullptr;
    ui::ImageView* m_arrowImageView = nullptr;
    ui::Label* m_rightAddLabel = nullptr;
    ui::ImageView* m_routeImageView = nullptr;
};

// The Macau and Taiwan row.
class TRVReciveUnSignedCell_MT : public TRVReciveRouteCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("ReciveUnSignedCell_MT"); }
    TRVReciveUnSignedCell_MT() : TRVReciveRouteCell(reuseIdentifier()) {}
};

// The overseas row.
class TRVReciveUnSignedCell_OS : public TRVReciveRouteCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("ReciveUnSignedCell_OS"); }
    TRVReciveUnSignedCell_OS() : TRVReciveRouteCell(reuseIdentifier()) {}
};
