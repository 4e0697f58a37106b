/*
 * Sets up the base loading view in one of two forms: a pair of pictures that alternate, or one
 * still picture.
 */
#include "UI/Common/TRVLoadView.h"

#include "core/Image.h"
#include "core/Screen.h"

namespace {
// Alpha 26 of 255 is about 0.10.
const QColor kDim(0, 0, 0, 26);
}

TRVLoadView::TRVLoadView(const QRect& frame)
{
    setObjectName(QStringLiteral("TRVLoadView"));
    setGeometry(frame);
    setDimColor(kDim);
    const QList<ui::Image> frames{ui::Image::named(QStringLiteral("loading1")),
                                  ui::Image::named(QStringLiteral("loading2"))};
    setCentreHeightInset(BarHeight);
    setAnimationImages(frames, PassMs, QSize(PictureSize, PictureSize));
}

TRVLoadView::TRVLoadView(const ui::Image& image, const QRect& frame)
{
    setObjectName(QStringLiteral("TRVLoadView"));
    // The view itself takes the whole screen here; `frame` places only the picture within it.
    setGeometry(ui::Screen::bounds());
    setDimColor(kDim);
    setStillImage(image, frame);
}

TRVLoadView* TRVLoadView::loadView()
{
    return new TRVLoadView(ui::Screen::bounds());
}
