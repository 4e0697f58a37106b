/*
 * Keeps a row of bar button items, owns them as their parent, and paints the bar behind them. New
 * items, a new tint and a resize all go through relayout, which tints the live items and hands
 * them to layoutBarItems.
 */
#include "controls/Toolbar.h"

#include "controllers/BarButtonItem.h"
#include "core/Alive.h"
#include "core/Screen.h"

#include <QPainter>

namespace ui {

Toolbar::Toolbar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("toolbar"));
    resize(Screen::width, Screen::toolbarHeight);
}

void Toolbar::setItems(const QList<BarButtonItem*>& items)
{
    // Items also in the new list are spared. The others are deleted later, from the event loop, so
    // a handler of an item may replace the list that holds it.
    for (const auto& item : std::as_const(m_items)) {
        if (item && !items.contains(item))
            item->deleteLater();
    }
    m_items.clear();
    for (BarButtonItem* item : items) {
        if (!item)
            continue;
        item->setParent(this);
        m_items.append(item);
    }
    relayout();
}

QList<BarButtonItem*> Toolbar::items() const { return alive(m_items); }

void Toolbar::setTintColor(const QColor& color)
{
    m_tint = color;
    relayout();
}

void Toolbar::setBarTintColor(const QColor& color)
{
    m_barTint = color;
    update();
}

void Toolbar::relayout()
{
    const QList<BarButtonItem*> list = items();
    // Tinting on each pass gives newly set items the bar's colour too.
    for (BarButtonItem* item : list)
        item->setTintColor(m_tint);
    layoutBarItems(list, rect().adjusted(Margin, 0, -Margin, 0), false, this);
}

void Toolbar::resizeEvent(QResizeEvent*) { relayout(); }

void Toolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_barTint);
    painter.fillRect(QRectF(0, 0, width(), 0.5), QColor(0, 0, 0, 76));
}

} // namespace ui
