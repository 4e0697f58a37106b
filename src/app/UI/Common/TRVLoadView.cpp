#include "UI/Common/TRVLoadView.h"

#include "core/Image.h"
#include "core/Screen.h"

TRVLoadView::TRVLoadView()
{
    setObjectName(QStringLiteral("TRVLoadView"));
    resize(ui::Screen::width, ui::Screen::height);
    setDimColor(QColor(0, 0, 0, 26));
    const QList<ui::Image> frames{ui::Image::named(QStringLiteral("loading1")),
                                  ui::Image::named(QStringLiteral("loading2"))};
    setAnimationImages(frames, FrameMs * static_cast<int>(frames.size()), QSize(PictureSize, PictureSize));
}

TRVLoadView* TRVLoadView::loadView()
{
    return new TRVLoadView;
}
