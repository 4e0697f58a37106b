#pragma once

#include <QColor>
#include <QSizeF>

namespace ui {
class Image;
class NavigationBar;
} // namespace ui

// What the application adds to every navigation bar: a picture background, a
// front colour, and a bar height that bars with a picture report. The values
// are process-wide, shared by all bars. The bar's height counts from below the
// status strip, which the bar reaches through.
class TRVNavigationBarCustom
{
public:
    static constexpr qreal StandardHeight = 44.0;

    TRVNavigationBarCustom() = delete;

    // Takes over the bars' size rule, once per process; answers whether this call did.
    static bool customInitialize();
    static bool isInitialized();

    // The height that bars with a custom background report (44 until set).
    static void setHeight(qreal height);
    static qreal height();
    // 44, or with a custom background 44 + (height - 44) / 2.
    static qreal fitHeight(const ui::NavigationBar* bar);
    // Makes the bar fitHeight tall (below the strip; origin and width kept) and
    // answers (bar width, height() with a custom background, else 44).
    static QSizeF sizeThatFits2(ui::NavigationBar* bar, const QSizeF& size);

    // The picture behind the bar, its own colour cleared; a null image removes it.
    static void setBackgroundImage(ui::NavigationBar* bar, const ui::Image& image);
    static bool isUsedCustomerBackground(const ui::NavigationBar* bar);
    // Tint, bar tint and title colour; the title attributes get no font, so
    // bar buttons that take their font from there get the label font.
    static void setFrontColor(ui::NavigationBar* bar, const QColor& color);
};
