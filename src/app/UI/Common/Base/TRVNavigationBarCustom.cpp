/*
 * Gives navigation bars a picture background, a front colour and a height rule. The height and the
 * initialised flag are held once for the process, while whether a bar counts as custom is asked of
 * the bar each time.
 */
#include "UI/Common/Base/TRVNavigationBarCustom.h"

#include "controllers/NavigationBar.h"
#include "controllers/NavigationItem.h"
#include "core/Image.h"

#include <cmath>

namespace {

struct BarValues
{
    qreal height = TRVNavigationBarCustom::StandardHeight;
    bool initialized = false;
};

BarValues& values()
{
    static BarValues shared;
    return shared;
}

} // namespace

bool TRVNavigationBarCustom::customInitialize()
{
    if (values().initialized)
        return false;
    values().initialized = true;
    return true;
}

bool TRVNavigationBarCustom::isInitialized()
{
    return values().initialized;
}

void TRVNavigationBarCustom::setHeight(qreal height)
{
    values().height = height;
}
qreal TRVNavigationBarCustom::height()
{
    return values().height;
}

qreal TRVNavigationBarCustom::fitHeight(const ui::NavigationBar* bar)
{
    if (!isUsedCustomerBackground(bar))
        return StandardHeight;
    // Only half of the extra height is added: for a height of 64 this is 44 + 20 / 2 = 54.
    return StandardHeight + (height() - StandardHeight) / 2;
}

QSizeF TRVNavigationBarCustom::sizeThatFits2(ui::NavigationBar* bar, const QSizeF& size)
{
    Q_UNUSED(size);
    if (!bar)
        return {};
    QRect frame = bar->geometry();
    // The frame also covers the strip above the bar, so barTop() is added. With a strip of 20 and
    // a custom height of 64 the frame becomes 74 tall, while the size returned below says 64.
    frame.setHeight(bar->barTop() + static_cast<int>(std::lround(fitHeight(bar))));
    bar->setGeometry(frame);
    return QSizeF(frame.width(), isUsedCustomerBackground(bar) ? height() : StandardHeight);
}

void TRVNavigationBarCustom::setBackgroundImage(ui::NavigationBar* bar, const ui::Image& image)
{
    if (!bar)
        return;
    bar->setBarTintColor(Qt::transparent);
    bar->setBackgroundImage(image);
}

bool TRVNavigationBarCustom::isUsedCustomerBackground(const ui::NavigationBar* bar)
{
    return bar && bar->hasBackgroundImage();
}

void TRVNavigationBarCustom::setFrontColor(ui::NavigationBar* bar, const QColor& color)
{
    if (!bar)
        return;
    bar->setTintColor(color);
    bar->setBarTintColor(color);
    bar->setTitleColor(color);
    // Clears any title font set earlier.
    bar->setTitleFont(std::nullopt);
}
