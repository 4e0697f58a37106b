/*
 * Draws the bar's background and title and places the widgets of the current NavigationItem around
 * them. showItem() stores the item, back title and back action, and relayout() then does the
 * placing; it runs again on the item's changed() signal, on a resize, and when the tint or title
 * font changes. relayout() also settles the title's rectangle and font, which paintEvent() only
 * reads. Setters that affect painting alone call update() instead.
 */
#include "controllers/NavigationBar.h"

#include "TextLookup.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "core/Font.h"
#include "core/Screen.h"
#include "core/TextMeasure.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <optional>
#include <utility>

namespace ui {

namespace {
// The chevron of the bar's own back button, drawn in the tint colour. Every
// push shows it again, mostly in one colour: the last one drawn is kept.
Image chevron(const QColor& color)
{
    // One entry, keyed by the colour with its alpha; a different colour replaces it.
    static std::optional<std::pair<QRgb, Image>> kept;
    if (kept && kept->first == color.rgba())
        return kept->second;
    QImage image(QSize(13, 21), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is handed on.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({QPointF(10.5, 2), QPointF(2.5, 10.5), QPointF(10.5, 19)}));
    }
    kept.emplace(color.rgba(), Image(image));
    return kept->second;
}
} // namespace

NavigationBar::NavigationBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("navigationBar"));
    resize(Screen::width, Screen::statusBarHeight + Screen::navigationBarHeight);
    m_backButton = new Button(Button::Type::System, this);
    m_backButton->setObjectName(QStringLiteral("backButton"));
    m_backButton->setFont(Font::system(17));
    m_backButton->hide();
    connect(m_backButton, &Button::clicked, this, [this] {
        if (m_back)
            m_back();
    });
}

void NavigationBar::setBackgroundImage(const Image& image)
{
    m_background = image;
    update();
}

void NavigationBar::setBarTintColor(const QColor& color)
{
    m_barTint = color;
    update();
}

void NavigationBar::setTintColor(const QColor& color)
{
    m_tint = color;
    // A repaint would not be enough: relayout() is what passes the tint to the bar items and the
    // back button.
    relayout();
}

void NavigationBar::setTitleColor(const QColor& color)
{
    m_titleColor = color;
    update();
}

void NavigationBar::setTitleFont(const std::optional<QFont>& font)
{
    m_titleFont = font;
    relayout();
}

void NavigationBar::showItem(NavigationItem* item, const std::optional<QString>& backTitle, std::function<void()> back)
{
    // Showing the same item again keeps its one connection, since a second would run relayout()
    // twice per change. The back title and action are still replaced below.
    if (m_item != item) {
        if (m_item)
            disconnect(m_item, nullptr, this, nullptr);
        m_item = item;
        if (item)
            connect(item, &NavigationItem::changed, this, &NavigationBar::relayout);
    }
    m_backTitle = backTitle;
    m_back = std::move(back);
    relayout();
}

QString NavigationBar::title() const { return m_item ? m_item->title() : QString(); }

