/*
 * Paints a tinted, stretched bubble picture with wrapped text inside it. The tail direction fixes
 * the side insets, and these are shared by measuring, sizing and painting, so the text wraps in
 * the same width it was measured for. A new text, font or vertical space changes the frame only at
 * the next sizeToFit().
 */
#include "UI/Common/BubbleButton/TRVBubbleButton.h"

#include "controls/ImageView.h"
#include "core/LayerEffect.h"
#include "core/TextMeasure.h"
#include "core/PaintedText.h"

#include <QMouseEvent>
#include <QPainter>

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
// The bubble stretches across the row at CapHeight and the column at CapWidth,
// so the round ends and the tail keep their shape at any size.
constexpr int CapWidth = 18;
constexpr int CapHeight = 10;
} // namespace

// Any value other than MirroredTail counts as the unmirrored bubble.
QMargins TRVBubbleButton::insetsForTail(int tailDirection)
{
    // QMargins is (left, top, right, bottom); the bubble's insets read (top, left, bottom, right).
    return tailDirection == MirroredTail ? QMargins(13, 10, 6, 10) : QMargins(13, 8, 21, 8);
}

TRVBubbleButton::TRVBubbleButton(const QString& text, const QColor& color, const QColor& highlightColor,
                                 int tailDirection, double maxWidth, const QFont& font, double verticalSpace,
                                 QWidget* parent)
    : ui::Button(parent), m_textFont(font), m_maxWidth(maxWidth),
      m_verticalSpace(static_cast<int>(std::trunc(verticalSpace))), m_tailDirection(tailDirection),
      m_contentInsets(insetsForTail(tailDirection))
{
    setObjectName(QStringLiteral("TRVBubbleButton"));
    setTitle(text);
    setTitleColor(Qt::black);
    setFont(font);
    const ui::Image bubble = getImage(color);
    const ui::Image highlighted = getImage(highlightColor);
    setBackgroundImage(bubble, State::Normal);
    setBackgroundImage(bubble, State::Disabled);
    setBackgroundImage(highlighted, State::Highlighted);
    setBackgroundColor(Qt::transparent);
}

// The stretch caps are set last, on the finished picture, because mirroring builds a new image.
// The flip is left to right only.
ui::Image TRVBubbleButton::getImage(const QColor& color)
{
    m_contentInsets = insetsForTail(m_tailDirection);
    ui::Image mask = ui::Image::named(QStringLiteral("imageBubbleMask")).tinted(color);
    if (m_tailDirection == MirroredTail)
        mask = ui::Image(mask.image().mirrored(true, false));
    return mask.stretchable(CapWidth, CapHeight);
}

void TRVBubbleButton::setBackgroundImageColor(const QColor& color, State state)
{
    setBackgroundImage(getImage(color), state);
}

// Measures the text alone, without insets. A maxWidth of 200 leaves 200 - 13 - 21 = 166 for an
// unmirrored bubble; the room never falls below 1. Sizes round up so that a fraction of a point
// does not cut the text.
QSize TRVBubbleButton::textSize() const
{
    const QString text = title();
    if (text.isEmpty())
        return QSize(0, 0);
    const double room = m_maxWidth - m_contentInsets.left() - m_contentInsets.right();
    const QSizeF size = ui::measureText(text, m_textFont, std::max(room, 1.0));
    return QSize(qCeil(size.width()), qCeil(size.height()));
}

QSize TRVBubbleButton::sizeThatFits(QSize) const { return textSize(); }

// Grows the frame outwards around the text, whose left edge stays at the old x. At (100, 50), a 60
// by 20 text with vertical space 5 and no mirroring gives x 87, y 45, width 94, height 30. Each
// call shifts the button again, so set its position first.
void TRVBubbleButton::sizeToFit()
{
    const QSize fit = sizeThatFits();
    setGeometry(x() - m_contentInsets.left(), y() - m_verticalSpace,
                fit.width() + m_contentInsets.left() + m_contentInsets.right(), fit.height() + 2 * m_verticalSpace);
    if (m_bubbleImageView)
        m_bubbleImageView->setGeometry(rect());
    setContentInsets(m_contentInsets);
}

void TRVBubbleButton::setTitleFont(const QFont& font)
{
    m_textFont = font;
    setFont(font);
    update();
}

// The button becomes the view's parent and so owns it. setParent() hides a widget, hence the
// show(); the view gets its frame at the next sizeToFit().
void TRVBubbleButton::setBubbleImageView(ui::ImageView* view)
{
    m_bubbleImageView = view;
    if (view) {
        view->setParent(this);
        view->lower();
        view->show();
    }
}

void TRVBubbleButton::mousePressEvent(QMouseEvent* event)
{
    ui::pulse(this);
    ui::Button::mousePressEvent(event);
}

// Replaces the base class's painting entirely, so background, font and title colour are all
// applied here for the current state.
void TRVBubbleButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const State state = currentState();
    const ui::Image background = backgroundImage(state);
    if (!background.isNull())
        background.draw(painter, rect());
    // The text wraps within the bubble's side insets, in the middle of its height.
    const QRect textArea(m_contentInsets.left(), 0, width() - m_contentInsets.left() - m_contentInsets.right(),
                         height());
    painter.setFont(m_textFont);
    painter.setPen(titleColor(state));
    ui::drawText(painter, this, textArea, Qt::AlignCenter | Qt::TextWordWrap, title(state));
}
