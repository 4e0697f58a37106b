#pragma once

#include "controllers/NavigationItem.h"
#include "core/Image.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {

class BarButtonItem;
class Button;
class NavigationItem;

// The bar of a navigation stack. It reaches from the top of the window
// through the status strip, so its background shows behind the strip; its
// items sit in the 44 points below the strip.
class NavigationBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Margin = 16;

    explicit NavigationBar(QWidget* parent = nullptr);

    int barTop() const { return m_barTop; }

    void setBackgroundImage(const Image& image);
    Image backgroundImage() const { return m_background; }
    bool hasBackgroundImage() const { return !m_background.isNull(); }
    void setBarTintColor(const QColor& color);
    // The colour of bar button titles and of the back button.
    void setTintColor(const QColor& color);
    QColor tintColor() const { return m_tint; }
    void setTitleColor(const QColor& color);
    QColor titleColor() const { return m_titleColor; }
    // Without a font of their own, titles use the bold system font of 17 points.
    void setTitleFont(const std::optional<QFont>& font);
    std::optional<QFont> titleFont() const { return m_titleFont; }

    // Shows `item`; `backTitle` set (even empty) offers the bar's own back button
    // when the item has no left items; `back` runs when it is touched.
    void showItem(NavigationItem* item, const std::optional<QString>& backTitle, std::function<void()> back);
    NavigationItem* item() const { return m_item; }
    QString title() const;
    Button* backButton() const { return m_backButton; }
    // Where the title is drawn, and in which font: a title wider than the room
    // the items leave is drawn smaller, down to SmallestTitleSize points, and
    // only then cut with an ellipsis at this rectangle.
    QRect titleRect() const { return m_titleRect; }
    QFont titleFontInUse() const { return m_titleFontInUse; }
    static constexpr int SmallestTitleSize = 13;
    // The back button shows the previous screen's title while it takes no more
    // than a third of the bar; a longer one gives way to the generic "返回",
    // and the chevron stands alone where even that does not fit.

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    void placeBackButton(const QRect& bar);
    QFont baseTitleFont() const;

    int m_barTop = 20;
    Image m_background;
    QColor m_barTint = QColor(248, 248, 248);
    QColor m_tint = QColor(0, 122, 255);
    QColor m_titleColor = Qt::black;
    std::optional<QFont> m_titleFont;
    QPointer<NavigationItem> m_item;
    std::optional<QString> m_backTitle;
    std::function<void()> m_back;
    Button* m_backButton = nullptr;
    QList<QPointer<QWidget>> m_shown;
    QRect m_titleRect;
    QFont m_titleFontInUse;
};

} // namespace ui
