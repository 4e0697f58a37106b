#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace ui {

class BarButtonItem;

// A bar of items, 44 points high: the keyboard's accessory bar, the bottom
// bar of a screen. It owns its items.
class Toolbar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Margin = 8;

    explicit Toolbar(QWidget* parent = nullptr);

    void setItems(const QList<BarButtonItem*>& items);
    QList<BarButtonItem*> items() const;
    void setTintColor(const QColor& color);
    void setBarTintColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();

    QList<QPointer<BarButtonItem>> m_items;
    QColor m_tint = QColor(0, 122, 255);
    QColor m_barTint = QColor(248, 248, 248);
};

} // namespace ui
