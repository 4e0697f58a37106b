/*
 * Holds the title, title view and bar items of one screen and reports changes to them through one
 * changed() signal. Both sides go through replace(), which takes ownership of the new items,
 * forwards their own changed() signals and disposes of those no longer used. NavigationBar listens
 * to that signal to lay itself out again.
 */
#include "controllers/NavigationItem.h"

#include "controllers/BarButtonItem.h"
#include "core/Alive.h"

#include <QWidget>

namespace ui {

NavigationItem::NavigationItem(QObject* parent) : QObject(parent) {}

NavigationItem::~NavigationItem() { delete m_titleView.data(); }

void NavigationItem::setTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT changed();
}

void NavigationItem::setTitleView(QWidget* view)
{
    if (m_titleView == view)
        return;
    // Deleted later, so a handler of the old view that leads here can still finish.
    if (m_titleView)
        m_titleView->deleteLater();
    m_titleView = view;
    Q_EMIT changed();
}

void NavigationItem::replace(QList<QPointer<BarButtonItem>>& list, const QList<BarButtonItem*>& items)
{
    // A copy, because list is m_left or m_right itself and is emptied next.
    QList<QPointer<BarButtonItem>> old = list;
    list.clear();
    for (BarButtonItem* item : items) {
        if (!item)
            continue;
        item->setParent(this);
        // Unique, since an item set a second time would otherwise forward each change twice.
        connect(item, &BarButtonItem::changed, this, &NavigationItem::changed, Qt::UniqueConnection);
        list.append(item);
    }
    for (const auto& item : old) {
        // Both sides are checked, so an item can move across: set it on the new side first, then
        // clear the old one. In the other order it belongs to neither side for a moment and is
        // scheduled for deletion.
        if (item && !list.contains(item) && !m_left.contains(item) && !m_right.contains(item)) {
            // Hidden now because the deletion waits for the event loop; existingView() avoids
            // making a button just to hide it.
            if (QWidget* view = item->existingView())
                view->hide();
            item->deleteLater();
        }
    }
    Q_EMIT changed();
}

QList<BarButtonItem*> NavigationItem::leftItems() const { return alive(m_left); }

void NavigationItem::setLeftItems(const QList<BarButtonItem*>& items) { replace(m_left, items); }

void NavigationItem::setLeftItem(BarButtonItem* item)
{
    setLeftItems(item ? QList<BarButtonItem*>{item} : QList<BarButtonItem*>{});
}

BarButtonItem* NavigationItem::leftItem() const
{
    // Kept in a local so that both iterators belong to the same list.
    const auto items = leftItems();
    // With a spacer in front, the item that matters is the last one.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if ((*it)->kind() != BarButtonItem::Kind::FixedSpace && (*it)->kind() != BarButtonItem::Kind::FlexibleSpace)
            return *it;
    }
    return nullptr;
}

QList<BarButtonItem*> NavigationItem::rightItems() const { return alive(m_right); }

void NavigationItem::setRightItems(const QList<BarButtonItem*>& items) { replace(m_right, items); }

void NavigationItem::setRightItem(BarButtonItem* item)
{
    setRightItems(item ? QList<BarButtonItem*>{item} : QList<BarButtonItem*>{});
}

BarButtonItem* NavigationItem::rightItem() const
{
    // The first item that is not a space is the one nearest the right edge: a space, A, B answers
    // A, where leftItem() would answer B.
    for (BarButtonItem* item : rightItems()) {
        if (item->kind() != BarButtonItem::Kind::FixedSpace && item->kind() != BarButtonItem::Kind::FlexibleSpace)
            return item;
    }
    return nullptr;
}

} // namespace ui
