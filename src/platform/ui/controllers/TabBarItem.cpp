/*
 * Stores a tab's title, picture and badge, and emits changed at every set, even for an equal
 * value.
 */
#include "controllers/TabBarItem.h"

namespace ui {

void TabBarItem::setTitle(const QString& title)
{
    m_title = title;
    Q_EMIT changed();
}

void TabBarItem::setImage(const Image& image)
{
    m_image = image;
    Q_EMIT changed();
}

void TabBarItem::setBadgeValue(const QString& badge)
{
    m_badge = badge;
    Q_EMIT changed();
}

} // namespace ui
