#pragma once

#include "overlays/Overlay.h"

#include <QRect>

// A screen-sized, lightly dimmed layer that shows one picker or information
// panel with a soft shadow. A touch on the dim area outside the content fades
// both away; content that removes itself takes the layer with it at once.
class TRVPopoverView : public ui::Overlay
{
    Q_OBJECT
public:
    static constexpr int ShadowOffset = 5;
    static constexpr int ShadowRadius = 5;
    static constexpr double ShadowOpacity = 0.5;

    explicit TRVPopoverView(QWidget* contentView);

    QWidget* contentView() const { return content(); }
    void setContentView(QWidget* contentView);

    void setHorizontalAlignment(int alignment);
    void setVorizontalAlignment(int alignment);
    QPoint contentViewOrigin() const;
    void setContentViewOrigin(const QPoint& origin);
    void setCornerRadius(double radius);
    // The shadow keeps the content's size from when the layer was made.
    QRect shadowRect() const { return m_shadowRect; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_shadowRect;
};
