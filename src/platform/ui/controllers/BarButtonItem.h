#pragma once

#include "core/Image.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace ui {

class Button;

// An item of a navigation bar or a toolbar: a title or a picture drawn as a
// plain bar button, a view of the caller's, or a space (fixed, which may be
// negative to pull the next item towards the edge, or flexible).
class BarButtonItem : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Title, Image, CustomView, FixedSpace, FlexibleSpace };

    static BarButtonItem* withTitle(const QString& title, std::function<void()> action = {});
    static BarButtonItem* withImage(const Image& image, std::function<void()> action = {});
    // The item takes the view; it is deleted with the item.
    static BarButtonItem* withView(QWidget* view);
    static BarButtonItem* fixedSpace(int width);
    static BarButtonItem* flexibleSpace();
    ~BarButtonItem() override;

    Kind kind() const { return m_kind; }
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    int width() const { return m_width; }
    void setWidth(int width);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void setTintColor(const QColor& color);
    void setAction(std::function<void()> action) { m_action = std::move(action); }

    // The widget that shows the item (made on first use for titles and pictures);
    // nullptr for spaces.
    QWidget* view();
    QWidget* customView() const { return m_kind == Kind::CustomView ? m_view.data() : nullptr; }
    // The widget if it exists already (never makes one).
    QWidget* existingView() const { return m_view; }
    // Runs the item's action, as a tap on it does.
    void trigger();

Q_SIGNALS:
    void changed();

private:
    explicit BarButtonItem(Kind kind);

    Kind m_kind;
    QString m_title;
    Image m_image;
    int m_width = 0;
    bool m_enabled = true;
    QColor m_tint;
    QPointer<QWidget> m_view;
    std::function<void()> m_action;
};

// Places bar items in a row: spaces take their width (flexible ones share what
// is left), views keep their size and are centred vertically. Left to right from
// `area`'s left edge, or, when `fromRight`, the first item at the right edge and
// the next ones to its left. Answers the width used.
int layoutBarItems(const QList<BarButtonItem*>& items, const QRect& area, bool fromRight, QWidget* host);

} // namespace ui
