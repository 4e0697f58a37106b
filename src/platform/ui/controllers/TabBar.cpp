/*
 * Draws a row of tab buttons over a layer background and reports touches through tabTouched; a
 * touch alone does not move the selection, which waits for setSelectedIndex. A new item list
 * deletes the buttons and builds fresh ones, while a change of selection or tint just repaints
 * them. Items and buttons are held by QPointer, so either may be destroyed from outside and the
 * bar passes over it.
 */
#include "controllers/TabBar.h"

#include "controllers/TabBarItem.h"
#include "core/Alive.h"
#include "core/Font.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {

// One tab: picture above title, badge at the picture's top right.
class TabButton : public QWidget
{
public:
    TabButton(TabBar* bar, TabBarItem* item, int index) : QWidget(bar), m_bar(bar), m_item(item), m_index(index)
    {
        setObjectName(QStringLiteral("tab%1").arg(index));
        // A repaint is enough, since paintEvent reads title, pictures and badge from the item
        // afresh.
        connect(item, &TabBarItem::changed, this, qOverload<>(&QWidget::update));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        Q_EMIT m_bar->tabTouched(m_index);
    }

    void paintEvent(QPaintEvent*) override
    {
        if (!m_item)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const bool selected = m_bar->selectedIndex() == m_index;
        // An item without a selected picture shows its plain one in both states.
        const Image picture = selected && !m_item->selectedImage().isNull() ? m_item->selectedImage() : m_item->image();
        const QRectF imageRect((width() - 30) / 2.0, 4, 30, 30);
        if (!picture.isNull()) {
            // Fits the picture in the 30-point square without distortion: 60 x 40 becomes 30 x 20
            // and is drawn from y 9 to 29.
            const QSizeF size = picture.size().scaled(30, 30, Qt::KeepAspectRatio);
            picture.draw(painter, QRectF(imageRect.center().x() - size.width() / 2,
                                         imageRect.center().y() - size.height() / 2, size.width(), size.height()));
        }
        painter.setFont(Font::system(10));
        painter.setPen(selected ? m_bar->tintColor() : QColor(146, 146, 146));
        painter.drawText(QRectF(0, 34, width(), 13), Qt::AlignCenter, m_item->title());
        const QString badge = m_item->badgeValue();
        if (!badge.isEmpty()) {
            const QFont font = Font::system(13);
            // The badge is a circle of 18 until its text needs more: a 6-point text keeps 18, a
            // 20-point text gives 30.
            const qreal w = qMax<qreal>(18, QFontMetricsF(font).horizontalAdvance(badge) + 10);
            const QRectF badgeRect(imageRect.right() - 8, 1, w, 18);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 59, 48));
            painter.drawRoundedRect(badgeRect, 9, 9);
            painter.setPen(Qt::white);
            painter.setFont(font);
            painter.drawText(badgeRect, Qt::AlignCenter, badge);
        }
    }

private:
    TabBar* m_bar;
    QPointer<TabBarItem> m_item;
    int m_index;
};

} // namespace

TabBar::TabBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabBar"));
    m_layer.backgroundColor = QColor(248, 248, 248);
}

void TabBar::setItems(const QList<TabBarItem*>& items)
{
    m_items.clear();
    for (TabBarItem* item : items)
        m_items.append(item);
    rebuild();
}

QList<TabBarItem*> TabBar::items() const { return alive(m_items); }

void TabBar::setSelectedIndex(int index)
{
    // The index is not checked; one that names no tab leaves the buttons drawn as unselected.
    m_selected = index;
    for (const auto& button : std::as_const(m_buttons)) {
        if (button)
            button->update();
    }
}

// Null for an index out of range, and also for a button that has been deleted from outside.
QWidget* TabBar::buttonAt(int index) const { return index >= 0 && index < m_buttons.size() ? m_buttons[index] : nullptr; }

void TabBar::setBackgroundColor(const QColor& color)
{
    m_layer.backgroundColor = color;
    update();
}

void TabBar::setTintColor(const QColor& color)
{
    m_tint = color;
    // Setting the same index again repaints the buttons, which is where the tint shows.
    setSelectedIndex(m_selected);
}

void TabBar::rebuild()
{
    // A button already deleted elsewhere reads as null here, and deleting null does nothing.
    for (const auto& button : std::as_const(m_buttons))
        delete button.data();
    m_buttons.clear();
    const QList<TabBarItem*> list = items();
    for (int i = 0; i < list.size(); ++i) {
        auto* button = new TabButton(this, list[i], i);
        // Qt leaves a child hidden when it is added to a parent that is already visible.
        button->show();
        m_buttons.append(button);
    }
    relayout();
}

void TabBar::relayout()
{
    // Deleted buttons still count, so the remaining tabs keep their places.
    const int count = m_buttons.size();
    if (count == 0)
        return;
    for (int i = 0; i < count; ++i) {
        if (QWidget* button = m_buttons[i]) {
            // Both edges come from the same formula, so rounding leaves no gaps: width 320 with
            // three tabs gives edges 0, 106, 213 and 320.
            const int left = width() * i / count;
            const int right = width() * (i + 1) / count;
            button->setGeometry(left, 0, right - left, height());
        }
    }
}

void TabBar::resizeEvent(QResizeEvent*) { relayout(); }

void TabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_layer.paint(painter, rect());
    // The hairline along the top goes with a fully opaque background; a translucent bar has none.
    if (m_layer.backgroundColor.alpha() == 255)
        painter.fillRect(QRectF(0, 0, width(), 0.5), QColor(0, 0, 0, 76));
}

} // namespace ui
