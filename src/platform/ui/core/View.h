#pragma once

#include "core/Layer.h"

#include <QWidget>

namespace ui {

// The plain view: a widget that paints its layer (background colour, corners,
// border). Screens place views at fixed points, as their layouts give them.
// A view whose layer covers it with an opaque colour is painted opaque: what
// lies under it (its parents' backgrounds, the window's) is not drawn there.
// A subclass that paints its own shape in place of the layer keeps the layer
// clear or rounded.
class View : public QWidget
{
    Q_OBJECT
public:
    explicit View(QWidget* parent = nullptr);
    View(const QRect& frame, QWidget* parent);

    const Layer& layer() const { return m_layer; }
    void setLayer(const Layer& layer);
    QColor backgroundColor() const { return m_layer.backgroundColor; }
    void setBackgroundColor(const QColor& color);
    void setCornerRadius(qreal radius);
    void setBorder(qreal width, const QColor& color);

    // With interaction off, touches pass through the view and its subviews.
    void setUserInteractionEnabled(bool enabled);
    bool isUserInteractionEnabled() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void layerChanged();

    Layer m_layer;
};

// Views are told apart by integer tags, as the screens do.
void setTag(QWidget* view, int tag);
int tag(const QWidget* view);
// The view itself or its first descendant (depth first) with that tag.
QWidget* viewWithTag(QWidget* root, int tag);

// A panel laid over a screen for one choice and gone again once chosen (a
// sheet that slides up over the screen's foot, a drop-down list of options):
// what it covers is hidden for that while, no part of the screen's layout.
void setLaidOverScreen(QWidget* panel);
bool isLaidOverScreen(const QWidget* view);

// Subtree alpha (1 = opaque). Below 1 the view and its subviews fade together.
void setAlpha(QWidget* view, qreal alpha);
qreal alpha(const QWidget* view);

} // namespace ui