void NavigationBar::relayout()
{
    // Collects the widgets placed in this pass, so that those left over from the last one can be
    // hidden at the end.
    QList<QPointer<QWidget>> shown;
    // The part below the status strip: a bar 375 by 64 with m_barTop 20 gives a rectangle at y =
    // 20, 44 high.
    const QRect bar(0, m_barTop, width(), height() - m_barTop);
    const QRect inner = bar.adjusted(Margin, 0, -Margin, 0);
    int leftEdge = inner.left();
    // Both edges move inwards as items are placed; rightEdge is exclusive, hence the added one.
    int rightEdge = inner.right() + 1;
    // Hidden first, since only the branch without left items may show it again.
    m_backButton->hide();
    if (m_item) {
        const QList<BarButtonItem*> left = m_item->leftItems();
        for (BarButtonItem* item : left)
            item->setTintColor(m_tint);
        for (BarButtonItem* item : m_item->rightItems())
            item->setTintColor(m_tint);
        if (!left.isEmpty()) {
            leftEdge += layoutBarItems(left, inner, false, this);
            for (BarButtonItem* item : left)
                shown.append(item->existingView());
        } else if (m_backTitle && !m_item->hidesBackButton()) {
            placeBackButton(bar);
            leftEdge = m_backButton->geometry().right() + 1;
        }
        const QList<BarButtonItem*> right = m_item->rightItems();
        if (!right.isEmpty()) {
            rightEdge -= layoutBarItems(right, inner, true, this);
            for (BarButtonItem* item : right)
                shown.append(item->existingView());
        }
        if (QWidget* titleView = m_item->titleView()) {
            if (titleView->parentWidget() != this)
                titleView->setParent(this);
            titleView->move((width() - titleView->width()) / 2, bar.top() + (bar.height() - titleView->height()) / 2);
            titleView->show();
            shown.append(titleView);
        }
    }
    // The title is centred on the bar while it fits between the items of both
    // sides; a longer one takes the room a short side leaves, kept clear of the
    // items on both sides, and is centred in that room.
    const int room = qMax(0, qMin(width() / 2 - leftEdge, rightEdge - width() / 2) - 4);
    m_titleRect = QRect(width() / 2 - room, bar.top(), room * 2, bar.height());
    m_titleFontInUse = baseTitleFont();
    if (m_item && !m_item->titleView()) {
        const QString title = m_item->title();
        const qreal needed = textAdvance(title, m_titleFontInUse);
        if (needed > m_titleRect.width()) {
            const int left = leftEdge + 4;
            // Continuing that example, the room between the items is 359 - 4 - 104 = 251, so a
            // title 200 wide leaves the centred rectangle but keeps its font size.
            const int free = qMax(0, rightEdge - 4 - left);
            // Too long for all the free room: a smaller size, as far as the floor.
            QFont& font = m_titleFontInUse;
            // A QFont holds its size in pixels or in points, and pixelSize() is -1 for the latter,
            // so the loop must step the unit in use. From 17 it takes at most four steps to reach
            // 13.
            const bool pixels = font.pixelSize() > 0;
            const auto size = [&font, pixels] { return pixels ? qreal(font.pixelSize()) : font.pointSizeF(); };
            while (size() > SmallestTitleSize && textAdvance(title, font) > free) {
                if (pixels)
                    font.setPixelSize(font.pixelSize() - 1);
                else
                    font.setPointSizeF(font.pointSizeF() - 1);
            }
            // Rounded up, as a rectangle a fraction too narrow would cut a title that fits.
            const int wide = qMin(free, qCeil(textAdvance(title, m_titleFontInUse)));
            // As near the centre as the free room allows.
            const int x = qBound(left, int(width() / 2 - wide / 2), left + free - wide);
            m_titleRect = QRect(x, bar.top(), wide, bar.height());
        }
    }
    // Widgets of an earlier item can still be children of the bar and would stay visible. The list
    // holds QPointers because they may have been deleted since the last pass.
    for (const auto& view : std::as_const(m_shown)) {
        if (view && !shown.contains(view))
            view->hide();
    }
    m_shown = shown;
    update();
}

// Needs m_backTitle to hold a value, which relayout() checks before the call.
void NavigationBar::placeBackButton(const QRect& bar)
{
    const QString generic = platform::lookUpText(QStringLiteral("返回"));
    m_backButton->setTitleColor(m_tint);
    m_backButton->setImage(chevron(m_tint));
    m_backButton->setTitleInsets(QMargins(6, 0, 0, 0));
    const int widest = width() / 3;
    // The previous title, else the generic one, else the chevron alone: a back
    // title is never cut.
    for (const QString& title : {m_backTitle->isEmpty() ? generic : *m_backTitle, generic, QString()}) {
        m_backButton->setTitle(title);
        // The resize below adds the same 6, so an accepted title gets its whole width. On a 375
        // wide bar the limit is 125: a fitting width of 119 passes and 120 moves on to the next
        // candidate. The empty title ends the search whatever its width.
        if (m_backButton->sizeThatFits().width() + 6 <= widest || title.isEmpty())
            break;
    }
    m_backButton->resize(qMin(m_backButton->sizeThatFits().width() + 6, widest), bar.height());
    m_backButton->move(8, bar.top());
    m_backButton->show();
    m_backButton->raise();
}

QFont NavigationBar::baseTitleFont() const { return m_titleFont.value_or(Font::boldSystem(17)); }

void NavigationBar::resizeEvent(QResizeEvent*) { relayout(); }

void NavigationBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A background image replaces both the tint fill and the hairline along the bottom edge.
    if (!m_background.isNull()) {
        m_background.draw(painter, rect());
    } else {
        painter.fillRect(rect(), m_barTint);
        painter.fillRect(QRectF(0, height() - 0.5, width(), 0.5), QColor(0, 0, 0, 76));
    }
    // A title view stands in for the text, and being a child widget it paints itself.
    if (!m_item || m_item->titleView())
        return;
    const QFont font = titleFontInUse();
    painter.setFont(font);
    painter.setPen(m_titleColor);
    // Every opening paints the same titles: cut, measured and laid out once.
    const QString shown = elidedLine(m_item->title(), font, Qt::ElideRight, m_titleRect.width());
    if (drawsFromLaidOutLine(shown)) {
        // drawStaticText() takes a top left point and no alignment, so centring is done by hand:
        // text 100 wide in a rectangle 166 wide at 104 starts at 104 + 33 = 137.
        const QPointF at(m_titleRect.left() + (m_titleRect.width() - textAdvance(shown, font)) / 2.0,
                         m_titleRect.top() + (m_titleRect.height() - QFontMetricsF(font).height()) / 2.0);
        painter.drawStaticText(at, laidOutLine(shown, font));
    } else {
        painter.drawText(m_titleRect, Qt::AlignCenter | Qt::TextSingleLine, shown);
    }
}

} // namespace ui
