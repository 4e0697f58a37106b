#pragma once

#include "UI/Common/ReceivedList/TRVReciveRouteCell.h"

namespace ui {
class Button;
class ImageView;
class Label;
class TextView;
} // namespace ui

// A Hong Kong shipment not yet signed for: under the route header of every
// region's row (the number, the route and the latest step), three bands the list opens per row (the server's message,
// the service point chosen for self-pick-up, the action buttons with the
// booking tip) and the time left to choose. The list sets every text and
// look; the buttons run its blocks.
class TRVReciveUnSignedCell_HK : public TRVReciveRouteCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("ReciveUnSignedCell_HK"); }
    static int rowHeightWithStyle(uint style, int messageHeight);
    // The places' room on a row `width` wide: from the row's margin to the
    // countdown (the hourglass and the time left) at their right, a gap clear
    // of it. The list measures the row with it and the row lays out by it.
    static int routeRoom(int width) { return countdownLeft(width) - CountdownGap - 15; }
    // Where the hourglass stands, and the time left after it.
    static int countdownLeft(int width) { return width - 100; }
    static constexpr int CountdownGap = 8;
    // The font the message is measured and shown in.
    static constexpr int MessageFontSize = 14;

    TRVReciveUnSignedCell_HK();

    uint style() const { return m_style; }
    // Opens and closes the bands; a style above 6 changes nothing.
    void setStyle(uint style, int messageHeight);
    int messageBandHeight() const { return m_messageHeight; }
    int servicePointBandHeight() const { return m_servicePointHeight; }
    int functionBandHeight() const { return m_functionHeight; }

    ui::TextView* messageTextView() const { return m_messageTextView; }
    ui::Label* servicePointLabel() const { return m_servicePointLabel; }
    ui::Button* showServicePointButton() const { return m_showServicePointButton; }
    ui::Button* selectServicePointButton() const { return m_selectServicePointButton; }
    ui::Button* bookSeekTimeButton() const { return m_bookSeekTimeButton; }
    ui::Button* bookDeliveryTimeButton() const { return m_bookDeliveryTimeButton; }
    ui::Label* tipLabel() const { return m_tipLabel; }
    ui::ImageView* sandglassImageView() const { return m_sandglassImageView; }
    ui::Label* remainTime() const { return m_remainTime; }

    // The bordered action buttons: enabled is red, active and shown; disabled
    // is grey and inert, shown or hidden as it was.
    static void setButtonEnabled(ui::Button* button, bool enabled);

    void setShowServicePointDetailBlock(Block block) { m_showServicePointDetailBlock = std::move(block); }
    void setSelectServicePointBlock(Block block) { m_selectServicePointBlock = std::move(block); }
    void setBookSeekTimeBlock(Block block) { m_bookSeekTimeBlock = std::move(block); }
    void setBookDeliveryTimeBlock(Block block) { m_bookDeliveryTimeBlock = std::move(block); }

protected:
    void layoutSubviews() override;

private:
    ui::Button* addActionButton(const QString& title, const QString& name, Block TRVReciveUnSignedCell_HK::*block);

    uint m_style = 0;
    int m_messageHeight = 0;
    int m_servicePointHeight = 0;
    int m_functionHeight = 0;
    ui::ImageView* m_sandglassImageView = nullptr;
    ui::Label* m_remainTime = nullptr;
    QWidget* m_messageView = nullptr;
    ui::TextView* m_messageTextView = nullptr;
    QWidget* m_servicePointView = nullptr;
    ui::Label* m_servicePointNameLabel = nullptr;
    ui::Label* m_servicePointLabel = nullptr;
    ui::Button* m_showServicePointButton = nullptr;
    QWidget* m_functionView = nullptr;
    ui::Button* m_selectServicePointButton = nullptr;
    ui::Button* m_bookSeekTimeButton = nullptr;
    ui::Button* m_bookDeliveryTimeButton = nullptr;
    ui::Label* m_tipLabel = nullptr;
    Block m_showServicePointDetailBlock;
    Block m_selectServicePointBlock;
    Block m_bookSeekTimeBlock;
    Block m_bookDeliveryTimeBlock;
};
