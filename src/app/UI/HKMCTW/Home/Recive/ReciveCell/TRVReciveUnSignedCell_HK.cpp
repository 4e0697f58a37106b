/*
 * Builds the views of an unsigned Hong Kong row once and then opens, closes and places its bands.
 * setStyle turns a style into three band heights, and layoutSubviews works from those heights
 * alone, stacking the message, service point and function bands below the route header. Which
 * bands a style opens comes from TRVReciveRules_HK, which also computes the row height, so both
 * sides agree. Clicks run blocks that are set from outside after construction.
 */
#include "UI/HKMCTW/Home/Recive/ReciveCell/TRVReciveUnSignedCell_HK.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/HKMCTW/Home/Recive/TRVReciveRules_HK.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"
#include "text/TextView.h"

#include <QtMath>

namespace {

const QColor kHKGrey(200, 199, 204);
// The fixed part of the row, without the 10-point gap above it.
constexpr int kFixed = TRVReciveRouteCell::ContentHeight;

} // namespace

// The height has no part for headerGrowth, by which layoutSubviews moves the bands down; it covers
// the fixed part and the open bands only.
int TRVReciveUnSignedCell_HK::rowHeightWithStyle(uint style, int messageHeight)
{
    return TRVReciveRules_HK::rowHeight(style, messageHeight);
}

TRVReciveUnSignedCell_HK::TRVReciveUnSignedCell_HK() : TRVReciveRouteCell(reuseIdentifier())
{
    m_sandglassImageView = new ui::ImageView(ui::Image::named(QStringLiteral("sandglass")), m_mainView);
    m_sandglassImageView->setObjectName(QStringLiteral("sandglassImageView"));
    m_remainTime = addLabel(12, TRVColors::kRed);
    m_remainTime->setObjectName(QStringLiteral("remainTime"));
    m_remainTime->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Each band is a plain container, so hiding it hides its contents without touching their own
    // shown or hidden state.
    m_messageView = new QWidget(m_mainView);
    m_messageTextView = new ui::TextView(m_messageView);
    m_messageTextView->setObjectName(QStringLiteral("messageTextView"));
    m_messageTextView->setEditable(false);
    m_messageTextView->setFont(ui::Font::system(MessageFontSize));
    m_messageTextView->setTextColor(QColor(109, 109, 114));
    m_messageTextView->setBackgroundColor(Qt::white);
    // Touches on the message reach the row.
    m_messageTextView->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_servicePointView = new QWidget(m_mainView);
    addLine(m_servicePointView)->setGeometry(15, 0, 400, 1);
    m_servicePointNameLabel = new ui::Label(m_servicePointView);
    m_servicePointNameLabel->setFont(ui::Font::system(13));
    m_servicePointNameLabel->setTextColor(QColor(109, 109, 114));
    m_servicePointNameLabel->setText(QStringLiteral("%1:").arg(TRVLocalizedString("自取服务点")));
    m_servicePointLabel = new ui::Label(m_servicePointView);
    m_servicePointLabel->setObjectName(QStringLiteral("servicePointLabel"));
    m_servicePointLabel->setFont(ui::Font::system(13));
    m_servicePointLabel->setTextColor(QColor(51, 153, 255));
    m_showServicePointButton = new ui::Button(ui::Button::Type::Custom, m_servicePointView);
    m_showServicePointButton->setObjectName(QStringLiteral("showServicePointButton"));
    m_showServicePointButton->setImage(ui::Image::named(QStringLiteral("route_right_arrow")));
    // The block is read when the click comes, not when the connection is made, because it is still
    // unset here.
    connect(m_showServicePointButton, &ui::Button::clicked, this, [this] { run(m_showServicePointDetailBlock); });

    m_functionView = new QWidget(m_mainView);
    addLine(m_functionView)->setGeometry(15, 0, 400, 1);
    // The tip spans the whole band, in the same place as the buttons. The cases of bandViews that
    // show a tip hide all three buttons, so the two do not meet.
    m_tipLabel = new ui::Label(m_functionView);
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    m_tipLabel->setFont(ui::Font::system(13));
    m_tipLabel->setTextColor(TRVColors::kRed);
    m_selectServicePointButton = addActionButton(TRVLocalizedString("服务点自取"),
                                                 QStringLiteral("selectServicePointButton"),
                                                 &TRVReciveUnSignedCell_HK::m_selectServicePointBlock);
    m_bookSeekTimeButton = addActionButton(TRVLocalizedString("预约取件"), QStringLiteral("bookSeekTimeButton"),
                                           &TRVReciveUnSignedCell_HK::m_bookSeekTimeBlock);
    m_bookDeliveryTimeButton = addActionButton(TRVLocalizedString("预约派件"), QStringLiteral("bookDeliveryTimeButton"),
                                               &TRVReciveUnSignedCell_HK::m_bookDeliveryTimeBlock);
    // Starts with all bands closed. It comes last, after the views that the layout it asks for
    // will place.
    setStyle(0, 0);
}

