#pragma once

#include "core/Layer.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace ui {

class TabBarItem;

// The bar of a tab set. It draws one button per item (picture, title, badge)
// side by side; an application that draws its own tabs can remove those
// buttons and add its own views, and the bar carries on without them.
class TabBar : public QWidget
{
    Q_OBJECT
public:
    explicit TabBar(QWidget* parent = nullptr);

    void setItems(const QList<TabBarItem*>& items);
    QList<TabBarItem*> items() const;
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    // The button drawn for a tab, while it exists ("tab0", "tab1"...).
    QWidget* buttonAt(int index) const;

    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return m_layer.backgroundColor; }
    void setTintColor(const QColor& color);
    QColor tintColor() const { return m_tint; }

Q_SIGNALS:
    // A tab button was touched (on touch-down).
    void tabTouched(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void relayout();

    QList<QPointer<TabBarItem>> m_items;
    QList<QPointer<QWidget>> m_buttons;
    int m_selected = 0;
    Layer m_layer;
    QColor m_tint = QColor(0, 122, 255);
};

} // namespace ui
