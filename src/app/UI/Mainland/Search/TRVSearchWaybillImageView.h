#pragma once

#include "controls/ImageView.h"
#include "scroll/ZoomingScrollView.h"

#include <QPointer>
#include <QWidget>

// A signature picture the user can pinch to enlarge, for the detail screens
// that show it in a popover. It opens fitted to the view (scale 1); once
// pinched, its scale stays between the two zoom scales. Only waybillImageView() builds the inner views:
// a view made plainly has none and shows nothing.
class TRVSearchWaybillImageView : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal MinimumZoomScale = 1.9;
    static constexpr qreal MaximumZoomScale = 3.0;

    explicit TRVSearchWaybillImageView(QWidget* parent = nullptr);
    static TRVSearchWaybillImageView* waybillImageView(QWidget* parent = nullptr);

    ui::ZoomingScrollView* scrollView() const { return m_scrollView; }
    ui::ImageView* imageView() const { return m_imageView; }
    // Shows the picture fitted to the view at scale 1; does nothing on a plain view.
    void setImage(const ui::Image& image);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitPicture();

    QPointer<ui::ZoomingScrollView> m_scrollView;
    QPointer<ui::ImageView> m_imageView;
};
