/*
 * Makes bar items and lays them out in a row. A factory fixes an item's kind; a title or picture
 * item gets its Button on the first view() call, built from the stored title or image, tint and
 * enabled state. The setters store the value and also bring an existing widget up to date where it
 * applies. layoutBarItems() calls view() on the items it places, so laying out a bar is what
 * creates its buttons.
 */
#include "controllers/BarButtonItem.h"

#include "controls/Button.h"
#include "core/Font.h"

#include <QWidget>

namespace ui {

BarButtonItem::BarButtonItem(Kind kind) : m_kind(kind) {}

// m_view is a QPointer, so it is already null when a parent widget destroyed the view first, and
// the delete then does nothing.
BarButtonItem::~BarButtonItem() { delete m_view.data(); }

BarButtonItem* BarButtonItem::withTitle(const QString& title, std::function<void()> action)
{
    auto* item = new BarButtonItem(Kind::Title);
    item->m_title = title;
    item->m_action = std::move(action);
    return item;
}

BarButtonItem* BarButtonItem::withImage(const Image& image, std::function<void()> action)
{
    auto* item = new BarButtonItem(Kind::Image);
    item->m_image = image;
    item->m_action = std::move(action);
    return item;
}

BarButtonItem* BarButtonItem::withView(QWidget* view)
{
    auto* item = new BarButtonItem(Kind::CustomView);
    item->m_view = view;
    // A new item is enabled, so a view that the caller had disabled becomes enabled here.
    if (view)
        view->setEnabled(item->m_enabled);
    return item;
}

BarButtonItem* BarButtonItem::fixedSpace(int width)
{
    auto* item = new BarButtonItem(Kind::FixedSpace);
    item->m_width = width;
    return item;
}

BarButtonItem* BarButtonItem::flexibleSpace() { return new BarButtonItem(Kind::FlexibleSpace); }

void BarButtonItem::setTitle(const QString& title)
{
    m_title = title;
    // The button is refitted before changed() goes out, so a listener that lays out again reads
    // the new width.
    if (auto* button = qobject_cast<Button*>(m_view.data()); button && m_kind == Kind::Title) {
        button->setTitle(title);
        button->sizeToFit();
    }
    Q_EMIT changed();
}

void BarButtonItem::setWidth(int width)
{
    m_width = width;
    Q_EMIT changed();
}

void BarButtonItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_view)
        m_view->setEnabled(enabled);
    Q_EMIT changed();
}

void BarButtonItem::setTintColor(const QColor& color)
{
    // No changed() here: NavigationBar::relayout() sets the tint itself and listens to changed()
    // through the navigation item, so a signal would start it again from within.
    m_tint = color;
    if (auto* button = qobject_cast<Button*>(m_view.data()); button && m_kind != Kind::CustomView) {
        button->setTitleColor(color);
        button->setTitleColor(QColor(color.red(), color.green(), color.blue(), 80), Button::State::Highlighted);
        if (!m_image.isNull())
            button->setImage(m_image.tinted(color));
    }
}

QWidget* BarButtonItem::view()
{
    // A custom view that was destroyed elsewhere stays nullptr, while a title or picture item
    // whose button is gone gets a new one below.
    if (m_view || m_kind == Kind::FixedSpace || m_kind == Kind::FlexibleSpace || m_kind == Kind::CustomView)
        return m_view;
    auto* button = new Button(Button::Type::System);
    button->setObjectName(m_kind == Kind::Title ? QStringLiteral("barButton:") + m_title
                                                : QStringLiteral("barButton"));
    button->setFont(Font::system(17));
    button->setContentInsets(QMargins(6, 0, 6, 0));
    if (m_kind == Kind::Title)
        button->setTitle(m_title);
    else
        button->setImage(m_image);
    // Must come before setTintColor(), which finds the button through m_view.
    m_view = button;
    if (m_tint.isValid())
        setTintColor(m_tint);
    button->sizeToFit();
    button->resize(button->width(), qMax(button->height(), 30));
    button->setEnabled(m_enabled);
    QObject::connect(button, &Button::clicked, this, [this] { trigger(); });
    return m_view;
}

void BarButtonItem::trigger()
{
    if (!m_enabled)
        return;
    if (m_action)
        m_action();
}

int layoutBarItems(const QList<BarButtonItem*>& items, const QRect& area, bool fromRight, QWidget* host)
{
    int fixed = 0;
    int flexible = 0;
    for (BarButtonItem* item : items) {
        if (!item)
            continue;
        if (item->kind() == BarButtonItem::Kind::FlexibleSpace)
            ++flexible;
        else if (item->kind() == BarButtonItem::Kind::FixedSpace)
            fixed += item->width();
        else if (QWidget* view = item->view())
            fixed += view->width();
    }
    // With 300 to fill, 100 taken and two flexible spaces, each gets (300 - 100) / 2 = 100. When
    // the rest already overflows the area, they shrink to 0.
    const int share = flexible > 0 ? qMax(0, area.width() - fixed) / flexible : 0;
    // QRect::right() is the last column inside, so one is added: an area at 16 and 343 wide ends
    // at x = 359, and a 40 wide first view lands at 319.
    int x = fromRight ? area.right() + 1 : area.left();
    int used = 0;
    for (int i = 0; i < items.size(); ++i) {
        BarButtonItem* item = items[i];
        if (!item)
            continue;
        int w = 0;
        if (item->kind() == BarButtonItem::Kind::FlexibleSpace) {
            w = share;
        } else if (item->kind() == BarButtonItem::Kind::FixedSpace) {
            w = item->width();
        } else if (QWidget* view = item->view()) {
            w = view->width();
            // Changing the parent hides a widget, which is why show() follows below.
            if (view->parentWidget() != host)
                view->setParent(host);
            const int y = area.top() + (area.height() - view->height()) / 2;
            view->move(fromRight ? x - w : x, y);
            view->show();
            view->raise();
        }
        x += fromRight ? -w : w;
        used += w;
    }
    return used;
}

} // namespace ui
