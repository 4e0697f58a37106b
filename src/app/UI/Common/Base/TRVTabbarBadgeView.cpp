/*
 * Paints a tab's number over a stretched picture. setBadge() stores the value and asks for a
 * repaint; paintEvent() then measures the text afresh, so picture and number follow the current
 * value without the widget being resized.
 */
#include "UI/Common/Base/TRVTabbarBadgeView.h"

#include "core/Font.h"
#include "core/TextMeasure.h"
#include "core/PaintedText.h"

#include <QPainter>

#include <cmath>

namespace {
QFont badgeFont()
{
    return ui::Font::boldSystem(12);
}
} // namespace

TRVTabbarBadgeView::TRVTabbarBadgeView(const QRect& frame, QWidget* parent)
    : QWidget(parent),
      m_backgroundImage(ui::Image::named(QStringLiteral("tabbar_badge_background")).stretchable(16, 0))
{
    setObjectName(QStringLiteral("tabbarBadge"));
    setGeometry(frame);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TRVTabbarBadgeView::setBadge(int value)
{
    m_badgeValue = value;
    update();
}

int TRVTabbarBadgeView::textWidth() const
{
    const QSizeF size = ui::measureText(QString::number(m_badgeValue), badgeFont(), 80);
    // Rounded up, so a fractional width does not cut the last digit.
    return static_cast<int>(std::ceil(size.width()));
}

int TRVTabbarBadgeView::badgeWidth() const
{
    // A text 5 wide gives 25, raised to 27; a text 14 wide gives 34.
    return qMax(textWidth() + 20, BadgeHeight);
}

void TRVTabbarBadgeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int tw = textWidth();
    const int width = badgeWidth();
    m_backgroundImage.draw(painter, QRectF(0, 0, width, BadgeHeight));
    painter.setFont(badgeFont());
    painter.setPen(Qt::white);
    // The text box is centred in the picture: with width 34 and text 14 it starts at x = 10.
    ui::drawText(painter, this, QRectF((width - tw) / 2.0, 4, tw, BadgeHeight), Qt::AlignHCenter | Qt::AlignTop,
                 QString::number(m_badgeValue));
}
