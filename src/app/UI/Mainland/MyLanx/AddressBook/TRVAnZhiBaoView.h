#pragma once

#include "core/View.h"

namespace ui {
class ImageView;
class Label;
class TextView;
} // namespace ui

// The note on the private-address service "安址宝": an address code of a
// service point or partner store stands for the customer's own address. A
// touch on the note removes it (the dimmed popover stays until touched). Its
// popover gives it its corners and shadow.
class TRVAnZhiBaoView : public ui::View
{
    Q_OBJECT
public:
    static constexpr int Width = 300;
    static constexpr int Height = 389;

    static TRVAnZhiBaoView* anZhiBaoView();
    // Keeps the origin of `frame`; the size is always 300 x 389.
    explicit TRVAnZhiBaoView(const QRect& frame = {}, QWidget* parent = nullptr);

    ui::Label* titleLabel() const { return m_titleLabel; }
    ui::TextView* tipTextView() const { return m_tipTextView; }
    ui::ImageView* imageView() const { return m_imageView; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setStyle();

    ui::Label* m_titleLabel = nullptr;
    ui::TextView* m_tipTextView = nullptr;
    ui::ImageView* m_imageView = nullptr;
};
