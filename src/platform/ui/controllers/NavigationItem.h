#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace ui {

class BarButtonItem;

// What a screen shows in the navigation bar while it is on top: a title (or a
// view in its place) and the left and right bar items. The item owns its bar
// items and title view.
class NavigationItem : public QObject
{
    Q_OBJECT
public:
    explicit NavigationItem(QObject* parent = nullptr);
    ~NavigationItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QWidget* titleView() const { return m_titleView; }
    void setTitleView(QWidget* view);

    // The left items, from the left edge inwards; nullptr or an empty list clears them.
    QList<BarButtonItem*> leftItems() const;
    void setLeftItems(const QList<BarButtonItem*>& items);
    void setLeftItem(BarButtonItem* item);
    BarButtonItem* leftItem() const;
    // The right items, from the right edge inwards.
    QList<BarButtonItem*> rightItems() const;
    void setRightItems(const QList<BarButtonItem*>& items);
    void setRightItem(BarButtonItem* item);
    BarButtonItem* rightItem() const;

    // Whether the bar offers its own back button when this item has no left items.
    bool hidesBackButton() const { return m_hidesBackButton; }

Q_SIGNALS:
    void changed();

private:
    void replace(QList<QPointer<BarButtonItem>>& list, const QList<BarButtonItem*>& items);

    QString m_title;
    QPointer<QWidget> m_titleView;
    QList<QPointer<BarButtonItem>> m_left;
    QList<QPointer<BarButtonItem>> m_right;
    bool m_hidesBackButton = false;
};

} // namespace ui
