/*
 * Draws a button from tables that hold titles, colours and pictures by state. The state is not
 * stored: it is worked out from the enabled, down and selected flags whenever something asks, and
 * the tables are then read through one lookup with a fallback. One helper places picture and title
 * side by side, the two rect methods turn that into boxes, and painting fills those same boxes, so
 * what callers measure is what is drawn. Changing a title, picture or inset repaints but does not
 * resize; callers follow it with sizeToFit where the size should change.
 */
#include "controls/Button.h"

#include "core/Font.h"
#include "core/TextMeasure.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace ui {

namespace {
const QColor SystemTint(0, 122, 255);
}

Button::Button(QWidget* parent) : Button(Type::Custom, parent) {}

Button::Button(Type type, QWidget* parent) : QAbstractButton(parent), m_type(type)
{
    setFont(Font::system(type == Type::System ? 15 : 15));
    // A touch on the button leaves the keyboard focus where it is, for example in a text field
    // being edited.
    setFocusPolicy(Qt::NoFocus);
    if (type == Type::System) {
        m_titleColors.insert(State::Normal, SystemTint);
        m_titleColors.insert(State::Highlighted, QColor(0, 122, 255, 60));
        m_titleColors.insert(State::Disabled, QColor(146, 146, 146));
    } else {
        // With this single entry, the lookup gives white in the other states too until a colour is
        // set for them.
        m_titleColors.insert(State::Normal, Qt::white);
    }
}

// A stored value counts even when it is empty: an empty title set for Highlighted hides the title
// during a press instead of falling back. With no Normal entry either, the result is a
// default-built value, such as an empty string or a null image.
template <typename T>
T Button::lookup(const QHash<State, T>& values, State state) const
{
    auto it = values.constFind(state);
    if (it != values.cend())
        return *it;
    return values.value(State::Normal);
}

void Button::setTitle(const QString& title, State state)
{
    m_titles.insert(state, title);
    // The base class has room for one text, so it follows the normal title; titles of other states
    // stay in the table.
    if (state == State::Normal)
        QAbstractButton::setText(title);
    update();
}

QString Button::title(State state) const { return lookup(m_titles, state); }

QString Button::currentTitle() const { return title(currentState()); }

void Button::setTitleColor(const QColor& color, State state)
{
    m_titleColors.insert(state, color);
    update();
}

QColor Button::titleColor(State state) const { return lookup(m_titleColors, state); }

void Button::setImage(const Image& image, State state)
{
    m_images.insert(state, image);
    update();
}

Image Button::image(State state) const { return lookup(m_images, state); }

void Button::setBackgroundImage(const Image& image, State state)
{
    m_backgrounds.insert(state, image);
    update();
}

Image Button::backgroundImage(State state) const { return lookup(m_backgrounds, state); }

void Button::setTitleInsets(const QMargins& insets)
{
    m_titleInsets = insets;
    update();
}

void Button::setImageInsets(const QMargins& insets)
{
    m_imageInsets = insets;
    update();
}

void Button::setContentInsets(const QMargins& insets)
{
    m_contentInsets = insets;
    update();
}

