/*
 * Paints a grid item's background and keeps its content widget stretched over the whole cell; the
 * color setters store their value and request the repaint that uses it.
 */
#include "collection/CollectionViewCell.h"

#include <QPainter>

namespace ui {

CollectionViewCell::CollectionViewCell(const QString& reuseIdentifier, QWidget* parent)
    : ReusableCell(reuseIdentifier, parent)
{
    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("contentView"));
    resize(50, 50);
}

void CollectionViewCell::setBackgroundColor(const QColor& color)
{
    m_background = color;
    update();
}

void CollectionViewCell::setSelectedBackgroundColor(const QColor& color)
{
    m_selectedBackground = color;
    update();
}

void CollectionViewCell::resizeEvent(QResizeEvent*) { m_contentView->setGeometry(rect()); }

void CollectionViewCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A fully transparent selected color, the default, counts as none, so the normal background
    // stays.
    const bool marked = (isSelected() || isHighlighted()) && m_selectedBackground.alpha() > 0;
    painter.fillRect(rect(), marked ? m_selectedBackground : m_background);
}

} // namespace ui
