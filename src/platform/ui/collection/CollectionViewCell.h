#pragma once

#include "core/ReusableCell.h"

#include <QColor>

namespace ui {

// An item of a grid; its views go in `contentView()`.
class CollectionViewCell : public ReusableCell
{
    Q_OBJECT
public:
    explicit CollectionViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    QWidget* contentView() const { return m_contentView; }
    void setBackgroundColor(const QColor& color);
    // Shown behind the content while selected (none by default).
    void setSelectedBackgroundColor(const QColor& color);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_contentView = nullptr;
    QColor m_background = Qt::transparent;
    QColor m_selectedBackground = Qt::transparent;
};

} // namespace ui