void Button::setContentAlignment(Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void Button::setAdjustsImageWhenHighlighted(bool adjusts) { m_adjustsImage = adjusts; }

void Button::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

// The order of the tests is the priority: disabled beats pressed, and pressed beats selected. A
// selected button under the finger therefore uses its Highlighted entries and, where those are
// missing, the Normal ones rather than the Selected ones.
Button::State Button::currentState() const
{
    if (!isEnabled())
        return State::Disabled;
    if (isDown())
        return State::Highlighted;
    if (m_selected)
        return State::Selected;
    return State::Normal;
}

void Button::setBackgroundColor(const QColor& color)
{
    m_layer.backgroundColor = color;
    update();
}

void Button::setCornerRadius(qreal radius)
{
    m_layer.cornerRadius = radius;
    update();
}

void Button::setBorder(qreal width, const QColor& color)
{
    m_layer.borderWidth = width;
    m_layer.borderColor = color;
    update();
}

QSize Button::sizeThatFits() const
{
    const State state = currentState();
    const QString text = title(state);
    const Image picture = image(state);
    const qreal titleW = text.isEmpty() ? 0 : textAdvance(text, font());
    const qreal titleH = text.isEmpty() ? 0 : QFontMetricsF(font()).height();
    qreal w = titleW + picture.size().width();
    qreal h = qMax<qreal>(titleH, picture.size().height());
    // The background sets the size only when there is neither title nor picture; otherwise it is
    // stretched to whatever size the button has.
    if (text.isEmpty() && picture.isNull()) {
        const Image background = backgroundImage(state);
        w = background.size().width();
        h = background.size().height();
    }
    w += m_contentInsets.left() + m_contentInsets.right();
    h += m_contentInsets.top() + m_contentInsets.bottom();
    // Rounded up so that a fraction is not cut off: a title of 40.3 beside a picture of 20, with
    // content insets of 5 left and right, gives 70.3 and so 71.
    return QSize(qCeil(w), qCeil(h));
}

void Button::sizeToFit() { resize(sizeThatFits()); }

QSize Button::sizeHint() const { return sizeThatFits(); }

Button::ContentLine Button::contentLine() const
{
    const State state = currentState();
    const QRect content = rect().marginsRemoved(m_contentInsets);
    const QString text = title(state);
    ContentLine line;
    // Buttons show the same titles in the same fonts at every opening: the
    // title is measured, cut and laid out once, then drawn from that layout.
    line.titleWidth = text.isEmpty() ? 0 : qMin<qreal>(textAdvance(text, font()), content.width());
    line.imageWidth = image(state).size().width();
    const qreal total = line.titleWidth + line.imageWidth;
    // In a content width of 100, a picture of 20 and a title of 40 total 60, so the pair starts 20
    // from the content's left edge.
    line.left = content.left() + (content.width() - total) / 2;
    if (m_alignment == Alignment::Left)
        line.left = content.left();
    else if (m_alignment == Alignment::Right)
        line.left = content.right() + 1 - total;
    return line;
}

QRectF Button::imageRect() const
{
    const Image picture = image(currentState());
    if (picture.isNull())
        return QRectF();
    const QRect content = rect().marginsRemoved(m_contentInsets);
    QRectF target(contentLine().left, content.top() + (content.height() - picture.size().height()) / 2.0,
                  picture.size().width(), picture.size().height());
    // Image insets move the picture and never shrink it: left 10 and right 0 shift it by 10 to the
    // right, while equal insets on both sides cancel out.
    return target.translated(m_imageInsets.left() - m_imageInsets.right(), m_imageInsets.top() - m_imageInsets.bottom());
}

QRectF Button::titleRect() const
{
    if (title(currentState()).isEmpty())
        return QRectF();
    const QRect content = rect().marginsRemoved(m_contentInsets);
    const ContentLine line = contentLine();
    // The title starts where the picture ends; its own insets then shift it in the same way,
    // without moving the picture.
    QRectF target(line.left + line.imageWidth, content.top(), line.titleWidth, content.height());
    return target.translated(m_titleInsets.left() - m_titleInsets.right(), m_titleInsets.top() - m_titleInsets.bottom());
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The layer goes first because the background, picture and title are painted over it.
    m_layer.paint(painter, rect());

    const State state = currentState();
    const bool darken = m_type == Type::Custom && m_adjustsImage && state == State::Highlighted;
    const Image background = backgroundImage(state);
    if (!background.isNull()) {
        background.draw(painter, rect());
        // A highlighted background set by the caller already shows the press, so it is not
        // darkened as well. The picture below follows the same rule with its own table.
        if (darken && !m_backgrounds.contains(State::Highlighted))
            background.tinted(QColor(0, 0, 0, 90)).draw(painter, rect());
    }

    const QString text = title(state);
    const Image picture = image(state);
    if (!picture.isNull()) {
        const QRectF target = imageRect();
        picture.draw(painter, target);
        if (darken && !m_images.contains(State::Highlighted))
            picture.tinted(QColor(0, 0, 0, 90)).draw(painter, target);
    }
    if (!text.isEmpty()) {
        const QRectF target = titleRect();
        painter.setFont(font());
        painter.setPen(titleColor(state));
        // The box is as wide as the measured title, so the half point of slack keeps a rounding
        // difference from eliding a title that fits.
        const QString shown = elidedLine(text, font(), Qt::ElideMiddle, target.width() + 0.5);
        if (drawsFromLaidOutLine(shown)) {
            // Where drawText would centre it: by its advance, and by the font's height.
            const QPointF at(target.left() + (target.width() - textAdvance(shown, font())) / 2,
                             target.top() + (target.height() - QFontMetricsF(font()).height()) / 2);
            // drawStaticText takes the top left corner of the text, not its baseline, hence the
            // centring by hand: a font 18 high in a box 40 high starts 11 below the top.
            painter.drawStaticText(at, laidOutLine(shown, font()));
        } else {
            painter.drawText(target, Qt::AlignCenter | Qt::TextSingleLine, shown);
        }
    }
}

} // namespace ui