// Takes a pointer to the block member rather than the block itself: the click handler looks the
// member up on this cell each time, so replacing a block on a reused row takes effect without a
// new connection.
ui::Button* TRVReciveUnSignedCell_HK::addActionButton(const QString& title, const QString& name,
                                                      Block TRVReciveUnSignedCell_HK::*block)
{
    auto* button = new ui::Button(ui::Button::Type::Custom, m_functionView);
    button->setObjectName(name);
    button->setTitle(title);
    button->setFont(ui::Font::system(13));
    button->setCornerRadius(4);
    // Gives the first red look and the border; the button still stays unseen while the function
    // band is closed.
    setButtonEnabled(button, true);
    connect(button, &ui::Button::clicked, this, [this, block] { run(this->*block); });
    return button;
}

void TRVReciveUnSignedCell_HK::setButtonEnabled(ui::Button* button, bool enabled)
{
    const QColor colour = enabled ? TRVColors::kRed : kHKGrey;
    button->setBorder(1, colour);
    button->setCornerRadius(4);
    button->setTitleColor(colour);
    // Disabling leaves the visibility alone, so a caller that wants the button gone must hide it
    // as well.
    button->setEnabled(enabled);
    if (enabled)
        button->show();
}

void TRVReciveUnSignedCell_HK::setStyle(uint style, int messageHeight)
{
    if (style > TRVReciveRules_HK::LastStyle)
        return;
    m_style = style;
    // A band the style does not open gets height 0, whatever was passed. With a message height of
    // 40, style 5 gives 40, 0 and 54, and style 2 gives 40, 45 and 0.
    m_messageHeight = TRVReciveRules_HK::hasMessageBand(style) ? messageHeight : 0;
    m_servicePointHeight = TRVReciveRules_HK::hasServicePointBand(style) ? TRVReciveRules_HK::ServicePointBandHeight : 0;
    m_functionHeight = TRVReciveRules_HK::hasFunctionBand(style) ? TRVReciveRules_HK::FunctionBandHeight : 0;
    // The new heights reach the screen only when layoutSubviews runs; until then the views keep
    // their old places.
    setNeedsLayout();
}

void TRVReciveUnSignedCell_HK::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    // Before the content view has a width, 320 stands in, so the sums below do not go negative.
    const int width = contentView()->width() > 0 ? contentView()->width() : 320;
    layoutRouteHeader(width, kFixed + m_messageHeight + m_servicePointHeight + m_functionHeight, routeRoom(width));
    // On a row 320 wide the hourglass stands at 220 and the time runs from 238 to 305, which
    // leaves the usual margin of 15. The route gets 197, ending 8 short of the hourglass.
    m_sandglassImageView->setGeometry(countdownLeft(width), 38, 16, 16);
    m_remainTime->setGeometry(countdownLeft(width) + 18, 36, 67, 20);

    // The bands start below the header as it really came out, so a route that needs more room
    // pushes them all down. It must be given the same room as layoutRouteHeader above.
    int top = kFixed + headerGrowth(width, routeRoom(width));
    m_messageView->setVisible(m_messageHeight > 0);
    m_messageView->setGeometry(0, top, width, m_messageHeight);
    m_messageTextView->setGeometry(15, 0, width - 30, m_messageHeight);
    top += m_messageHeight;
    m_servicePointView->setVisible(m_servicePointHeight > 0);
    m_servicePointView->setGeometry(0, top, width, m_servicePointHeight);
    m_servicePointNameLabel->setGeometry(15, 12, 80, 20);
    // On a row 320 wide the name ends at 275, just where the arrow button begins.
    m_servicePointLabel->setGeometry(95, 12, width - 140, 20);
    m_showServicePointButton->setGeometry(width - 45, 7, 30, 30);
    top += m_servicePointHeight;
    m_functionView->setVisible(m_functionHeight > 0);
    m_functionView->setGeometry(0, top, width, m_functionHeight);
    // Centres the 32-point buttons: 11 in the open band of 54. A closed band gives -16, which does
    // not show because its container is hidden.
    const int buttonY = (m_functionHeight - 32) / 2;
    m_tipLabel->setGeometry(15, buttonY, width - 30, 32);
    // From the right, 10 apart: each framed button at least 70 wide, wider
    // where its title needs the room to stand clear of the frame.
    int right = width - 15;
    // Hidden buttons keep their slots, so the others do not move when one goes. With three buttons
    // of 70 on a row 320 wide, the left edges are 235, 155 and 75.
    for (ui::Button* button : {m_bookDeliveryTimeButton, m_bookSeekTimeButton, m_selectServicePointButton}) {
        const int needed = qCeil(ui::textAdvance(button->title(), button->font())) + 2 * ui::Screen::framedTextInset;
        const int buttonWidth = qMax(70, needed);
        button->setGeometry(right - buttonWidth, buttonY, buttonWidth, 32);
        right -= buttonWidth + 10;
    }
}
